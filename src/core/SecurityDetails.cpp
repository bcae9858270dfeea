#include "core/SecurityDetails.h"

#include <string>

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

void SecurityDetails::fetchForLoggedInMember(std::function<void(const pf::Value& data)> accepted) {
    if (!GlobalUtils::isUserLogin()) return;
    std::string memberId = GlobalUtils::getMemberId();
    // Kept whatever becomes of the screen that asked: not part of any screen's requests.
    ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "member/detailsSecurity", pf::Value::makeDict({{"memberId", memberId}}),
        [memberId, accepted = std::move(accepted)](const ServiceReply& reply) {
            // Details of a member who is no longer the logged-in one are not kept.
            if (GlobalUtils::getMemberId() != memberId || !reply.accepted()) return;
            save(reply.data);
            if (accepted) accepted(reply.data);
        });
}

void SecurityDetails::save(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value& payment = data["paymentCode"];
    if (payment.isNull()) {
        defaults.setString("isOnoff", "0");
    } else if (payment.isString() && !payment.asString().empty()) {
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, pf::toUpper(payment.asString()));
        defaults.setObject("isOnoff", data["isOnoff"]);
    }
    saveGesture(data);
}

void SecurityDetails::saveGesture(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value& gesture = data["gesturesPassword"];
    if (gesture.isNull()) {
        defaults.setString("isGesture", "1");
    } else if (gesture.isString() && !gesture.asString().empty()) {
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, gesture.asString());
        defaults.setObject("isGesture", data["isGesture"]);
    }
    defaults.synchronize();
}
