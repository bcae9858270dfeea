#include "app/demo/DemoHotels.h"

#include <cstdio>

#include "platform/foundation/Strings.h"

namespace demo::hotels {

using pf::Value;

namespace {

constexpr const char* kHotelsPath = "hotelOfHte/getHotelInfo";
constexpr const char* kRoomsPath = "hotelOfHte/getRoomInfo";

std::vector<Value> fixtureRows(const Fixtures& fixtures, const char* path) {
    auto fixture = fixtures.read(path);
    if (!fixture) return {};
    std::vector<Value> rows;
    for (const auto& row : (*fixture)["data"].arr()) {
        if (row.isDict()) rows.push_back(row);
    }
    return rows;
}

bool owns(const Value& room, const std::string& code, const std::string& id) {
    return code.empty() ? !id.empty() && room["hotelId"].toString() == id : room["hotelCode"].toString() == code;
}

// The cheapest plan that has rooms left, as the plan gives it ("438.50"); "" when there is none.
std::string cheapestPlan(const std::vector<Value>& rooms) {
    std::string cheapest;
    for (const auto& room : rooms) {
        for (const auto& plan : room["pricePolicyList"].arr()) {
            if (plan["surplusRooms"].toInt() <= 0) continue;
            const std::string amount = plan["avgAmount"].toString();
            if (cheapest.empty() || Value(amount).toDouble() < Value(cheapest).toDouble()) cheapest = amount;
        }
    }
    return cheapest;
}

}  // namespace

std::vector<Value> all(const Fixtures& fixtures) {
    std::vector<Value> hotels = fixtureRows(fixtures, kHotelsPath);
    const std::vector<Value> roomTypes = fixtureRows(fixtures, kRoomsPath);
    for (auto& hotel : hotels) {
        const std::string code = hotel["hotelCode"].toString(), id = hotel["hotelId"].toString();
        std::vector<Value> own;
        for (const auto& room : roomTypes) {
            if (owns(room, code, id)) own.push_back(room);
        }
        if (std::string price = cheapestPlan(own); !price.empty()) hotel.set("lowestPrice", price);
    }
    return hotels;
}

std::optional<Value> find(const Fixtures& fixtures, const std::string& code, const std::string& id) {
    for (auto& hotel : all(fixtures)) {
        if (code.empty() ? !id.empty() && hotel["hotelId"].toString() == id : hotel["hotelCode"].toString() == code) {
            return hotel;
        }
    }
    return std::nullopt;
}

std::vector<Value> rooms(const Fixtures& fixtures, const std::string& code, const std::string& id) {
    std::vector<Value> own;
    for (auto& room : fixtureRows(fixtures, kRoomsPath)) {
        if (owns(room, code, id)) own.push_back(std::move(room));
    }
    return own;
}

std::optional<Value> roomWithPlan(const std::vector<Value>& rooms, const std::string& policyId) {
    for (const auto& room : rooms) {
        for (const auto& plan : room["pricePolicyList"].arr()) {
            if (policyId.empty() || plan["policyId"].toString() != policyId) continue;
            Value one = room;
            one.set("pricePolicyList", Value::makeArray({plan}));
            return one;
        }
    }
    return std::nullopt;
}

std::string breakfastCode(const std::string& roomBreakfast) {
    if (pf::hasPrefix(roomBreakfast, "双")) return "2";
    if (pf::hasPrefix(roomBreakfast, "单")) return "1";
    return "0";
}

}  // namespace demo::hotels
