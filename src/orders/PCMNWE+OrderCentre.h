#pragma once
// PCMNWE: the order centre's own request: the hotels suggested at a flight's destination.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "hotel/hotelRecommon" with `cityName` (the city's name, "" for none): an accepted reply's `data`
// lists the hotels (HotelModel).
Request hotelRecommonWithCityName(const std::string& cityName, Handler handler);

}  // namespace PCMNWE
