#include "hotel/detail/HotelPolicyModel.h"

#include "core/Amounts.h"
#include "platform/foundation/Strings.h"

std::string HotelPolicyModel::shownBreakfast(const std::string& roomBreakfast) {
    const std::string first = roomBreakfast.substr(0, roomBreakfast.find(';'));
    if (pf::hasPrefix(first, "无")) return "无早餐";
    if (pf::hasSuffix(first, "早餐")) return first;
    return first + "早餐";
}

bool HotelPolicyModel::hasBreakfast() const { return !pf::hasPrefix(roomBreakfast, "无"); }

int64_t HotelPolicyModel::price() const { return Amounts::requiredValue(avgAmount); }

std::string HotelPolicyModel::shownPrice() const {
    const int64_t value = price();
    return value > Amounts::kCeiling ? Amounts::integerText(avgAmount) : std::to_string(value);
}

bool HotelPolicyModel::priceBelowZero() const { return Amounts::realValue(avgAmount) < 0; }
