#pragma once
// FlightEmplayerFullCutModel: one staff-benefit coupon rule of the member (员工特权), as the
// coupon rules reply and a flight order's `couponList` deliver it. `coupontype` "1" is a full
// reduction (`fullsubtract` yuan off from `couponamount` yuan), "2" and "3" fixed staff coupons
// of `couponamount` yuan; other types are ordinary vouchers of `couponamount` yuan.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class FlightEmplayerFullCutModel : public ZqvBaseModel {
    QV_FIELDS(FlightEmplayerFullCutModel,
              (Int, id),
              (Text, couponno),
              (Text, staffcoupon_id),
              (Text, memberid),
              (Text, coupontype),
              (AmountText, couponamount),
              (AmountText, fullsubtract),
              (Text, orderType),
              (Text, is_usable),
              (Text, is_required),
              (Text, starttime),
              (Text, endtime),
              (Text, createtime),
              (Text, couponTitle))
public:
    // The spend from which the full reduction applies: the integer value of `couponamount`
    // ("1000.505" 1000, "1000元" 1000), 0 (no cut) below zero or without digits, and past the
    // ceiling a spend no order reaches (Amounts::requiredValue).
    long threshold() const { return Amounts::requiredValue(couponamount); }
};
