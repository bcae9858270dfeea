// The hotel search records: a new search's defaults, the recently viewed hotels file, a hotel of
// a list reply, the location's hotel city, the device address and the position conversion of
// searches around a place.
#include "HotelFixture.h"

#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "hotel/HotelHelpers.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelRoutes.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileManager.h"

using namespace hoteltest;

namespace {

class HotelRecordsTest : public HotelTest {
protected:
    void locate(const std::string& city, const Value& cities) {
        defaults().setString(HotelHelpers::kLocationCityKey, city);
        defaults().setObject(HotelHelpers::kHotelCitiesKey, cities);
    }
    std::vector<std::string> historyNames() {
        std::vector<std::string> names;
        for (const auto& h : HotelModel::viewedHotels()) names.push_back(h->name);
        return names;
    }
    std::shared_ptr<HotelModel> viewed(const std::string& name, const std::string& code, const std::string& id) {
        return HotelModel::fromListElement(hotel(name, "100", code, id));
    }
};

}  // namespace

TEST_F(HotelRecordsTest, NewSearchDefaultsToBeijingUnlessTheLocationHasAHotelCity) {
    struct Case {
        const char* name;
        std::string located;
        Value cities;
        std::string cityName, cityCode;
    } cases[] = {
        {"no located city", "", Value::makeArray(), "北京", "PEK"},
        {"located city not in the list", "上海", json(R"([{"name":"杭州","cityName":"杭州","city_code":"HGH"}])"),
         "北京", "PEK"},
        {"hotel city with an empty cityName", "上海", json(R"([{"name":"上海","cityName":"","city_code":""}])"),
         "北京", "PEK"},
        {"hotel city of the location", "上海",
         json(R"([{"name":"杭州","cityName":"杭州"},{"name":"上海","cityName":"上海市","city_code":"SHA","id":"7"}])"),
         "上海市", "SHA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        locate(c.located, c.cities);
        auto query = HotelQueryModel::create();
        EXPECT_EQ(query->cityName, c.cityName);
        EXPECT_EQ(query->cityCode, c.cityCode);
        EXPECT_EQ(query->enterTime, pf::Clock::now());
        EXPECT_EQ(query->quitTime - query->enterTime, 86400);
        EXPECT_EQ(query->cityId, "");  // the chosen city's id is the form's business
        EXPECT_EQ(query->latitude, "");
        EXPECT_EQ(query->longitude, "");
        EXPECT_EQ(query->otherString, "");
    }
    // The same look-up serves GlobalUtils once the hotel routes are installed.
    EXPECT_EQ(GlobalUtils::locationHotelCity(), nullptr);
    HotelRoutes::registerRoutes();
    auto city = std::dynamic_pointer_cast<HotelCityModel>(GlobalUtils::locationHotelCity());
    ASSERT_TRUE(city);
    EXPECT_EQ(city->city_code, "SHA");
}

TEST_F(HotelRecordsTest, ViewedHotelsKeepTheLatestTwoWithoutDuplicates) {
    EXPECT_TRUE(HotelModel::viewedHotels().empty());  // no file yet
    HotelModel::recordViewedHotel(viewed("A", "CA", ""));
    HotelModel::recordViewedHotel(viewed("B", "CB", ""));
    HotelModel::recordViewedHotel(viewed("C", "", "IC"));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"C", "B"}));
    auto again = viewed("B again", "CB", "");
    HotelModel::recordViewedHotel(again);
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"B again", "C"}));
    // Matched by id as well.
    HotelModel::recordViewedHotel(viewed("C by id", "", "IC"));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"C by id", "B again"}));
    HotelModel::recordViewedHotel(viewed("C latest", "", "IC"));  // the newest viewed again
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"C latest", "B again"}));
    // Two hotels with neither code nor id are never the same hotel.
    HotelModel::recordViewedHotel(viewed("X", "", ""));
    HotelModel::recordViewedHotel(viewed("Y", "", ""));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"Y", "X"}));
    // A damaged file reads as no hotels and is written again on the next view.
    pf::FileManager::writeFile(HotelModel::historyPath(), "{damaged");
    EXPECT_TRUE(HotelModel::viewedHotels().empty());
    HotelModel::recordViewedHotel(viewed("Z", "CZ", ""));
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"Z"}));
}

TEST_F(HotelRecordsTest, ListElementTakesTheDescriptionAndFallsBackToThePhotoList) {
    auto hotel = HotelModel::fromListElement(json(R"({"name":"华美酒店","description":"临湖","starCodeNum":5,
        "hotelImageList":[],"photoList":[{"imageUrl":"a.jpg"}],"lowestPrice":"0","employeeWelfareHotel":true})"));
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->descriptionCn, "临湖");
    EXPECT_EQ(hotel->starCodeNum, 5);
    EXPECT_EQ(hotel->hotelImageList[0]["imageUrl"].asString(), "a.jpg");
    EXPECT_FALSE(hotel->hasPositivePrice());
    for (const auto& [price, positive] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"0", false}, {"0.0", false}, {"-5", false}, {"0.5", true}, {"268", true}}) {
        hotel->lowestPrice = price;
        EXPECT_EQ(hotel->hasPositivePrice(), positive) << price;
    }
    EXPECT_EQ(HotelModel::fromListElement(Value("not a hotel")), nullptr);
    const Value notAHotel("not a hotel");
    EXPECT_EQ(HotelModel::fromListElement(notAHotel), nullptr);

    // Read from a reply that is kept or from an element given up, the hotel is the same.
    for (const char* element : {R"({"name":"华美酒店","description":"临湖而建的一家很大的酒店","photoList":[{"imageUrl":"a.jpg"}],
                                    "hotelImageList":[],"commentCount":{"commentTotal":"10"},"lowestPrice":268})",
                                R"({"name":"B","descriptionCn":"sent as its own key","hotelImageList":[{"imageUrl":"b.jpg"}],
                                    "photoList":[{"imageUrl":"c.jpg"}],"starCodeNum":"4.5"})"}) {
        SCOPED_TRACE(element);
        const Value kept = json(element);
        auto copied = HotelModel::fromListElement(kept);
        auto taken = HotelModel::fromListElement(Value(kept));
        ASSERT_TRUE(copied && taken);
        EXPECT_EQ(taken->dictionaryForm(true), copied->dictionaryForm(true));
        EXPECT_EQ(taken->descriptionCn, kept["description"].asString());
    }
}

TEST_F(HotelRecordsTest, DeviceAddressIsTheLastIPv4OfEn0) {
    struct Case {
        const char* name;
        std::vector<pf::InterfaceAddress> list;
        const char* expected;
    } cases[] = {
        {"no interfaces", {}, "127.0.0.1"},
        {"no en0", {{"lo0", true, "127.0.0.1"}, {"en1", true, "10.1.1.1"}}, "127.0.0.1"},
        {"en0 with IPv6 only", {{"en0", false, "fe80::1"}}, "127.0.0.1"},
        {"two IPv4 on en0", {{"en0", true, "10.0.0.7"}, {"en1", true, "10.1.1.1"}, {"en0", true, "10.0.0.8"},
                             {"en0", false, "fe80::1"}}, "10.0.0.8"},
    };
    for (const auto& c : cases) {
        pf::NetworkInterfaces::setAddresses(c.list);
        EXPECT_EQ(HotelHelpers::deviceIPAddress(), c.expected) << c.name;
    }
}

TEST_F(HotelRecordsTest, PlacePositionsGoToBd09WithFiveDecimals) {
    // Tian'anmen in GCJ-02.
    auto bd = HotelHelpers::bd09WithFiveDecimals({39.908692, 116.397477});
    EXPECT_NEAR(bd.latitude, 39.91504, 1e-9);
    EXPECT_NEAR(bd.longitude, 116.40385, 1e-9);
}
