#pragma once
// PCMNWE: the requests of the account screens (login sheet, registration, login and payment
// passwords, gesture lock). Each posts to the main service base + path.
#include <optional>
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// ---- Login and login passwords ----
// "member/login" with `mobile`, `type` ("0" by password, "1" by SMS code), `pwd` and `code`;
// a nullopt argument leaves its field out of the form.
Request login(const std::optional<std::string>& mobile, const std::optional<std::string>& pwd,
              const std::optional<std::string>& type, const std::optional<std::string>& code, Handler handler);
// "member/sendValidaMsg" with `mobile` and `type` (the purpose: "regist", "back", "quickLogin").
Request sendValidaMsgWithMobile(const std::string& mobile, const std::string& type, Handler handler);
// "member/detailsMember" with `mobile`: the member's avatar address as the reply's `data`.
Request detailsMember(const std::string& mobile, Handler handler);

// ---- Registration ----
// "member/sendMobile" with `mobile`: whether the number may register ("1001": it is registered).
Request sendMobile(const std::string& mobile, Handler handler);
// "member/validMsgCode" with `mobile` and `code`: checks an SMS code sent for the number.
Request validMsgCode(const std::string& mobile, const std::string& code, Handler handler);
// "member/member_password_update" with `memberId` (GlobalUtils::getMemberId(), "" when logged
// out), `mobile`, `pwd` and `code`: registers, or sets a new login password once the code is known.
Request registerWithMobile(const std::string& mobile, const std::string& pwd, const std::string& code,
                           Handler handler);
// "member/member_password_update" with `memberId` (the saved member id; the argument is not
// used), `mobile` (GlobalUtils::getMobile()), `oidpwd` (left out when nullopt) and `pwd`. The
// confirmation, source and key are not sent.
Request memberPasswordUpdateWithMemberid(const std::string& memberId, const std::optional<std::string>& oldpassword,
                                         const std::string& newpassword, const std::string& confirmpassword,
                                         const std::string& source, const std::string& key, Handler handler);

// ---- Payment password ----
// "member/sendValidaCode" with `mobile` and `memberId`: an SMS code for the payment password.
Request sendValidaCode(const std::string& mobile, const std::string& memberId, Handler handler);
// "member/pdverification" with `mobile`, `code` and `memberId`: checks that SMS code.
Request pdverification(const std::string& mobile, const std::string& code, const std::string& memberId,
                       Handler handler);
// The saves of "member/saveinformation" (payment password, password-free switch, gesture lock)
// are in core/PCMNWE+MemberSettings.h: the points settings post the same path.

}  // namespace PCMNWE
