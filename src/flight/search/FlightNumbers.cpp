#include "flight/search/FlightNumbers.h"

#include "core/Amounts.h"

namespace FlightNumbers {

float floatOf(const std::string& text) {
    return float(double(Amounts::readSigned(text).value_or(0)) / double(Amounts::kSentUnit));
}

}  // namespace FlightNumbers
