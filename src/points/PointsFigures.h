#pragma once
// PointsFigures: the points and yuan the points screens show by their integer value (a coupon's
// cost, the points a record moved, a voucher's face value and minimum), written out as the
// service's figure holds them, however long: never the ceiling's mark nor a long's limit, which
// are figures to compare with and no text the service wrote.
#include <string>

namespace PointsFigures {

// The integer value of a figure written out (Amounts::integerText: "30000.555" "30000",
// " 300元" "300", "0600" "600", "99999999999999999999" as it is), "0" below zero ("-10") and
// without a leading number ("", "abc").
std::string shown(const std::string& figure);

// A cost as the member's balance moves by it: "-" before a shown figure, "0" for "0"
// ("30000" "-30000").
std::string negated(const std::string& shown);

}  // namespace PointsFigures
