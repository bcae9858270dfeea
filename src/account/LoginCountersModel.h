#pragma once
// LoginCountersModel: the counters a login reply's `data` carries beside the member record: the
// member's grade, registration number, creation time, administrator flag and number of logins.
#include "core/ZqvBaseModel.h"

class LoginCountersModel : public ZqvBaseModel {
    QV_FIELDS(LoginCountersModel,
              (Text, mrgrade),
              (Text, regisNum),
              (Text, createtime),
              (Text, isAdmin),
              (Text, lognum))
};
