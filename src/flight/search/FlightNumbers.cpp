#include "flight/search/FlightNumbers.h"

#include <cmath>

#include "core/Amounts.h"
#include "platform/foundation/Value.h"

namespace FlightNumbers {

float floatOf(const std::string& text) {
    return float(double(Amounts::readSigned(text).value_or(0)) / double(Amounts::kSentUnit));
}

long long integerOf(const std::string& text) {
    const double d = pf::Value(text).toDouble();
    return std::fabs(d) < 9.2e18 ? static_cast<long long>(d) : 0;
}

}  // namespace FlightNumbers
