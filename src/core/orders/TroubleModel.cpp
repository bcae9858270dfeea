#include "core/orders/TroubleModel.h"

#include <algorithm>

#include "core/Amounts.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"

long TroubleModel::payableNights() const {
    auto in = pf::DateFormatter::parse(startDate, "yyyy-MM-dd");
    auto out = pf::DateFormatter::parse(endDate, "yyyy-MM-dd");
    const long nights = in && out ? long(pf::Calendar::current().wholeDaysBetween(*in, *out)) : 0;
    return std::max(1L, nights);
}
