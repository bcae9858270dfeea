#pragma once
// PCMNWE: the hotel service's city list, which the hotel screens and the flight feature's city
// picker (its hotel mode) both read.
#include "core/PCMNWE.h"

namespace PCMNWE {

// "hotelOfHte/getProvinceInfo" (HotelCityModel::kProvinceInfoPath) with no form fields; an
// accepted reply's `data` is the list of cities (HotelCityModel).
Request hotelCities(Handler handler);

}  // namespace PCMNWE
