#include "flight/pay/PCMNWE+FlightPay.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::flightPaySecurityDetails(const std::string& memberId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/detailsSecurity",
                                               pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::flightPayWalletMoney(const std::string& memberId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "wallet/getWalletMoney",
                                               pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::flightPayOrder(bool alipay, const std::string& orderNum, Handler handler) {
    const std::string url = AppSettings::shared().mainHost() + (alipay ? "pay/alipay/gopay" : "pay/tenpay/gopay");
    return ZqvNetAPIClient::postRequestWithUrl(
        url, pf::Value::makeDict({{"orderNum", orderNum}, {"prodType", "1"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::flightWalletConsume(const std::string& totalMoney, const std::string& memberId,
                                            const std::string& consumeOrder, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "wallet/addConsume",
                                               pf::Value::makeDict({{"totalMoney", totalMoney},
                                                                    {"memberId", memberId},
                                                                    {"consumeOrder", consumeOrder},
                                                                    {"consumeWay", "1"}}),
                                               std::move(handler));
}

std::string PCMNWE::payReplyTotalCount(const ServiceReply& reply) {
    const pf::Value& count = reply.body["result"]["totalCount"];
    return count.isAbsent() ? std::string() : count.toString();
}
