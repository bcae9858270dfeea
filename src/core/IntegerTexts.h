#pragma once
// IntegerTexts: integer values written out (as Amounts::integerText writes them: an optional "-",
// then digits without leading zeros, "0" for nothing) added, taken away and multiplied exactly,
// however many digits they have. A line that shows a figure worked out from the service's figures
// (twice the adults, the persons less the children, a fuel surcharge and an airport fee together)
// shows its whole value this way: never a long's limit where the result passes what a long holds.
#include <string>

namespace IntegerTexts {

// a + b.
std::string sum(const std::string& a, const std::string& b);
// a − b.
std::string difference(const std::string& a, const std::string& b);
// a × factor, for a factor from 0 up.
std::string product(const std::string& a, unsigned long factor);
// Whether the value is above 0.
bool positive(const std::string& a);

}  // namespace IntegerTexts
