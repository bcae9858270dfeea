#include "platform/foundation/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/foundation/TimeZone.h"

namespace pf {
namespace {

// The Gregorian calendar of a zone, one kept per zone and thread: building one (locale and week
// data) costs far more than the arithmetic done with it.
icu::GregorianCalendar* calendarOf(const std::string& zone) {
    thread_local std::map<std::string, std::unique_ptr<icu::GregorianCalendar>> calendars;
    std::string id = zone.empty() ? TimeZone::deviceZone() : zone;
    auto& cal = calendars[id];
    if (!cal) {
        UErrorCode status = U_ZERO_ERROR;
        cal = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)),
                                                       status);
        if (U_FAILURE(status)) {
            calendars.erase(id);
            return nullptr;
        }
    }
    return cal.get();
}

// The zone's calendar set to `date`, set anew on every call.
icu::GregorianCalendar* makeCalendar(const std::string& zone, double date) {
    icu::GregorianCalendar* cal = calendarOf(zone);
    if (!cal) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    cal->clear();
    cal->setLenient(true);
    cal->setTime(date * 1000.0, status);
    return cal;
}

// A date's local day and time of day, from the zone's offset at that instant alone (as the
// calendar works its fields out, without its other fields): days since 1970-01-01 on the
// Gregorian calendar, and milliseconds into that day. Only for dates after the calendar's change
// from the Julian calendar (with a day to spare); nullopt before it or when the zone is unknown.
struct LocalDay {
    double day = 0;          // whole days, floored
    double millisInDay = 0;  // 0 <= .. < 86,400,000
};
constexpr double kMillisPerDay = 86400000.0;

std::optional<LocalDay> localDayOf(const std::string& zone, double date) {
    icu::GregorianCalendar* cal = calendarOf(zone);
    if (!cal) return std::nullopt;
    const double millis = date * 1000.0;
    if (!(millis > cal->getGregorianChange() + kMillisPerDay) || !std::isfinite(millis)) return std::nullopt;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    cal->getTimeZone().getOffset(millis, false, raw, dst, status);
    if (U_FAILURE(status)) return std::nullopt;
    const double local = millis + double(raw) + double(dst);
    LocalDay out;
    out.day = std::floor(local / kMillisPerDay);
    out.millisInDay = local - out.day * kMillisPerDay;
    if (out.millisInDay < 0 || out.millisInDay >= kMillisPerDay) return std::nullopt;  // rounding at an edge
    return out;
}

double timeOf(icu::Calendar& cal) {
    UErrorCode status = U_ZERO_ERROR;
    UDate d = cal.getTime(status);
    return U_FAILURE(status) ? 0.0 : d / 1000.0;
}

double add(const std::string& zone, double date, UCalendarDateFields field, int amount) {
    auto cal = makeCalendar(zone, date);
    if (!cal) return date;
    UErrorCode status = U_ZERO_ERROR;
    cal->add(field, amount, status);
    return U_FAILURE(status) ? date : timeOf(*cal);
}

}  // namespace

DateComponents Calendar::components(double date) const {
    DateComponents c;
    if (auto local = localDayOf(zone_, date)) {
        const std::chrono::sys_days day{std::chrono::days{(long long)local->day}};
        const std::chrono::year_month_day civil{day};
        c.year = int(civil.year());
        c.month = int(unsigned(civil.month()));
        c.day = int(unsigned(civil.day()));
        const long long ms = (long long)local->millisInDay;
        c.hour = int(ms / 3600000);
        c.minute = int(ms / 60000 % 60);
        c.second = int(ms / 1000 % 60);
        c.weekday = int(std::chrono::weekday{day}.c_encoding()) + 1;  // Sunday is 1
        return c;
    }
    auto cal = makeCalendar(zone_, date);
    if (!cal) return c;
    UErrorCode status = U_ZERO_ERROR;
    c.year = cal->get(UCAL_EXTENDED_YEAR, status);
    c.month = cal->get(UCAL_MONTH, status) + 1;
    c.day = cal->get(UCAL_DATE, status);
    c.hour = cal->get(UCAL_HOUR_OF_DAY, status);
    c.minute = cal->get(UCAL_MINUTE, status);
    c.second = cal->get(UCAL_SECOND, status);
    c.weekday = cal->get(UCAL_DAY_OF_WEEK, status);  // UCAL_SUNDAY == 1
    return c;
}

double Calendar::dateFromComponents(const DateComponents& c) const {
    auto cal = makeCalendar(zone_, 0);
    if (!cal) return 0;
    cal->clear();
    cal->setLenient(true);
    cal->set(UCAL_EXTENDED_YEAR, c.year);
    cal->set(UCAL_MONTH, c.month - 1);
    cal->set(UCAL_DATE, c.day);
    cal->set(UCAL_HOUR_OF_DAY, c.hour);
    cal->set(UCAL_MINUTE, c.minute);
    cal->set(UCAL_SECOND, c.second);
    return timeOf(*cal);
}

double Calendar::addDays(double date, int days) const { return add(zone_, date, UCAL_DATE, days); }
double Calendar::addMonths(double date, int months) const { return add(zone_, date, UCAL_MONTH, months); }
double Calendar::addYears(double date, int years) const { return add(zone_, date, UCAL_YEAR, years); }

double Calendar::startOfDay(double date) const {
    auto cal = makeCalendar(zone_, date);
    if (!cal) return date;
    UErrorCode status = U_ZERO_ERROR;
    int y = cal->get(UCAL_EXTENDED_YEAR, status), m = cal->get(UCAL_MONTH, status), d = cal->get(UCAL_DATE, status);
    cal->clear();
    cal->set(UCAL_EXTENDED_YEAR, y);
    cal->set(UCAL_MONTH, m);
    cal->set(UCAL_DATE, d);
    return timeOf(*cal);
}

int Calendar::wholeDaysBetween(double from, double to) const {
    auto cal = makeCalendar(zone_, from);
    if (!cal) return 0;
    UErrorCode status = U_ZERO_ERROR;
    int days = cal->fieldDifference(to * 1000.0, UCAL_DATE, status);
    return U_FAILURE(status) ? 0 : days;
}

int Calendar::calendarDaysBetween(double from, double to) const {
    // The local days the two fall on, each from the zone's offset at its instant: a day skipped
    // or repeated by the zone is counted as the calendar counts it.
    const auto a = localDayOf(zone_, from), b = localDayOf(zone_, to);
    if (a && b) return int(b->day - a->day);
    return wholeDaysBetween(startOfDay(from), startOfDay(to));
}

bool Calendar::isSameDay(double a, double b) const {
    const auto da = localDayOf(zone_, a), db = localDayOf(zone_, b);
    if (da && db) return da->day == db->day;
    return startOfDay(a) == startOfDay(b);
}
bool Calendar::isToday(double date) const { return calendarDaysBetween(Clock::now(), date) == 0; }
bool Calendar::isTomorrow(double date) const { return calendarDaysBetween(Clock::now(), date) == 1; }
bool Calendar::isYesterday(double date) const { return calendarDaysBetween(Clock::now(), date) == -1; }

}  // namespace pf
