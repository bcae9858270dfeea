#include "core/NotificationDataManager.h"

#include "core/Amounts.h"
#include "core/SharedInstance.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"

std::shared_ptr<NotificationDataManager> NotificationDataManager::sharedDataManager() {
    return sharedInstanceOf<NotificationDataManager>([] { return new NotificationDataManager(); });
}

std::string NotificationDataManager::wxpayTypeForCode(int code) {
    switch (code) {
    case 0: return "WXTYPESuccess";
    case -1: return "WXTYPEErrCodeCommon";
    case -2: return "WXTYPEErrCodeUserCancel";
    case -4: return "WXTYPEErrCodeAuthDeny";
    case -5: return "WXTYPEErrCodeUnsupport";
    default: return "WXTYPEErrCodeSentFail";  // -3 and every unknown code
    }
}

NotificationDataManager::OptionalText NotificationDataManager::badgeValueForPush(const pf::Value& userInfo) {
    const pf::Value& badge = userInfo["aps"]["badge"];
    // The badge's integer value: a text's leading digits, a number as it is.
    if ((badge.isString() ? Amounts::leadingInteger(badge.asString()) : badge.toInt()) == 0) return std::nullopt;
    return badge.toString();
}

bool NotificationDataManager::deleteNotificationArrayWithIndex(size_t index) {
    if (!notificationArray_.isArray() || index >= notificationArray_.size()) return false;
    auto& list = notificationArray_.arr();
    list.erase(list.begin() + std::ptrdiff_t(index));
    return true;
}

std::string NotificationDataManager::notificationArrayFilePath() {
    return pf::FileManager::join(pf::Sandbox::documentsPath(), kArrayFile);
}

bool NotificationDataManager::writeNotificationArrayToFile() const {
    if (notificationArray_.isNil()) return false;
    return pf::FileManager::writeFile(notificationArrayFilePath(), notificationArray_.toJson(true));
}
