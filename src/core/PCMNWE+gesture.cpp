// Gesture-lock requests of the member facade.
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/PCMNWE.h"
#include "core/ZqvNetAPIClient.h"

namespace {

std::string gestureUrl(const char* path) { return AppSettings::shared().mainBase() + path; }

}  // namespace

void PCMNWE::saveGesturesPassword(const std::string& pattern, Success success, Failure fail) {
    pf::Value fields = pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}, {"gesturesPassword", pattern}});
    ZqvNetAPIClient::postRequestWithUrl(gestureUrl("member/saveinformation"), fields, std::move(success),
                                        std::move(fail));
}

void PCMNWE::saveGestureSwitch(const std::string& isGesture, Success success, Failure fail) {
    pf::Value fields = pf::Value::makeDict(
        {{"mobile", GlobalUtils::getMobile()}, {"memberId", GlobalUtils::getMemberId()}, {"isGesture", isGesture}});
    ZqvNetAPIClient::postRequestWithUrl(gestureUrl("member/saveinformation"), fields, std::move(success),
                                        std::move(fail));
}

void PCMNWE::gestureSecurityDetails(Success success, Failure fail) {
    ZqvNetAPIClient::postRequestWithUrl(gestureUrl("member/detailsSecurity"),
                                        pf::Value::makeDict({{"memberId", GlobalUtils::getMemberId()}}),
                                        std::move(success), std::move(fail));
}
