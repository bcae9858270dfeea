#pragma once
// PCMNWE: the member's common information (the account record with the invitation code), which
// the invite screen refreshes and the personal centre reads.
#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/queryMembCommonInfo" {memberId = the logged-in member}: an accepted reply's
// `data.dataMember` is the member's account record (saved with GlobalUtils::saveAccountInformation).
Request queryUserCommonInfo(Handler handler);

}  // namespace PCMNWE
