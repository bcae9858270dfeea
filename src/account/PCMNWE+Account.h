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
// "member/saveinformation" with the given fields (`mobile`, `memberId` and one of `paymentCode`,
// `isOnoff`, `gesturesPassword`, `isGesture`).
Request saveinformation(const pf::Value& fields, Handler handler);

// ---- Gesture lock ----
// "member/saveinformation" with `memberId` and `gesturesPassword` (the pattern in clear).
Request saveGesturesPassword(const std::string& pattern, Handler handler);
// "member/saveinformation" with `mobile`, `memberId` and `isGesture` ("0" on, "1" off).
Request saveGestureSwitch(const std::string& isGesture, Handler handler);

}  // namespace PCMNWE
