#include "orders/PCMNWE+AfterSale.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postAfterSale(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::travelInsuranceWithOrderNo(const std::string& flightNo, Handler handler) {
    return postAfterSale("wqflight/createBXBaseLn", pf::Value::makeDict({{"lineNo", flightNo}}), std::move(handler));
}

PCMNWE::Request PCMNWE::createUnBookInfo(const std::string& orderNum, Handler handler) {
    return postAfterSale("flightEngine/createUnBookInfo", pf::Value::makeDict({{"orderNum", orderNum}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::subimtUnBookInfo(const std::string& orderNum, const std::vector<std::string>& passengerCodes,
                                         Handler handler) {
    pf::Value codes = pf::Value::makeArray();
    for (const auto& code : passengerCodes) codes.push(code);
    return postAfterSale("flightEngine/subimtUnBookInfo",
                         pf::Value::makeDict({{"orderNum", orderNum}, {"passengerCode", codes}}), std::move(handler));
}
