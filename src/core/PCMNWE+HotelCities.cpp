#include "core/PCMNWE+HotelCities.h"

#include "core/AppSettings.h"
#include "core/HotelCityModel.h"

PCMNWE::Request PCMNWE::hotelCities(Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + HotelCityModel::kProvinceInfoPath,
                                               pf::Value::makeDict(), std::move(handler));
}
