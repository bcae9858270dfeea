#pragma once
// Service replies of realistic shape and any length, made once per case.
#include <cstddef>
#include <string>

namespace bench {

// A "hotelOfHte/getHotelInfo" reply of `count` hotels (the demo service's hotels, repeated with
// their own codes, names and prices), numbered from `first`.
std::string hotelListReply(size_t count, size_t first = 0);
// A "flightEngine/getFlightList" reply of `count` flights, each with four cabins and two points.
std::string flightListReply(size_t count);
// The one-way search whose day those flights are, set in the flight search state: Beijing to
// Shanghai, five days from now.
void searchFlightsOfTheReplies();

}  // namespace bench
