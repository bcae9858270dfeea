#pragma once
// Device: the facts of the phone the program runs on: screen size and scale, model
// identifier, system version and the vendor identifier. Tests pick one of the profiles.
#include <string>

#include "platform/ui/Geometry.h"

namespace pf {

// The screen sizes the program supports, in points.
enum class DeviceProfile {
    Screen320x480,  // scale 2, "iPhone4,1"
    Screen320x568,  // scale 2, "iPhone6,2"
    Screen375x667,  // scale 2, "iPhone7,2" (the default)
    Screen414x736,  // scale 3, "iPhone7,1"
};

class Device {
public:
    static Device& current();
    // Switches the device (tests). Windows made afterwards take the new screen size.
    static void use(DeviceProfile profile);

    DeviceProfile profile() const { return profile_; }
    Rect screenBounds() const;                  // in points, origin 0,0
    double scale() const { return scale_; }
    Rect nativeBounds() const;                  // in pixels
    const std::string& machineModel() const { return machine_; }  // "iPhone7,2"

    std::string model = "iPhone";
    std::string localizedModel = "iPhone";
    std::string name = "iPhone";
    std::string systemName = "iOS";
    std::string systemVersion = "9.3";
    // The leading number of systemVersion ("9.3" → 9).
    int majorSystemVersion() const;

    // Stays the same for the life of the process unless set; upper-case UUID text.
    const std::string& identifierForVendor() const { return vendorId_; }
    void setIdentifierForVendor(std::string id) { vendorId_ = std::move(id); }

    // A fresh random UUID, upper case ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
    static std::string makeUUID();

    void reset();

private:
    Device();
    void apply(DeviceProfile profile);
    DeviceProfile profile_ = DeviceProfile::Screen375x667;
    Size size_{375, 667};
    double scale_ = 2;
    std::string machine_ = "iPhone7,2";
    std::string vendorId_;
};

}  // namespace pf
