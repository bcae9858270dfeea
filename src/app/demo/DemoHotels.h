#pragma once
// The demo's hotels, read by the hotel answers and by the order book: the hotels of the list
// fixture ("hotelOfHte/getHotelInfo") and their room types ("hotelOfHte/getRoomInfo", each room
// type naming its hotel by `hotelCode`, or by `hotelId` for a hotel without a code). A hotel's
// list price (`lowestPrice`) is its cheapest plan that has rooms left; a hotel without room types
// has none.
#include <optional>
#include <string>
#include <vector>

#include "app/demo/DemoFixtures.h"

namespace demo::hotels {

// Every hotel of the list fixture, in its order, each with its list price when it has one.
std::vector<pf::Value> all(const Fixtures& fixtures);
// The hotel of a code (when not empty), else of an id; nullopt when there is none.
std::optional<pf::Value> find(const Fixtures& fixtures, const std::string& code, const std::string& id);
// The room types of a hotel.
std::vector<pf::Value> rooms(const Fixtures& fixtures, const std::string& code, const std::string& id);
// The room type holding the plan `policyId` among `rooms`, with that plan alone; nullopt when none has it.
std::optional<pf::Value> roomWithPlan(const std::vector<pf::Value>& rooms, const std::string& policyId);

// The breakfast code of a plan's breakfast text: "0" none, "1" one, "2" two.
std::string breakfastCode(const std::string& roomBreakfast);

}  // namespace demo::hotels
