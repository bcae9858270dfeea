#include "platform/controllers/Device.h"

#include <uuid/uuid.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/foundation/Reset.h"

namespace pf {

Device& Device::current() {
    static Device* d = [] {
        auto* dev = new Device();
        registerReset([dev] { dev->reset(); });
        return dev;
    }();
    return *d;
}

Device::Device() { reset(); }

void Device::use(DeviceProfile profile) { current().apply(profile); }

void Device::apply(DeviceProfile profile) {
    profile_ = profile;
    switch (profile) {
        case DeviceProfile::Screen320x480: size_ = {320, 480}, scale_ = 2, machine_ = "iPhone4,1"; break;
        case DeviceProfile::Screen320x568: size_ = {320, 568}, scale_ = 2, machine_ = "iPhone6,2"; break;
        case DeviceProfile::Screen375x667: size_ = {375, 667}, scale_ = 2, machine_ = "iPhone7,2"; break;
        case DeviceProfile::Screen414x736: size_ = {414, 736}, scale_ = 3, machine_ = "iPhone7,1"; break;
    }
}

Rect Device::screenBounds() const { return Rect(0, 0, size_.width, size_.height); }

Rect Device::nativeBounds() const { return Rect(0, 0, size_.width * scale_, size_.height * scale_); }

int Device::majorSystemVersion() const { return std::atoi(systemVersion.c_str()); }

std::string Device::makeUUID() {
    // A random (version 4) identifier in upper case, as the phone writes them.
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_upper(id, text);
    return text;
}

void Device::reset() {
    apply(DeviceProfile::Screen375x667);
    model = localizedModel = name = "iPhone";
    systemName = "iOS";
    systemVersion = "9.3";
    vendorId_ = makeUUID();
}

}  // namespace pf
