#pragma once
// Calendar arithmetic on dates (seconds since 1970) in the current calendar (Gregorian,
// device zone). Weekday 1 is Sunday.
namespace DateCalendar {

double followingDay(double date);                 // one calendar day later, same time
double firstDayOfTheMonth(double date);           // the 1st of the month, same time
double firstDayOfTheFollowingMonth(double date);  // the 1st of the next month, same time
int numberOfDaysInMonth(double date);
// Calendar rows the month needs: (weekday of the 1st + days - 1) / 7, rounded up.
int numberOfWeeksInMonth(double date);
int weekday(double date);
int year(double date);
int month(double date);
int day(double date);
int hour(double date);
bool sameDayWithDate(double date, double other);

}  // namespace DateCalendar
