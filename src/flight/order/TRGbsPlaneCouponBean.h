#pragma once
// TRGbsPlaneCouponBean: a flight cash coupon (`couponMoney` whole yuan). The order form subtracts
// every bean of its cash-coupon list from the total; nothing on the form adds one, so that list
// stays empty. The other fields are carried as delivered.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class TRGbsPlaneCouponBean : public ZqvBaseModel {
    QV_FIELDS(TRGbsPlaneCouponBean,
              (Text, couponId),
              (AmountText, couponMoney),
              (Text, couponName),
              (Text, couponsCode),
              (Text, couponType),
              (Text, endTime),
              (Text, code),
              (Int, id))
};
