#pragma once
// PCMNWE: the requests of the points top-up, each on the main base.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "score/giftScoreRule", no fields: `data` the bonus rules (ScoreRecoIntroduceModel).
Request giftScoreRule(Handler handler);
// "wallet/integralTopUp" with `memberId` and `payScore` (the points bought): `data` the order number.
Request integralTopUp(const std::string& memberId, const std::string& payScore, Handler handler);
// "wallet/addPayRecord" with `memberId`, `payMoney` and `payRealMoney` (the amount in yuan, both
// the same): `data` the cash-wallet order number.
Request addPayRecord(const std::string& memberId, const std::string& money, Handler handler);

// ---- Card coupons ----
// "cardCoupon/SupplierimgList" with `type` "1": `data` the partners (PartnerInfo).
Request supplierImgList(Handler handler);
// "cardCoupon/graphVerify" with `mobile` and `memberId`: `data` the captcha text.
Request graphVerify(const std::string& mobile, const std::string& memberId, Handler handler);
// "cardCoupon/exchangeCard" with `mobile`, `memberId`, `graphCode` (the captcha as drawn) and
// `cardcPwd` (the card password as typed).
struct CardExchange {
    std::string mobile{};
    std::string memberId{};
    std::string graphCode{};
    std::string cardcPwd{};
};
Request exchangeCard(const CardExchange& exchange, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// ---- Points records, on the points base ----
// "score/querymemList" with `crvo.memberId`, `crvo.product_type` ("0" base, "7" game, "17" the
// collection's points), `pageInfo.toPage` (from "0") and `pageInfo.pageSize` "10": `data.root`
// the movements (ScoreRecordModel).
struct PointsRecordsPage {
    std::string memberId{};
    long productType = 0;
    long toPage = 0;
};
Request queryMemList(const PointsRecordsPage& page, ZqvNetAPIClient::Mapper mapper, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// ---- Staff flight coupons ----
// "staffWelfare/GenerateCouponTicket" with `memberId` and `count` ("1" or "2"): `data.listCouponEn`
// the coupons exchanged (ExchangedCoupon).
Request generateCouponTicket(const std::string& memberId, long count, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// ---- Vouchers ----
// "coupon/list.json" with `userCode` (the member): `data.root` the vouchers (ZQCouponModel).
Request couponList(const std::string& userCode, ZqvNetAPIClient::Mapper mapper, Handler handler);
// "coupon/bindcoupon.json" with `userCode` and `couponcardcode` (the code as typed): "1000" bound,
// "1026" already bound, "1028" expired.
Request bindCoupon(const std::string& userCode, const std::string& couponcardcode, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// ---- Medals ----
// "medal/getAllMedals", no fields: `data` every medal (ZQMedalMessageModel), read by `mapper` off
// the main thread.
Request getAllMedals(ZqvNetAPIClient::Mapper mapper, Handler handler);
// "medal/listUserMedals", no fields (the envelope names the member): `data` the member's medals,
// read by `mapper`.
Request listUserMedals(ZqvNetAPIClient::Mapper mapper, Handler handler);

}  // namespace PCMNWE
