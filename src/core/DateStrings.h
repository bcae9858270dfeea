#pragma once
// Dates as the texts the screens show. Dates are seconds since 1970; "no date" (nullopt) gives
// the empty text. Formatting uses a fresh formatter in the device's calendar, zone and locale.
#include <optional>
#include <string>

namespace DateStrings {

std::string yearString(std::optional<double> date);   // "yyyy"
std::string monthString(std::optional<double> date);  // "MM"
std::string dayString(std::optional<double> date);    // "dd"
std::string dateString(std::optional<double> date);   // "yyyy-MM-dd"
std::string timeString(std::optional<double> date);   // "HH:mm"
// "周日" ... "周六" for the Gregorian weekday 1 (Sunday) ... 7.
std::string KWZWeekString(std::optional<double> date);

// The weekday name for a Gregorian weekday number 1...7; "" otherwise.
std::string weekdayName(int weekday);

}  // namespace DateStrings
