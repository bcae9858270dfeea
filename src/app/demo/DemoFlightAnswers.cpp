// Flight search answers. One price source per day: the fixture's flights are the flights of every
// day, their fares scaled so that the day's cheapest fare is the day's price of the fixture's cycle
// of lowest prices (`lowestPriceList`, one price a day in turn by the day's number); the calendar's
// and the date strip's price of a day is the cheapest fare of the flights offered that day, and a
// flight that has left (on the platform clock) is not offered. Rules replies name the cabin and
// airline asked for.
#include <algorithm>
#include <vector>

#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kFlightsPath = "flightEngine/getFlightList";
constexpr const char* kAirportsPath = "airport/searchAllAirPorts";
constexpr long kMostDays = 62;

// The flight turned round, as it flies the other way: its cities, airports and terminals swapped.
void turnRound(Value& flight) {
    const std::pair<const char*, const char*> sides[] = {{"orgcity", "destcity"}, {"depState", "arrState"}, {"depTerm", "arrTerm"}};
    for (const auto& [a, b] : sides) {
        Value first = flight[a];
        flight.set(a, flight[b]);
        flight.set(b, first);
    }
}

// The lowest adult fare among the flights' cabins; 0 when there is none.
long cheapestFare(const Value::Array& flights) {
    long cheapest = 0;
    for (const auto& flight : flights) {
        for (const auto& cabin : flight["cabins"].arr()) {
            const long fare = long(cabin["adultTicketPrice"].toInt());
            if (fare > 0 && (cheapest == 0 || fare < cheapest)) cheapest = fare;
        }
    }
    return cheapest;
}

// The fixture's flights and its cycle of day prices, read once for a request.
class Schedule {
public:
    explicit Schedule(const Fixtures& fixtures) {
        if (auto flights = fixtures.read(kFlightsPath)) flights_ = (*flights)["data"].arr();
        if (auto prices = fixtures.read(Facts::kLowestPricePath)) cycle_ = (*prices)["lowestPriceList"].arr();
        base_ = cheapestFare(flights_);
    }

    // The flights offered on `day` from `origin`: the fixture's, at their hours of that day, turned
    // round when asked the other way (`origin` their arrival), fares scaled to the day's price, and
    // without those that have left by now.
    Value::Array offered(long day, const std::string& origin) const {
        const long price = dayPrice(day);
        auto scaled = [&](const Value& fare) {
            if (base_ <= 0 || price <= 0) return fare;
            return Value(std::to_string((fare.toInt() * price + base_ / 2) / base_));
        };
        const std::string date = dayText(day);
        const double now = pf::Clock::now();
        Value::Array offered;
        for (Value flight : flights_) {
            if (!flight.isDict()) continue;
            for (const char* key : {"departureTime", "arriveTime"}) {
                const std::string time = flight[key].toString();
                if (time.size() >= 5) flight.set(key, date + " " + time.substr(time.size() - 5));
            }
            auto leaves = pf::DateFormatter::parse(flight["departureTime"].toString(), "yyyy-MM-dd HH:mm");
            if (leaves && *leaves <= now) continue;
            if (origin == flight["destcity"].toString()) turnRound(flight);
            for (auto& cabin : flight.dict()["cabins"].arr()) {
                for (const char* key : {"adultTicketPrice", "childTicketprice"}) cabin.set(key, scaled(cabin[key]));
            }
            offered.push_back(std::move(flight));
        }
        return offered;
    }

private:
    // The day's price of the cycle; 0 when the cycle is empty.
    long dayPrice(long day) const {
        if (cycle_.empty()) return 0;
        const long n = long(cycle_.size());
        return long(cycle_[size_t(((day % n) + n) % n)]["ticketPrice"].toInt());
    }

    Value::Array flights_, cycle_;
    long base_ = 0;
};

// The price of every day from `startDate` to `endDate` (at most kMostDays) that has a flight left,
// each with the day as `depDate`.
std::optional<Reply> lowestPrices(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    const Schedule schedule(r.fixtures);
    const auto first = dayNumber(r.field("startDate"));
    const auto last = dayNumber(r.field("endDate"));
    Value list = Value::makeArray();
    if (first && last) {
        for (long day = *first; day <= *last && day - *first < kMostDays; ++day) {
            if (long price = cheapestFare(schedule.offered(day, r.field("orgCity"))); price > 0) {
                list.push(Value::makeDict({{"depDate", dayText(day)}, {"ticketPrice", price}}));
            }
        }
    }
    reply.set("lowestPriceList", list);
    return Reply{200, accepted(std::move(reply))};
}

// The flights of the day asked (`fltDate`), from the city asked (`orgCity`).
std::optional<Reply> flightsOfDay(const Request& r) {
    auto fixture = r.fixture();
    if (!fixture || !fixture->isDict()) return std::nullopt;
    Value reply = *fixture;
    Value flights = Value::makeArray();
    if (auto day = dayNumber(r.field("fltDate"))) {
        for (auto& flight : Schedule(r.fixtures).offered(*day, r.field("orgCity"))) flights.push(std::move(flight));
    }
    reply.set("data", flights);
    return Reply{200, reply.toJson()};
}

// The rules of the cabin asked for (`classCode`) with the name of its airline (`airlineCode`); a
// cabin of the sister airline's channel ("WQ") has rules without values.
std::optional<Reply> refundRules(const Request& r) {
    const bool sister = r.field("channelType") == "WQ";
    auto fixture = r.fixtures.read(sister ? "flightEngine/getModifyRefundStipWQ" : "flightEngine/getModifyRefundStip");
    if (!fixture || !fixture->isDict()) return std::nullopt;
    Value reply = *fixture;
    Value rules = sister ? reply["data"] : reply;
    rules.set("cabinCode", r.field("classCode"));
    if (auto flights = r.fixtures.read(kFlightsPath)) {
        for (const auto& flight : (*flights)["data"].arr()) {
            if (flight["airlineCode"].toString() == r.field("airlineCode")) rules.set("airLineName", flight["airlineName"]);
        }
    }
    if (sister) {
        reply.set("data", rules);
    } else {
        reply = rules;
    }
    return Reply{200, reply.toJson()};
}

}  // namespace

Value scheduledFlight(const Fixtures& fixtures, const std::string& flightNo, const std::string& origin) {
    if (auto flights = fixtures.read(kFlightsPath)) {
        for (Value flight : (*flights)["data"].arr()) {
            if (!flight.isDict() || flightNo.empty() || flight["flightNo"].toString() != flightNo) continue;
            if (origin == flight["destcity"].toString()) turnRound(flight);
            return flight;
        }
    }
    return Value();
}

std::string cityOfAirport(const Fixtures& fixtures, const std::string& code) {
    if (auto airports = fixtures.read(kAirportsPath)) {
        for (const auto& airport : (*airports)["data"].arr()) {
            if (!code.empty() && airport["airportCode"].toString() == code) return airport["cityName"].toString();
        }
    }
    return "";
}

void addFlightAnswers(AnswerTable& table) {
    table.add(Facts::kLowestPricePath, lowestPrices);
    table.add(kFlightsPath, flightsOfDay);
    table.add("flightEngine/getModifyRefundStip", refundRules);
}

}  // namespace demo
