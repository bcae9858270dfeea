#pragma once
// PCMNWE: the requests about a member's public page that several features post: the public
// profile and following a member. Each posts to the main service base + path; a reply is accepted
// on "1000".
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "snsindex/getIndexDetail": a member's public profile (PersonalCenterHeadModel); {otherMemberId}
// for another member, no fields for the logged-in member (the envelope names the member; the
// reply also carries the member's unread counts `noticeCount`, `chatCount`, `qaCount`, `meteCount`,
// `dtCount` that the message screens read).
Request getIndexDetail(const std::string& otherMemberId, Handler handler);
// The same, with a mapper for an accepted reply (run off the main thread).
Request getIndexDetail(const std::string& otherMemberId, ZqvNetAPIClient::Mapper mapper, Handler handler);

// "fans/focusOther" {memberId = the logged-in member, focusMemberId}: follows a member.
Request focusOther(const std::string& focusMemberId, Handler handler);
// "fans/deleteFocus" {memberId = the logged-in member, focusMemberId}: stops following a member.
Request deleteFocus(const std::string& focusMemberId, Handler handler);

}  // namespace PCMNWE
