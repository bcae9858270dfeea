#pragma once
// TimeZone: the device's time zone, by its identifier ("Asia/Shanghai").
// Dates are seconds since 1970 (UTC); calendars and formatters read them in this zone unless
// told otherwise. The default comes from the environment (TZ) and falls back to Asia/Shanghai.
#include <string>

namespace pf {

class TimeZone {
public:
    static std::string deviceZone();
    // Returns false (and keeps the current zone) for an identifier the time-zone data doesn't know.
    static bool setDeviceZone(const std::string& identifier);
    static bool isKnown(const std::string& identifier);
    // Offset of the zone from UTC at `date`, in seconds (28800 for Asia/Shanghai).
    static int secondsFromGMT(double date);
    static int secondsFromGMT(const std::string& identifier, double date);

    static constexpr const char* kFallbackZone = "Asia/Shanghai";
};

}  // namespace pf
