#pragma once
// Calendar: the Gregorian calendar read in the device zone (or an explicit one).
// Dates are seconds since 1970; weekday 1 is Sunday, as on the phone.
#include <string>

namespace pf {

struct DateComponents {
    int year = 1970;
    int month = 1;   // 1...12
    int day = 1;     // 1...31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; // 1 = Sunday ... 7 = Saturday (filled by components(); ignored when making a date)
    bool operator==(const DateComponents&) const = default;
};

class Calendar {
public:
    // The calendar of the device zone at the time of each call.
    static Calendar current() { return Calendar(); }
    // A calendar fixed to one zone ("Asia/Shanghai", "UTC").
    explicit Calendar(std::string zone = {}) : zone_(std::move(zone)) {}

    DateComponents components(double date) const;
    // Out-of-range fields roll over (month 13 is January of the next year, day 0 the last of
    // the previous month), as the phone's calendar does.
    double dateFromComponents(const DateComponents& c) const;

    // Calendar arithmetic: the day of month is pinned to the end of a shorter month
    // (January 31 plus one month is February 28 or 29).
    double addDays(double date, int days) const;
    double addMonths(double date, int months) const;
    double addYears(double date, int years) const;
    double startOfDay(double date) const;

    // Whole days elapsed from `from` to `to` (negative when `to` is earlier), counted on the
    // calendar: 23:00 to 22:59 the next day is 0, to 23:00 the next day is 1.
    int wholeDaysBetween(double from, double to) const;
    // Difference of the calendar days the two dates fall on (23:00 to 01:00 the next day is 1).
    int calendarDaysBetween(double from, double to) const;

    // Relative to Clock::now().
    bool isToday(double date) const;
    bool isTomorrow(double date) const;
    bool isYesterday(double date) const;
    bool isSameDay(double a, double b) const;

    const std::string& zone() const { return zone_; }

private:
    std::string zone_;  // empty: the device zone
};

}  // namespace pf
