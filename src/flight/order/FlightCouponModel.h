#pragma once
// FlightCouponModel: one coupon of the member as "coupon/couponlist.json" lists it.
//   cardId                                  the coupon's id (the order's coupon code)
//   ezyCouponRuleCanalEntity.endeffectTime   expiry, "yyyy-MM-dd HH:mm:ss"
//   ezyCouponRuleCanalEntity.ezyCoupon       name (`ticketMainTitle`), amount in yuan
//                                            (`discount`, a number or its text), `useType` ("1"
//                                            a spend-and-reduce coupon with the minimum spend
//                                            `moneyHightline`, yuan; anything else a direct
//                                            reduction); the form counts the amount and the
//                                            minimum by their integer value
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class EzyCouponModel : public ZqvBaseModel {
    QV_FIELDS(EzyCouponModel,
              (Text, ticketMainTitle),
              (AmountText, discount),
              (Text, useType),
              (AmountText, moneyHightline))
public:
    bool hasMinimumSpend() const { return useType == "1"; }
};

class EzyCouponRuleCanalEntity : public ZqvBaseModel {
    QV_FIELDS(EzyCouponRuleCanalEntity,
              (Text, endeffectTime),
              (Record<EzyCouponModel>, ezyCoupon))
};

class FlightCouponModel : public ZqvBaseModel {
    QV_FIELDS(FlightCouponModel,
              (Text, cardId),
              (Record<EzyCouponRuleCanalEntity>, ezyCouponRuleCanalEntity))
public:
    // The coupon part; an empty one when the entry has none, so readers never meet nullptr.
    const EzyCouponModel& coupon() const;
    const std::string& endeffectTime() const;
};
