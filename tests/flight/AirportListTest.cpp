// The airport list kept on the device: the launch-time load of "airport/searchAllAirPorts" into
// "FlistCityTotalArray.data", and the look-ups the application core makes in it.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "flight/search/GlobalUtils+FlightSearch.h"
#include "platform/foundation/FileManager.h"

using namespace flightsearch_test;

namespace {

class AirportList : public FlightSearchTest {
protected:
    static bool archiveExists() {
        return CityListTableViewController::isExistFileWithString(CityListTableViewController::kAirportArchive);
    }
    static pf::Value archived() {
        return CityListTableViewController::keyedUnarchiverWithString(CityListTableViewController::kAirportArchive);
    }
    void load() {
        CityListTableViewController::getFlightCityListForAppDelegate();
        d.pump(1);
    }
};

TEST_F(AirportList, AnExistingArchiveIsKeptWithoutARequest) {
    archiveAirports(R"([{"cityName":"旧"}])");
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    load();
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 0u);
    EXPECT_EQ(archived(), json(R"([{"cityName":"旧"}])"));
}

TEST_F(AirportList, AMissingArchiveIsFetchedAndKeptExactlyAsTheServiceSentIt) {
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    load();
    auto request = service.lastRequest(PCMNWE::kAirportsPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields["countryType"].asString(), "D");
    // The service's order, every airport (NAY, PVG, international) and the odd element.
    EXPECT_EQ(archived(), json(kAirports));
    load();
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 1u);
}

TEST_F(AirportList, AnEmptyListIsAskedForOnceMoreInARun) {
    service.reply(PCMNWE::kAirportsPath, okReply("[]"));
    load();
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 2u);
    EXPECT_FALSE(archiveExists());
    load();  // a later load of the same run asks once, without another retry
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 3u);
    EXPECT_FALSE(archiveExists());
}

TEST_F(AirportList, AnotherCodeOrAFailureWritesAndShowsNothing) {
    service.reply(PCMNWE::kAirportsPath, refusedReply());
    load();
    service.drop(PCMNWE::kAirportsPath);
    load();
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 2u);
    EXPECT_FALSE(archiveExists());
    EXPECT_FALSE(pf::ShownAlert::front());
}

TEST_F(AirportList, ADamagedArchiveReadsAsNoAirports) {
    pf::FileManager::writeFile(
        pf::FileManager::join(pf::Sandbox::documentsPath(), CityListTableViewController::kAirportArchive), "{broken");
    EXPECT_TRUE(archived().isNil());
    EXPECT_EQ(GlobalUtils::airportLocationFromArchive(), nullptr);
    EXPECT_EQ(GlobalUtils::airportNameFromArchive("PEK"), "");
}

TEST_F(AirportList, LookUpsOfTheLocatedCityAndOfCodes) {
    EXPECT_EQ(GlobalUtils::airportLocationFromArchive(), nullptr);  // no archive yet
    archiveAirports();

    struct Row {
        pf::Value currentCity;
        const char* name;
        const char* code;
    } rows[] = {
        {pf::Value(), "首都机场", "PEK"},
        {pf::Value(""), "首都机场", "PEK"},
        {pf::Value::null(), "首都机场", "PEK"},
        {pf::Value("上海"), "浦东机场", "SHA"},  // the first 上海 airport, under the city's code
        {pf::Value("广州"), "白云机场", "CAN"},
        {pf::Value("拉萨"), "首都机场", "PEK"},  // no such city: 北京
    };
    for (const auto& row : rows) {
        setCurrentCity(row.currentCity);
        auto located = GlobalUtils::airportLocationFromArchive();
        ASSERT_TRUE(located) << row.currentCity.toJson();
        EXPECT_EQ(located->airportName, row.name) << row.currentCity.toJson();
        EXPECT_EQ(located->airportCode, row.code) << row.currentCity.toJson();
    }
    EXPECT_EQ(GlobalUtils::airportNameFromArchive("SHA"), "虹桥机场");
    EXPECT_EQ(GlobalUtils::airportNameFromArchive("XXX"), "");
    EXPECT_EQ(GlobalUtils::cityNameFromArchive("CAN"), "广州");
    EXPECT_EQ(GlobalUtils::cityNameFromArchive("XXX"), std::nullopt);

    // Through the application core once the look-ups are installed.
    GlobalUtils::Lookups lookups;
    GlobalUtils::installAirportLookups(lookups);
    GlobalUtils::setLookups(lookups);
    setCurrentCity("上海");
    auto located = std::dynamic_pointer_cast<AirPortApbeanlistModel>(GlobalUtils::getAirportLoaction());
    ASSERT_TRUE(located);
    EXPECT_EQ(located->airportCode, "SHA");
    EXPECT_EQ(GlobalUtils::getAirportNameWithCode("PEK"), "首都机场");
    EXPECT_EQ(GlobalUtils::getCityNameWithCityCode("DLC"), "大连");
}

}  // namespace
