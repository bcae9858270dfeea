#pragma once
// ZQMedalMessageModel: one medal as the service describes it: an element of "medal/getAllMedals",
// of "medal/listUserMedals" and of a member's public profile's medal list. `taskId` (1 to 8) is
// the medal's slot on the medal wall; `name` also says where its pop-up's button leads.
#include "core/ZqvBaseModel.h"

class ZQMedalMessageModel : public ZqvBaseModel {
    QV_FIELDS(ZQMedalMessageModel,
              (Int, id),
              (Text, name),
              (Text, createTime),
              (Text, updateTime),
              (Text, actionUrl),
              (Text, remark),
              (Text, iconUrl),
              (Int, taskId),
              (Text, slogan),      // the pop-up's subheading
              (Text, method),      // how the medal is earned
              (Text, actionName),  // the pop-up button's title
              (Text, adminId))     // the member whose home page "特邀达人" opens
};
