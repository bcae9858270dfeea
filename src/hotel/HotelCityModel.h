#pragma once
// HotelCityModel: one city of the hotel search, as one element of the `data` list of
// "hotelOfHte/getProvinceInfo" sends it (all fields text):
//   enName         English name          cityId, city_code   the service's city numbers
//   cityName       city name             id                  the city's identity
//   name           the name shown        prefixLetter        initial letter ("S")
//   isHotCity      "1" for a hot city
// The city picker of the flight feature lists these cities in its hotel mode.
//
// The city list request: "hotelOfHte/getProvinceInfo" with no form fields on the main service
// base; an accepted reply's `data` is the list of cities.
#include <memory>

#include "core/ZqvBaseModel.h"
#include "core/ZqvNetAPIClient.h"

class HotelCityModel : public ZqvBaseModel {
    QV_FIELDS(HotelCityModel,
              (Text, enName),
              (Text, cityId),
              (Text, cityName),
              (Text, id),
              (Text, city_code),
              (Text, name),
              (Text, prefixLetter),
              (Text, isHotCity))
public:
    static constexpr const char* kProvinceInfoPath = "hotelOfHte/getProvinceInfo";

    // Posts the city list request; the reply goes to `handler` on the main loop.
    static std::shared_ptr<ServiceRequest> getProvinceInfo(ZqvNetAPIClient::Handler handler);
};
