#pragma once
// HotelCityModel: one city of the hotel service's city list ("hotelOfHte/getProvinceInfo"),
// cached on the device and matched against the located city. The hotel screens and the city
// picker of the flight feature (its hotel mode) both read it, so it lives in the core.
//
// The city list request: "hotelOfHte/getProvinceInfo" with no form fields on the main service
// base; an accepted reply's `data` is the list of cities.
#include <memory>

#include "core/ZqvBaseModel.h"
#include "core/ZqvNetAPIClient.h"

class HotelCityModel : public ZqvBaseModel {
    QV_FIELDS(HotelCityModel,
              (Text, enName),        // Latin name; the city code when `city_code` is empty
              (Text, cityId),        // further id, as sent
              (Text, cityName),      // further name, as sent (a new search's default city name)
              (Text, id),            // the hotel service's city id (a search's `cityId`)
              (Text, city_code),     // the hotel service's city code (a search's `cityCode`)
              (Text, name),          // Chinese name, shown and compared with the located city
              (Text, prefixLetter),  // index letter of the city picker
              (Text, isHotCity))     // "1" for a hot city
public:
    static constexpr const char* kProvinceInfoPath = "hotelOfHte/getProvinceInfo";

    // Posts the city list request; the reply goes to `handler` on the main loop.
    static std::shared_ptr<ServiceRequest> getProvinceInfo(ZqvNetAPIClient::Handler handler);
};
