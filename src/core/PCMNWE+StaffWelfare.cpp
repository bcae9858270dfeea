#include "core/PCMNWE+StaffWelfare.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::queryCouponRules(const std::string& memberId, CouponOrderType orderType, Handler handler) {
    const char* type = orderType == CouponOrderType::Flight ? "1" : "2";
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "staffWelfare/QueryCouponRules",
                                               pf::Value::makeDict({{"memberId", memberId}, {"orderType", type}}),
                                               std::move(handler));
}
