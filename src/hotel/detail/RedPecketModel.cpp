#include "hotel/detail/RedPecketModel.h"

#include <cstdio>

#include "platform/foundation/Strings.h"

std::shared_ptr<RedPecketModel> RedPecketModel::fromCouponElement(const pf::Value& element) {
    auto coupon = fromDictionary(element);
    if (coupon) coupon->setEndtime(coupon->endtime);
    return coupon;
}

void RedPecketModel::setEndtime(const std::string& value) {
    std::string dashed = value;
    for (auto& c : dashed) {
        if (c == '/') c = '-';
    }
    endtime = dashed;
}

std::string RedPecketModel::title() const {
    const long type = Amounts::leadingInteger(coupontype);
    char text[96];
    switch (type) {
        case 3:
            return "代金券(抵" + Amounts::shownIntegerValue(couponamount) + "元)";
        case 2: {
            const float tenths = float(share().value_or(0)) * 10.0f;
            std::snprintf(text, sizeof text, "打%.2f折", double(tenths));
            return text;
        }
        case 1:
            return "满" + fullsubtract + "减" + couponamount;
        default:
            return "";
    }
}

std::optional<long> RedPecketModel::shareMillionths() const {
    const auto millionths = Amounts::realUnits(couponamount);
    if (!millionths || *millionths <= 0 || *millionths > Amounts::kSentUnit) return std::nullopt;
    return millionths;
}

std::optional<double> RedPecketModel::share() const {
    const auto millionths = shareMillionths();
    if (!millionths) return std::nullopt;
    return double(*millionths) / double(Amounts::kSentUnit);
}
