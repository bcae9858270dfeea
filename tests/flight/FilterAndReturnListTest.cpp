// The filter panel, and the return leg of a round trip.
#include <gtest/gtest.h>

#include "FlightListFixture.h"
#include "flight/list/CustomBtn.h"
#include "flight/list/FlightScrollView.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"

using namespace flightlist_test;

namespace {

using ListScreen = FlightListBaseController;
using Panel = NewSelectTicketView;

class FilterPanel : public FlightListTest {
protected:
    // Opens the list on a day of `flights`.
    void openDay(const std::string& flights) {
        service.reply(PCMNWE::kFlightListPath, okReply(flights));
        openList();
    }
    // Shows a category of the open panel and taps one of its options.
    void tick(const char* category, const std::string& option) {
        tapAndWait(category, 0);
        tapOption(option);
    }
    // The option rows of the category shown, top to bottom, and those ticked.
    std::vector<std::string> options(bool tickedOnly = false) {
        std::vector<std::string> out;
        auto table = d.findAs<pf::TableView>(Panel::kOptionsId);
        if (!table) return out;
        const pf::Point start = table->contentOffset();
        for (long s = 0; s < table->numberOfSections(); ++s) {
            for (long r = 0; r < table->numberOfRowsInSection(s); ++r) {
                table->scrollToRowAtIndexPath({s, r}, pf::TableViewScrollPosition::None, false);
                table->layoutIfNeeded();
                auto cell = table->cellForRowAtIndexPath({s, r});
                if (!cell) continue;
                auto mark = std::dynamic_pointer_cast<pf::ImageView>(cell->accessoryView());
                const std::string image = mark && mark->image() ? mark->image()->name() : "";
                if (!tickedOnly || image == "sift_check" || image == "sift_checked") {
                    out.push_back(cell->textLabel()->text());
                }
            }
        }
        table->setContentOffset(start);
        d.pump(0);
        return out;
    }
    std::vector<std::string> ticked() { return options(true); }
    // Whether a category button is marked as holding a choice other than "any".
    bool marked(const char* category) {
        auto button = d.findAs<pf::Button>(category);
        auto image = button ? button->backgroundImageForState(pf::ControlState::Normal) : nullptr;
        return image && image->name() == "gbgo";
    }
    bool filterSelected() {
        return harness::found(d.findAs<CustomBtn>(ListScreen::kFilterTitle), "the filter button") &&
               d.findAs<CustomBtn>(ListScreen::kFilterTitle)->isSelected();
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

// One price for every flight: the list's high-to-low order keeps the order the panel hands over.
TEST_F(FilterPanel, SlotsFilterInTickOrderAndUntickingAllGoesBackToAny) {
    std::string quick = flightJson("K9", "09:00", "[" + economy("5") + "]");
    quick.replace(quick.find("AB航空"), std::string("AB航空").size(), "东方快线");
    auto day = [&](const char* m1Time) {
        return "[" + flightJson("E1", "19:00", "[" + economy("5") + "]") + "," +
               flightJson("M1", m1Time, "[" + economy("5") + "]") + "," +
               flightJson("N1", "13:00", "[" + economy("5") + "]") + "," + quick + "]";
    };
    openDay(day("08:00"));
    tapAndWait(ListScreen::kFilterTitle, 0);
    EXPECT_EQ(ticked(), std::vector<std::string>{"不限"});
    tick(Panel::kTimeTitle, "18:00--24:00");
    tick(Panel::kTimeTitle, "06:00--12:00");
    EXPECT_EQ(ticked(), (std::vector<std::string>{"06:00--12:00", "18:00--24:00"}));
    EXPECT_TRUE(marked(Panel::kTimeTitle));
    tapAndWait(Panel::kSureTitle);
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"E1", "M1", "K9"}));

    // The choices stay between openings; unticking both goes back to "any".
    tapAndWait(ListScreen::kFilterTitle, 0);
    EXPECT_TRUE(marked(Panel::kTimeTitle));
    tick(Panel::kTimeTitle, "18:00--24:00");
    tick(Panel::kTimeTitle, "06:00--12:00");
    EXPECT_EQ(ticked(), std::vector<std::string>{"不限"});
    EXPECT_FALSE(marked(Panel::kTimeTitle));
    // Aircraft size filters nothing.
    tick(Panel::kStyleTitle, "大飞机");
    tapAndWait(Panel::kSureTitle);
    EXPECT_EQ(shownFlights().size(), 4u);

    // An airline without "航空" in its name keeps its flights.
    tapAndWait(ListScreen::kFilterTitle, 0);
    tapAndWait(Panel::kCompanyTitle, 0);
    EXPECT_EQ(options(), (std::vector<std::string>{"不限", "AB航空", "东方快线"}));
    tapOption("东方快线");
    tapAndWait(Panel::kSureTitle);
    EXPECT_EQ(shownFlights(), std::vector<std::string>{"K9"});

    // A flight's slot follows its departure time when a new reply comes.
    tapAndWait(ListScreen::kFilterTitle, 0);
    tick(Panel::kCompanyTitle, "不限");
    tick(Panel::kTimeTitle, "06:00--12:00");
    tapAndWait(Panel::kSureTitle);
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"M1", "K9"}));
    service.reply(PCMNWE::kFlightListPath, okReply(day("19:30")));
    tapAndWait("后一天");
    EXPECT_EQ(shownFlights(), std::vector<std::string>{"K9"});
}

TEST_F(FilterPanel, EachChoiceKeepsItsFlights) {
    // F1 06:00 economy, 首都机场T3 → 虹桥机场; F2 11:59 first class, 南苑机场 → 浦东机场, another
    // airline; F3 12:00 economy and first class, 首都机场 → 虹桥机场T2. No cabin class is chosen,
    // and the list is sorted early to late, the day's order.
    archiveAirports();
    setCabinClass(Panel::kAnyCabin);
    openDay("[" + flightJson("F1", "06:00", "[" + economy("500") + "]", R"(,"depTerm":"T3")") + "," +
            flightJson("F2", "11:59", "[" + first("1500") + "]",
                       R"(,"depState":"南苑机场","arrState":"浦东机场","airlineName":"CD航空")") +
            "," + flightJson("F3", "12:00", "[" + economy("600") + "," + first("1600") + "]", R"(,"arrTerm":"T2")") +
            "]");
    tapAndWait(ListScreen::kTimeTitle);
    ASSERT_EQ(shownFlights(), (std::vector<std::string>{"F1", "F2", "F3"}));
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> ticks;  // category, option
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"nothing chosen", {}, {"F1", "F2", "F3"}},
        {"06:00 to 12:00: both ends of the slot", {{Panel::kTimeTitle, "06:00--12:00"}}, {"F1", "F2"}},
        {"12:00 to 18:00", {{Panel::kTimeTitle, "12:00--18:00"}}, {"F3"}},
        {"economy", {{Panel::kCabinTitle, Panel::kEconomy}}, {"F1", "F3"}},
        {"first or business", {{Panel::kCabinTitle, Panel::kFirstOrBusiness}}, {"F2", "F3"}},
        {"the first airline", {{Panel::kCompanyTitle, "AB航空"}}, {"F1", "F3"}},
        {"the second airline", {{Panel::kCompanyTitle, "CD航空"}}, {"F2"}},
        {"both airlines", {{Panel::kCompanyTitle, "AB航空"}, {Panel::kCompanyTitle, "CD航空"}}, {"F1", "F2", "F3"}},
        {"from 首都机场, a terminal too", {{Panel::kAirportTitle, "首都机场"}}, {"F1", "F3"}},
        {"to 浦东机场", {{Panel::kAirportTitle, "浦东机场"}}, {"F2"}},
        {"to 虹桥机场, a terminal too", {{Panel::kAirportTitle, "虹桥机场"}}, {"F1", "F3"}},
        {"economy from 首都机场 before noon",
         {{Panel::kTimeTitle, "06:00--12:00"}, {Panel::kCabinTitle, Panel::kEconomy}, {Panel::kAirportTitle, "首都机场"}},
         {"F1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapAndWait(ListScreen::kFilterTitle, 0);
        tapAndWait(Panel::kClearTitle, 0);
        for (const auto& [category, option] : c.ticks) {
            tapAndWait(category, 0);
            // The options from their top, scrolled until the option shows uncovered.
            d.dragList(0, 400, Panel::kOptionsId);
            d.pump(1);
            for (int i = 0; i < 4; ++i) {
                auto shown = optionCaption(option);
                if (shown && !d.coverOf(shown)) break;
                d.dragList(0, -60, Panel::kOptionsId);
                d.pump(1);
            }
            tapOption(option);
        }
        tapAndWait(Panel::kSureTitle);
        EXPECT_EQ(shownFlights(), c.kept);
    }
}

TEST_F(FilterPanel, AirportsKeepFlightsWithTerminalsAndNoArchiveLeavesOnlyAny) {
    openList();
    tapAndWait(ListScreen::kFilterTitle, 0);
    tapAndWait(Panel::kAirportTitle, 0);
    EXPECT_EQ(options(), (std::vector<std::string>{"不限", "不限"}));
    nav->popToViewController(opener, false);
    d.pump(0);

    archiveAirports();
    service.reply(PCMNWE::kFlightListPath, okReply(threeFlights()));
    openList();
    auto terminal = flightJson("T3", "10:00", "[" + economy("700") + "]", R"(,"depTerm":"T3")");
    auto nanyuan = flightJson("NY", "11:00", "[" + economy("600") + "]", R"(,"depState":"南苑机场")");
    service.reply(PCMNWE::kFlightListPath, okReply("[" + terminal + "," + nanyuan + "]"));
    tapAndWait("后一天");
    tapAndWait(ListScreen::kFilterTitle, 0);
    tapAndWait(Panel::kAirportTitle, 0);
    EXPECT_EQ(options(), (std::vector<std::string>{"不限", "首都机场", "南苑机场", "不限", "浦东机场", "虹桥机场"}));
    tapOption("首都机场");
    EXPECT_EQ(ticked(), (std::vector<std::string>{"首都机场", "不限"}));
    EXPECT_TRUE(d.sees("北京起飞"));
    tapAndWait(Panel::kSureTitle);
    EXPECT_EQ(shownFlights(), std::vector<std::string>{"T3"});
    tapAndWait("后一天");
    EXPECT_EQ(shownFlights(), std::vector<std::string>{"T3"});
}

TEST_F(FilterPanel, CabinChoiceIsStoredAtOnceAndClearBringsEverythingBack) {
    openList();
    tapAndWait(ListScreen::kFilterTitle, 0);
    tick(Panel::kCabinTitle, "头等舱/商务舱");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectedCabin"), "头等舱/商务舱");
    tapAndWait("取消");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectedCabin"), "头等舱/商务舱");
    tapAndWait("后一天");
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].flight, "AB202");
    EXPECT_EQ(rows[1].flight, "AB303");
    EXPECT_EQ(rows[1].price, "¥ 1500");
    // The flights carry their first and business prices: low to high puts AB303 (1500) before
    // AB202 (1700; 880 in economy).
    tapAndWait(ListScreen::kPriceTitle);
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB303", "AB202"}));

    tapAndWait(ListScreen::kFilterTitle);
    tapAndWait("清空");
    tapAndWait("确定");
    EXPECT_EQ(shownFlights().size(), 3u);
    EXPECT_FALSE(filterSelected());

    // A choice left in the panel by "取消" stays while the panel does; closing the cabin popup
    // discards the panel: a new one starts from "any".
    tapAndWait(ListScreen::kFilterTitle, 0);
    tick(Panel::kTimeTitle, "06:00--12:00");
    tapAndWait("取消");
    tapAndWait(ListScreen::kFilterTitle, 0);
    tapAndWait(Panel::kTimeTitle, 0);
    EXPECT_EQ(ticked(), std::vector<std::string>{"06:00--12:00"});
    tapAndWait("取消");
    tapAndWait("AB航空 AB202");
    ASSERT_TRUE(d.tapNth(FlightScrollView::kMoreTitle, 0)) << d.lastError();  // the first cabin card's
    d.pump(1);
    ASSERT_TRUE(d.tapAt({10, 100}));
    d.pump(0);
    tapAndWait(ListScreen::kFilterTitle, 0);
    tapAndWait(Panel::kTimeTitle, 0);
    EXPECT_EQ(ticked(), std::vector<std::string>{"不限"});
}

class ReturnList : public FlightListTest {
protected:
    std::shared_ptr<NewTicketRoundFlightListController> back;
    void SetUp() override {
        FlightListTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->setDepartDate(shanghaiTime(2016, 12, 30, 10));
        state->setReturnDate(shanghaiTime(2017, 1, 2, 10));
        service.reply(PCMNWE::kLowestPricePath, json(R"({"lowestPriceList":[]})"));
    }
    void open() {
        back = std::make_shared<NewTicketRoundFlightListController>();
        auto outbound = NewFlightModel::fromDictionary(json(flightJson("AB202", "07:30", "[]")));
        outbound->arriveTime = "2016-12-30 09:40";
        back->setOneFlightModel(outbound);
        back->setOneCabinModel(NewCabinModel::fromDictionary(json(economy("620"))));
        back->setOneCangWeiStr("Y");
        back->setIsRoundTrip(true);
        back->setIsSecond(true);
        push(back);
    }
};

TEST_F(ReturnList, AsksForTheWayBackAndShowsTheOutboundFlight) {
    open();
    auto sent = service.lastRequest(PCMNWE::kFlightListPath);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"orgCity", "dstCity", "fltDate"}));
    EXPECT_EQ(sent->fields["orgCity"].asString(), "SHA");
    EXPECT_EQ(sent->fields["dstCity"].asString(), "PEK");
    EXPECT_EQ(sent->fields["fltDate"].asString(), "2017-01-02");
    auto strip = service.requests(PCMNWE::kLowestPricePath).front();
    EXPECT_EQ(strip.fields["startDate"].asString(), "2017-01-01");
    EXPECT_EQ(strip.fields["endDate"].asString(), "2017-01-03");
    EXPECT_EQ(strip.fields["orgCity"].asString(), "SHA");
    EXPECT_EQ(strip.fields["dstCity"].asString(), "PEK");
    EXPECT_EQ(stripText(MyNavView::kReturnFlightId), "2016-12-30  07:30-09:40  AB202  ￥620");
    auto from = d.find("上海"), to = d.find("北京");
    ASSERT_TRUE(from && to);
    EXPECT_LT(from->convertRectTo(from->bounds(), nullptr).x(), to->convertRectTo(to->bounds(), nullptr).x());
    EXPECT_EQ(back->title(), "上海-北京");
    // The header is 125 points tall in round-trip mode: the flights start under it.
    ASSERT_NE(d.findAs<pf::TableView>(ListScreen::kTableId), nullptr);
    EXPECT_EQ(d.findAs<pf::TableView>(ListScreen::kTableId)->frame().y(), 20 + 125.0);
}

TEST_F(ReturnList, DayMovesStopAtTheDepartureDay) {
    open();
    for (int i = 0; i < 3; ++i) tapAndWait("前一天");
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2016-12-30");
    tapAndWait("前一天");
    EXPECT_EQ(frontAlertMessage(), "返程时间不能早于去程时间");
    const size_t asked = service.requestCount(PCMNWE::kFlightListPath);
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), asked);
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2016-12-30");
    for (int i = 0; i < 8; ++i) tapAndWait("后一天");
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2017-01-07");
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2016-12-30");

    ASSERT_TRUE(pickDate(shanghaiTime(2017, 1, 12)));
    EXPECT_EQ(service.lastRequest(PCMNWE::kFlightListPath)->fields["fltDate"].asString(), "2017-01-12");
    tapAndWait("后一天");
    EXPECT_EQ(service.lastRequest(PCMNWE::kFlightListPath)->fields["fltDate"].asString(), "2017-01-13");
}

TEST_F(ReturnList, BookingHandsBothLegsToTheOrderForm) {
    logIn("M7");
    setCabinClass("经济舱");
    open();
    pf::Analytics::shared().reset();
    tapAndWait("AB航空 AB202");
    tapAndWait(FlightScrollView::kMoreTitle);
    EXPECT_TRUE(pf::Analytics::shared().events().empty());
    ASSERT_TRUE(d.findAs<TicketProductTableview>(TicketProductTableview::kId));
    tapAndWait("经济舱Y");
    ASSERT_TRUE(std::dynamic_pointer_cast<InlandFlightsDetailViewController>(top()));
    // Both legs: the outbound one as the list was given it, the way back as booked. No cabin
    // text is handed over: the form's legs fall back to the cabin codes.
    ASSERT_EQ(ruleButtons().size(), 2u);
    EXPECT_EQ(legForm(0), json(R"({"classCode":"Y","airlineCode":"AB","depDate":"2016-12-31","depCode":"PEK",
                                   "arrCode":"SHA","price":"620","channelType":"51BOOK"})"));
    EXPECT_EQ(legForm(1), json(R"({"classCode":"Y","airlineCode":"AB","depDate":"2016-12-31","depCode":"PEK",
                                   "arrCode":"SHA","price":"880","channelType":"51BOOK"})"));
}

TEST_F(ReturnList, TheOutboundListUnderneathIgnoresTheReturnRows) {
    logIn("M7");
    openList(true);
    open();
    const size_t asked = service.requestCount(PCMNWE::kFlightListPath);
    tapAndWait("AB航空 AB101");
    tapAndWait(FlightScrollView::kBookTitle);
    auto form = std::dynamic_pointer_cast<InlandFlightsDetailViewController>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(nav->viewControllers().size(), 4u);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), asked);
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2016-12-30");
}

}  // namespace

namespace {

TEST_F(ReturnList, KeepsEveryClassWithoutAStoredChoiceKeepsItsPanelAndAsksAGuestToLogIn) {
    open();
    EXPECT_EQ(shownFlights().size(), 3u);
    EXPECT_FALSE(pf::UserDefaults::standard().objectForKey("selectedCabin").isString());

    // A choice left in the panel is still there after the cabin popup closes.
    tapAndWait("筛选", 0);
    tapAndWait(Panel::kTimeTitle, 0);
    tapAndWait("06:00--12:00", 0);
    tapAndWait("取消");
    tapAndWait("AB航空 AB101");
    tapAndWait(FlightScrollView::kMoreTitle);
    tapAndWait("关闭");
    EXPECT_FALSE(d.findAs<TicketProductTableview>(TicketProductTableview::kId));
    tapAndWait("筛选", 0);
    tapAndWait(Panel::kTimeTitle, 0);
    EXPECT_TRUE(d.findAs<pf::ImageView>("sift_checked")) << d.describe();
    tapAndWait("取消");

    // A member logged out meanwhile gets the login sheet, only while the list is shown.
    tapAndWait(FlightScrollView::kBookTitle);
    EXPECT_EQ(loginSheets, 1);
    push(std::make_shared<BaseViewController>());
    pf::NotificationCenter::defaultCenter().post(FlightRowNotifications::kNoLogin);
    EXPECT_EQ(loginSheets, 1);
}

}  // namespace
