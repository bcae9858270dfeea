#pragma once
// PointsFigures: the points the points screens show as the member's balance moved by them. A figure
// shows by its integer value written out as the service's figure holds it, however long
// (Amounts::shownIntegerValue): never the ceiling's mark nor a long's limit, which are figures to
// compare with and no text the service wrote.
#include <string>

namespace PointsFigures {

// A cost as the member's balance moves by it: "-" before a shown figure, "0" for "0"
// ("30000" "-30000").
std::string negated(const std::string& shown);

}  // namespace PointsFigures
