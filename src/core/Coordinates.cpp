#include "core/Coordinates.h"

#include <cmath>

namespace Coordinates {

LatLng gcj02ToBd09(LatLng gcj) {
    constexpr double kXPi = M_PI * 3000.0 / 180.0;
    double x = gcj.longitude, y = gcj.latitude;
    double z = std::sqrt(x * x + y * y) + 0.00002 * std::sin(y * kXPi);
    double theta = std::atan2(y, x) + 0.000003 * std::cos(x * kXPi);
    return {z * std::sin(theta) + 0.006, z * std::cos(theta) + 0.0065};
}

}  // namespace Coordinates
