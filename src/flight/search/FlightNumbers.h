#pragma once
// FlightNumbers: how the flight screens and records read the prices and discounts of the flight
// replies, through the guarded number reader: a text that is no finite number ("NaN", "1e400")
// reads as 0, and so does one past the range of the type it is read into.
#include <string>

namespace FlightNumbers {

// A text read as a 32-bit float, as the rows and the flight records read prices and discounts.
float floatOf(const std::string& text);
// A text read as a number and cut to a whole one.
long long integerOf(const std::string& text);

}  // namespace FlightNumbers
