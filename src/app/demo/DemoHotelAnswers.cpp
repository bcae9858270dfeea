// The hotel search: the hotel list answers what it is asked (sort, filters, count, pages), a hotel
// is found by its code or id, and each hotel has room types and plans of its own.
#include <algorithm>
#include <cmath>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoHotels.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

// The list's sort codes ("hqc.sortType"); any other code (the recommended order) puts the hotels
// by their stars (five first, unrated last), then by price.
constexpr const char* kPriceUp = "1";
constexpr const char* kPriceDown = "2";
constexpr const char* kNearestFirst = "5";

double price(const Value& hotel) { return hotel["lowestPrice"].toDouble(); }

// The star code of a hotel ("hqc.starRatedId": "1" five stars, "2" four, "3" three), from the
// stars its `starCode` names as the lists show them ("五星级", "准四星"); "" for any other.
std::string starCodeOf(const Value& hotel) {
    const std::string stars = hotel["starCode"].toString();
    if (pf::contains(stars, "五星")) return "1";
    if (pf::contains(stars, "四星")) return "2";
    if (pf::contains(stars, "三星")) return "3";
    return "";
}

// Stars as they rank: five, four, three, then unrated.
long starRank(const Value& hotel) {
    const std::string code = starCodeOf(hotel);
    return code.empty() ? 9 : long(Value(code).toInt());
}

struct Position {
    double latitude = 0, longitude = 0;
};

// A position sent as two fields, when both read as degrees.
std::optional<Position> positionOf(const Request& r, const char* latitude, const char* longitude) {
    const std::string lat = r.field(latitude), lng = r.field(longitude);
    if (lat.empty() || lng.empty()) return std::nullopt;
    return Position{Value(lat).toDouble(), Value(lng).toDouble()};
}

// Metres between two positions on the earth's surface.
double metresBetween(const Position& a, const Position& b) {
    constexpr double kEarthRadius = 6371000, kRadians = 3.14159265358979323846 / 180;
    const double dLat = (b.latitude - a.latitude) * kRadians, dLng = (b.longitude - a.longitude) * kRadians;
    const double h = std::pow(std::sin(dLat / 2), 2) +
                     std::cos(a.latitude * kRadians) * std::cos(b.latitude * kRadians) * std::pow(std::sin(dLng / 2), 2);
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

Position positionOf(const Value& hotel) {
    return {hotel["northlatitude"].toDouble(), hotel["eastlongitude"].toDouble()};
}

// Whether the hotel passes every filter the request sends: a price range ("low,high"), star codes,
// a business area, a district, a keyword in the fields it names, and an area around a position.
bool passes(const Request& r, const Value& hotel) {
    if (const std::string range = r.field("hqc.priceRange"); !range.empty()) {
        const auto bounds = pf::components(range, ",");
        const double low = Value(bounds.front()).toDouble();
        const double high = bounds.size() > 1 ? Value(bounds[1]).toDouble() : low;
        if (price(hotel) < low || price(hotel) > high) return false;
    }
    if (const std::string stars = r.field("hqc.starRatedId"); !stars.empty()) {
        const auto codes = pf::components(stars, ",");
        if (std::find(codes.begin(), codes.end(), starCodeOf(hotel)) == codes.end()) return false;
    }
    if (const std::string area = r.field("hqc.bizSectionId"); !area.empty() && hotel["bizSectionId"].toString() != area) {
        return false;
    }
    if (const std::string district = r.field("sectionId"); !district.empty() && hotel["sectionId"].toString() != district) {
        return false;
    }
    if (const std::string keyword = r.field("hqc.keyword"); !keyword.empty()) {
        std::string searched = r.field("hqc.searchFields");
        if (searched.empty()) searched = "hotelName";
        bool found = false;
        for (const auto& name : pf::components(searched, ",")) {
            const std::string key = name == "hotelName" ? "name" : name == "starRatedName" ? "starCode" : name;
            found = found || pf::contains(hotel[key].toString(), keyword);
        }
        if (!found) return false;
    }
    if (auto centre = positionOf(r, "hqc.latitude", "hqc.longitude"); centre && !r.field("hqc.radius").empty()) {
        if (metresBetween(*centre, positionOf(hotel)) > Value(r.field("hqc.radius")).toDouble()) return false;
    }
    return true;
}

void sortHotels(const Request& r, std::vector<Value>& hotels) {
    const std::string sort = r.field("hqc.sortType");
    auto by = [&](auto key) {
        std::stable_sort(hotels.begin(), hotels.end(), [&](const Value& a, const Value& b) { return key(a) < key(b); });
    };
    if (sort == kPriceUp) {
        by([](const Value& h) { return price(h); });
    } else if (sort == kPriceDown) {
        by([](const Value& h) { return -price(h); });
    } else if (sort == kNearestFirst) {
        auto from = positionOf(r, "latitude", "longitude");
        if (!from) from = positionOf(r, "hqc.latitude", "hqc.longitude");
        if (from) by([&](const Value& h) { return metresBetween(*from, positionOf(h)); });
    } else {
        by([](const Value& h) { return std::pair{starRank(h), price(h)}; });
    }
}

// A hotel by `hotelCode` (any but "ALL"), unpaged; else the hotels with a price that pass the filters, sorted,
// the page "hqc.page" asks for (from 1), "pageSize" a page (10), with their count as `totalCount`.
std::optional<Reply> hotelList(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value result = reply["result"];  // the fixture's counts beside the code
    Value rows = Value::makeArray();
    const std::string code = r.field("hotelCode");
    std::vector<Value> hotels = hotels::all(r.fixtures);
    if (!code.empty() && code != "ALL") {
        for (auto& hotel : hotels) {
            if (hotel["hotelCode"].toString() == code) rows.push(std::move(hotel));
        }
    } else {
        // A hotel without rooms has no price: it is not offered.
        std::erase_if(hotels, [&](const Value& hotel) { return price(hotel) <= 0 || !passes(r, hotel); });
        sortHotels(r, hotels);
        const long page = std::max(1L, wholeNumber(r.field("hqc.page")).value_or(1));
        long size = wholeNumber(r.field("pageSize")).value_or(0);
        if (size <= 0) size = 10;
        for (size_t i = size_t(page - 1) * size_t(size); i < hotels.size() && rows.size() < size_t(size); ++i) {
            rows.push(hotels[i]);
        }
        result.set("totalCount", std::to_string(hotels.size()));
    }
    reply.set("result", result);
    reply.set("data", rows);
    return Reply{200, reply.toJson()};
}

// A hotel known by its id.
std::optional<Reply> hotelById(const Request& r) {
    Value rows = Value::makeArray();
    if (auto hotel = hotels::find(r.fixtures, "", r.field("hotelId"))) rows.push(std::move(*hotel));
    return Reply{200, Value::makeDict({{"result", okResult()}, {"data", rows}}).toJson()};
}

// The room types of the hotel asked for (by `hotelCode`, or `hotelId` when no code is sent).
std::optional<Reply> roomsOfHotel(const Request& r) {
    Value rows = Value::makeArray();
    for (auto& room : hotels::rooms(r.fixtures, r.field("hotelCode"), r.field("hotelId"))) rows.push(std::move(room));
    return Reply{200, Value::makeDict({{"result", okResult()}, {"data", rows}}).toJson()};
}

}  // namespace

void addHotelAnswers(AnswerTable& table) {
    table.add("hotelOfHte/getHotelInfo", hotelList);
    table.add("hotelOfHte/getHotelDetialInfo", hotelById);
    table.add("hotelOfHte/getRoomInfo", roomsOfHotel);
}

}  // namespace demo
