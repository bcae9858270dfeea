#include "core/PCMNWE+Adverts.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::advertListWithScope(const std::string& scope, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "common/ad",
        pf::Value::makeDict({{"code", ""}, {"useFor", "2"}, {"publishMarket", "guanfang"}, {"scope", scope}}),
        std::move(handler));
}
