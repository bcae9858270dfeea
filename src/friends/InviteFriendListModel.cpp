#include "friends/InviteFriendListModel.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"

namespace {

constexpr size_t kShownNameLength = 10;

}  // namespace

std::string InviteFriendListModel::displayName() const {
    if (memberName.empty()) return DisplayHelpers::maskedMobile(mobile);
    if (pf::utf16Length(memberName) <= kShownNameLength) return memberName;
    return pf::substringTo(memberName, kShownNameLength) + "...";
}

std::string InviteFriendListModel::fullName() const { return DisplayHelpers::memberDisplayName(memberName, mobile); }
