#include "core/PCMNWE+Adverts.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::advertListWithScope(const std::string& scope, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "common/ad",
        pf::Value::makeDict({{"code", ""}, {"useFor", "2"}, {"publishMarket", "guanfang"}, {"scope", scope}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::recommendListWithFortype(const std::string& fortype, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "recommend/recommendList",
                                               pf::Value::makeDict({{"fortype", fortype}}), std::move(handler));
}
