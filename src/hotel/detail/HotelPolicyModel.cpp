#include "hotel/detail/HotelPolicyModel.h"

#include <cmath>

#include "platform/foundation/Strings.h"

std::string HotelPolicyModel::shownBreakfast(const std::string& roomBreakfast) {
    const std::string first = roomBreakfast.substr(0, roomBreakfast.find(';'));
    if (pf::hasPrefix(first, "无")) return "无早餐";
    if (pf::hasSuffix(first, "早餐")) return first;
    return first + "早餐";
}

bool HotelPolicyModel::hasBreakfast() const { return !pf::hasPrefix(roomBreakfast, "无"); }

int64_t HotelPolicyModel::price() const {
    // Through the guarded number reader: a price that is no finite number ("NaN", "1e400"), or
    // lies past the range, reads as absent (0); the fraction is dropped.
    const double d = pf::Value(avgAmount).toDouble();
    return std::fabs(d) < 9.2e18 ? static_cast<int64_t>(d) : 0;
}
