// The city and airport picker as its openers use it: the groups it lists from the airport list
// (flight mode) or the hotel cities (hotel mode), the recent picks, the located city, the
// refresh of its archives and its failed page; a pick goes to the delegate and closes it.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "flight/FlightRoutes.h"
#include "platform/ui/Button.h"
#include "widgets/EaseBlankPageView.h"

using namespace flightsearch_test;

namespace {


struct Picks : CityListTableViewConDelegate {
    std::vector<std::pair<std::string, bool>> picked;  // code (or hotel city name), isDepart
    void cityListViewControllerRefreshDataWithSelectedAirPortModel(const std::shared_ptr<AirPortApbeanlistModel>& m,
                                                                   bool isDepart) override {
        picked.push_back({m->airportCode.empty() ? m->hotelCityName() : m->airportCode, isDepart});
    }
};

constexpr const char* kHotelCities = R"([
  {"id":"1","name":"北京","cityName":"北京","enName":"beijing","prefixLetter":"B","isHotCity":"1","cityId":"53"},
  {"id":"9","name":"三沙市","cityName":"三沙","enName":"sansha","prefixLetter":"X","isHotCity":"0"},
  {"id":"2","name":"上海","enName":"Shanghai","prefixLetter":"S","isHotCity":"1"},
  {"id":"3","name":"广州","enName":"guangzhou","prefixLetter":"G","isHotCity":0},
  {"id":"4","name":"安庆","enName":"anqing","prefixLetter":"A"}
])";

class CityPicker : public FlightSearchTest {
protected:
    std::shared_ptr<Picks> picks = std::make_shared<Picks>();

    std::shared_ptr<Picker> open(bool isDepart = true, std::function<void(Picker&)> configure = {}) {
        auto picker = std::make_shared<Picker>();
        picker->delegate = picks;
        picker->isDepart = isDepart;
        picker->isInland = true;
        if (configure) configure(*picker);
        push(picker);
        return picker;
    }
    std::shared_ptr<Picker> openHotel(bool showMyLocation = false) {
        return open(true, [showMyLocation](Picker& p) {
            p.isFromHotel = true;
            p.isShowMyLocation = showMyLocation;
        });
    }
    static std::vector<std::string> titlesOf(const Picker::Groups& groups) {
        std::vector<std::string> titles;
        for (const auto& g : groups) titles.push_back(g->titleString);
        return titles;
    }
    // The grid row of a fixed group (0 located, 1 recent, 2 hot).
    std::shared_ptr<CityViewTableViewCell> grid(const std::shared_ptr<Picker>& picker, long section) {
        return std::dynamic_pointer_cast<CityViewTableViewCell>(
            picker->tableView()->cellForRowAtIndexPath(pf::IndexPath::forRow(0, section)));
    }
    void tapGrid(const std::shared_ptr<Picker>& picker, long section, size_t index) {
        auto row = grid(picker, section);
        ASSERT_TRUE(row && index < row->buttons().size()) << d.describe();
        ASSERT_TRUE(d.tapView(row->buttons()[index])) << d.lastError();
        d.pump(1);
    }
    void tapLetterRow(const std::shared_ptr<Picker>& picker, long section, long row) {
        auto cell = picker->tableView()->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section));
        if (!cell) {
            picker->tableView()->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, section),
                                                        pf::TableViewScrollPosition::Top, false);
            cell = picker->tableView()->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section));
        }
        ASSERT_TRUE(cell && d.tapView(cell)) << d.lastError();
        d.pump(1);
    }
    static pf::Value history(const char* key) { return pf::UserDefaults::standard().objectForKey(key); }
};

TEST_F(CityPicker, FlightModeGroupsTheDomesticAirports) {
    archiveAirports();
    setCurrentCity("上海");
    service.reply(Picker::kAirportsPath, okReply(kAirports));
    auto picker = open();
    auto request = service.lastRequest(Picker::kAirportsPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(ownFields(*request), std::set<std::string>{"countryType"});
    EXPECT_EQ(request->fields["countryType"].asString(), "D");
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // PVG only as the located airport, NAY nowhere, AMV hot but under no letter, the hot cities
    // by cityType as text, the international airport and the "#" pinyin in no group.
    EXPECT_EQ(codesOf(picker->locationCitys()->flightsArray), (std::vector<std::string>{"PVG"}));
    EXPECT_TRUE(picker->inLandHistoryCitys()->flightsArray.empty());
    EXPECT_EQ(codesOf(picker->inLandHotCitys()->flightsArray), (std::vector<std::string>{"PEK", "CAN", "SHA", "AMV"}));
    EXPECT_EQ(titlesOf(picker->inLandCommonCitys()), (std::vector<std::string>{"B", "C", "D", "G", "S"}));
    EXPECT_EQ(codesOf(picker->inLandCommonCitys()[0]->flightsArray), (std::vector<std::string>{"PEK", "BAV", "BHY"}));
    EXPECT_EQ(codesOf(picker->inLandCommonCitys()[4]->flightsArray), (std::vector<std::string>{"SHA"}));

    // An empty group has no row and an empty index title; the others keep their places.
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(picker->tableView()->sectionIndexTitles(),
              (std::vector<std::string>{"当前", "", "热门", "B", "C", "D", "G", "S"}));
    EXPECT_TRUE(d.sees("当前城市"));
    EXPECT_TRUE(d.sees("热门城市"));
    EXPECT_FALSE(d.sees("历史选择"));
    EXPECT_EQ(grid(picker, 2)->buttons().size(), 4u);
}

TEST_F(CityPicker, APickReachesTheDelegateJoinsTheRecentPicksAndCloses) {
    archiveAirports();
    service.reply(Picker::kAirportsPath, okReply(kAirports));
    // Departure picks PEK, SHA, CAN, PEK (from the hot row: PEK 0, CAN 1, SHA 2).
    for (size_t hot : {0u, 2u, 1u, 0u}) {
        auto picker = open(true);
        tapGrid(picker, 2, hot);
        EXPECT_EQ(top(), opener);
    }
    EXPECT_EQ(picks->picked, (std::vector<std::pair<std::string, bool>>{
                                 {"PEK", true}, {"SHA", true}, {"CAN", true}, {"PEK", true}}));
    EXPECT_EQ(history(Picker::kInlandDepartHistory), json(R"(["PEK","CAN","SHA"])"));
    EXPECT_TRUE(history(Picker::kInlandArriveHistory).isNil());

    // The arrival side keeps its own list; AMV may be a recent pick.
    auto arrival = open(false);
    EXPECT_TRUE(arrival->inLandHistoryCitys()->flightsArray.empty());
    tapGrid(arrival, 2, 3);
    EXPECT_EQ(picks->picked.back(), (std::pair<std::string, bool>{"AMV", false}));
    arrival = open(false);
    EXPECT_EQ(codesOf(arrival->inLandHistoryCitys()->flightsArray), (std::vector<std::string>{"AMV"}));
    EXPECT_TRUE(d.sees("历史选择"));
    nav->popToViewController(opener, false);
    auto departure = open(true);
    EXPECT_EQ(codesOf(departure->inLandHistoryCitys()->flightsArray), (std::vector<std::string>{"PEK", "CAN", "SHA"}));

    // A letter row picks its airport; the back button picks nothing.
    tapLetterRow(departure, 4, 0);  // C: 成都
    EXPECT_EQ(picks->picked.back().first, "CTU");
    EXPECT_EQ(history(Picker::kInlandDepartHistory), json(R"(["CTU","PEK","CAN"])"));
    const size_t count = picks->picked.size();
    open(true);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), opener);
    EXPECT_EQ(picks->picked.size(), count);
}

TEST_F(CityPicker, TheLocatedCityIsTheFirstAirportOfItsNameOrPinyin) {
    struct Row {
        const char* archive;
        pf::Value currentCity;
        std::vector<std::string> located;
    } rows[] = {
        {kAirports, pf::Value("shanghai"), {"PVG"}},
        {kAirports, pf::Value("BeiJing"), {"PEK"}},
        {R"([{"cityName":"北京","airportName":"南苑机场","airportCode":"NAY","countryType":"D"},
             {"cityName":"北京","airportName":"首都机场","airportCode":"PEK","countryType":"D"}])",
         pf::Value("北京"), {"PEK"}},
        {R"([{"cityName":"北京","airportCode":"PEK","countryType":"D"}])", pf::Value("北京"), {}},  // no name
        {kAirports, pf::Value(""), {}},
        {kAirports, pf::Value(), {}},
    };
    service.reply(Picker::kAirportsPath, refusedReply());
    for (const auto& row : rows) {
        archiveAirports(row.archive);
        setCurrentCity(row.currentCity);
        auto picker = open();
        EXPECT_EQ(codesOf(picker->locationCitys()->flightsArray), row.located) << row.currentCity.toJson();
        nav->popToViewController(opener, false);
        d.pump(0);
    }
}

TEST_F(CityPicker, AReplyReplacesTheCachedListAndAFailureShowsTheFailedPage) {
    archiveAirports(R"([{"cityName":"大连","airportName":"周水子机场","airportCode":"DLC","pinYinQ":"DALIAN","cityType":"0","countryType":"D"}])");
    service.delay(Picker::kAirportsPath, 2);
    service.reply(Picker::kAirportsPath, okReply(kAirports));
    auto picker = open();
    // The cached list shows until the reply is in.
    EXPECT_EQ(titlesOf(picker->inLandCommonCitys()), (std::vector<std::string>{"D"}));
    d.pump(3);
    EXPECT_EQ(titlesOf(picker->inLandCommonCitys()), (std::vector<std::string>{"B", "C", "D", "G", "S"}));
    EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    service.delay(Picker::kAirportsPath, 0);

    // Another code: the screen keeps what it shows.
    service.reply(Picker::kAirportsPath, refusedReply());
    picker = open();
    EXPECT_EQ(titlesOf(picker->inLandCommonCitys()).size(), 5u);
    EXPECT_FALSE(d.sees(EaseBlankPageView::kErrorText));

    // An empty list or a failure: the failed page over the cached lists; its button asks again.
    for (bool empty : {true, false}) {
        if (empty) service.reply(Picker::kAirportsPath, okReply("[]"));
        else service.drop(Picker::kAirportsPath);
        picker = open();
        EXPECT_TRUE(d.sees(EaseBlankPageView::kErrorText)) << empty;
        const size_t asked = service.requestCount(Picker::kAirportsPath);
        service.reply(Picker::kAirportsPath, okReply(kAirports));
        ASSERT_TRUE(d.tap(EaseBlankPageView::kReloadTitle)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(service.requestCount(Picker::kAirportsPath), asked + 1);
        EXPECT_FALSE(d.sees(EaseBlankPageView::kErrorText));
        EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    }
}

TEST_F(CityPicker, TheInternationalListIsStoredButNotListed) {
    service.reply(Picker::kAirportsPath, okReply(kAirports));
    auto picker = open(true, [](Picker& p) { p.isInland = false; });
    EXPECT_EQ(service.lastRequest(Picker::kAirportsPath)->fields["countryType"].asString(), "I");
    EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    EXPECT_TRUE(picker->inLandHotCitys()->flightsArray.empty());
    EXPECT_TRUE(picker->inLandCommonCitys().empty());
    EXPECT_TRUE(picker->inLandHistoryCitys()->flightsArray.empty());
}

TEST_F(CityPicker, HotelModeStoresTheCitiesAndListsThemByInitial) {
    setCurrentCity("上海");
    service.reply(HotelCityModel::kProvinceInfoPath, okReply(kHotelCities));
    auto picker = openHotel(true);
    auto request = service.lastRequest(HotelCityModel::kProvinceInfoPath);
    ASSERT_TRUE(request);
    EXPECT_TRUE(ownFields(*request).empty());
    for (const char* file : {Picker::kHotelCityFile, Picker::kHotelAllCityFile, Picker::kHotelHotCityFile}) {
        EXPECT_TRUE(Picker::isExistFileWithString(file)) << file;
    }
    EXPECT_EQ(titlesOf(picker->inLandCommonCitys()), (std::vector<std::string>{"A", "B", "G", "S"}));
    EXPECT_EQ(codesOf(picker->inLandCommonCitys()[3]->flightsArray), (std::vector<std::string>{"三沙市", "上海"}));
    EXPECT_EQ(codesOf(picker->inLandHotCitys()->flightsArray), (std::vector<std::string>{"北京", "上海"}));
    EXPECT_EQ(codesOf(picker->locationCitys()->flightsArray), (std::vector<std::string>{"我的位置", "上海"}));
    EXPECT_TRUE(d.sees("当前"));
    EXPECT_FALSE(d.sees("当前城市"));

    // "我的位置" is reported, never stored.
    tapGrid(picker, 0, 0);
    ASSERT_EQ(picks->picked.size(), 1u);
    EXPECT_EQ(picks->picked[0].first, "我的位置");
    EXPECT_FALSE(Picker::isExistFileWithString(Picker::kHotelHistoryFile));

    // The recent picks know a city by its id: 北京 from the hot row and from its letter row is one.
    tapGrid(openHotel(), 2, 0);
    tapLetterRow(openHotel(), 4, 0);
    tapLetterRow(openHotel(), 6, 1);  // S: 上海
    picker = openHotel();
    EXPECT_EQ(codesOf(picker->inLandHistoryCitys()->flightsArray), (std::vector<std::string>{"上海", "北京"}));
    EXPECT_EQ(picks->picked.back().first, "上海");
}

TEST_F(CityPicker, HotelModeAsksOnceMoreAfterAnEmptyList) {
    service.reply(HotelCityModel::kProvinceInfoPath, okReply("[]"));
    auto picker = openHotel();
    d.pump(5);
    EXPECT_EQ(service.requestCount(HotelCityModel::kProvinceInfoPath), 2u);
    EXPECT_FALSE(Picker::isExistFileWithString(Picker::kHotelCityFile));
    // A failure changes nothing and shows nothing.
    service.drop(HotelCityModel::kProvinceInfoPath);
    picker = openHotel();
    EXPECT_FALSE(d.sees(EaseBlankPageView::kErrorText));
    EXPECT_TRUE(picker->inLandCommonCitys().empty());
}

TEST(CityGridRow, HeightFollowsTheButtonRowsOfTheScreen) {
    auto entries = [](size_t n) {
        std::vector<std::shared_ptr<AirPortApbeanlistModel>> list;
        for (size_t i = 0; i < n; ++i) {
            auto e = std::make_shared<AirPortApbeanlistModel>();
            e->cityName = "城" + std::to_string(i);
            list.push_back(e);
        }
        return list;
    };
    struct Row {
        pf::DeviceProfile device;
        size_t count;
        double height;
    } rows[] = {{pf::DeviceProfile::Screen375x667, 7, 159},
                {pf::DeviceProfile::Screen414x736, 7, 116},
                {pf::DeviceProfile::Screen375x667, 0, 36},
                {pf::DeviceProfile::Screen320x480, 3, 73}};
    for (const auto& row : rows) {
        pf::ScreenDriver::Options options;
        options.device = row.device;
        pf::ScreenDriver d(options);
        EXPECT_EQ(CityViewTableViewCell::getCellHeightOfCityArray(entries(row.count)), row.height) << row.count;
    }
    pf::ScreenDriver d;
    auto cell = CityViewTableViewCell::create();
    cell->setFrame({0, 0, 375, 159});
    cell->setCityArray(entries(7));
    cell->setCityArray(entries(2));
    cell->layoutIfNeeded();
    ASSERT_EQ(cell->buttons().size(), 2u);
    EXPECT_EQ(cell->buttons()[1]->titleForState(pf::ControlState::Normal), "城1");
    EXPECT_EQ(cell->buttons()[1]->frame(), pf::Rect(15 + (375 - 45 - 20) / 3.0 + 10, 31, (375 - 45 - 20) / 3.0, 38));
}

}  // namespace

TEST_F(CityPicker, ThePickRouteHandsTheCityBackAndCloses) {
    FlightRoutes::registerRoutes();
    service.reply(HotelCityModel::kProvinceInfoPath, okReply(kHotelCities));
    std::vector<pf::Value> picked;
    ASSERT_TRUE(Router::perform(Routes::kPickCity,
                                pf::Value::makeDict({{"isDepart", true}, {"isInland", true}, {"isFromHotel", true}}),
                                opener, [&](const pf::Value& pick) { picked.push_back(pick); }));
    d.pump(1);
    auto picker = std::dynamic_pointer_cast<Picker>(top());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isFromHotel);
    tapGrid(picker, 2, 1);  // the hot cities: 上海
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], json(R"({"name":"上海","isDepart":true})"));
    EXPECT_EQ(top(), opener) << "the picker closed";
}
