#include "core/GlobalUtils+Device.h"

#include "core/AppSettings.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Strings.h"

// ---- Device and application ----

unsigned GlobalUtils::getDeviceSystemVersion() {
    int major = pf::Device::current().majorSystemVersion();
    return major > 0 ? unsigned(major) : 0u;
}

std::string GlobalUtils::deviceIdentifier() {
    if (auto stored = pf::Keychain::stringForKey(kDeviceIdKey); stored && !stored->empty()) return *stored;
    std::string made = pf::Device::makeUUID();
    pf::Keychain::setString(kDeviceIdKey, made);
    return made;
}

std::string GlobalUtils::appVersion() { return AppSettings::appVersion(); }

bool GlobalUtils::isPhone() {
    const std::string& model = pf::Device::current().model;
    return pf::contains(model, "iPhone") && !pf::contains(model, "Simulator");
}
