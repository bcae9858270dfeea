#pragma once
// Readable failure messages for geometry values.
#include <ostream>

#include "platform/ui/Geometry.h"

namespace pf {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* os) { *os << "{" << s.width << " x " << s.height << "}"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "[" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << "]";
}
}  // namespace pf
