#include "points/PointsFigures.h"

namespace PointsFigures {

std::string negated(const std::string& shown) { return shown == "0" ? shown : "-" + shown; }

}  // namespace PointsFigures
