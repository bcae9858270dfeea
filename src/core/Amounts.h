#pragma once
// Amounts: money and points of replies as the client sends them on. Every number of a reply is
// read through the guarded reader (pf::Value::toDouble): a text that is no finite number ("NaN",
// "1e400", "Infinity") reads as absent, in what is shown and in what is sent; and no order,
// debit or payment goes out with an amount below zero.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"

namespace Amounts {

// A reply's amount text as the client shows and sends it: as it came when it reads as a finite
// number, "" (absent) otherwise.
std::string finiteText(const std::string& text);
// Whether the text reads as a number below zero.
bool belowZero(const std::string& text);
// Whether a field of the form whose name (the part after its last ".") is one of `names` reads
// as a number below zero.
bool anyBelowZero(const pf::Value& form, std::initializer_list<std::string_view> names);

}  // namespace Amounts
