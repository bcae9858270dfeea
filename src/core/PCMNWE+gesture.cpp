// Gesture-lock requests of the member facade.
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/PCMNWE.h"
#include "core/ZqvNetAPIClient.h"

void PCMNWE::saveGesturesPassword(const std::string& pattern, Success success, Failure fail) {
    saveinformation(pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}, {"gesturesPassword", pattern}}),
                    std::move(success), std::move(fail));
}

void PCMNWE::saveGestureSwitch(const std::string& isGesture, Success success, Failure fail) {
    saveinformation(pf::Value::makeDict({{"mobile", GlobalUtils::getMobile()},
                                         {"memberId", GlobalUtils::getMemberId()},
                                         {"isGesture", isGesture}}),
                    std::move(success), std::move(fail));
}

void PCMNWE::gestureSecurityDetails(Success success, Failure fail) {
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/detailsSecurity",
                                        pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                        std::move(success), std::move(fail));
}
