#pragma once
// PCMNWE: the requests of the flight payment page. The security details, the wallet and the
// wallet debit go to the main service base; the two payment orders to the main host (the base
// without "rest/").
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/detailsSecurity" with `memberId`. `data`: `paymentCode`, `isOnoff`.
Request flightPaySecurityDetails(const std::string& memberId, Handler handler);
// "wallet/getWalletMoney" with `memberId`. `data`: PCMAccountModel (`bamances`).
Request flightPayWalletMoney(const std::string& memberId, Handler handler);
// "pay/alipay/gopay" (alipay) or "pay/tenpay/gopay" with `orderNum` and `prodType` "1". Alipay:
// `data` is the signed order text; WeChat: `retcode` beside `result`, `data` FlightWxPayModel.
Request flightPayOrder(bool alipay, const std::string& orderNum, Handler handler);
// "wallet/addConsume" with `totalMoney`, `memberId`, `consumeOrder` and `consumeWay` "1".
Request flightWalletConsume(const std::string& totalMoney, const std::string& memberId,
                            const std::string& consumeOrder, Handler handler);

// The reward points a payment reply carries (`result`.`totalCount`, as text; "" without one).
std::string payReplyTotalCount(const ServiceReply& reply);

}  // namespace PCMNWE
