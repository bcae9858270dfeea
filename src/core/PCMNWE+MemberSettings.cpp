#include "core/PCMNWE+MemberSettings.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

namespace {

PCMNWE::Request postSettings(const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/saveinformation", form,
                                               std::move(handler));
}

// The member's `mobile` and `memberId` and one switch.
PCMNWE::Request saveMemberSwitch(const char* key, const std::string& value, PCMNWE::Handler handler) {
    return postSettings(
        pf::Value::makeDict({{"mobile", GlobalUtils::getMobile()}, {"memberId", GlobalUtils::getMemberId()}, {key, value}}),
        std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::savePaymentCode(const std::string& mobile, const std::string& paymentCode, Handler handler) {
    return postSettings(
        pf::Value::makeDict({{"mobile", mobile}, {"paymentCode", paymentCode}, {"memberId", GlobalUtils::getMemberId()}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::changePaymentCode(const std::string& memberId, const std::string& paymentCode,
                                          Handler handler) {
    return postSettings(pf::Value::makeDict({{"memberId", memberId}, {"paymentCode", paymentCode}}), std::move(handler));
}

PCMNWE::Request PCMNWE::savePasswordFreeSwitch(const std::string& isOnoff, Handler handler) {
    return saveMemberSwitch("isOnoff", isOnoff, std::move(handler));
}

PCMNWE::Request PCMNWE::saveGesturesPassword(const std::string& pattern, Handler handler) {
    return postSettings(pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}, {"gesturesPassword", pattern}}),
                        std::move(handler));
}

PCMNWE::Request PCMNWE::saveGestureSwitch(const std::string& isGesture, Handler handler) {
    return saveMemberSwitch("isGesture", isGesture, std::move(handler));
}
