#pragma once
// FlightNumbers: how the flight screens show a figure of a reply as the service wrote it (a card's
// price, a coupon's amount, "￥%@"). A figure read as a float is read by Amounts::floatValue, one
// read by its integer value by the Amounts forms.
#include <string>

namespace FlightNumbers {

// The text when it is a decimal number as written: an optional "-", digits, and at most one point
// with digits after it, however many ("10.555", "-10", "0015", "100000000000000000000" and
// "0.0000002", the texts of the numbers 1e20 and 2e-7); "" for any other text (" 10", "10元",
// "+10", "1e3", "NaN", "").
std::string asWritten(const std::string& text);

}  // namespace FlightNumbers
