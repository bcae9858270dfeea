#pragma once
// PCMNWE: the requests of the friends screens, each to the main service base + path; a reply is
// accepted on "1000". The bind requests always name the logged-in member where they name the
// member acting (`minorMember`); following a member is the core's (core/PCMNWE+MemberHome.h).
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "fans/searchFocus" {toPage, pageSize "10", memberId}: the members `memberId` follows; `data`
// is the plain list of rows (ZqvFriendListModel), read by `mapper` off the main thread.
Request searchFocus(const std::string& memberId, long toPage, ZqvNetAPIClient::Mapper mapper, Handler handler);
// "fans/searchFans" {toPage, pageSize "10", memberId}: the members following `memberId`.
Request searchFans(const std::string& memberId, long toPage, ZqvNetAPIClient::Mapper mapper, Handler handler);

// "share/searchMemberBind" {mainMember}: the intimate friend (`data.shareBean`) and the invited
// friends (`data.shareBeanlist`) of a member, as InviteFriendListModel records.
Request couponListMainMember(const std::string& mainMember, Handler handler);
// "share/addMemberBand" {minorMember = the logged-in member, chars, isTask (only when not empty)}:
// binds the member who owns the invitation code or mobile number `chars` as intimate friend.
Request couponBindMinorMember(const std::string& chars, const std::string& isTask, Handler handler);
// "share/unbindMember" {mainMember, minorMember = the logged-in member}: ends the binding.
Request couponListUnbindMember(const std::string& mainMember, Handler handler);

}  // namespace PCMNWE
