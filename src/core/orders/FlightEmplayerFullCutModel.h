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
    // `fullsubtract` as a shown sum (Amounts::shown), "0" when it is no amount of at most two
    // decimals: a cut the order form takes as none (Amounts::shownWhole) shows as the 0 it takes.
    std::string fullsubtractOrZero() const {
        return Amounts::read(fullsubtract, 2) ? Amounts::shown(fullsubtract) : "0";
    }
    // The spend from which the full reduction applies: the whole yuan of `couponamount`, 0 (no cut)
    // when it is no amount.
    long threshold() const { return Amounts::shownWhole(couponamount); }
};
