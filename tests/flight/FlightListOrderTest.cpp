// The shown flight list's order and lowest prices through sort taps, filter confirmations and
// cabin choices, against the record sort (FlightListBaseController::sorted) applied step by step.
#include <algorithm>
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
    std::string day = tiedDay();  // what the service answers for every day
    Screen::Flights expected;
    // The filter panel's choices as the member made them: the slots ticked, in tick order.
    std::vector<std::string> slots;

    void SetUp() override {
        FlightListTest::SetUp();
        service.reply(PCMNWE::kFlightListPath, okReply(day));
    }
    static std::string storedCabin() { return pf::UserDefaults::standard().stringForKey(Screen::kSelectedCabinKey).value_or(""); }
    // The day's flights with the lowest prices of the stored cabin class, in the reply's order.
    Screen::Flights records() const { return Screen::getLowestPrice(flightRecords(day)); }
    // Those with a cabin of the class.
    static Screen::Flights withCabin(const Screen::Flights& flights, bool firstClass) {
        Screen::Flights out;
        for (const auto& f : flights) {
            const FlightCabinKeys keys = FlightCabinKeys::of(f->cabins);
            if (firstClass ? keys.hasFirstOrBusiness : keys.hasEconomy) out.push_back(f);
        }
        return out;
    }
    Screen::Flights dayOf(bool firstClass) const { return withCabin(records(), firstClass); }
    // What the panel hands back: the ticked slots' flights slot by slot (every flight when none
    // is ticked), then those of the stored cabin class unless it is "any".
    Screen::Flights panelChoice() const {
        const Screen::Flights all = records();
        Screen::Flights out;
        if (slots.empty()) out = all;
        for (const auto& slot : slots) {
            for (const auto& f : all) {
                if (NewSelectTicketView::slotOf(f->departureTime) == slot) out.push_back(f);
            }
        }
        const std::string cabin = storedCabin();
        if (cabin == NewSelectTicketView::kAnyCabin) return out;
        return withCabin(out, cabin == Screen::kFirstOrBusiness);
    }
    // The rows shown are `expected`, in order, each with its lowest price.
    void expectShown(const std::string& step) {
        std::vector<std::string> flights, prices, wanted;
        for (const auto& row : shownRows()) {
            flights.push_back(row.flight);
            prices.push_back(row.price);
        }
        for (const auto& f : expected) wanted.push_back("¥ " + f->lowestPrice);
        EXPECT_EQ(flights, numbers(expected)) << step;
        EXPECT_EQ(prices, wanted) << step;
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
            expectShown(title.text);
            return title.sort;
        }
        ADD_FAILURE() << "no sort button\n" << d.describe();
        return Screen::Sort::HighToLow;
    }
    // Opens the panel, taps the options of a category in the order given (the time slots toggle,
    // the cabin class is one choice), then confirms.
    void confirmFilterTicking(const char* category, const std::vector<std::string>& options, Screen::Sort sort) {
        tapAndWait(Screen::kFilterTitle, 0);
        if (!options.empty()) tapAndWait(category, 0);
        for (const auto& option : options) {
            tapOption(option);
            if (category != std::string(NewSelectTicketView::kTimeTitle)) continue;
            auto at = std::find(slots.begin(), slots.end(), option);
            if (at != slots.end()) slots.erase(at);
            else slots.push_back(option);
        }
        tapAndWait(NewSelectTicketView::kSureTitle);
        expected = Screen::sorted(panelChoice(), sort);
        expectShown(std::string("filter ") + category);
    }
    void confirmCabin(const char* option, Screen::Sort sort) {
        confirmFilterTicking(NewSelectTicketView::kCabinTitle, option ? std::vector<std::string>{option}
                                                                     : std::vector<std::string>{},
                             sort);
    }
};

TEST_F(ShownOrder, SortsAndFiltersKeepTheRecordOrderTiesIncluded) {
    openList();
    expected = dayOf(false);
    expectShown("reply");

    tapSort(true);
    tapSort(true);
    tapSort(false);
    Screen::Sort last = tapSort(false);
    confirmCabin(nullptr, last);
    last = tapSort(true);
    // First and business cabins: other flights, the other lowest prices; then every flight with
    // economy prices, and the first and business ones again.
    confirmCabin(NewSelectTicketView::kFirstOrBusiness, last);
    tapSort(false);
    last = tapSort(false);
    confirmCabin(NewSelectTicketView::kAnyText, last);
    last = tapSort(true);
    confirmCabin(NewSelectTicketView::kFirstOrBusiness, last);
    tapSort(false);
    tapSort(true);
    EXPECT_GT(expected.size(), 10u);
    // Time slots ticked latest first (first and business cabins still chosen): the panel hands
    // their flights back slot by slot, not in the day's order, and ties keep that order.
    last = tapSort(false);
    confirmFilterTicking(NewSelectTicketView::kTimeTitle, {"18:00--24:00", "12:00--18:00", "06:00--12:00", "00:00--06:00"},
                         last);
    last = tapSort(false);
    confirmFilterTicking(NewSelectTicketView::kTimeTitle, {}, last);
    EXPECT_GT(expected.size(), 10u);
}

TEST_F(ShownOrder, AListOfThousandsIsOrderedAsTheRecordSortOrdersIt) {
    // Enough flights that a sort takes digits wider than a byte, with times and prices that
    // differ in more bits than one such digit holds, and ties.
    day = "[";
    for (int i = 0; i < 4500; ++i) {
        const int minutes = (i * 7919) % (24 * 60);
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", minutes / 60, minutes % 60);
        day += (i ? "," : "") + flightJson("N" + std::to_string(i), time,
                                           "[" + economy(std::to_string(300 + (i * 104729) % 3700)) + "]");
    }
    day += "]";
    service.reply(PCMNWE::kFlightListPath, okReply(day));
    openList();
    expected = records();
    ASSERT_EQ(expected.size(), 4500u);
    expectShown("reply");
    tapSort(true);
    tapSort(false);
    tapSort(false);
    tapSort(true);
    tapSort(true);
}

TEST_F(ShownOrder, ANewReplyIsShownInEachSortInForce) {
    openList();
    expected = dayOf(false);
    for (bool byTime : {true, true, false, false}) {
        const Screen::Sort sort = tapSort(byTime);
        tapAndWait("后一天");
        expected = Screen::sorted(dayOf(false), sort);
        expectShown("next day " + std::to_string(int(sort)));
    }
}

// The loading view covers the list while a day is on its way, so no tap reaches the panel then:
// the list's own request and the panel's confirmation stand in for what a tap cannot reach (the
// panel is found on the screen, and the test checks that its button is covered).
TEST_F(ShownOrder, AFilterConfirmedWhileANewDayIsOnItsWayShowsThePanelsFlights) {
    auto list = openList();
    tapAndWait(Screen::kFilterTitle, 0);
    tapAndWait(NewSelectTicketView::kCabinTitle, 0);
    tapAndWait(NewSelectTicketView::kFirstOrBusiness, 0);
    service.delay(PCMNWE::kFlightListPath, 5);
    list->sendSearchFlightListRequest();
    d.pump(0);
    ASSERT_TRUE(shownFlights().empty());
    // The panel still has the day before: its flights are those shown, with their lowest prices.
    auto sure = d.find(NewSelectTicketView::kSureTitle);
    ASSERT_TRUE(sure) << d.describe();
    EXPECT_TRUE(d.coverOf(sure)) << "a tap reaches the panel while the day loads";
    std::shared_ptr<NewSelectTicketView> panel;
    for (auto v = sure; v && !panel; v = v->superview()) panel = std::dynamic_pointer_cast<NewSelectTicketView>(v);
    ASSERT_TRUE(panel);
    panel->sureBtnClick();
    d.pump(0);
    expected = Screen::sorted(panelChoice(), Screen::Sort::HighToLow);
    ASSERT_FALSE(expected.empty());
    expectShown("confirmed");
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
        openList();
        auto table = d.findAs<pf::TableView>(Screen::kTableId);
        ASSERT_TRUE(table);
        if (c.panel) {
            tapAndWait(Screen::kFilterTitle);
            tapAndWait(NewSelectTicketView::kCancelTitle);
        }
        // The next day's flights: a tap on a sort button or the panel's confirmation comes right
        // after their reply is handled (the rows the request emptied are back).
        const size_t asked = service.requestCount(PCMNWE::kFlightListPath);
        int tapped = 0;
        harness::AfterTurn act(
            [&] { return service.requestCount(PCMNWE::kFlightListPath) > asked && table->numberOfSections() > 0; },
            [&] {
                for (const char* text : c.taps) tapped += harness::quickTap(d, text) ? 1 : 0;
            });
        tapAndWait("后一天");
        ASSERT_TRUE(act.done());
        EXPECT_EQ(tapped, int(c.taps.size())) << d.describe();
        expected = Screen::sorted(dayOf(false), c.sort);
        ASSERT_FALSE(expected.empty());
        expectShown("after the reply");
        EXPECT_TRUE(d.sees("AB航空 " + expected.front()->flightNo)) << d.describe();
        nav->popToViewController(opener, false);
        d.pump(0);
    }
}

// The stored cabin class changes while the list waits for the next day (the loading view covers
// the list).
TEST_F(ShownOrder, ACabinChoiceMadeWhileTheReplyIsOnItsWayIsTheOneShown) {
    setCabinClass(Screen::kEconomy);
    openList();
    service.delay(PCMNWE::kFlightListPath, 1);
    tapAndWait("后一天", 0);
    setCabinClass(Screen::kFirstOrBusiness);
    d.pump(2);
    expected = dayOf(true);
    expectShown("reply");
    tapSort(false);
}

}  // namespace
