#pragma once
// PCMNWE: the member's common information (the account record with the invitation code), which
// the invite screen refreshes and the personal centre reads, and the logout on the service, which
// the home pane (after a forced logout) and the settings post.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/queryMembCommonInfo" {memberId = the logged-in member}: an accepted reply's
// `data.dataMember` is the member's account record (saved with GlobalUtils::saveAccountInformation).
Request queryUserCommonInfo(Handler handler);

// "member/loginout" {membe_no, mobile, dvId}: the logout of a member (its id and mobile) on this
// device (its identifier).
Request logoutMember(const std::string& memberNo, const std::string& mobile, const std::string& deviceId,
                     Handler handler);

}  // namespace PCMNWE
