#pragma once
// ZqvFriendListModel: one row of a follows or fans list. `memberId` is the follower, `focusMemberId`
// the member followed: the row's member is `focusMemberId` on the follows list and `memberId` on
// the fans list. `focusState` is the logged-in member's relation to the row's member ("0" not
// followed, "1" following each other, "2" followed).
#include "core/ZqvBaseModel.h"

class ZqvFriendListModel : public ZqvBaseModel {
    QV_FIELDS(ZqvFriendListModel,
              (Text, focusId),
              (Text, memberId),
              (Text, focusMemberId),
              (Text, userName),
              (Text, headportrait),
              (Text, sex),       // "0" male, else female
              (Text, mrgrade),   // the member grade (decimal)
              (Text, focusState))
};
