#pragma once
// More date texts and comparisons used by lists. Dates are seconds since 1970.
#include <optional>
#include <string>

namespace DateEx {

// Year, month and day in the Gregorian calendar of the device zone, without leading zeros
// ("2026-1-5").
std::string dateYearMouthDay(double date);
// The weekday name, "周日" ... "周六", in the Asia/Shanghai zone.
std::string dateWeek(double date);
// Hour and minute, "9:05".
std::string dateHourMinute(double date);
// Same "yyyy" (same "yyyy-MM-dd") text in the device zone; false when there is no target.
bool isThisYearWithTargetDate(double date, std::optional<double> target);
bool isTodayWithTargetDate(double date, std::optional<double> target);
// The date plus `days` calendar days (Gregorian, same time of day).
double laterFromDaysNumber(double date, int days);

}  // namespace DateEx
