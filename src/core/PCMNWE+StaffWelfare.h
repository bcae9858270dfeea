#pragma once
// PCMNWE: the member's staff benefit rules, which the flight order form and the hotel booking form
// both ask for, each for its own kind of order. Posts to the main service base; a reply is
// accepted on "1000".
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// The kind of order the rules are asked for (`orderType`).
enum class CouponOrderType { Flight, Hotel };

// "staffWelfare/QueryCouponRules" {memberId, orderType ("1" a flight, "2" a hotel)}: `data` lists
// the rules (the flight's FlightEmplayerFullCutModel, the hotel's coupons RedPecketModel).
Request queryCouponRules(const std::string& memberId, CouponOrderType orderType, Handler handler);

}  // namespace PCMNWE
