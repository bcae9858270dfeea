#include "core/SecurityDetails.h"

#include <string>

#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/PCMNWE+Payment.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

void SecurityDetails::fetchForLoggedInMember(std::function<void(const pf::Value& data)> accepted) {
    if (!GlobalUtils::isUserLogin()) return;
    std::string memberId = GlobalUtils::getMemberId();
    // Kept whatever becomes of the screen that asked: not part of any screen's requests.
    PCMNWE::detailsSecurity(memberId, [memberId, accepted = std::move(accepted)](const ServiceReply& reply) {
        // Details of a member who is no longer the logged-in one are not kept.
        if (GlobalUtils::getMemberId() != memberId || !reply.accepted()) return;
        save(reply.data);
        if (accepted) accepted(reply.data);
    });
}

namespace {

// A switch of the reply as the text it stands for; anything but a text or number is not kept.
void saveSwitch(pf::UserDefaults& defaults, const char* key, const pf::Value& value) {
    if (value.isString() || value.isNumber()) {
        defaults.setString(key, value.toString());
    } else {
        defaults.removeObjectForKey(key);
    }
}

}  // namespace

void SecurityDetails::save(const pf::Value& data) {
    savePayment(data);
    saveGesture(data);
}

void SecurityDetails::savePayment(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value& payment = data["paymentCode"];
    if (payment.isNull()) {
        defaults.setString("isOnoff", "0");
        GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    } else if (payment.isString() && !payment.asString().empty()) {
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, pf::toUpper(payment.asString()));
        saveSwitch(defaults, "isOnoff", data["isOnoff"]);
    }
    defaults.synchronize();
}

void SecurityDetails::saveGesture(const pf::Value& data) {
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value& gesture = data["gesturesPassword"];
    if (gesture.isNull()) {
        defaults.setString("isGesture", "1");
        GlobalUtils::removeSecret(GlobalUtils::kGesturePwdKey);
    } else if (gesture.isString() && !gesture.asString().empty()) {
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, gesture.asString());
        saveSwitch(defaults, "isGesture", data["isGesture"]);
    }
    defaults.synchronize();
}
