#pragma once
// FlightNumbers: how the flight screens and records read the prices and discounts of the flight
// replies as numbers. A price compared or shown by its integer value is read by
// Amounts::integerValue instead.
#include <string>

namespace FlightNumbers {

// A text read as a 32-bit float, as the rows and the flight records read prices and discounts,
// through the amount reader (Amounts::readSigned): a text that is no plain decimal within the
// ceiling, with a minus sign at most ("NaN", "1e400", "12 40", "-0"), reads as 0.
float floatOf(const std::string& text);

}  // namespace FlightNumbers
