#pragma once
// HotelCityModel: one city of the hotel service's city list ("hotelOfHte/getProvinceInfo"),
// cached on the device and matched against the located city. The hotel screens and the city
// picker of the flight feature (its hotel mode) both read it, so it lives in the core.
// The city list is asked for with PCMNWE::hotelCities (core/PCMNWE+HotelCities.h).
#include "core/ZqvBaseModel.h"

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
};
