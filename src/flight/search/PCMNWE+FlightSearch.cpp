#include "flight/search/PCMNWE+FlightSearch.h"

#include "core/AppSettings.h"
#include "flight/search/FlightLowestPriceModel.h"

namespace {

PCMNWE::Request postFlightSearch(const std::string& url, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(url, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::searchAllAirPorts(const std::string& countryType, Handler handler) {
    return postFlightSearch(AppSettings::shared().mainBase() + kAirportsPath,
                            pf::Value::makeDict({{"countryType", countryType}}), std::move(handler));
}

PCMNWE::Request PCMNWE::getLowestPrice(const LowestPriceQuery& q, Handler handler) {
    return postFlightSearch(AppSettings::shared().mainBase() + kLowestPricePath,
                            pf::Value::makeDict({{"orgCity", q.orgCity},
                                                 {"dstCity", q.dstCity},
                                                 {"startDate", q.startDate},
                                                 {"endDate", q.endDate}}),
                            std::move(handler));
}

std::vector<std::shared_ptr<FlightLowestPriceModel>> PCMNWE::lowestPriceDays(const ServiceReply& reply) {
    return FlightLowestPriceModel::arrayOfModelsFromDictionaries(reply.body["lowestPriceList"]);
}

PCMNWE::Request PCMNWE::checkOrderSubtracting(const std::string& memberId, Handler handler) {
    return postFlightSearch(AppSettings::shared().openBase() + kSubtractingPath,
                            pf::Value::makeDict({{"memberId", memberId}, {"uuid", ""}}), std::move(handler));
}
