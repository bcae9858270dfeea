#pragma once
// PCMNWE: the requests of the flight order form. Each posts to the main service base + path
// (the points balance to the points base); a reply is accepted on "1000".
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "staffWelfare/QueryCouponRules" with `memberId` and `orderType` "1". `data`: the member's staff
// benefit rules (FlightEmplayerFullCutModel).
Request queryFlightStaffCouponRules(const std::string& memberId, Handler handler);
// "wqflight/searchPreviousInfo" with `nameInfo` "airLine" and `infoId` (the member id). `data`:
// FlightPreviousInfoModel.
Request searchFlightPreviousInfo(const std::string& memberId, Handler handler);
// "coupon/couponlist.json" with `userCode` (the member id) and `couponType` "1". `data`: the
// coupons (FlightCouponModel).
Request queryFlightCouponList(const std::string& memberId, Handler handler);

// The refund-and-change rules of one leg: "flightEngine/getModifyRefundStip".
struct RefundStipQuery {
    std::string classCode, airlineCode, depDate, depCode, arrCode, price, channelType;
};
Request getModifyRefundStip(const RefundStipQuery& query, Handler handler);

// "flightEngine/createFlightOrder" with the order form's parameters (a 90 s wait: `writeTime`).
// `data`: the created order (TROrderInforModel).
Request createFlightOrder(const pf::Value& parameters, Handler handler);

}  // namespace PCMNWE
