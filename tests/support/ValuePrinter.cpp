#include "support/ValuePrinter.h"

#include <ostream>

#include "platform/foundation/Value.h"

void pf::PrintTo(const Value& value, std::ostream* os) {
    if (value.isNil()) {
        *os << "nil";
        return;
    }
    if ((!value.isArray() && !value.isDict()) || value.empty()) {
        *os << value.toJson();
        return;
    }
    // The test framework splits a printed value into lines at an escaped line break ("\n" as two
    // characters), as it prints texts, and diffs two values of several lines.
    for (char c : value.toJson(/*pretty=*/true)) {
        if (c == '\n') {
            *os << "\\n";
        } else {
            *os << c;
        }
    }
}
