#pragma once
// IndexPath: a row (tables) or an item (collections) within a section. Ordered by section,
// then row.
#include <compare>
#include <ostream>
#include <string>

namespace pf {

struct IndexPath {
    long section = 0;
    long row = 0;

    static IndexPath forRow(long row, long section) { return {section, row}; }
    static IndexPath forItem(long item, long section) { return {section, item}; }
    long item() const { return row; }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;

    std::string describe() const { return "[" + std::to_string(section) + ", " + std::to_string(row) + "]"; }
};

inline std::ostream& operator<<(std::ostream& os, const IndexPath& p) { return os << p.describe(); }

}  // namespace pf
