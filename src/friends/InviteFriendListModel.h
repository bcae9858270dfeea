#pragma once
// InviteFriendListModel: a bound friend of the friends screen, the intimate friend or an invited
// one. `mainMember` names the intimate friend in an unbind; `monthScore` and `allScore` are the
// points the friend earned the member this month and in all, kept as sent (decimal text) and
// counted by their integer value (Amounts::integerValue: "12.7" 12, "-10" 0); `activityTime` the
// days left of the friend's points return.
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class InviteFriendListModel : public ZqvBaseModel {
    QV_FIELDS(InviteFriendListModel,
              (Text, idnumber),
              (Text, mainMember),
              (Text, memberName),
              (Text, minorMember),
              (Text, mobile),
              (Text, activityTime),
              (AmountText, monthScore),
              (AmountText, allScore),
              (Text, headportrait),
              (Text, isIntimacy))

public:
    // The name shown in a row: `memberName`, cut to its first 10 characters and "..." from 11
    // characters on; without a name the mobile masked ("138****5678").
    std::string displayName() const;
    // The name whole, or the masked mobile.
    std::string fullName() const;
};
