#pragma once
// PCMNWE: the member and order request facade over the service client. Its request methods are
// added with the features that use them; the reply readers below serve every caller.
#include <functional>
#include <optional>
#include <string>

#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Value.h"

struct NetError;

class PCMNWE {
public:
    // The `code` of the reply's `result`, as text (a number the service sends as such becomes its
    // decimal text); nullopt when there is no code (no `result`, a missing or null code).
    static std::optional<std::string> resultCode(const pf::Value& reply);
    // The `msg` of the reply's `result` as text; "" when absent.
    static std::string message(const pf::Value& reply);

    // ---- Login and login passwords (login sheet, registration, login-password screens) ----
    // login, sendValidaMsgWithMobile and registerWithMobile are written in PCMNWE+loginsheet.cpp,
    // memberPasswordUpdateWithMemberid in PCMNWE+loginpwd.cpp. Each posts to the main service
    // base + path; the reply or the error goes to the caller's blocks unchanged.
    using Success = ZqvNetAPIClient::Success;
    using Failure = ZqvNetAPIClient::Failure;
    // "member/login" with `mobile`, `type` ("0" by password, "1" by SMS code), `pwd` and `code`;
    // a nullopt argument leaves its field out of the form.
    static void login(const std::optional<std::string>& mobile, const std::optional<std::string>& pwd,
                      const std::optional<std::string>& type, const std::optional<std::string>& code,
                      Success success, Failure fail);
    // "member/sendValidaMsg" with `mobile` and `type` (the purpose: "regist", "back", "quickLogin").
    static void sendValidaMsgWithMobile(const std::string& mobile, const std::string& type, Success success,
                                        Failure fail);
    // "member/member_password_update" with `memberId` (GlobalUtils::getMemberId(), "" when logged
    // out), `mobile`, `pwd` and `code`: registers, or sets a new login password once the code is known.
    static void registerWithMobile(const std::string& mobile, const std::string& pwd, const std::string& code,
                                   Success success, Failure fail);
    // "member/member_password_update" with `memberId` (the saved member id; the argument is not
    // used), `mobile` (GlobalUtils::getMobile()), `oidpwd` (left out when nullopt) and `pwd`. The
    // confirmation, source and key are not sent.
    static void memberPasswordUpdateWithMemberid(const std::string& memberId,
                                                 const std::optional<std::string>& oldpassword,
                                                 const std::string& newpassword, const std::string& confirmpassword,
                                                 const std::string& source, const std::string& key, Success success,
                                                 Failure fail);

    // ---- Payment password (payment-password setting screen) ----
    // Written in PCMNWE+keypad.cpp. Each posts to the main service base + path; the reply or the
    // error goes to the caller's blocks unchanged.
    // "member/sendValidaCode" with `mobile` and `memberId`: an SMS code for the payment password.
    static void sendValidaCode(const std::string& mobile, const std::string& memberId,
                               ZqvNetAPIClient::Success success, ZqvNetAPIClient::Failure fail);
    // "member/pdverification" with `mobile`, `code` and `memberId`: checks that SMS code.
    static void pdverification(const std::string& mobile, const std::string& code, const std::string& memberId,
                               ZqvNetAPIClient::Success success, ZqvNetAPIClient::Failure fail);
    // "member/saveinformation" with the given fields (`mobile`, `memberId` and one of
    // `paymentCode`, `isOnoff`, `gesturesPassword`, `isGesture`).
    static void saveinformation(const pf::Value& fields, ZqvNetAPIClient::Success success,
                                ZqvNetAPIClient::Failure fail);

    // ---- Gesture lock (gesture-lock settings screens) ----
    // Written in PCMNWE+gesture.cpp. Each posts to the main service base + path; the reply or the
    // error goes to the caller's blocks unchanged.
    // "member/saveinformation" with `memberId` and `gesturesPassword` (the pattern in clear).
    static void saveGesturesPassword(const std::string& pattern, Success success, Failure fail);
    // "member/saveinformation" with `mobile`, `memberId` and `isGesture` ("0" on, "1" off).
    static void saveGestureSwitch(const std::string& isGesture, Success success, Failure fail);
    // "member/detailsSecurity" with `memberId`.
    static void gestureSecurityDetails(Success success, Failure fail);
};
