#include "platform/foundation/TimeZone.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/foundation/Reset.h"

namespace pf {
namespace {

std::mutex gZoneMutex;
std::string gZone;  // empty: not decided yet

std::unique_ptr<icu::TimeZone> makeZone(const std::string& id) {
    auto uid = icu::UnicodeString::fromUTF8(id);
    std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(uid));
    // ICU answers an unknown identifier with the "Etc/Unknown" zone rather than an error.
    if (!tz || *tz == icu::TimeZone::getUnknown()) return nullptr;
    return tz;
}

std::string environmentZone() {
    const char* tz = std::getenv("TZ");
    if (tz && *tz) {
        std::string id = tz[0] == ':' ? std::string(tz + 1) : std::string(tz);
        // "TZ=:/usr/share/zoneinfo/Europe/Paris" names the zone by its file.
        auto pos = id.find("zoneinfo/");
        if (pos != std::string::npos) id = id.substr(pos + 9);
        if (makeZone(id)) return id;
    }
    return TimeZone::kFallbackZone;
}

[[maybe_unused]] const bool zoneResetRegistered = [] {
    registerReset([] {
        std::lock_guard<std::mutex> lock(gZoneMutex);
        gZone.clear();
    });
    return true;
}();

}  // namespace

std::string TimeZone::deviceZone() {
    std::lock_guard<std::mutex> lock(gZoneMutex);
    if (gZone.empty()) gZone = environmentZone();
    return gZone;
}

bool TimeZone::setDeviceZone(const std::string& identifier) {
    if (!makeZone(identifier)) return false;
    std::lock_guard<std::mutex> lock(gZoneMutex);
    gZone = identifier;
    return true;
}

bool TimeZone::isKnown(const std::string& identifier) { return makeZone(identifier) != nullptr; }

int TimeZone::secondsFromGMT(double date) { return secondsFromGMT(deviceZone(), date); }

int TimeZone::secondsFromGMT(const std::string& identifier, double date) {
    auto tz = makeZone(identifier);
    if (!tz) return 0;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    tz->getOffset(date * 1000.0, false, raw, dst, status);
    if (U_FAILURE(status)) return 0;
    return (raw + dst) / 1000;
}

}  // namespace pf
