#include "core/DateCalendar.h"

#include "platform/foundation/Calendar.h"

namespace DateCalendar {

double followingDay(double date) { return pf::Calendar::current().addDays(date, 1); }

double firstDayOfTheMonth(double date) {
    auto cal = pf::Calendar::current();
    auto c = cal.components(date);
    c.day = 1;
    return cal.dateFromComponents(c);
}

double firstDayOfTheFollowingMonth(double date) {
    auto cal = pf::Calendar::current();
    auto c = cal.components(date);
    c.day = 1;
    c.month += 1;  // December rolls over into January of the next year
    return cal.dateFromComponents(c);
}

int numberOfDaysInMonth(double date) {
    auto cal = pf::Calendar::current();
    auto c = cal.components(date);
    c.month += 1;
    c.day = 0;  // the last day of the date's month
    c.hour = 12;
    return cal.components(cal.dateFromComponents(c)).day;
}

int numberOfWeeksInMonth(double date) {
    int first = weekday(firstDayOfTheMonth(date));
    int cells = first + numberOfDaysInMonth(date) - 1;
    return (cells + 6) / 7;
}

int weekday(double date) { return pf::Calendar::current().components(date).weekday; }
int year(double date) { return pf::Calendar::current().components(date).year; }
int month(double date) { return pf::Calendar::current().components(date).month; }
int day(double date) { return pf::Calendar::current().components(date).day; }
int hour(double date) { return pf::Calendar::current().components(date).hour; }

bool sameDayWithDate(double date, double other) { return pf::Calendar::current().isSameDay(date, other); }

}  // namespace DateCalendar
