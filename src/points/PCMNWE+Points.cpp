#include "points/PCMNWE+Points.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postPoints(const std::string& path, const pf::Value& form, PCMNWE::Handler handler,
                           ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::giftScoreRule(Handler handler) {
    return postPoints("score/giftScoreRule", pf::Value::makeDict(), std::move(handler));
}

PCMNWE::Request PCMNWE::integralTopUp(const std::string& memberId, const std::string& payScore, Handler handler) {
    return postPoints("wallet/integralTopUp", pf::Value::makeDict({{"memberId", memberId}, {"payScore", payScore}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::addPayRecord(const std::string& memberId, const std::string& money, Handler handler) {
    return postPoints("wallet/addPayRecord",
                      pf::Value::makeDict({{"memberId", memberId}, {"payMoney", money}, {"payRealMoney", money}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::supplierImgList(Handler handler) {
    return postPoints("cardCoupon/SupplierimgList", pf::Value::makeDict({{"type", "1"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::graphVerify(const std::string& mobile, const std::string& memberId, Handler handler) {
    return postPoints("cardCoupon/graphVerify", pf::Value::makeDict({{"mobile", mobile}, {"memberId", memberId}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::exchangeCard(const CardExchange& exchange, Handler handler) {
    return postPoints("cardCoupon/exchangeCard",
                      pf::Value::makeDict({{"mobile", exchange.mobile},
                                           {"memberId", exchange.memberId},
                                           {"graphCode", exchange.graphCode},
                                           {"cardcPwd", exchange.cardcPwd}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::queryMemList(const PointsRecordsPage& page, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + "score/querymemList",
                                               pf::Value::makeDict({{"crvo.memberId", page.memberId},
                                                                    {"crvo.product_type", std::to_string(page.productType)},
                                                                    {"pageInfo.toPage", std::to_string(page.toPage)},
                                                                    {"pageInfo.pageSize", "10"}}),
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::generateCouponTicket(const std::string& memberId, long count, Handler handler) {
    return postPoints("staffWelfare/GenerateCouponTicket",
                      pf::Value::makeDict({{"memberId", memberId}, {"count", std::to_string(count)}}), std::move(handler));
}

PCMNWE::Request PCMNWE::couponList(const std::string& userCode, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postPoints("coupon/list.json", pf::Value::makeDict({{"userCode", userCode}}), std::move(handler),
                      std::move(mapper));
}

PCMNWE::Request PCMNWE::bindCoupon(const std::string& userCode, const std::string& couponcardcode, Handler handler) {
    return postPoints("coupon/bindcoupon.json",
                      pf::Value::makeDict({{"userCode", userCode}, {"couponcardcode", couponcardcode}}), std::move(handler));
}

PCMNWE::Request PCMNWE::getAllMedals(ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postPoints("medal/getAllMedals", pf::Value::makeDict(), std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::listUserMedals(ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postPoints("medal/listUserMedals", pf::Value::makeDict(), std::move(handler), std::move(mapper));
}
