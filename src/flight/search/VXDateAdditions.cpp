#include "flight/search/VXDateAdditions.h"

namespace VXDateAdditions {

double dateWithDay(double date, int day, const pf::Calendar& calendar) {
    pf::DateComponents c = calendar.components(date);
    pf::DateComponents made;
    made.year = c.year;
    made.month = c.month;
    made.day = day;
    return calendar.dateFromComponents(made);
}

double firstDateOfMonth(double date, const pf::Calendar& calendar) { return dateWithDay(date, 1, calendar); }

double lastDateOfMonth(double date, const pf::Calendar& calendar) {
    pf::DateComponents c = calendar.components(date);
    pf::DateComponents made;
    made.year = c.year;
    made.month = c.month + 1;
    made.day = 0;
    return calendar.dateFromComponents(made);
}

double beginningOfDay(double date, const pf::Calendar& calendar) {
    return dateWithDay(date, calendar.components(date).day, calendar);
}

}  // namespace VXDateAdditions
