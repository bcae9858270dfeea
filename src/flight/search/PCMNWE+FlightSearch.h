#pragma once
// PCMNWE: the requests of the flight search: the airport list, the lowest fares of the calendar
// and the list's date strip, and the subtraction check of the search form (the hotel city list of
// the picker's hotel mode is the core's: core/PCMNWE+HotelCities.h). Each posts to the main service base + path (the subtraction check to
// the open-platform base); a reply is accepted on "1000".
#include <memory>
#include <string>
#include <vector>

#include "core/PCMNWE.h"

class FlightLowestPriceModel;

namespace PCMNWE {

inline constexpr const char* kAirportsPath = "airport/searchAllAirPorts";
inline constexpr const char* kLowestPricePath = "flightEngine/getLowestPrice";
inline constexpr const char* kSubtractingPath = "api/dflight/order/checkOrderSubtracting";

// "airport/searchAllAirPorts" with `countryType` ("D" domestic, "I" international). `data`: the
// airports (AirPortApbeanlistModel dictionaries), in the service's order.
Request searchAllAirPorts(const std::string& countryType, Handler handler);

// "flightEngine/getLowestPrice": the lowest fare of each day from `startDate` to `endDate`
// ("yyyy-MM-dd") between two airports. The days are read with lowestPriceDays.
struct LowestPriceQuery {
    std::string orgCity{}, dstCity{}, startDate{}, endDate{};
};
Request getLowestPrice(const LowestPriceQuery& query, Handler handler);
// The days of a lowest-fare reply (`lowestPriceList`, beside `result`), in order; none for a reply
// without them.
std::vector<std::shared_ptr<FlightLowestPriceModel>> lowestPriceDays(const ServiceReply& reply);

// "api/dflight/order/checkOrderSubtracting" on the open-platform base with `memberId` and `uuid`
// "". The reply is read at its top level (FlightSubtractingModel).
Request checkOrderSubtracting(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
