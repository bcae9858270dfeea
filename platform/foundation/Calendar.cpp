#include "platform/foundation/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/TimeZone.h"

namespace pf {
namespace {

// A Gregorian calendar of the zone set to `date`. One is kept per zone and thread and set anew on
// every call: building one (locale and week data) costs far more than the arithmetic done with it.
icu::GregorianCalendar* makeCalendar(const std::string& zone, double date) {
    thread_local std::map<std::string, std::unique_ptr<icu::GregorianCalendar>> calendars;
    std::string id = zone.empty() ? TimeZone::deviceZone() : zone;
    auto& cal = calendars[id];
    UErrorCode status = U_ZERO_ERROR;
    if (!cal) {
        cal = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)),
                                                       status);
        if (U_FAILURE(status)) {
            calendars.erase(id);
            return nullptr;
        }
    }
    cal->clear();
    cal->setLenient(true);
    cal->setTime(date * 1000.0, status);
    return cal.get();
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
    return wholeDaysBetween(startOfDay(from), startOfDay(to));
}

bool Calendar::isSameDay(double a, double b) const { return startOfDay(a) == startOfDay(b); }
bool Calendar::isToday(double date) const { return calendarDaysBetween(Clock::now(), date) == 0; }
bool Calendar::isTomorrow(double date) const { return calendarDaysBetween(Clock::now(), date) == 1; }
bool Calendar::isYesterday(double date) const { return calendarDaysBetween(Clock::now(), date) == -1; }

}  // namespace pf
