#include "friends/FriendPoints.h"

#include <cmath>
#include <cstdlib>
#include <limits>

long FriendPoints::wholePoints(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    // Out-of-range values (a hostile reply) are not converted: they count as nothing.
    if (!std::isfinite(value) || std::fabs(value) >= double(std::numeric_limits<long>::max())) return 0;
    return long(std::trunc(value));
}
