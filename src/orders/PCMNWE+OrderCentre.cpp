#include "orders/PCMNWE+OrderCentre.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::hotelRecommonWithCityName(const std::string& cityName, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "hotel/hotelRecommon",
                                               pf::Value::makeDict({{"cityName", cityName}}), std::move(handler));
}
