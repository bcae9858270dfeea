#include "core/PCMNWE+Payment.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::detailsSecurity(const std::string& memberId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "member/detailsSecurity",
                                               pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::queryScore(const std::string& memberId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + "score/queryScore",
                                               pf::Value::makeDict({{"crvo.memberId", memberId}}), std::move(handler));
}
