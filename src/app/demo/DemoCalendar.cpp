#include "app/demo/DemoCalendar.h"

#include <cctype>
#include <cmath>

#include "app/demo/DemoReplies.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"

namespace demo::calendar {

namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";

double sinceFixtures() {
    const double moment = pf::DateFormatter::parse(kFixtureMoment, kTimePattern).value_or(0);
    return pf::Clock::now() - moment;
}

bool digitAt(const std::string& s, size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); }

// The date "yyyy-MM-dd" or "yyyy/MM/dd" at `at`, not part of a longer number: its separator, else 0.
char dateAt(const std::string& s, size_t at) {
    if (at + 10 > s.size() || (at > 0 && digitAt(s, at - 1)) || digitAt(s, at + 10)) return 0;
    const char separator = s[at + 4];
    if ((separator != '-' && separator != '/') || s[at + 7] != separator) return 0;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!digitAt(s, at + i)) return 0;
    }
    return separator;
}

}  // namespace

long daysSinceFixtures() { return long(std::floor(sinceFixtures() / kDay)); }

double secondsPastWholeDays() { return sinceFixtures() - double(daysSinceFixtures()) * kDay; }

std::string movedText(const std::string& text, long days) {
    if (days == 0) return text;
    std::string out = text;
    for (size_t at = 0; at + 10 <= out.size(); ++at) {
        const char separator = dateAt(out, at);
        if (!separator) continue;
        std::string date = out.substr(at, 10);
        date[4] = date[7] = '-';
        const auto day = dayNumber(date);
        if (!day) continue;
        std::string shifted = dayText(*day + days);
        shifted[4] = shifted[7] = separator;
        out.replace(at, 10, shifted);
        at += 9;
    }
    return out;
}

pf::Value moved(pf::Value value, long days) {
    if (days == 0) return value;
    if (value.isString()) return pf::Value(movedText(value.asString(), days));
    if (value.isArray()) {
        for (auto& item : value.arr()) item = moved(std::move(item), days);
    } else if (value.isDict()) {
        for (auto& [key, item] : value.dict()) {
            if (key != "birthday") item = moved(std::move(item), days);
        }
    }
    return value;
}

std::string movedNumber(const std::string& number, long days) {
    size_t at = 0;
    while (at < number.size() && std::isalpha(static_cast<unsigned char>(number[at]))) ++at;
    for (size_t i = at; i < number.size(); ++i) {
        if (!digitAt(number, i)) return number;
    }
    const std::string digits = number.substr(at);
    // The day as "yyyyMMdd" (a year of this century) or "yyMMdd", with a serial after it.
    for (const size_t width : {size_t(8), size_t(6)}) {
        if (digits.size() <= width) continue;
        const std::string year = width == 8 ? digits.substr(0, 4) : "20" + digits.substr(0, 2);
        if (year.compare(0, 2, "20") != 0) continue;
        const size_t month = width - 4;
        const auto day = dayNumber(year + "-" + digits.substr(month, 2) + "-" + digits.substr(month + 2, 2));
        if (!day) continue;
        const std::string shifted = dayText(*day + days);  // "yyyy-MM-dd"
        const std::string written = shifted.substr(width == 8 ? 0 : 2, width == 8 ? 4 : 2) + shifted.substr(5, 2) + shifted.substr(8, 2);
        return number.substr(0, at) + written + digits.substr(width);
    }
    return number;
}

std::string movedTime(const std::string& text, double seconds) {
    const auto time = pf::DateFormatter::parse(text, kTimePattern);
    return time ? pf::DateFormatter::format(*time + seconds, kTimePattern) : text;
}

}  // namespace demo::calendar
