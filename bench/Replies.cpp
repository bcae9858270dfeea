#include "bench/Replies.h"

#include <fstream>
#include <sstream>

#include "flight/search/TRFlightSingleton.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Value.h"
#include "support/TestPaths.h"

namespace bench {
namespace {

const pf::Value& demoHotels() {
    static const pf::Value hotels = [] {
        std::ifstream in(TestPaths::sourceDir() + "/resources/demo/hotelOfHte/getHotelInfo.json");
        std::stringstream text;
        text << in.rdbuf();
        auto reply = pf::Value::parseJson(text.str());
        return reply ? (*reply)["data"] : pf::Value::makeArray();
    }();
    return hotels;
}

std::string twoDigits(size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string hotelListReply(size_t count, size_t first) {
    const auto& models = demoHotels().arr();
    pf::Value data = pf::Value::makeArray();
    for (size_t i = first; i < first + count && !models.empty(); ++i) {
        pf::Value hotel = models[i % models.size()];
        hotel.set("hotelCode", "DH" + std::to_string(100000 + i));
        hotel.set("hotelId", std::to_string(500000 + i));
        hotel.set("name", hotel["name"].asString() + std::to_string(i));
        hotel.set("lowestPrice", std::to_string(200 + (i * 37) % 1500));
        data.push(std::move(hotel));
    }
    pf::Value reply = pf::Value::makeDict(
        {{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", "成功"}, {"cityCount", "1"},
                                         {"totalCount", std::to_string(first + count)}})},
         {"data", std::move(data)}});
    return reply.toJson();
}

std::string flightListReply(size_t count) {
    static const char* airlines[][2] = {{"CA", "中国国际航空"}, {"MU", "东方航空"}, {"CZ", "南方航空"}, {"HU", "海南航空"}};
    static const char* cabins[][2] = {{"Y", "经济舱"}, {"B", "经济舱"}, {"C", "商务舱"}, {"F", "头等舱"}};
    pf::Value data = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        const auto& airline = airlines[i % 4];
        size_t minutes = 6 * 60 + (i * 7) % (17 * 60);
        std::string departure = "2026-01-20 " + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
        size_t arrival = minutes + 125;
        std::string arrive = "2026-01-20 " + twoDigits((arrival / 60) % 24) + ":" + twoDigits(arrival % 60);
        pf::Value cabinList = pf::Value::makeArray();
        for (size_t c = 0; c < 4; ++c) {
            size_t price = 400 + (i * 13 + c * 350) % 2600;
            cabinList.push(pf::Value::makeDict({
                {"cabinCode", cabins[c][0]}, {"status", c == 0 ? ">9" : std::to_string(1 + (i + c) % 9)},
                {"adultTicketPrice", std::to_string(price)}, {"childTicketprice", std::to_string(price / 2)},
                {"airlineCode", airline[0]}, {"cabinCodeDesc", cabins[c][1]}, {"cabinType", std::to_string(c)},
                {"cabinText", cabins[c][1]}, {"pid", "P" + std::to_string(i * 4 + c)},
                {"adultFarePrice", std::to_string(price)}, {"childFarePrice", std::to_string(price / 2)},
                {"discount", "0." + std::to_string(3 + c * 2)}, {"policymargin", "0"},
                {"finalPrice", std::to_string(price)}}));
        }
        pf::Value stops = pf::Value::makeArray();
        stops.push(pf::Value::makeDict({{"city", "北京"}, {"airPort", "PEK"}, {"cityType", "0"},
                                        {"depTime", departure}, {"arriTime", ""}}));
        stops.push(pf::Value::makeDict({{"city", "上海"}, {"airPort", "SHA"}, {"cityType", "1"},
                                        {"depTime", ""}, {"arriTime", arrive}}));
        data.push(pf::Value::makeDict({
            {"flightNo", std::string(airline[0]) + std::to_string(1000 + i)}, {"plantype", i % 2 ? "320" : "738"},
            {"airporttax", "50"}, {"childAirporttax", "0"}, {"childFueltax", "0"}, {"arriveTime", arrive},
            {"yprice", "1240"}, {"departureTime", departure}, {"destcity", "SHA"}, {"fueltax", "30"},
            {"orgcity", "PEK"}, {"cabins", std::move(cabinList)}, {"channel_Type", i % 10 == 0 ? "WQ" : "GDS"},
            {"depState", "首都机场"}, {"arrState", "虹桥机场"}, {"airlineName", airline[1]},
            {"airlineCode", airline[0]}, {"depTerm", "T3"}, {"arrTerm", "T2"}, {"isstop", "0"},
            {"isShare", "0"}, {"isDirectly", "1"}, {"stopInfos", std::move(stops)}}));
    }
    pf::Value reply = pf::Value::makeDict(
        {{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", "成功"}})}, {"data", std::move(data)}});
    return reply.toJson();
}

void searchFlightsOfTheReplies() {
    auto state = TRFlightSingleton::shareInstance();
    state->deparCityCode = "PEK";
    state->arriveCityCode = "SHA";
    state->departCity = "北京";
    state->arriveCity = "上海";
    state->setDepartDate(pf::Calendar::current().addDays(pf::Clock::now(), 5));
}

}  // namespace bench
