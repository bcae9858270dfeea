#pragma once
// How a pf::Value reads in a failed assertion: as its JSON text. A dictionary or an array is
// written one member a line, so when two of them differ the test framework adds a line diff
// that names the member that differs:
//
//   Expected equality of these values:
//     request->fields
//       Which is: {\n  "memberId": "M1",\n  "orderNum": "F001"\n}
//     json(R"({"memberId":"M1","orderNum":"F002"})")
//       Which is: {\n  "memberId": "M1",\n  "orderNum": "F002"\n}
//   With diff:
//   @@ -1,4 +1,4 @@
//    {
//      "memberId": "M1",
//   -  "orderNum": "F001"
//   +  "orderNum": "F002"
//    }
//
// Nil (no value at all) reads "nil", apart from JSON null. Every test program is compiled with
// this header included first (tests/CMakeLists.txt), so every assertion on a Value prints it
// the same way.
#include <iosfwd>

namespace pf {

class Value;

void PrintTo(const Value& value, std::ostream* os);

}  // namespace pf
