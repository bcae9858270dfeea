#include "core/DateStrings.h"

#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"

namespace DateStrings {
namespace {

std::string formatted(std::optional<double> date, const char* pattern) {
    if (!date) return {};
    return pf::DateFormatter(pattern).stringFromDate(*date);
}

}  // namespace

std::string yearString(std::optional<double> date) { return formatted(date, "yyyy"); }
std::string monthString(std::optional<double> date) { return formatted(date, "MM"); }
std::string dayString(std::optional<double> date) { return formatted(date, "dd"); }
std::string dateString(std::optional<double> date) { return formatted(date, "yyyy-MM-dd"); }
std::string timeString(std::optional<double> date) { return formatted(date, "HH:mm"); }

std::string KWZWeekString(std::optional<double> date) {
    if (!date) return {};
    return weekdayName(pf::Calendar::current().components(*date).weekday);
}

std::string weekdayName(int weekday) {
    static const char* const kNames[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    if (weekday < 1 || weekday > 7) return {};
    return kNames[weekday - 1];
}

}  // namespace DateStrings
