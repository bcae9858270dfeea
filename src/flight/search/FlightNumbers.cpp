#include "flight/search/FlightNumbers.h"

#include <cfloat>
#include <cmath>

#include "platform/foundation/Value.h"

namespace FlightNumbers {

float floatOf(const std::string& text) {
    const double d = pf::Value(text).toDouble();
    return std::fabs(d) <= double(FLT_MAX) ? float(d) : 0.0f;
}

long long integerOf(const std::string& text) {
    const double d = pf::Value(text).toDouble();
    return std::fabs(d) < 9.2e18 ? static_cast<long long>(d) : 0;
}

}  // namespace FlightNumbers
