#include "core/DisplayHelpers.h"

#include <cstdlib>

#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace DisplayHelpers {

bool isEmptyValue(const pf::Value& value) {
    switch (value.type()) {
        case pf::Value::Type::Nil:
        case pf::Value::Type::Null:
            return true;
        case pf::Value::Type::String:
            return value.asString().empty();
        case pf::Value::Type::Array:
        case pf::Value::Type::Dict:
            return value.empty();
        default:
            return false;
    }
}

std::string zeroIfNullText(const pf::Value& value) {
    if (isEmptyValue(value)) return "0";
    std::string text = value.toString();
    for (const char* marker : {"(null)", "<null>", "null"}) {
        if (pf::contains(text, marker)) return pf::replaceAll(text, marker, "0");
    }
    return text;
}

int fontStepForScreen() {
    double h = pf::Screen::main().bounds().height();
    bool newSystem = std::strtod(pf::Device::current().systemVersion.c_str(), nullptr) >= 9;
    if (h < 600) return newSystem ? -1 : 0;
    if (h < 700) return newSystem ? 1 : 2;
    if (h < 800) return newSystem ? 2 : 3;
    return newSystem ? -1 : 0;
}

double widthScale(double size) { return size * pf::Screen::main().bounds().width() / 320.0; }

std::string maskedMobile(const std::string& mobile) {
    if (pf::utf16Length(mobile) < 7) return mobile;
    return pf::substringTo(mobile, 3) + "****" + pf::substringFrom(mobile, 7);
}

std::string memberDisplayName(const std::string& name, const std::string& mobile) {
    return name.empty() ? maskedMobile(mobile) : name;
}

std::string relativeTime(const std::string& createTime) {
    pf::DateFormatter reader("yyyy-MM-dd HH:mm:ss");
    reader.setLocale("en_US");
    auto created = reader.dateFromString(createTime);
    if (!created) return {};
    double now = pf::Clock::now();
    pf::DateFormatter day("yyyy-MM-dd");
    std::string createdDay = day.stringFromDate(*created);
    if (createdDay != day.stringFromDate(now)) return createdDay;
    double elapsed = now - *created;
    if (*created + 60 > now) return "刚刚";
    if (*created + 3600 > now) return pf::format("%ld分钟前", long(elapsed / 60));
    return pf::format("%ld小时前", long(elapsed / 3600));
}

std::string thumbnailAddress(const std::string& address) {
    // The path ends at a query or fragment; the extension is that of the last path component.
    size_t pathEnd = address.find_first_of("?#");
    if (pathEnd == std::string::npos) pathEnd = address.size();
    size_t slash = address.rfind('/', pathEnd == 0 ? 0 : pathEnd - 1);
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // "http://host.com" has no path: the host's dot is not an extension.
    if (size_t scheme = address.find("://"); scheme != std::string::npos && scheme < pathEnd) {
        size_t hostEnd = address.find('/', scheme + 3);
        if (hostEnd == std::string::npos || hostEnd >= pathEnd) return address;
    }
    size_t dot = address.rfind('.', pathEnd == 0 ? 0 : pathEnd - 1);
    if (dot == std::string::npos || dot < nameStart || dot == nameStart || dot + 1 >= pathEnd) return address;
    return address.substr(0, dot) + "_small" + address.substr(dot);
}

double screenWidth() { return pf::Screen::main().bounds().width(); }

}  // namespace DisplayHelpers
