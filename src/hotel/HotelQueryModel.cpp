#include "hotel/HotelQueryModel.h"

#include "core/HotelCityModel.h"
#include "hotel/HotelHelpers.h"
#include "platform/foundation/Clock.h"

HotelQueryModel::HotelQueryModel() {
    auto city = HotelHelpers::locationHotelCity();
    cityName = city && !city->cityName.empty() ? city->cityName : kDefaultCityName;
    cityCode = city && !city->city_code.empty() ? city->city_code : kDefaultCityCode;
    enterTime = pf::Clock::now();
    quitTime = enterTime + kOneDay;
    otherString = "";
}
