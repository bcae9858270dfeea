// The shared flight search state on the virtual clock (device zone Asia/Shanghai), and the
// flight, cabin, stop and fare records as a flight list reply fills them.
#include <gtest/gtest.h>

#include "flight/search/NewFlightModel.h"
#include "flight/search/ProductOffersModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/automation/ScreenDriver.h"
#include "support/Json.h"

namespace {

using harness::json;

constexpr double kNewYearsEve2016 = 1483149600;  // 2016-12-31 10:00 in Shanghai

pf::ScreenDriver::Options startingAt(double time) {
    pf::ScreenDriver::Options options;
    options.virtualStart = time;
    return options;
}

TEST(FlightSearchState, MadeOnNewYearsEveDepartsTodayAndReturnsThreeCalendarDaysLater) {
    pf::ScreenDriver d(startingAt(kNewYearsEve2016));
    auto state = TRFlightSingleton::shareInstance();
    EXPECT_EQ(state->departDate(), kNewYearsEve2016);
    EXPECT_EQ(state->departYear(), "2016");
    EXPECT_EQ(state->departMonth(), "12");
    EXPECT_EQ(state->departDay(), "31");
    EXPECT_EQ(state->departWeek(), "周六");
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2016-12-31");
    EXPECT_EQ(state->returnDate(), kNewYearsEve2016 + 3 * 86400);
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2017-01-03");
    EXPECT_EQ(state->returnWeek(), "周二");
    EXPECT_EQ(state->deparCityCode, "");
    EXPECT_EQ(state->arriveCityCode, "");
    EXPECT_FALSE(state->isSubtracting);
    EXPECT_TRUE(state->youHuiQuanArr.isArray());

    state->setReturnDate(std::nullopt);
    EXPECT_EQ(state->returnYear(), "");
    EXPECT_EQ(state->returnWeek(), "");
}

TEST(FlightSearchState, IsInlandUnlessEitherSideIsInternational) {
    pf::ScreenDriver d;
    struct Row {
        const char* depart;
        const char* arrive;
        bool inland;
    } rows[] = {{"", "", true}, {"I", "", false}, {"", "I", false}, {"D", "D", true}, {"i", "D", true}};
    auto state = TRFlightSingleton::shareInstance();
    for (const auto& row : rows) {
        state->departCountryType = row.depart;
        state->arriveCountryType = row.arrive;
        EXPECT_EQ(TRFlightSingleton::isInland(), row.inland) << row.depart << "/" << row.arrive;
    }
}

TEST(FlightSearchState, SwappingExchangesTheRouteAndLeavesDatesAndPinyin) {
    pf::ScreenDriver d;
    auto state = TRFlightSingleton::shareInstance();
    state->deparCityCode = "PEK";
    state->arriveCityCode = "SHA";
    state->departCity = "北京";
    state->arriveCity = "上海";
    state->departAirPortName = "首都机场";
    state->returnAirPortName = "虹桥机场";
    state->departCountryType = "D";
    state->arriveCountryType = "I";
    state->departCityPinYinQ = "BEIJING";
    const auto depart = state->departDate(), back = state->returnDate();

    state->exchangeDepartCityWithArriveCityInfo();
    EXPECT_EQ(state->deparCityCode, "SHA");
    EXPECT_EQ(state->arriveCityCode, "PEK");
    EXPECT_EQ(state->departCity, "上海");
    EXPECT_EQ(state->arriveCity, "北京");
    EXPECT_EQ(state->departAirPortName, "虹桥机场");
    EXPECT_EQ(state->returnAirPortName, "首都机场");
    EXPECT_EQ(state->departCountryType, "I");
    EXPECT_EQ(state->arriveCountryType, "D");
    EXPECT_EQ(state->departCityPinYinQ, "BEIJING");
    EXPECT_EQ(state->departDate(), depart);
    EXPECT_EQ(state->returnDate(), back);

    state->exchangeDepartCityWithArriveCityInfo();
    EXPECT_EQ(state->deparCityCode, "PEK");
    EXPECT_EQ(state->departCity, "北京");
    EXPECT_EQ(state->departAirPortName, "首都机场");
    EXPECT_EQ(state->departCountryType, "D");
    EXPECT_EQ(state->arriveCountryType, "I");
}

TEST(FlightRecords, AFlightReadsItsAirportsWithTheirTerminals) {
    auto flight = NewFlightModel::fromDictionary(json(R"({
        "flightNo":"MU5101","depState":"虹桥机场","depTerm":"T2","arrState":"首都机场","channel_Type":"51BOOK",
        "cabins":[{"cabinCode":"Y","adultTicketPrice":880,"discount":"0.85"},"x"],
        "stopInfos":[{"city":"上海"},{"city":"合肥"}],"isstop":"1","unknown":{"a":1}})"));
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->depState(), "虹桥机场T2");
    EXPECT_EQ(flight->depState(), "虹桥机场T2");  // reading adds the terminal, storing keeps the text
    EXPECT_EQ(flight->depState_, "虹桥机场");
    EXPECT_EQ(flight->arrState(), "首都机场");    // no terminal key: nothing added
    EXPECT_EQ(flight->channel_Type, "51BOOK");
    ASSERT_EQ(flight->cabins.size(), 1u);
    EXPECT_EQ(flight->cabins[0]->adultTicketPrice, "880");
    EXPECT_TRUE(flight->showsStop());
    EXPECT_EQ(flight->shownStopCity(), "合肥");
    EXPECT_FALSE(flight->toDictionary().has("unknown"));

    auto bare = NewFlightModel::fromDictionary(json(R"({"isstop":"1","stopInfos":[{"city":"上海"}]})"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->cabins.empty());
    EXPECT_FALSE(bare->showsStop());
    EXPECT_EQ(bare->depState(), "");

    auto offers = ProductOffersModel::fromDictionary(
        json(R"({"adultFare":{"farePrice":880,"airportTax":"50"},"childFare":{"fuelSurcharge":10.5}})"));
    ASSERT_TRUE(offers && offers->adultFare && offers->childFare);
    EXPECT_EQ(offers->adultFare->farePrice, 880);
    EXPECT_EQ(offers->adultFare->airportTax, 50);
    EXPECT_EQ(offers->childFare->fuelSurcharge, 10.5);
}

}  // namespace
