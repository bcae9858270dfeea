#pragma once
// PCMNWE: the member's saved settings, "member/saveinformation" on the main base. The payment
// password and its password-free switch are set by the account screens and by the points
// settings, the gesture lock by the gesture screens; each save sends its own fields only.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// ---- Payment password ----
// `mobile`, `paymentCode` (the new payment password in clear) and `memberId`
// (GlobalUtils::getMemberId()): the set-password screen's save.
Request savePaymentCode(const std::string& mobile, const std::string& paymentCode, Handler handler);
// `memberId` and `paymentCode` (the new password in clear): the points settings' change.
Request changePaymentCode(const std::string& memberId, const std::string& paymentCode, Handler handler);
// `mobile` (GlobalUtils::getMobile()), `memberId` and `isOnoff` (the password-free switch: "1"
// payments need no password, "0" the password is asked).
Request savePasswordFreeSwitch(const std::string& isOnoff, Handler handler);

// ---- Gesture lock ----
// `memberId` and `gesturesPassword` (the pattern in clear).
Request saveGesturesPassword(const std::string& pattern, Handler handler);
// `mobile`, `memberId` and `isGesture` ("0" on, "1" off).
Request saveGestureSwitch(const std::string& isGesture, Handler handler);

}  // namespace PCMNWE
