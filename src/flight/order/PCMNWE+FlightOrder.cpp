#include "flight/order/PCMNWE+FlightOrder.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postFlightOrderForm(const std::string& base, const std::string& path, const pf::Value& form,
                                    PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(base + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::queryFlightStaffCouponRules(const std::string& memberId, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "staffWelfare/QueryCouponRules",
                               pf::Value::makeDict({{"memberId", memberId}, {"orderType", "1"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::searchFlightPreviousInfo(const std::string& memberId, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "wqflight/searchPreviousInfo",
                               pf::Value::makeDict({{"nameInfo", "airLine"}, {"infoId", memberId}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::queryFlightCouponList(const std::string& memberId, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "coupon/couponlist.json",
                               pf::Value::makeDict({{"userCode", memberId}, {"couponType", "1"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::getModifyRefundStip(const RefundStipQuery& q, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "flightEngine/getModifyRefundStip",
                               pf::Value::makeDict({{"classCode", q.classCode},
                                                    {"airlineCode", q.airlineCode},
                                                    {"depDate", q.depDate},
                                                    {"depCode", q.depCode},
                                                    {"arrCode", q.arrCode},
                                                    {"price", q.price},
                                                    {"channelType", q.channelType}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::createFlightOrder(const pf::Value& parameters, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "flightEngine/createFlightOrder", parameters,
                               std::move(handler));
}
