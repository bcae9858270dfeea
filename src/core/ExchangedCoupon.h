#pragma once
// ExchangedCoupon: a staff flight coupon (an element of `listCouponEn`): one an exchange gave, or
// one the member exchanged before, as the coupon query lists them.
#include "core/ZqvBaseModel.h"

class ExchangedCoupon : public ZqvBaseModel {
    QV_FIELDS(ExchangedCoupon, (Text, couponNo))
};
