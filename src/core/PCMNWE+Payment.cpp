#include "core/PCMNWE+Payment.h"

#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/PointsBalance.h"

namespace {

PCMNWE::Request postPayment(const std::string& url, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(url, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::detailsSecurity(const std::string& memberId, Handler handler) {
    return postPayment(AppSettings::shared().mainBase() + "member/detailsSecurity",
                       pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::walletMoney(const std::string& memberId, Handler handler) {
    return postPayment(AppSettings::shared().mainBase() + "wallet/getWalletMoney",
                       pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::walletConsume(const std::string& memberId, const std::string& totalMoney,
                                      const std::string& consumeOrder, const std::string& consumeWay,
                                      Handler handler) {
    return postPayment(AppSettings::shared().mainBase() + "wallet/addConsume",
                       pf::Value::makeDict({{"memberId", memberId},
                                            {"totalMoney", totalMoney},
                                            {"consumeOrder", consumeOrder},
                                            {"consumeWay", consumeWay}}),
                       std::move(handler));
}

PCMNWE::Request PCMNWE::queryScore(const std::string& memberId, Handler handler) {
    // The balance is kept before the caller hears it, so every caller follows one rule.
    return postPayment(AppSettings::shared().pointsBase() + "score/queryScore",
                       pf::Value::makeDict({{"crvo.memberId", memberId}}),
                       [handler = std::move(handler)](const ServiceReply& reply) {
                           PointsBalance::keep(reply);
                           if (handler) handler(reply);
                       });
}

PCMNWE::Request PCMNWE::payOrder(bool alipay, const std::string& orderNum, const std::string& prodType,
                                 Handler handler) {
    const std::string url = AppSettings::shared().mainHost() + (alipay ? "pay/alipay/gopay" : "pay/tenpay/gopay");
    return postPayment(url, pf::Value::makeDict({{"orderNum", orderNum}, {"prodType", prodType}}), std::move(handler));
}

long PCMNWE::payReplyRetcode(const ServiceReply& reply) {
    const pf::Value& retcode = reply.body["retcode"];
    return retcode.isString() ? Amounts::leadingInteger(retcode.asString()) : long(retcode.toInt());
}

std::string PCMNWE::payReplyTotalCount(const ServiceReply& reply) {
    const pf::Value& count = reply.body["result"]["totalCount"];
    return count.isAbsent() ? std::string() : count.toString();
}
