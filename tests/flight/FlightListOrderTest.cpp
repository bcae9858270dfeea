// The shown flight list's order and lowest prices through sort taps, filter confirmations and
// cabin choices, against the record sort (FlightListBaseController::sorted) applied step by step.
#include <cstdio>
#include <string>
#include <vector>

#include "FlightListFixture.h"
#include "flight/list/NewSelectTicketView.h"
#include "support/BetweenTurns.h"

using namespace flightlist_test;

namespace {

using Screen = FlightListBaseController;

// Forty flights with many equal times and prices: economy only, economy and first, or first and
// business only.
std::string tiedDay() {
    const char* times[] = {"07:30", "12:10", "07:30", "21:40", "06:05"};
    const char* prices[] = {"880", "620", "880", "1500", "620", "990"};
    std::string out = "[";
    for (int i = 0; i < 40; ++i) {
        const std::string price = prices[(i * 7) % 6];
        std::string cabins;
        if (i % 3 == 0) cabins = "[" + economy(price) + "]";
        else if (i % 3 == 1) cabins = "[" + economy(price) + "," + first(prices[(i * 5) % 6]) + "]";
        else cabins = "[" + first(prices[i % 6]) + "," + first(price, "商务舱", "C") + "]";
        out += (i ? "," : "") + flightJson("F" + std::to_string(i), times[(i * 3) % 5], cabins);
    }
    return out + "]";
}

class ShownOrder : public FlightListTest {
protected:
    std::shared_ptr<NewTicketFlightListController> list;
    Screen::Flights expected;

    void SetUp() override {
        FlightListTest::SetUp();
        service.reply(Screen::kFlightListPath, okReply(tiedDay()));
    }
    // The day's flights that have a cabin of the choice, in the reply's order.
    Screen::Flights dayOf(bool firstClass) const {
        Screen::Flights out;
        for (const auto& f : list->copyListArrayM()) {
            const FlightCabinKeys keys = FlightCabinKeys::of(f->cabins);
            if (firstClass ? keys.hasFirstOrBusiness : keys.hasEconomy) out.push_back(f);
        }
        return out;
    }
    // The lowest price each shown flight should carry for the cabin choice.
    static void expectPrices(const Screen::Flights& flights, bool firstClass) {
        for (const auto& f : flights) {
            const FlightCabinKeys keys = FlightCabinKeys::of(f->cabins);
            const std::string want =
                firstClass && keys.lowestFirstOrBusinessPrice ? *keys.lowestFirstOrBusinessPrice : keys.lowestPrice;
            EXPECT_EQ(f->lowestPrice, want) << f->flightNo;
        }
    }
    // Taps the time or the price button, whatever it shows, and follows with the record sort of
    // what the button said.
    Screen::Sort tapSort(bool byTime) {
        struct Title {
            const char* text;
            Screen::Sort sort;
        };
        const std::vector<Title> titles =
            byTime ? std::vector<Title>{{Screen::kTimeTitle, Screen::Sort::EarlyToLate},
                                        {Screen::kEarlyToLate, Screen::Sort::LateToEarly},
                                        {Screen::kLateToEarly, Screen::Sort::EarlyToLate}}
                   : std::vector<Title>{{Screen::kPriceTitle, Screen::Sort::LowToHigh},
                                        {Screen::kLowToHigh, Screen::Sort::HighToLow},
                                        {Screen::kHighToLow, Screen::Sort::LowToHigh}};
        for (const auto& title : titles) {
            if (!d.sees(title.text) || !d.tap(title.text)) continue;
            d.pump(1);
            expected = Screen::sorted(expected, title.sort);
            EXPECT_EQ(numbers(list->listArray()), numbers(expected)) << title.text;
            return title.sort;
        }
        ADD_FAILURE() << "no sort button\n" << d.describe();
        return Screen::Sort::HighToLow;
    }
    void confirmFilter(int cabinRow, Screen::Sort sort, bool firstClass) {
        const std::vector<int> rows = cabinRow >= 0 ? std::vector<int>{cabinRow} : std::vector<int>{};
        confirmFilterTicking(NewSelectTicketView::kCabinTitle, rows, sort, firstClass);
    }
    // Taps the rows of a category of the panel in the order given, then confirms.
    void confirmFilterTicking(const char* category, const std::vector<int>& rows, Screen::Sort sort, bool firstClass) {
        tapOrFail(Screen::kFilterTitle);
        auto panel = list->selectView();
        ASSERT_TRUE(panel);
        if (!rows.empty()) {
            panel->btnClick(*d.findAs<pf::Button>(category));
            d.pump(0);
        }
        for (int row : rows) {
            ASSERT_TRUE(panel->selectTableView()->tapRow({0, row}));
            d.pump(0);
        }
        tapOrFail(NewSelectTicketView::kSureTitle);
        expectPrices(list->listArray(), firstClass);
        expected = Screen::sorted(panel->backSelectArray(), sort);
        EXPECT_EQ(numbers(list->listArray()), numbers(expected));
    }
};

TEST_F(ShownOrder, SortsAndFiltersKeepTheRecordOrderTiesIncluded) {
    list = openList();
    d.pump(1);
    expected = dayOf(false);
    ASSERT_EQ(numbers(list->listArray()), numbers(expected));
    expectPrices(list->listArray(), false);

    tapSort(true);
    tapSort(true);
    tapSort(false);
    Screen::Sort last = tapSort(false);
    confirmFilter(-1, last, false);
    last = tapSort(true);
    // First and business cabins: other flights, the other lowest prices; then every flight with
    // economy prices, and the first and business ones again.
    confirmFilter(2, last, true);
    tapSort(false);
    last = tapSort(false);
    confirmFilter(0, last, false);
    last = tapSort(true);
    confirmFilter(2, last, true);
    tapSort(false);
    tapSort(true);
    EXPECT_GT(list->listArray().size(), 10u);
    // Time slots ticked latest first (first and business cabins still chosen): the panel hands
    // their flights back slot by slot, not in the day's order, and ties keep that order.
    last = tapSort(false);
    confirmFilterTicking(NewSelectTicketView::kTimeTitle, {4, 3, 2, 1}, last, true);
    last = tapSort(false);
    confirmFilterTicking(NewSelectTicketView::kTimeTitle, {}, last, true);
    EXPECT_GT(list->listArray().size(), 10u);
}

TEST_F(ShownOrder, AListOfThousandsIsOrderedAsTheRecordSortOrdersIt) {
    // Enough flights that a sort takes digits wider than a byte, with times and prices that
    // differ in more bits than one such digit holds, and ties.
    std::string day = "[";
    for (int i = 0; i < 4500; ++i) {
        const int minutes = (i * 7919) % (24 * 60);
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", minutes / 60, minutes % 60);
        day += (i ? "," : "") + flightJson("N" + std::to_string(i), time,
                                           "[" + economy(std::to_string(300 + (i * 104729) % 3700)) + "]");
    }
    service.reply(Screen::kFlightListPath, okReply(day + "]"));
    list = openList();
    d.pump(1);
    expected = list->copyListArrayM();
    ASSERT_EQ(expected.size(), 4500u);
    tapSort(true);
    tapSort(false);
    tapSort(false);
    tapSort(true);
    tapSort(true);
}

TEST_F(ShownOrder, ANewReplyIsShownInEachSortInForce) {
    list = openList();
    d.pump(1);
    expected = dayOf(false);
    for (bool byTime : {true, true, false, false}) {
        const Screen::Sort sort = tapSort(byTime);
        list->sendSearchFlightListRequest();
        d.pump(1);
        expected = Screen::sorted(dayOf(false), sort);
        EXPECT_EQ(numbers(list->listArray()), numbers(expected)) << int(sort);
        expectPrices(list->listArray(), false);
    }
}

TEST_F(ShownOrder, AFilterConfirmedWhileANewDayIsOnItsWayShowsThePanelsFlights) {
    list = openList();
    d.pump(1);
    tapOrFail(Screen::kFilterTitle);
    auto panel = list->selectView();
    ASSERT_TRUE(panel);
    panel->btnClick(*d.findAs<pf::Button>(NewSelectTicketView::kCabinTitle));
    d.pump(0);
    ASSERT_TRUE(panel->selectTableView()->tapRow({0, 2}));
    d.pump(0);
    service.delay(Screen::kFlightListPath, 5);
    list->sendSearchFlightListRequest();
    d.pump(0);
    ASSERT_TRUE(list->copyListArrayM().empty());
    // The panel still has the day before: its flights are those shown, with their lowest prices.
    panel->sureBtnClick();
    d.pump(0);
    expected = Screen::sorted(panel->backSelectArray(), Screen::Sort::HighToLow);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(numbers(list->listArray()), numbers(expected));
    expectPrices(list->listArray(), true);
}

// A sort tap or a filter confirmed right after a reply's turn of the main loop, before anything
// that turn left for a later one has run, applies to the flights of that reply.
TEST_F(ShownOrder, ASortOrAFilterRightAfterAReplyAppliesToItsFlights) {
    struct Case {
        const char* what;
        bool panel;  // the filter panel opened and cancelled before the reply
        std::vector<const char*> taps;
        Screen::Sort sort;
    } cases[] = {{"sort", false, {Screen::kPriceTitle}, Screen::Sort::LowToHigh},
                 {"sort beside the panel", true, {Screen::kTimeTitle}, Screen::Sort::EarlyToLate},
                 {"filter", true, {Screen::kFilterTitle, NewSelectTicketView::kSureTitle}, Screen::Sort::HighToLow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list = openList();
        if (c.panel) {
            tapOrFail(Screen::kFilterTitle);
            tapOrFail(NewSelectTicketView::kCancelTitle);
        }
        // The next day's flights: a tap on a sort button or the panel's confirmation comes right
        // after their reply is handled.
        const size_t asked = service.requestCount(Screen::kFlightListPath);
        int tapped = 0;
        harness::AfterTurn act(
            [&] { return service.requestCount(Screen::kFlightListPath) > asked && !list->copyListArrayM().empty(); },
                               [&] {
                                   for (const char* text : c.taps) tapped += harness::quickTap(d, text) ? 1 : 0;
                               });
        tapOrFail("后一天");
        ASSERT_TRUE(act.done());
        EXPECT_EQ(tapped, int(c.taps.size())) << d.describe();
        expected = Screen::sorted(dayOf(false), c.sort);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(numbers(list->listArray()), numbers(expected));
        EXPECT_TRUE(d.sees("AB航空 " + expected.front()->flightNo)) << d.describe();
        nav->popToViewController(opener, false);
        d.pump(0);
    }
}

TEST_F(ShownOrder, ACabinChoiceMadeWhileTheReplyIsOnItsWayIsTheOneShown) {
    setCabinClass(Screen::kEconomy);
    list = openList();
    d.pump(1);
    list->sendSearchFlightListRequest();
    setCabinClass(Screen::kFirstOrBusiness);
    d.pump(1);
    expected = dayOf(true);
    EXPECT_EQ(numbers(list->listArray()), numbers(expected));
    expectPrices(list->listArray(), true);
    tapSort(false);
}

}  // namespace
