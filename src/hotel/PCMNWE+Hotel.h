#pragma once
// PCMNWE: the requests of the hotel booking, payment and hotel order screens. Each posts to the
// main service base + path.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// ---- Hotel orders ----
// "hotelOfHte/searchOrder": an order number beginning "THCT" is sent alone as "rfo.serialIds";
// any other as "booking.crsResNo" with "booking.hotelCode" = `hotelCode` and "booking.accountID"
// and "booking.bookerEntity.cardNo" = the logged-in member's id. `roomTypeId` is not sent.
// An accepted reply's `data`.`stayInfoEntity` is the order (PCMHotelDOrderModel).
Request hotelDWithMemberId(const std::string& hotelCode, const std::string& orderNum, const std::string& roomTypeId,
                           Handler handler);
// "hotelOfHte/deleteOrder": cancels a hotel order; the caller gives every key.
Request cancelHotelOrder(const pf::Value& fields, Handler handler);
// "hotelOfHte/saveOrder": creates a hotel order from the booking's fields.
Request saveHotelOrder(const pf::Value& fields, Handler handler);

// ---- Hotel booking ----
// "staffWelfare/QueryCouponRules" with `memberId` and `orderType` "2" (hotel): `data` lists the
// member's coupons (RedPecketModel).
Request queryHotelCouponRules(const std::string& memberId, Handler handler);

// ---- Hotel payment ----
// "hotelOfHte/getCardTypeList" with `payType` "0": `data` lists the card types (`cardName`,
// "biggerLogo").
Request hotelCardTypes(Handler handler);
// "hotelOfHte/checkCardNo" with "rfo.creditCardInfo.cardtype" and
// "rfo.creditCardInfo.cardNumber".
Request checkHotelCardNumber(const std::string& cardType, const std::string& cardNumber, Handler handler);
// The payment-password details, the wallet, the points balance and the payment orders are the
// shared requests of core/PCMNWE+Payment.h.

}  // namespace PCMNWE
