// The flight list's day list without a screen: the cabin-class rule, the lowest prices the
// flights carry, and its sorts against a stable sort of the same flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "flight/list/FlightDayList.h"
#include "flight/search/NewFlightModel.h"
#include "support/Json.h"

namespace {

using Flights = FlightDayList::Flights;
using Sort = FlightDayList::Sort;

std::string dayCabin(const std::string& text, const std::string& price) {
    return R"({"cabinCode":"X","cabinText":")" + text + R"(","adultTicketPrice":")" + price + R"("})";
}

std::shared_ptr<NewFlightModel> dayFlight(const std::string& no, const std::string& time,
                                          const std::vector<std::string>& cabins) {
    std::string list = "[";
    for (size_t i = 0; i < cabins.size(); ++i) list += (i ? "," : "") + cabins[i];
    return NewFlightModel::fromDictionary(harness::json(R"({"flightNo":")" + no + R"(","departureTime":")" + time +
                                                        R"(","cabins":)" + list + "]}"));
}

std::vector<std::string> dayNumbers(const Flights& flights, const std::vector<uint32_t>& places) {
    std::vector<std::string> out;
    for (uint32_t place : places) out.push_back(flights[place]->flightNo);
    return out;
}

TEST(FlightDayList, CabinClassesChooseFlightsAndTheirLowestPrices) {
    const Flights day = {
        dayFlight("E", "2016-12-31 08:00", {dayCabin("经济舱", "880.5"), dayCabin("经济舱", "420"), dayCabin("经济舱", "1200")}),
        dayFlight("EF", "2016-12-31 09:00", {dayCabin("经济舱", "300"), dayCabin("头等舱", "1800"), dayCabin("商务舱", "1500")}),
        dayFlight("F", "2016-12-31 10:00", {dayCabin("头等舱", "2000.4")}),
        dayFlight("N", "2016-12-31 11:00", {})};
    struct Case {
        const char* cabinClass;
        std::vector<std::string> chosen;
        std::vector<std::string> prices;  // of every flight of the day
    } cases[] = {{"经济舱", {"E", "EF"}, {"420", "300", "2000", "0"}},
                 {"头等舱/商务舱", {"EF", "F"}, {"420", "1500", "2000", "0"}},
                 {"舱位不限", {"E", "EF", "F", "N"}, {"420", "300", "2000", "0"}},
                 {"", {"E", "EF", "F", "N"}, {"420", "300", "2000", "0"}}};
    FlightDayList list(day, "头等舱/商务舱");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinClass);
        // Chosen when the day is made, and again for another class.
        for (bool again : {false, true}) {
            FlightDayList made(day, c.cabinClass);
            if (again) list.choose(c.cabinClass);
            FlightDayList& chosen = again ? list : made;
            const std::vector<uint32_t> kept = chosen.chosenToKeep();
            EXPECT_EQ(dayNumbers(*chosen.flights(), kept), c.chosen);
            EXPECT_EQ(chosen.chosenToKeep(), kept) << "taken again";
            std::vector<std::string> prices;
            for (const auto& f : *chosen.flights()) prices.push_back(f->lowestPrice);
            EXPECT_EQ(prices, c.prices);
        }
    }
}

// Forty flights with many equal times and prices, the first or business prices other than the
// economy ones.
Flights tiedFlights() {
    const char* times[] = {"2016-12-31 07:30", "2016-12-31 12:10", "2016-12-31 07:30", "2016-12-31 21:40", ""};
    const char* prices[] = {"880", "620", "880", "1500", "620", "990"};
    Flights day;
    for (int i = 0; i < 40; ++i) {
        std::vector<std::string> cabins = {dayCabin("经济舱", prices[(i * 7) % 6])};
        if (i % 3) cabins.push_back(dayCabin("头等舱", prices[(i * 5) % 6]));
        day.push_back(dayFlight("F" + std::to_string(i), times[(i * 3) % 5], cabins));
    }
    return day;
}

using Flight = std::shared_ptr<NewFlightModel>;

// What a stable sort of the records compares for each sort.
std::function<bool(const Flight&, const Flight&)> sortBefore(Sort sort) {
    const auto price = [](const Flight& f) { return std::strtoll(f->lowestPrice.c_str(), nullptr, 10); };
    switch (sort) {
        case Sort::EarlyToLate:
            return [](const Flight& a, const Flight& b) { return a->departureTime < b->departureTime; };
        case Sort::LateToEarly:
            return [](const Flight& a, const Flight& b) { return a->departureTime > b->departureTime; };
        case Sort::LowToHigh: return [=](const Flight& a, const Flight& b) { return price(a) < price(b); };
        default: return [=](const Flight& a, const Flight& b) { return price(a) > price(b); };
    }
}

TEST(FlightDayList, SortsAreStableSortsOfThePlacesGiven) {
    const Flights day = tiedFlights();
    FlightDayList list(day, "舱位不限");
    // Some of the day's flights in orders of their own: all in the day's order, a part backwards,
    // a part by turns from both ends, none.
    std::vector<uint32_t> all, backwards, byTurns;
    for (uint32_t i = 0; i < 40; ++i) all.push_back(i);
    for (uint32_t i = 39; i >= 5; i -= 2) backwards.push_back(i);
    for (uint32_t i = 0; i < 20; i += 3) byTurns.insert(byTurns.end(), {i, 39 - i});
    const std::vector<Sort> sorts = {Sort::EarlyToLate, Sort::LateToEarly, Sort::LowToHigh, Sort::HighToLow};
    for (bool firstClass : {false, true}) {
        list.showPrices(firstClass);
        for (const auto& start : {all, backwards, byTurns, std::vector<uint32_t>{}}) {
            // Each sort after every other, as taps follow each other: ties keep the order the last
            // sort left.
            std::vector<uint32_t> places = start;
            for (Sort first : sorts) {
                for (Sort then : sorts) {
                    for (Sort sort : {first, then}) {
                        SCOPED_TRACE(::testing::Message() << firstClass << " " << start.size() << " " << int(first)
                                                          << " " << int(then));
                        Flights expected;
                        for (uint32_t place : places) expected.push_back(day[place]);
                        std::stable_sort(expected.begin(), expected.end(), sortBefore(sort));
                        list.sort(places, sort);
                        Flights got;
                        for (uint32_t place : places) got.push_back(day[place]);
                        ASSERT_EQ(got, expected);
                    }
                }
            }
        }
    }
}

}  // namespace
