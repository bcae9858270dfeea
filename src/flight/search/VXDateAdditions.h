#pragma once
// Day arithmetic of the month calendar view. Each works on the year, month and day of the date in
// the given calendar (the device's calendar by default), so results are at 00:00.
#include "platform/foundation/Calendar.h"

namespace VXDateAdditions {

// Day 1 of the date's month.
double firstDateOfMonth(double date, const pf::Calendar& calendar = pf::Calendar::current());
// The last day of the date's month (day 0 of the next month).
double lastDateOfMonth(double date, const pf::Calendar& calendar = pf::Calendar::current());
// The date's day at 00:00.
double beginningOfDay(double date, const pf::Calendar& calendar = pf::Calendar::current());
// Day `day` of the date's year and month; 0, negative days and days past the month's end roll
// into the neighbouring months.
double dateWithDay(double date, int day, const pf::Calendar& calendar = pf::Calendar::current());

}  // namespace VXDateAdditions
