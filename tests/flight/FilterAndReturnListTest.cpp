// The filter panel, and the return leg of a round trip.
#include <gtest/gtest.h>

#include "FlightListFixture.h"
#include "flight/list/CustomBtn.h"
#include "flight/list/FlightScrollView.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/order/NewWriteOrderCell.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"

using namespace flightlist_test;

namespace {

using ListScreen = FlightListBaseController;
using Panel = NewSelectTicketView;

class FilterPanel : public FlightListTest {
protected:
    std::shared_ptr<Panel> panel;
    void openPanel(const std::string& flights) {
        panel = Panel::newSelectTicketViewWithDepartCity("北京", "上海");
        panel->setTotalFlightArray(NewFlightModel::arrayOfModelsFromDictionaries(json(flights)));
        panel->setFrame({0, 300, 375, 258});
        d.window()->addSubview(panel);
        d.pump(0);
    }
    void tick(Panel::Category category, long row, long section = 0) {
        panel->btnClick(*categoryButton(category));
        d.pump(0);
        ASSERT_TRUE(panel->selectTableView()->tapRow({section, row}));
        d.pump(0);
    }
    std::shared_ptr<pf::Button> categoryButton(Panel::Category category) {
        const char* titles[] = {Panel::kTimeTitle, Panel::kCompanyTitle, Panel::kStyleTitle, Panel::kCabinTitle,
                                Panel::kAirportTitle};
        return d.findAs<pf::Button>(titles[category]);
    }
};

TEST(FilterSlots, DepartureHoursFallInTheirSlots) {
    struct Case {
        const char* time;
        const char* slot;
    } cases[] = {{"2016-12-31 00:00", "00:00--06:00"}, {"2016-12-31 00:40", "00:00--06:00"},
                 {"2016-12-31 05:59", "00:00--06:00"}, {"2016-12-31 06:00", "06:00--12:00"},
                 {"2016-12-31 06:01", "06:00--12:00"}, {"2016-12-31 11:59", "06:00--12:00"},
                 {"2016-12-31 12:00", "12:00--18:00"}, {"2016-12-31 17:59", "12:00--18:00"},
                 {"2016-12-31 18:00", "18:00--24:00"}, {"2016-12-31 23:10", "18:00--24:00"},
                 {"2016-12-31 23:59", "18:00--24:00"}, {"not a time", "00:00--06:00"}};
    for (const auto& c : cases) EXPECT_EQ(Panel::slotOf(c.time), c.slot) << c.time;
}

TEST_F(FilterPanel, SlotsFilterInTickOrderAndUntickingAllGoesBackToAny) {
    openPanel("[" + flightJson("E1", "19:00", "[" + economy("1") + "]") + "," +
              flightJson("M1", "08:00", "[" + economy("2") + "]") + "," +
              flightJson("N1", "13:00", "[" + economy("3") + "]") + "]");
    tick(Panel::Time, 4);
    tick(Panel::Time, 2);
    EXPECT_EQ(numbers(panel->backSelectArray()), (std::vector<std::string>{"E1", "M1"}));
    EXPECT_TRUE(panel->markerOn(Panel::Time));
    tick(Panel::Time, 4);
    tick(Panel::Time, 2);
    EXPECT_TRUE(panel->isTicked(Panel::Time, Panel::kAnyTime));
    EXPECT_FALSE(panel->markerOn(Panel::Time));
    EXPECT_EQ(panel->backSelectArray().size(), 3u);

    // Aircraft size filters nothing; an airline without "航空" in its name keeps its flights.
    tick(Panel::Style, 1);
    EXPECT_EQ(panel->backSelectArray().size(), 3u);
    auto other = NewFlightModel::fromDictionary(json(flightJson("K9", "09:00", "[" + economy("5") + "]")));
    other->airlineName = "东方快线";
    auto flights = panel->totalFlightArray();
    flights.push_back(other);
    panel->setTotalFlightArray(flights);
    tick(Panel::Company, 2);
    EXPECT_EQ(numbers(panel->backSelectArray()), std::vector<std::string>{"K9"});

    // A flight's slot follows its departure time when the panel gets the flights again.
    tick(Panel::Company, 0);
    tick(Panel::Time, 2);
    EXPECT_EQ(numbers(panel->backSelectArray()), (std::vector<std::string>{"M1", "K9"}));
    flights[1]->departureTime = "2016-12-31 19:30";
    panel->setTotalFlightArray(flights);
    EXPECT_EQ(numbers(panel->backSelectArray()), std::vector<std::string>{"K9"});
}

TEST_F(FilterPanel, EachChoiceKeepsItsFlights) {
    // F1 06:00 economy, 首都机场T3 → 虹桥机场; F2 11:59 first class, 南苑机场 → 浦东机场, another
    // airline; F3 12:00 economy and first class, 首都机场 → 虹桥机场T2.
    archiveAirports();
    openPanel("[" + flightJson("F1", "06:00", "[" + economy("500") + "]", R"(,"depTerm":"T3")") + "," +
              flightJson("F2", "11:59", "[" + first("1500") + "]",
                         R"(,"depState":"南苑机场","arrState":"浦东机场","airlineName":"CD航空")") +
              "," + flightJson("F3", "12:00", "[" + economy("600") + "," + first("1600") + "]", R"(,"arrTerm":"T2")") +
              "]");
    ASSERT_EQ(panel->leftAirArray().size(), 3u);
    struct Case {
        const char* name;
        std::vector<std::pair<Panel::Category, std::pair<long, long>>> ticks;  // category, row and section
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"nothing chosen", {}, {"F1", "F2", "F3"}},
        {"06:00 to 12:00: both ends of the slot", {{Panel::Time, {2, 0}}}, {"F1", "F2"}},
        {"12:00 to 18:00", {{Panel::Time, {3, 0}}}, {"F3"}},
        {"economy", {{Panel::Cabin, {1, 0}}}, {"F1", "F3"}},
        {"first or business", {{Panel::Cabin, {2, 0}}}, {"F2", "F3"}},
        {"the first airline", {{Panel::Company, {1, 0}}}, {"F1", "F3"}},
        {"the second airline", {{Panel::Company, {2, 0}}}, {"F2"}},
        {"both airlines", {{Panel::Company, {1, 0}}, {Panel::Company, {2, 0}}}, {"F1", "F2", "F3"}},
        {"from 首都机场, a terminal too", {{Panel::Airport, {1, 0}}}, {"F1", "F3"}},
        {"to 浦东机场", {{Panel::Airport, {1, 1}}}, {"F2"}},
        {"to 虹桥机场, a terminal too", {{Panel::Airport, {2, 1}}}, {"F1", "F3"}},
        {"economy from 首都机场 before noon", {{Panel::Time, {2, 0}}, {Panel::Cabin, {1, 0}}, {Panel::Airport, {1, 0}}}, {"F1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->cleanSelect();
        d.pump(0);
        for (const auto& [category, at] : c.ticks) tick(category, at.first, at.second);
        EXPECT_EQ(numbers(panel->backSelectArray()), c.kept);
    }
}

TEST_F(FilterPanel, AirportsKeepFlightsWithTerminalsAndNoArchiveLeavesOnlyAny) {
    openPanel("[]");
    EXPECT_EQ(panel->leftAirArray().size(), 1u);
    EXPECT_EQ(panel->arriveAirArray().size(), 1u);
    panel->removeFromSuperview();

    archiveAirports();
    auto list = openList();
    auto terminal = flightJson("T3", "10:00", "[" + economy("700") + "]", R"(,"depTerm":"T3")");
    auto nanyuan = flightJson("NY", "11:00", "[" + economy("600") + "]", R"(,"depState":"南苑机场")");
    service.reply(ListScreen::kFlightListPath, okReply("[" + terminal + "," + nanyuan + "]"));
    tapOrFail("后一天");
    tapOrFail("筛选");
    panel = list->selectView();
    ASSERT_EQ(panel->leftAirArray().size(), 3u);
    tick(Panel::Airport, 1);
    EXPECT_EQ(panel->departDict()->airportName, "首都机场");
    EXPECT_TRUE(d.sees("北京起飞"));
    tapOrFail("确定");
    EXPECT_EQ(numbers(list->listArray()), std::vector<std::string>{"T3"});
    tapOrFail("后一天");
    EXPECT_EQ(numbers(list->listArray()), std::vector<std::string>{"T3"});
}

TEST_F(FilterPanel, CabinChoiceIsStoredAtOnceAndClearBringsEverythingBack) {
    auto list = openList();
    tapOrFail("筛选");
    panel = list->selectView();
    tick(Panel::Cabin, 2);
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectedCabin"), "头等舱/商务舱");
    tapOrFail("取消");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectedCabin"), "头等舱/商务舱");
    tapOrFail("后一天");
    EXPECT_EQ(numbers(list->listArray()), (std::vector<std::string>{"AB202", "AB303"}));
    EXPECT_EQ(list->listArray()[1]->lowestPrice, "1500");

    tapOrFail("筛选");
    tapOrFail("清空");
    tapOrFail("确定");
    EXPECT_EQ(list->listArray().size(), 3u);
    EXPECT_FALSE(list->shaixuanBtn()->isSelected());

    // Closing the cabin popup discards the panel: a new one starts from "any".
    tapOrFail("AB航空 AB202");
    tapOrFail(FlightScrollView::kMoreTitle);
    ASSERT_TRUE(d.tapAt({10, 100}));
    d.pump(0);
    EXPECT_FALSE(list->selectView());
}

class ReturnList : public FlightListTest {
protected:
    std::shared_ptr<NewTicketRoundFlightListController> back;
    void SetUp() override {
        FlightListTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->setDepartDate(shanghaiTime(2016, 12, 30, 10));
        state->setReturnDate(shanghaiTime(2017, 1, 2, 10));
        service.reply(ListScreen::kLowestPricePath, json(R"({"lowestPriceList":[]})"));
    }
    void open() {
        back = std::make_shared<NewTicketRoundFlightListController>();
        back->setOneFlightModel(NewFlightModel::fromDictionary(json(flightJson("AB202", "07:30", "[]"))));
        back->oneFlightModel()->arriveTime = "2016-12-30 09:40";
        back->setOneCabinModel(NewCabinModel::fromDictionary(json(economy("620"))));
        back->setOneCangWeiStr("Y");
        back->setIsRoundTrip(true);
        back->setIsSecond(true);
        push(back);
    }
};

TEST_F(ReturnList, AsksForTheWayBackAndShowsTheOutboundFlight) {
    open();
    auto sent = service.lastRequest(ListScreen::kFlightListPath);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"orgCity", "dstCity", "fltDate"}));
    EXPECT_EQ(sent->fields["orgCity"].asString(), "SHA");
    EXPECT_EQ(sent->fields["dstCity"].asString(), "PEK");
    EXPECT_EQ(sent->fields["fltDate"].asString(), "2017-01-02");
    auto strip = service.requests(ListScreen::kLowestPricePath).front();
    EXPECT_EQ(strip.fields["startDate"].asString(), "2017-01-01");
    EXPECT_EQ(strip.fields["endDate"].asString(), "2017-01-03");
    EXPECT_EQ(strip.fields["orgCity"].asString(), "SHA");
    EXPECT_EQ(strip.fields["dstCity"].asString(), "PEK");
    EXPECT_EQ(back->myNavView()->returnFlightLabel->text(), "2016-12-30  07:30-09:40  AB202  ￥620");
    EXPECT_EQ(back->myNavView()->startCity->text(), "上海");
    EXPECT_EQ(back->title(), "上海-北京");
    EXPECT_EQ(back->myNavView()->getHeight(), 125.0);
}

TEST_F(ReturnList, DayMovesStopAtTheDepartureDay) {
    open();
    for (int i = 0; i < 3; ++i) tapOrFail("前一天");
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2016-12-30");
    tapOrFail("前一天");
    EXPECT_EQ(frontAlertMessage(), "返程时间不能早于去程时间");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(back->index(), -3);
    for (int i = 0; i < 8; ++i) tapOrFail("后一天");
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2017-01-07");
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2016-12-30");

    back->calendarOnewayDateSelected(*std::make_shared<CalendarController>(), shanghaiTime(2017, 1, 12));
    d.pump(1);
    EXPECT_EQ(back->index(), 10);
    EXPECT_EQ(service.lastRequest(ListScreen::kFlightListPath)->fields["fltDate"].asString(), "2017-01-12");
}

TEST_F(ReturnList, BookingHandsBothLegsToTheOrderForm) {
    harness::logIn("M7");
    setCabinClass("经济舱");
    open();
    pf::Analytics::shared().reset();
    tapOrFail("AB航空 AB202");
    tapOrFail(FlightScrollView::kMoreTitle);
    EXPECT_TRUE(pf::Analytics::shared().events().empty());
    auto table = cabinTable(*back);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isRoundTrip);
    ASSERT_TRUE(table->tapRow({0, 0}));
    d.pump(1);
    auto form = std::dynamic_pointer_cast<InlandFlightsDetailViewController>(top());
    ASSERT_TRUE(form);
    // Two segment cards: the outbound choice, then the return flight and cabin chosen here.
    std::vector<std::shared_ptr<NewWriteOrderCell>> cards;
    for (const auto& v : d.visibleViews()) {
        if (auto card = std::dynamic_pointer_cast<NewWriteOrderCell>(v)) cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), 2u);
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->frame().y() < b->frame().y(); });
    EXPECT_EQ(cards[0]->flightModel, back->oneFlightModel());
    EXPECT_EQ(cards[0]->cabinModel, back->oneCabinModel());
    EXPECT_EQ(cards[1]->flightModel->flightNo, "AB202");
    EXPECT_EQ(cards[1]->cabinModel->adultTicketPrice, "880");
    // No cabin text is handed over: the form's segment row falls back to the cabin code.
    EXPECT_EQ(cards[0]->cangWeiStr, back->oneCabinModel()->cabinCode);
    EXPECT_EQ(cards[1]->cangWeiStr, cards[1]->cabinModel->cabinCode);
}

TEST_F(ReturnList, TheOutboundListUnderneathIgnoresTheReturnRows) {
    harness::logIn("M7");
    auto outbound = openList(true);
    open();
    tapOrFail("AB航空 AB101");
    tapOrFail(FlightScrollView::kBookTitle);
    auto form = std::dynamic_pointer_cast<InlandFlightsDetailViewController>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(nav->viewControllers().size(), 4u);
    EXPECT_EQ(outbound->index(), 0);
}

}  // namespace

namespace {

TEST_F(ReturnList, KeepsEveryClassWithoutAStoredChoiceKeepsItsPanelAndAsksAGuestToLogIn) {
    open();
    EXPECT_EQ(back->listArray().size(), 3u);
    EXPECT_FALSE(pf::UserDefaults::standard().objectForKey("selectedCabin").isString());

    tapOrFail("筛选");
    tapOrFail("取消");
    tapOrFail("AB航空 AB101");
    tapOrFail(FlightScrollView::kMoreTitle);
    tapOrFail("关闭");
    EXPECT_TRUE(back->selectView());
    EXPECT_FALSE(back->dimViewBtn());

    // A member logged out meanwhile gets the login sheet, only while the list is shown.
    tapOrFail(FlightScrollView::kBookTitle);
    EXPECT_EQ(loginSheets, 1);
    push(std::make_shared<BaseViewController>());
    pf::NotificationCenter::defaultCenter().post(FlightRowNotifications::kNoLogin);
    EXPECT_EQ(loginSheets, 1);
}

}  // namespace
