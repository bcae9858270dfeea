#pragma once
// Amounts: money and points of replies as the client sends them on. Every number of a reply is
// read through the guarded reader (pf::Value::toDouble): a text that is no finite number ("NaN",
// "1e400", "Infinity") reads as absent, in what is shown and in what is sent; and no order,
// debit or payment goes out with an amount below zero or above `kCeiling`.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

namespace Amounts {

// A reply's amount text as the client shows and sends it: as it came when it reads as a finite
// number, "" (absent) otherwise.
std::string finiteText(const std::string& text);
// The most a single amount (a price, a total, a deduction, yuan or points) can be: nothing the
// service sells comes near it, and every product of amounts below it is computed in range.
inline constexpr long kCeiling = 100'000'000;

// A reply's amount as a whole number from 0 to kCeiling (a fraction dropped; no text reads as
// 0); nothing when it is no finite number, below zero or above the ceiling.
std::optional<long> whole(const std::string& text);
// a × b × c, nothing when a factor is below zero or the product passes kCeiling.
std::optional<long> product(long a, long b, long c);
// Whether a payment of `amount` (yuan or points) can be asked for: 0 to kCeiling.
bool payable(long amount);
// The same for an amount text: empty (no amount given) or a number from 0 to kCeiling.
bool payable(const std::string& text);

// Whether the text reads as a number below zero.
bool belowZero(const std::string& text);
// Whether a field of the form whose name (the part after its last ".") is one of `names` reads
// as a number below zero.
bool anyBelowZero(const pf::Value& form, std::initializer_list<std::string_view> names);

}  // namespace Amounts
