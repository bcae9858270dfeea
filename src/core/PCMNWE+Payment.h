#pragma once
// PCMNWE: the requests every payment and booking screen shares: the payment-password details,
// the wallet balance and debit, the points balance and the Alipay / WeChat Pay orders. One
// function a service path; the screens of every feature call these.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/detailsSecurity" on the main base with `memberId`. `data`: `paymentCode`, `isOnoff`,
// `gesturesPassword`, `isGesture` (SecurityDetails stores them).
Request detailsSecurity(const std::string& memberId, Handler handler);
// "wallet/getWalletMoney" on the main base with `memberId`. `data`: PCMAccountMoneyModel
// (`bamances`, the cash balance).
Request walletMoney(const std::string& memberId, Handler handler);
// "wallet/addConsume" on the main base with `memberId`, `totalMoney`, `consumeOrder` and
// `consumeWay` (the order's product type: "1" flight, "2" hotel).
Request walletConsume(const std::string& memberId, const std::string& totalMoney, const std::string& consumeOrder,
                      const std::string& consumeWay, Handler handler);
// "score/queryScore" on the points base with "crvo.memberId" ("" when logged out). `data`:
// PCMAccountScoreModel. An accepted balance is kept in `usertotalscore` before the handler runs
// (core/PointsBalance.h); nothing else is.
Request queryScore(const std::string& memberId, Handler handler);
// "pay/alipay/gopay" (alipay true) or "pay/tenpay/gopay" on the main host (the main base without
// "rest/"), with `orderNum` and `prodType` ("1" flight, "2" hotel). Alipay: `data` is the signed
// order text; WeChat Pay: `retcode` beside `result`, `data` the payment request's fields.
Request payOrder(bool alipay, const std::string& orderNum, const std::string& prodType, Handler handler);

// The reward points a payment reply carries (`result`.`totalCount`, as text; "" without one).
std::string payReplyTotalCount(const ServiceReply& reply);
// The `retcode` beside `result` of a WeChat Pay order reply (0 without one); its `data` is the
// payment request (WeChatPayOrderModel).
long payReplyRetcode(const ServiceReply& reply);

}  // namespace PCMNWE
