// Flight search answers: lowest prices for any days asked, the fixture's flights on the day asked
// and in the direction asked, and the rules of the sister airline's cabins.
#include <vector>

#include "app/DemoService.h"
#include "app/demo/DemoAnswers.h"

namespace demo {

using pf::Value;

namespace {

// One price a day from `startDate` to `endDate` (at most 62 days), the prices of the fixture's
// `lowestPriceList` taken in turn, each with the day as `depDate`.
std::optional<Reply> lowestPrices(const Request& r) {
    auto fixture = r.fixture();
    if (!fixture || !fixture->isDict()) return std::nullopt;
    Value reply = *fixture;
    const auto first = dayNumber(r.field("startDate"));
    const auto last = dayNumber(r.field("endDate"));
    std::vector<Value> prices;
    for (const auto& entry : reply["lowestPriceList"].arr()) prices.push_back(entry["ticketPrice"]);
    Value list = Value::makeArray();
    if (first && last && !prices.empty()) {
        for (long day = *first; day <= *last && day - *first < 62; ++day) {
            list.push(Value::makeDict(
                {{"depDate", dayText(day)}, {"ticketPrice", prices[size_t(day - *first) % prices.size()]}}));
        }
    }
    reply.set("lowestPriceList", list);
    return Reply{200, accepted(std::move(reply))};
}

// The fixture's flights on the asked day (`fltDate` before the "HH:mm" of each time); asked the
// other way (`orgCity` the flights' arrival), each flight's airports, their names and terminals
// change sides.
std::optional<Reply> flightsOfDay(const Request& r) {
    auto fixture = r.fixture();
    if (!fixture || !fixture->isDict()) return std::nullopt;
    Value reply = *fixture;
    const std::string day = r.field("fltDate");
    Value flights = Value::makeArray();
    for (Value flight : reply["data"].arr()) {
        if (flight.isDict()) {
            for (const char* key : {"departureTime", "arriveTime"}) {
                const std::string time = flight[key].toString();
                if (!day.empty() && time.size() >= 5) flight.set(key, day + " " + time.substr(time.size() - 5));
            }
            if (r.field("orgCity") == flight["destcity"].toString()) {
                const std::pair<const char*, const char*> sides[] = {
                    {"orgcity", "destcity"}, {"depState", "arrState"}, {"depTerm", "arrTerm"}};
                for (const auto& [a, b] : sides) {
                    Value first = flight[a];
                    flight.set(a, flight[b]);
                    flight.set(b, first);
                }
            }
        }
        flights.push(flight);
    }
    reply.set("data", flights);
    return Reply{200, reply.toJson()};
}

// The rules of a cabin of the sister airline's channel come without rule values.
std::optional<Reply> refundRules(const Request& r) {
    if (r.field("channelType") != "WQ") return std::nullopt;
    if (auto wq = r.fixtures.read("flightEngine/getModifyRefundStipWQ")) return Reply{200, wq->toJson()};
    return std::nullopt;
}

}  // namespace

void addFlightAnswers(AnswerTable& table) {
    table.add(DemoService::kLowestPricePath, lowestPrices);
    table.add("flightEngine/getFlightList", flightsOfDay);
    table.add("flightEngine/getModifyRefundStip", refundRules);
}

}  // namespace demo
