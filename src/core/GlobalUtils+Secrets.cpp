#include "core/GlobalUtils+Secrets.h"

#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"

// ---- Payment password and gesture lock ----

bool GlobalUtils::hasSetZhiFuPwd() { return !secretForKey(kZhiFuPwdKey).value_or("").empty(); }

bool GlobalUtils::openOrClose() { return pf::UserDefaults::standard().objectForKey("isOnoff").toString() != "1"; }

bool GlobalUtils::gestureOpenOrClose() { return pf::UserDefaults::standard().objectForKey("isGesture").toString() != "1"; }

bool GlobalUtils::hasSetShouShiPwd() { return !secretForKey(kGesturePwdKey).value_or("").empty(); }

// ---- Secrets ----

std::optional<std::string> GlobalUtils::secretForKey(const std::string& key) { return pf::Keychain::stringForKey(key); }

bool GlobalUtils::setSecret(const std::string& key, const std::string& value) {
    bool stored = pf::Keychain::setString(key, value);
    if (!pf::UserDefaults::standard().objectForKey(key).isNil()) {
        pf::UserDefaults::standard().removeObjectForKey(key);
        pf::UserDefaults::standard().synchronize();
    }
    return stored;
}

void GlobalUtils::removeSecret(const std::string& key) {
    pf::Keychain::removeItemForKey(key);
    if (!pf::UserDefaults::standard().objectForKey(key).isNil()) {
        pf::UserDefaults::standard().removeObjectForKey(key);
        pf::UserDefaults::standard().synchronize();
    }
}
