// The city and airport picker as its openers use it: the groups it lists from the airport list
// (flight mode) or the hotel cities (hotel mode), the recent picks, the located city, the
// refresh of its archives and its failed page; a pick goes to the delegate and closes it.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "flight/FlightRoutes.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/EaseBlankPageView.h"

using namespace flightsearch_test;

namespace {

// The buttons inside `view` that show, in drawing order.
std::vector<std::shared_ptr<pf::Button>> buttonsIn(const pf::View& view) {
    std::vector<std::shared_ptr<pf::Button>> out;
    for (const auto& v : view.subviews()) {
        if (v->hidden) continue;
        if (auto b = std::dynamic_pointer_cast<pf::Button>(v)) out.push_back(b);
        for (auto& inner : buttonsIn(*v)) out.push_back(std::move(inner));
    }
    return out;
}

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

    void open(bool isDepart = true, std::function<void(Picker&)> configure = {}) {
        auto picker = std::make_shared<Picker>();
        picker->delegate = picks;
        picker->isDepart = isDepart;
        picker->isInland = true;
        if (configure) configure(*picker);
        push(picker);
    }
    void openHotel(bool showMyLocation = false) {
        open(true, [showMyLocation](Picker& p) {
            p.isFromHotel = true;
            p.isShowMyLocation = showMyLocation;
        });
    }
    std::shared_ptr<pf::TableView> list() {
        auto table = d.findAs<pf::TableView>(Picker::kListId);
        if (!table) ADD_FAILURE() << "no city list\n" << d.describe();
        return table;
    }
    // The row `row` of `section`, scrolled into view as drawn (nullptr when the section has no such row).
    std::shared_ptr<pf::TableViewCell> rowOf(long section, long row) {
        auto table = list();
        if (!table || section >= table->numberOfSections() || row >= table->numberOfRowsInSection(section)) {
            return nullptr;
        }
        table->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, section), pf::TableViewScrollPosition::Top, false);
        d.pump(0);
        return table->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section));
    }
    // The buttons of the grid row of a fixed group (0 located, 1 recent, 2 hot), as drawn.
    std::vector<std::shared_ptr<pf::Button>> gridButtons(long section) {
        auto row = rowOf(section, 0);
        return row ? buttonsIn(*row) : std::vector<std::shared_ptr<pf::Button>>{};
    }
    // The cities a grid row shows, in order (none when the group has no row).
    std::vector<std::string> grid(long section) {
        std::vector<std::string> titles;
        for (const auto& b : gridButtons(section)) titles.push_back(b->titleForState(pf::ControlState::Normal));
        return titles;
    }
    // The letters of the groups under an initial, as the section index shows them.
    std::vector<std::string> letters() {
        auto table = list();
        if (!table) return {};
        auto titles = table->sectionIndexTitles();
        return titles.size() > 3 ? std::vector<std::string>(titles.begin() + 3, titles.end()) : std::vector<std::string>{};
    }
    // The cities listed under the initial of `section` (3 on).
    std::vector<std::string> letterRows(long section) {
        std::vector<std::string> rows;
        auto table = list();
        for (long r = 0; table && r < table->numberOfRowsInSection(section); ++r) {
            auto cell = rowOf(section, r);
            rows.push_back(cell ? cell->textLabel()->text() : "(not shown)");
        }
        return rows;
    }
    void tapGrid(long section, size_t index) {
        const auto buttons = gridButtons(section);
        ASSERT_LT(index, buttons.size()) << d.describe();
        ASSERT_TRUE(d.tapView(buttons[index])) << d.lastError();
        d.pump(1);
    }
    void tapLetterRow(long section, long row) {
        auto cell = rowOf(section, row);
        ASSERT_TRUE(cell && d.tapView(cell)) << d.lastError();
        d.pump(1);
    }
    static pf::Value history(const char* key) { return pf::UserDefaults::standard().objectForKey(key); }
};

TEST_F(CityPicker, FlightModeGroupsTheDomesticAirports) {
    archiveAirports();
    setCurrentCity("上海");
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    open();
    auto request = service.lastRequest(PCMNWE::kAirportsPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(ownFields(*request), std::set<std::string>{"countryType"});
    EXPECT_EQ(request->fields["countryType"].asString(), "D");
    EXPECT_TRUE(nav->isNavigationBarHidden());

    // PVG only as the located airport, NAY nowhere, AMV hot but under no letter, the hot cities
    // by cityType as text, the international airport and the "#" pinyin in no group.
    EXPECT_EQ(grid(0), (std::vector<std::string>{"上海"}));
    EXPECT_TRUE(grid(1).empty());
    EXPECT_EQ(grid(2), (std::vector<std::string>{"北京", "广州", "上海", "澳门"}));
    EXPECT_EQ(letters(), (std::vector<std::string>{"B", "C", "D", "G", "S"}));
    EXPECT_EQ(letterRows(3), (std::vector<std::string>{"北京", "包头", "北海"}));
    EXPECT_EQ(letterRows(7), (std::vector<std::string>{"上海"}));

    // An empty group has no row and an empty index title; the others keep their places.
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfRowsInSection(1), 0);
    EXPECT_EQ(list()->sectionIndexTitles(), (std::vector<std::string>{"当前", "", "热门", "B", "C", "D", "G", "S"}));
    rowOf(0, 0);
    EXPECT_TRUE(d.sees("当前城市"));
    EXPECT_TRUE(d.sees("热门城市"));
    EXPECT_FALSE(d.sees("历史选择"));

    // The 上海 located is PVG, the 北京 under B is PEK, the 上海 under S is SHA.
    struct Pick {
        bool grid;
        long section;
        long index;
        const char* code;
    } picks_[] = {{true, 0, 0, "PVG"}, {false, 3, 0, "PEK"}, {false, 7, 0, "SHA"}};
    for (const auto& p : picks_) {
        open();
        if (p.grid) {
            tapGrid(p.section, size_t(p.index));
        } else {
            tapLetterRow(p.section, p.index);
        }
        ASSERT_FALSE(picks->picked.empty());
        EXPECT_EQ(picks->picked.back().first, p.code);
    }
}

TEST_F(CityPicker, APickReachesTheDelegateJoinsTheRecentPicksAndCloses) {
    archiveAirports();
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    // Departure picks PEK, SHA, CAN, PEK (from the hot row: PEK 0, CAN 1, SHA 2).
    for (size_t hot : {0u, 2u, 1u, 0u}) {
        open(true);
        tapGrid(2, hot);
        EXPECT_EQ(top(), opener);
    }
    EXPECT_EQ(picks->picked, (std::vector<std::pair<std::string, bool>>{
                                 {"PEK", true}, {"SHA", true}, {"CAN", true}, {"PEK", true}}));
    EXPECT_EQ(history(Picker::kInlandDepartHistory), json(R"(["PEK","CAN","SHA"])"));
    EXPECT_TRUE(history(Picker::kInlandArriveHistory).isNil());

    // The arrival side keeps its own list; AMV may be a recent pick.
    open(false);
    EXPECT_TRUE(grid(1).empty());
    tapGrid(2, 3);
    EXPECT_EQ(picks->picked.back(), (std::pair<std::string, bool>{"AMV", false}));
    open(false);
    EXPECT_EQ(grid(1), (std::vector<std::string>{"澳门"}));
    EXPECT_TRUE(d.sees("历史选择"));
    nav->popToViewController(opener, false);
    open(true);
    EXPECT_EQ(grid(1), (std::vector<std::string>{"北京", "广州", "上海"}));

    // A letter row picks its airport; the back button picks nothing.
    tapLetterRow(4, 0);  // C: 成都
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
        std::vector<std::string> shown;
        const char* code;  // the located airport a tap picks
    } rows[] = {
        {kAirports, pf::Value("shanghai"), {"上海"}, "PVG"},
        {kAirports, pf::Value("BeiJing"), {"北京"}, "PEK"},
        {R"([{"cityName":"北京","airportName":"南苑机场","airportCode":"NAY","countryType":"D"},
             {"cityName":"北京","airportName":"首都机场","airportCode":"PEK","countryType":"D"}])",
         pf::Value("北京"), {"北京"}, "PEK"},
        {R"([{"cityName":"北京","airportCode":"PEK","countryType":"D"}])", pf::Value("北京"), {}, nullptr},  // no name
        {kAirports, pf::Value(""), {}, nullptr},
        {kAirports, pf::Value(), {}, nullptr},
    };
    service.reply(PCMNWE::kAirportsPath, refusedReply());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.currentCity.toJson());
        archiveAirports(row.archive);
        setCurrentCity(row.currentCity);
        open();
        EXPECT_EQ(grid(0), row.shown);
        if (row.code) {
            tapGrid(0, 0);
            ASSERT_FALSE(picks->picked.empty());
            EXPECT_EQ(picks->picked.back().first, row.code);
        }
        nav->popToViewController(opener, false);
        d.pump(0);
    }
}

TEST_F(CityPicker, AReplyReplacesTheCachedListAndAFailureShowsTheFailedPage) {
    archiveAirports(R"([{"cityName":"大连","airportName":"周水子机场","airportCode":"DLC","pinYinQ":"DALIAN","cityType":"0","countryType":"D"}])");
    service.delay(PCMNWE::kAirportsPath, 2);
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    open();
    // The cached list shows until the reply is in.
    EXPECT_EQ(letters(), (std::vector<std::string>{"D"}));
    d.pump(3);
    EXPECT_EQ(letters(), (std::vector<std::string>{"B", "C", "D", "G", "S"}));
    EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    service.delay(PCMNWE::kAirportsPath, 0);

    // Another code: the screen keeps what it shows.
    service.reply(PCMNWE::kAirportsPath, refusedReply());
    open();
    EXPECT_EQ(letters().size(), 5u);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));

    // An empty list or a failure: the failed page over the cached lists; its button asks again.
    for (bool empty : {true, false}) {
        if (empty) service.reply(PCMNWE::kAirportsPath, okReply("[]"));
        else service.drop(PCMNWE::kAirportsPath);
        open();
        EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置")) << empty;
        const size_t asked = service.requestCount(PCMNWE::kAirportsPath);
        service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
        ASSERT_TRUE(d.tap(EaseBlankPageView::kReloadTitle)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), asked + 1);
        EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
        EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    }
}

TEST_F(CityPicker, TheInternationalListIsStoredButNotListed) {
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    open(true, [](Picker& p) { p.isInland = false; });
    EXPECT_EQ(service.lastRequest(PCMNWE::kAirportsPath)->fields["countryType"].asString(), "I");
    EXPECT_EQ(CityListTableViewController::keyedUnarchiverWithString(Picker::kAirportArchive), json(kAirports));
    EXPECT_TRUE(grid(2).empty());
    EXPECT_TRUE(letters().empty());
    EXPECT_TRUE(grid(1).empty());
}

TEST_F(CityPicker, HotelModeStoresTheCitiesAndListsThemByInitial) {
    setCurrentCity("上海");
    service.reply(HotelCityModel::kProvinceInfoPath, okReply(kHotelCities));
    openHotel(true);
    auto request = service.lastRequest(HotelCityModel::kProvinceInfoPath);
    ASSERT_TRUE(request);
    EXPECT_TRUE(ownFields(*request).empty());
    for (const char* file : {Picker::kHotelCityFile, Picker::kHotelAllCityFile, Picker::kHotelHotCityFile}) {
        EXPECT_TRUE(Picker::isExistFileWithString(file)) << file;
    }
    EXPECT_EQ(letters(), (std::vector<std::string>{"A", "B", "G", "S"}));
    EXPECT_EQ(letterRows(6), (std::vector<std::string>{"三沙市", "上海"}));
    EXPECT_EQ(grid(2), (std::vector<std::string>{"北京", "上海"}));
    EXPECT_EQ(grid(0), (std::vector<std::string>{"我的位置", "上海"}));
    EXPECT_TRUE(d.sees("当前"));
    EXPECT_FALSE(d.sees("当前城市"));

    // "我的位置" is reported, never stored.
    tapGrid(0, 0);
    ASSERT_EQ(picks->picked.size(), 1u);
    EXPECT_EQ(picks->picked[0].first, "我的位置");
    EXPECT_FALSE(Picker::isExistFileWithString(Picker::kHotelHistoryFile));

    // The recent picks know a city by its id: 北京 from the hot row and from its letter row is one.
    openHotel();
    tapGrid(2, 0);
    openHotel();
    tapLetterRow(4, 0);
    openHotel();
    tapLetterRow(6, 1);  // S: 上海
    openHotel();
    EXPECT_EQ(grid(1), (std::vector<std::string>{"上海", "北京"}));
    EXPECT_EQ(picks->picked.back().first, "上海");
}

TEST_F(CityPicker, HotelModeAsksOnceMoreAfterAnEmptyList) {
    service.reply(HotelCityModel::kProvinceInfoPath, okReply("[]"));
    openHotel();
    d.pump(5);
    EXPECT_EQ(service.requestCount(HotelCityModel::kProvinceInfoPath), 2u);
    EXPECT_FALSE(Picker::isExistFileWithString(Picker::kHotelCityFile));
    // A failure changes nothing and shows nothing.
    service.drop(HotelCityModel::kProvinceInfoPath);
    openHotel();
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(letters().empty());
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
    const auto buttons = buttonsIn(*cell);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->titleForState(pf::ControlState::Normal), "城1");
    EXPECT_EQ(buttons[1]->frame(), pf::Rect(15 + (375 - 45 - 20) / 3.0 + 10, 31, (375 - 45 - 20) / 3.0, 38));
}

}  // namespace

TEST_F(CityPicker, ThePickRouteHandsTheCityBackAndCloses) {
    FlightRoutes::registerRoutes();
    service.reply(HotelCityModel::kProvinceInfoPath, okReply(kHotelCities));
    std::vector<pf::Value> picked;
    ASSERT_TRUE(Router::pushForResult(*opener, Routes::kPickCity, {.isDepart = true, .isInland = true, .isFromHotel = true},
                                      [&](const Routes::PickedCity& pick) { picked.push_back(describe(pick)); }));
    d.pump(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<Picker>(top()));
    // Opened for the hotel cities: their list is asked for and their hot cities show.
    EXPECT_EQ(service.requestCount(HotelCityModel::kProvinceInfoPath), 1u);
    EXPECT_EQ(grid(2), (std::vector<std::string>{"北京", "上海"}));
    tapGrid(2, 1);  // the hot cities: 上海
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], json(R"({"name":"上海","isDepart":true,"hotelCity":{"enName":"Shanghai","id":"2",
        "isHotCity":"1","name":"上海","prefixLetter":"S"}})"));
    EXPECT_EQ(top(), opener) << "the picker closed";
}
