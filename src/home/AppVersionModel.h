#pragma once
// AppVersionModel: the version check's reply ("common/queryUserAppVersion"). Its fields come at
// the top level of the reply, beside `result`: the announcement and how often to show it, and the
// version on offer with its notes, address and whether the update is forced.
#include "core/ZqvBaseModel.h"

class AppVersionModel : public ZqvBaseModel {
    QV_FIELDS(AppVersionModel,
              (Text, alert),
              (Text, alertTimes),
              (Text, remark),
              (Text, is_status),
              (Text, updateToVersion),
              (Text, isForceUpdate),
              (Text, url))
};
