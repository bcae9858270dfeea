#include "personal/PCMNWE+Welfare.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postWelfare(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::queryWelfareTemplate(const std::string& memberId, Handler handler) {
    return postWelfare("staffWelfare/QueryWelfareTemplate", pf::Value::makeDict({{"memberId", memberId}}),
                       std::move(handler));
}

PCMNWE::Request PCMNWE::queryInternational(const std::string& memberId, Handler handler) {
    return postWelfare("staffWelfare/QueryInternational",
                       pf::Value::makeDict({{"memberId", memberId}, {"orderType", "WQ"}}), std::move(handler));
}
