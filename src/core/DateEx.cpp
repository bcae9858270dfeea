#include "core/DateEx.h"

#include "core/DateStrings.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace DateEx {

std::string dateYearMouthDay(double date) {
    auto c = pf::Calendar::current().components(date);
    return pf::format("%d-%d-%d", c.year, c.month, c.day);
}

std::string dateWeek(double date) {
    return DateStrings::weekdayName(pf::Calendar("Asia/Shanghai").components(date).weekday);
}

std::string dateHourMinute(double date) {
    auto c = pf::Calendar::current().components(date);
    return pf::format("%d:%02d", c.hour, c.minute);
}

bool isThisYearWithTargetDate(double date, std::optional<double> target) {
    if (!target) return false;
    pf::DateFormatter f("yyyy");
    return f.stringFromDate(date) == f.stringFromDate(*target);
}

bool isTodayWithTargetDate(double date, std::optional<double> target) {
    if (!target) return false;
    pf::DateFormatter f("yyyy-MM-dd");
    return f.stringFromDate(date) == f.stringFromDate(*target);
}

double laterFromDaysNumber(double date, int days) { return pf::Calendar::current().addDays(date, days); }

}  // namespace DateEx
