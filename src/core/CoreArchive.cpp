#include "core/CoreArchive.h"

#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"

bool CoreArchive::isSecretKey(const std::string& key) { return key == "zhifuPwd" || key == "CoreLockPWDKey"; }

void CoreArchive::setStr(const std::string& value, const std::string& key) {
    auto& defaults = pf::UserDefaults::standard();
    if (isSecretKey(key)) {
        pf::Keychain::setString(key, value);
        // A copy left in the plain store by an older write would outlive the new digest.
        if (!defaults.objectForKey(key).isNil()) defaults.removeObjectForKey(key);
    } else {
        defaults.setString(key, value);
    }
    defaults.synchronize();
}

pf::Value CoreArchive::strForKey(const std::string& key) {
    if (isSecretKey(key)) {
        auto secret = pf::Keychain::stringForKey(key);
        return secret ? pf::Value(*secret) : pf::Value();
    }
    return pf::UserDefaults::standard().objectForKey(key);
}

void CoreArchive::removeStrForKey(const std::string& key) {
    auto& defaults = pf::UserDefaults::standard();
    if (isSecretKey(key)) pf::Keychain::removeItemForKey(key);
    defaults.removeObjectForKey(key);
    defaults.synchronize();
}
