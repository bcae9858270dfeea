#pragma once
// ExchangedCoupon: a staff flight coupon an exchange gave (an element of `listCouponEn`).
#include "core/ZqvBaseModel.h"

class ExchangedCoupon : public ZqvBaseModel {
    QV_FIELDS(ExchangedCoupon, (Text, couponNo))
};
