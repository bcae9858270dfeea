// The hotel search home and its query form against the fake service: the cached city list, the
// filters each load clears, the banner, locating, the dates row, the price and star summary, the
// search's checks and what it hands the result list, and the recently viewed hotels.
#include "HotelFixture.h"

#include "base/screens/FlightScreens.h"
#include "core/HotelCityModel.h"
#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelMainViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryRows.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/PlaceSearch.h"
#include "widgets/EScrollerView.h"

using namespace hoteltest;

namespace {

constexpr const char* kCities = "hotelOfHte/getProvinceInfo";
constexpr const char* kBanner = "recommend/recommendList";
constexpr double kHomeNow = 1768442400;  // 2026-01-15 10:00 Asia/Shanghai, the driver's clock

Value city(const std::string& name, const std::string& code, const std::string& id, const std::string& enName = "") {
    return Value::makeDict({{"name", name}, {"city_code", code}, {"id", id}, {"enName", enName}, {"cityName", name}});
}

Value citiesReply() {
    Value data = Value::makeArray({city("北京", "PEK", "53"), city("上海", "", "321", "SHA")});
    return harness::replyWithData("1000", data, "成功");
}

bool userDefaultSet(const char* key) { return !pf::UserDefaults::standard().objectForKey(key).isNil(); }
std::string userDefault(const char* key) { return pf::UserDefaults::standard().stringForKey(key).value_or("<none>"); }

class HotelSearchHomeTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        service.reply(kCities, citiesReply());
        service.reply(kBanner, harness::okReply(R"({"hotel":{"hotels":[]}})"));
        service.reply(kList, listReply({}, 0));
        service.reply("hotelOfHte/getHotelName", reply("1000"));
        // The city picker of the flight feature, by its route: the test answers for the member.
        Router::registerScreen(Routes::kPickCity, [this](const Routes::PickCity& params,
                                                          std::function<void(const Routes::PickedCity&)> done) {
            pickerAsked.push_back(describe(params));
            pickCity = std::move(done);
            return std::make_shared<DetailStandIn>(describe(params));
        });
    }

    std::shared_ptr<HotelMainViewController> open() {
        home = std::make_shared<HotelMainViewController>();
        push(home);
        return home;
    }
    // The search, and the list's first page request it leads to.
    Value search() {
        const size_t before = service.requests(kList).size();
        EXPECT_TRUE(d.tap(HotelMainQueryView::kSearchTitle)) << d.lastError();
        d.pump(1);
        if (service.requests(kList).size() == before) return Value();
        return callerFields(*service.lastRequest(kList));
    }
    // The member picks a city in the picker (the hotel city given, or the located entry).
    void pick(const Value& hotelCity) {
        ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kCityLabelId)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(pickCity);
        pickCity({.name = hotelCity["name"].toString(), .isDepart = true,
                  .hotelCity = HotelCityModel::fromDictionary(hotelCity)});
        nav->popViewController(false);
        d.pump(1);
    }
    void locate() {
        ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kMyLocationLabel)) << d.lastError();
        d.pump(1);
    }
    std::string cityShown() {
        auto label = d.findAs<pf::Label>(HotelQueryCityTableViewCell::kCityLabelId);
        return label ? label->text() : "<none>";
    }
    // The presented stay calendar.
    std::shared_ptr<HotelCalendarViewController> calendar() {
        EXPECT_TRUE(d.tap("入住")) << d.lastError();
        d.pump(1);
        auto presented = home->presentedViewController();
        auto navigation = std::dynamic_pointer_cast<pf::NavigationController>(presented);
        return navigation ? std::dynamic_pointer_cast<HotelCalendarViewController>(navigation->topViewController())
                          : nullptr;
    }

    std::shared_ptr<HotelMainViewController> home;
    std::vector<Value> pickerAsked;
    std::function<void(const Routes::PickedCity&)> pickCity;
};

}  // namespace

TEST_F(HotelSearchHomeTest, TheCityListIsAskedForOnceAndCachedOnlyFromAnAcceptedReply) {
    const std::string archive =
        pf::FileManager::join(pf::Sandbox::documentsPath(), HotelMainViewController::kCityArchive);
    struct Case {
        const char* name;
        Value reply;
        bool stored;
    } cases[] = {
        {"refused", harness::refusedReply("no"), false},
        {"accepted without cities", harness::okReply("[]"), false},
        {"accepted", citiesReply(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::FileManager::removeItem(archive);
        service.reply(kCities, c.reply);
        const size_t before = service.requests(kCities).size();
        open();
        ASSERT_EQ(service.requests(kCities).size(), before + 1);
        EXPECT_EQ(callerFields(*service.lastRequest(kCities)), json("{}"));
        EXPECT_EQ(pf::FileManager::exists(archive), c.stored);
        EXPECT_FALSE(alert());
        nav->popViewController(false);
        d.pump(1);
    }
    // With the file, a later home asks nothing.
    const size_t asked = service.requests(kCities).size();
    open();
    EXPECT_EQ(service.requests(kCities).size(), asked);

    service.drop(kCities);
    pf::FileManager::removeItem(archive);
    open();
    EXPECT_FALSE(pf::FileManager::exists(archive));
}

TEST_F(HotelSearchHomeTest, EachLoadClearsTheListFiltersAndTitlesTheScreen) {
    auto& defaults = pf::UserDefaults::standard();
    const char* keys[] = {"seleZoneName", "seleZoneIndex", "selectSortType", "selectSortIndex", "selectPrice",
                          "selectPriceIndex"};
    for (const char* key : keys) defaults.setString(key, "x");
    defaults.setString("other", "kept");
    open();
    for (const char* key : keys) EXPECT_FALSE(userDefaultSet(key)) << key;
    EXPECT_EQ(userDefault("other"), "kept");
    EXPECT_EQ(home->title(), "酒店查询");
}

TEST_F(HotelSearchHomeTest, BannerPicturesOrThePlaceholder) {
    service.reply(kBanner, harness::okReply(R"({"hotel":{"hotels":[{"pic":"https://p/1.jpg"},{"pic":"https://p/2.jpg"}]}})"));
    open();
    EXPECT_EQ(callerFields(*service.lastRequest(kBanner)), json(R"({"fortype":"1"})"));
    auto carousel = d.findAs<EScrollerView>(HotelQueryAdTableViewCell::kBannerId);
    ASSERT_TRUE(carousel) << d.describe();
    EXPECT_EQ(carousel->images(), (std::vector<std::string>{"https://p/1.jpg", "https://p/2.jpg"}));
    nav->popViewController(false);

    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "empty");
        if (failed) {
            service.drop(kBanner);
        } else {
            service.reply(kBanner, harness::okReply(R"({"hotel":{"hotels":[]}})"));
        }
        open();
        EXPECT_TRUE(d.sees(HotelQueryAdTableViewCell::kPlaceholderImage));
        EXPECT_FALSE(d.findAs<EScrollerView>(HotelQueryAdTableViewCell::kBannerId));
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(HotelSearchHomeTest, LocatingSetsTheSearchAndTheStoredPlace) {
    struct Case {
        const char* name;
        std::optional<int> error;  // the location fails with this code
        pf::PlaceAddress address;
        const char* shown;
        const char* city;    // "city" of the list request
        const char* cityId;  // "cityId"
        const char* storedCity;
    } cases[] = {
        {"a hotel city", {}, {.province = "上海市", .city = "上海市", .formattedAddress = "上海市黄浦区人民大道"},
         "上海市黄浦区人民大道", "SHA", "321", "上海"},
        {"no hotel city", {}, {.province = "江苏省", .city = "苏州市", .formattedAddress = "苏州市姑苏区"},
         "苏州市姑苏区", "PEK", "53", "苏州"},
        {"the province", {}, {.province = "北京市", .city = "", .formattedAddress = "北京市东城区"},
         "北京市东城区", "PEK", "53", "北京"},
        {"code 2", 2, {}, "北京", "PEK", "53", "<none>"},
        {"another code", 7, {}, "北京", "PEK", "53", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::UserDefaults::standard().removeObjectForKey("currentCity");
        auto& places = pf::PlaceSearch::shared();
        places.reset();
        places.setLocation({31.230416, 121.473701});
        places.setAddress(c.address);
        if (c.error) places.failNextLocation(*c.error);
        pf::FileManager::removeItem(
            pf::FileManager::join(pf::Sandbox::documentsPath(), HotelMainViewController::kCityArchive));
        open();
        // The no-hotel-city case starts from a city of its own: only the position changes.
        locate();
        EXPECT_EQ(places.locationRequests(), std::vector<double>{10});
        EXPECT_EQ(cityShown(), c.shown);
        const Value fields = search();
        EXPECT_EQ(fields["city"].toString(), c.city);
        EXPECT_EQ(fields["cityId"].toString(), c.cityId);
        EXPECT_EQ(userDefault("currentCity"), c.storedCity);
        if (c.error) {
            EXPECT_TRUE(fields["hqc.latitude"].isNil());
        } else {
            // The search around the place goes out in BD-09; the stored fix stays GCJ-02.
            EXPECT_EQ(fields["hqc.latitude"].toString(), "31.236351");
            EXPECT_EQ(fields["hqc.longitude"].toString(), "121.480238");
            EXPECT_EQ(userDefault("latitude"), "31.230416");
            EXPECT_EQ(userDefault("longitude"), "121.473701");
            EXPECT_EQ(userDefault("CityFormattedAddress_hotel"), c.address.formattedAddress);
        }
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(HotelSearchHomeTest, AChosenCityStaysWhenTheLocationHasNoHotelCity) {
    open();
    pick(city("上海", "", "321", "SHA"));
    pf::PlaceSearch::shared().setLocation({31.3, 120.6});
    pf::PlaceSearch::shared().setAddress({.province = "江苏省", .city = "苏州市", .formattedAddress = "苏州市姑苏区"});
    locate();
    const Value fields = search();
    EXPECT_EQ(fields["city"].toString(), "SHA");
    EXPECT_EQ(fields["cityId"].toString(), "321");
    EXPECT_FALSE(fields["hqc.latitude"].isNil());
}

TEST_F(HotelSearchHomeTest, ASecondTapWhileLocatingIsIgnoredAndTheCityRowWaits) {
    pf::PlaceSearch::shared().setLocation({31.2, 121.4});
    pf::PlaceSearch::shared().setLocationDelay(3);
    open();
    ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kMyLocationLabel));
    ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kMyLocationLabel));
    EXPECT_EQ(cityShown(), "我的位置");
    ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kCityLabelId));
    EXPECT_TRUE(pickerAsked.empty());
    d.pump(4);
    EXPECT_EQ(pf::PlaceSearch::shared().locationRequests().size(), 1u);
    // Done locating, the row opens the picker again, in its hotel mode with the located entry.
    ASSERT_TRUE(d.tap(HotelQueryCityTableViewCell::kCityLabelId));
    d.pump(1);
    ASSERT_EQ(pickerAsked.size(), 1u);
    EXPECT_EQ(pickerAsked[0], json(R"({"isDepart":true,"isInland":true,"isFromHotel":true,"isShowMyLocation":true,
                                       "currentCity":"PEK"})"));
}

TEST_F(HotelSearchHomeTest, TheLocatedEntryOfThePicker) {
    open();
    // Nothing located yet: the search cannot go.
    pick(city("我的位置", "", ""));
    EXPECT_EQ(search(), Value());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "定位服务被禁用");
    EXPECT_EQ(alert()->alertMessage(), "该项服务需要使用定位功能，请重启定位服务");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"我知道了"});
    press("我知道了");

    // A stored place: its address, its hotel city and its position converted to BD-09.
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("CityFormattedAddress_hotel", "上海市黄浦区人民大道");
    defaults.setString("currentCity", "上海");
    defaults.setString("latitude", "31.230416");
    defaults.setString("longitude", "121.473701");
    pick(city("我的位置", "", ""));
    EXPECT_EQ(cityShown(), "上海市黄浦区人民大道");
    const Value fields = search();
    EXPECT_EQ(fields["city"].toString(), "SHA");
    EXPECT_EQ(fields["hqc.latitude"].toString(), "31.236351");
    EXPECT_EQ(fields["hqc.longitude"].toString(), "121.480238");
}

TEST_F(HotelSearchHomeTest, DatesRow) {
    open();
    EXPECT_TRUE(d.sees("今天"));
    EXPECT_TRUE(d.sees("明天"));
    EXPECT_TRUE(d.sees("1晚"));
    struct Case {
        double enter, quit;
        const char* in;
        const char* out;
        long nights;
    } cases[] = {
        {kHomeNow, kHomeNow + 86400, "今天", "明天", 1},
        {kHomeNow + 2 * 86400, kHomeNow + 4 * 86400, "周六", "周一", 2},  // Saturday the 17th, not today
        {kHomeNow + 86400, kHomeNow + 86400, "周五", "明天", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HotelQueryTimeTableViewCell::checkInWeekText(c.enter), c.in);
        EXPECT_EQ(HotelQueryTimeTableViewCell::checkOutWeekText(c.quit), c.out);
        EXPECT_EQ(HotelQueryTimeTableViewCell::nights(c.enter, c.quit), c.nights);
    }
}

TEST_F(HotelSearchHomeTest, ACheckInAfterTheCheckOutCannotBeSearched) {
    open();
    // The calendar's answers (a stay, or one day) are what the search then holds.
    auto cal = calendar();
    ASSERT_TRUE(cal);
    home->hotelCalendarViewControllerDidSelectedInDateOutDate(*cal, kHomeNow + 86400, kHomeNow + 86400);
    d.pump(1);
    EXPECT_FALSE(search().isNil());  // equal days pass
    nav->popToViewController(home, false);
    d.pump(1);

    cal = calendar();
    ASSERT_TRUE(cal);
    cal->inOrOutType = 0;
    home->hotelCalendarViewControllerDidSelectedDate(*cal, kHomeNow + 2 * 86400);
    d.pump(1);
    EXPECT_TRUE(search().isNil());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alert()->alertMessage(), "入住时间要早于离店时间");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"我知道了"});
}

TEST_F(HotelSearchHomeTest, PriceAndStarSummaryAndWhatTheListIsHanded) {
    open();
    // Nothing narrowed: the row's own words, and the label the list's bar shows.
    ASSERT_TRUE(pickPriceAndStars("", "", {}, "", HotelQuaryJXCell::kPlaceholder));
    EXPECT_TRUE(d.sees(HotelQuaryJXCell::kPlaceholder));
    EXPECT_FALSE(d.sees(HotelQuaryJXCell::kClearLabel));
    EXPECT_EQ(userDefault("selectPrice"), "星级价格");

    ASSERT_TRUE(pickPriceAndStars("¥500", "", {"四星/高档", "五星/豪华"}, "", HotelQuaryJXCell::kPlaceholder));
    EXPECT_TRUE(d.sees("¥500以上,四星五星"));
    EXPECT_EQ(userDefault("selectPrice"), "¥500以上,四星五星");
    ASSERT_TRUE(d.typeInto(HotelQuaryGJDCell::kPlaceholder, "外滩"));
    Value fields = search();
    EXPECT_EQ(fields["hqc.priceRange"].toString(), "500.00,10000.00");
    EXPECT_EQ(fields["hqc.starRatedId"].toString(), "2,1");
    EXPECT_EQ(fields["hqc.sortType"].toString(), "6");
    EXPECT_EQ(fields["hqc.keyword"].toString(), "外滩");
    EXPECT_EQ(fields["hqc.searchFields"].toString(), "hotelName,address,nearby,chainName,starRatedName");
    nav->popToViewController(home, false);
    d.pump(1);

    // A range with an upper limit; then the clear button forgets the choice.
    ASSERT_TRUE(pickPriceAndStars("¥0", "¥150", {}, "", "¥500以上,四星五星"));
    EXPECT_TRUE(d.sees("¥0-¥150,四星五星"));
    EXPECT_EQ(search()["hqc.priceRange"].toString(), "0.00,150.00");
    nav->popToViewController(home, false);
    d.pump(1);
    ASSERT_TRUE(d.tap(HotelQuaryJXCell::kClearLabel)) << d.lastError();
    EXPECT_TRUE(d.sees(HotelQuaryJXCell::kPlaceholder));
    fields = search();
    EXPECT_TRUE(fields["hqc.priceRange"].isNil());
    EXPECT_TRUE(fields["hqc.starRatedId"].isNil());
}

TEST_F(HotelSearchHomeTest, ALocatedSearchSortsByDistance) {
    pf::PlaceSearch::shared().setLocation({31.230416, 121.473701});
    pf::PlaceSearch::shared().setAddress({.province = "上海市", .city = "上海市", .formattedAddress = "上海市黄浦区"});
    open();
    locate();
    const Value fields = search();
    EXPECT_EQ(fields["hqc.sortType"].toString(), "5");
    EXPECT_EQ(userDefault("selectPrice"), "4公里以内");
    EXPECT_EQ(userDefault("selectSortType"), "距离从近到远");
    EXPECT_EQ(userDefault("selectSortIndex"), "5");
    // The list holds the home's choice with the place's distance: its picker shows 4 km.
    auto list = topAs<HotelResultViewController>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(d.tap("starPrice"));
    d.pump(1);
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kDistanceRowId), std::vector<size_t>{2});
    EXPECT_EQ(selectedIn(HotelMainPriceOrStarView::kStarRowId), std::vector<size_t>{0});
}

TEST_F(HotelSearchHomeTest, RecentlyViewedHotels) {
    auto older = HotelModel::fromListElement(hotel("旧酒店", "300", "C1", "H1"));
    auto newer = HotelModel::fromListElement(hotel("新酒店", "400", "C2", "H2"));
    HotelModel::recordViewedHotel(older);
    HotelModel::recordViewedHotel(newer);
    open();
    auto list = d.findAs<pf::TableView>(HotelMainViewController::kListId);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->numberOfRowsInSection(0), 3);
    EXPECT_TRUE(d.sees(HotelMainViewController::kHistoryCaption));
    list->scrollToRowAtIndexPath(pf::IndexPath::forRow(2, 0), pf::TableViewScrollPosition::Bottom, false);
    d.pump(0);
    ASSERT_TRUE(d.tap("旧酒店")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    EXPECT_EQ(detailsOpened[0]["hotelCode"].toString(), "C1");
    EXPECT_EQ(detailsOpened[0]["hotelId"].toString(), "H1");
    EXPECT_EQ(detailsOpened[0]["idate"].toString(), "2026-01-15");
    EXPECT_EQ(detailsOpened[0]["odate"].toString(), "2026-01-16");
    EXPECT_EQ(detailsOpened[0]["title"].toString(), "旧酒店");
}
