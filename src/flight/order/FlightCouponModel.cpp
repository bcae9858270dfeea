#include "flight/order/FlightCouponModel.h"

const EzyCouponModel& FlightCouponModel::coupon() const {
    static const EzyCouponModel kNone;
    if (!ezyCouponRuleCanalEntity || !ezyCouponRuleCanalEntity->ezyCoupon) return kNone;
    return *ezyCouponRuleCanalEntity->ezyCoupon;
}

const std::string& FlightCouponModel::endeffectTime() const {
    static const std::string kNone;
    return ezyCouponRuleCanalEntity ? ezyCouponRuleCanalEntity->endeffectTime : kNone;
}
