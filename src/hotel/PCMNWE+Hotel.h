#pragma once
// PCMNWE: the requests of the hotel booking, payment and hotel order screens. Each posts to the
// main service base + path, except the points balance (points service base) and the two payment
// orders, which go to the main service host (the main base without "rest/").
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
// "score/queryScore" on the points service base with "crvo.memberId": `data`.`usable_score` is
// the member's usable points (PCMAccountScoreModel).
Request queryHotelBookingScore(const std::string& memberId, Handler handler);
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
// "wallet/getWalletMoney" with `memberId`: `bamances` inside `data` is the cash balance.
Request walletMoney(const std::string& memberId, Handler handler);
// "member/detailsSecurity" with `memberId`: `paymentCode` and `isOnoff` inside `data`.
Request paymentSecurityDetails(const std::string& memberId, Handler handler);
// "wallet/addConsume" with `memberId`, `totalMoney`, `consumeOrder` and `consumeWay`.
Request walletConsume(const std::string& memberId, const std::string& totalMoney, const std::string& consumeOrder,
                      const std::string& consumeWay, Handler handler);
// "pay/alipay/gopay" (alipay true) or "pay/tenpay/gopay" on the main service host, with
// `orderNum` and `prodType`.
Request payOrderRequest(bool alipay, const std::string& orderNum, const std::string& prodType, Handler handler);

}  // namespace PCMNWE
