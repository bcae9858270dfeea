// The month calendar view and the date screen on the virtual clock (Asia/Shanghai): months,
// weeks and cell sizes, today and tomorrow, prices, the marked days and where the grid scrolls;
// the lowest-price requests, the return-trip steps with their prompts, and the answers.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "flight/search/CalendarController.h"
#include "flight/search/TRFlightSingleton.h"
#include "flight/search/VXCalendarView.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

using namespace flightsearch_test;

namespace {

double shanghai(int year, int month, int day, int hour = 0) {
    pf::DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    return pf::Calendar("Asia/Shanghai").dateFromComponents(c);
}

pf::ScreenDriver::Options at(double time, pf::DeviceProfile device = pf::DeviceProfile::Screen375x667) {
    pf::ScreenDriver::Options options;
    options.virtualStart = time;
    options.device = device;
    return options;
}

struct DayTaps : VXCalendarViewDelegate {
    std::vector<double> tapped;
    void calendarViewDidSelectDate(VXCalendarView&, double date) override { tapped.push_back(date); }
};

// The month grid of a calendar view (its collection view).
std::shared_ptr<pf::CollectionView> gridOf(const VXCalendarView& view) {
    for (const auto& v : view.subviews()) {
        if (auto grid = std::dynamic_pointer_cast<pf::CollectionView>(v)) return grid;
    }
    return nullptr;
}

// The day cell showing `date` in the section of its own month, or (inMonth false) in a
// neighbouring month's section; nullptr when not on screen.
std::shared_ptr<VXCalendarViewDayCell> dayCell(VXCalendarView& view, double date, bool inMonth = true) {
    for (const auto& cell : gridOf(view)->visibleCells()) {
        auto day = std::dynamic_pointer_cast<VXCalendarViewDayCell>(cell);
        if (!day || day->date != date) continue;
        const auto d = pf::Calendar::current().components(day->date);
        const auto m = pf::Calendar::current().components(day->month);
        if ((d.year == m.year && d.month == m.month) == inMonth) return day;
    }
    return nullptr;
}

// The day cell on screen showing `date` in the section of its own month; nullptr when not shown.
std::shared_ptr<VXCalendarViewDayCell> shownDay(const pf::ScreenDriver& d, double date) {
    for (const auto& v : d.visibleViews()) {
        auto day = std::dynamic_pointer_cast<VXCalendarViewDayCell>(v);
        if (!day || day->date != date) continue;
        const auto c = pf::Calendar::current().components(day->date);
        const auto m = pf::Calendar::current().components(day->month);
        if (c.year == m.year && c.month == m.month) return day;
    }
    return nullptr;
}

// A month view filling a plain screen.
std::shared_ptr<VXCalendarView> showMonthView(pf::ScreenDriver& d, const std::shared_ptr<DayTaps>& taps = nullptr) {
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen, false);
    auto view = VXCalendarView::create(screen->view()->bounds());
    view->delegate = taps;
    screen->view()->addSubview(view);
    view->reloadData();
    d.pump(0);
    return view;
}

TEST(MonthView, ThirteenMonthsAheadInWholeWeeks) {
    struct Row {
        double made;
        size_t months;
    } rows[] = {{shanghai(2015, 3, 1, 10), 12},  // the next 365 days hold 29 February 2016
                {shanghai(2015, 3, 2, 10), 13},
                {shanghai(2016, 3, 1, 10), 13},
                {shanghai(2015, 1, 10, 10), 13}};
    for (const auto& row : rows) {
        pf::ScreenDriver d(at(row.made));
        auto view = showMonthView(d);
        EXPECT_EQ(gridOf(*view)->numberOfSections(), long(row.months));  // one section per month shown
    }
    pf::ScreenDriver d(at(shanghai(2015, 1, 10, 10)));
    auto view = showMonthView(d);
    // February 2015: 28 days from a Sunday, 4 weeks; August 2015: 31 days from a Saturday, 6.
    EXPECT_EQ(gridOf(*view)->numberOfItemsInSection(1), 7 + 4 * 7);
    EXPECT_EQ(gridOf(*view)->numberOfItemsInSection(7), 7 + 6 * 7);
    EXPECT_EQ(view->dateForItem(1, 7), shanghai(2015, 2, 1));
    EXPECT_EQ(view->dateForItem(7, 7), shanghai(2015, 7, 26));
    EXPECT_EQ(view->dateForItem(7, 48), shanghai(2015, 9, 5));
}

TEST(MonthView, DayCellsAreSeventhsOfTheWidthRounded) {
    struct Row {
        pf::DeviceProfile device;
        double side, last;
    } rows[] = {{pf::DeviceProfile::Screen320x568, 46, 44},
                {pf::DeviceProfile::Screen375x667, 54, 51},
                {pf::DeviceProfile::Screen414x736, 59, 60}};
    for (const auto& row : rows) {
        pf::ScreenDriver d(at(shanghai(2015, 6, 10, 10), row.device));
        auto view = showMonthView(d);
        auto& cv = *gridOf(*view);
        auto weekday = cv.layoutAttributesForItemAtIndexPath(pf::IndexPath::forItem(0, 0));
        auto day = cv.layoutAttributesForItemAtIndexPath(pf::IndexPath::forItem(7, 0));
        auto saturday = cv.layoutAttributesForItemAtIndexPath(pf::IndexPath::forItem(13, 0));
        auto nextRow = cv.layoutAttributesForItemAtIndexPath(pf::IndexPath::forItem(14, 0));
        ASSERT_TRUE(weekday && day && saturday && nextRow);
        EXPECT_EQ(weekday->frame.height(), 30);
        EXPECT_EQ(day->frame.size, pf::Size(row.side, row.side));
        EXPECT_EQ(saturday->frame.width(), row.last);
        EXPECT_EQ(saturday->frame.x(), 6 * row.side);
        EXPECT_EQ(nextRow->frame.x(), 0);  // seven to a row
    }
}

TEST(MonthView, TitlesTodayTomorrowNeighboursAndPrices) {
    pf::ScreenDriver d(at(shanghai(2015, 6, 10, 10)));
    auto taps = std::make_shared<DayTaps>();
    auto view = showMonthView(d, taps);
    view->lowPriceDict = json(R"({"2015-06-12":"880","2015-06-13":"￥880","2015-06-14":"￥","2015-06-15":"",
                                  "2015-06-16":null,"2015-05-31":"500","2015-07-01":"300"})");
    view->reloadData();
    d.pump(0);
    EXPECT_TRUE(d.sees("06月 2015年"));
    EXPECT_TRUE(d.sees("今天"));
    EXPECT_TRUE(d.sees("明天"));
    struct Row {
        double day;
        bool inMonth;
        const char* title;
        const char* price;
    } rows[] = {
        {shanghai(2015, 6, 10), true, "今天", ""},
        {shanghai(2015, 6, 11), true, "明天", ""},
        {shanghai(2015, 6, 12), true, "12", "￥880"},
        {shanghai(2015, 6, 13), true, "13", "￥880"},
        {shanghai(2015, 6, 14), true, "14", ""},
        {shanghai(2015, 6, 15), true, "15", ""},
        {shanghai(2015, 6, 16), true, "16", ""},
        {shanghai(2015, 5, 31), false, "31", ""},  // May's last day, grey, before June
        {shanghai(2015, 7, 1), false, "1", ""},    // in June's last week
        {shanghai(2015, 7, 1), true, "1", "￥300"},
    };
    for (const auto& row : rows) {
        auto cell = dayCell(*view, row.day, row.inMonth);
        ASSERT_TRUE(cell) << row.title;
        EXPECT_EQ(cell->titleLabel()->text(), row.title);
        EXPECT_EQ(cell->holidayLabel()->text(), row.price) << row.title;
        EXPECT_EQ(cell->isEnabled(), row.inMonth);
        EXPECT_EQ(cell->backgroundColor, row.inMonth ? pf::Color::white() : pf::Color::white(0.96)) << row.title;
    }
    // A neighbour day is inert; a day of the month reaches the delegate at 00:00.
    ASSERT_TRUE(d.tapView(dayCell(*view, shanghai(2015, 5, 31), false)));
    ASSERT_TRUE(d.tapView(dayCell(*view, shanghai(2015, 6, 12))));
    EXPECT_EQ(taps->tapped, std::vector<double>{shanghai(2015, 6, 12)});
}

TEST(MonthView, DepartureReturnAndTheDaysBetween) {
    pf::ScreenDriver d(at(shanghai(2015, 6, 10, 10)));
    auto view = showMonthView(d);
    view->isRoundTrip = true;
    view->setSelectedDate(shanghai(2015, 6, 12, 15));
    view->setReturnDate(shanghai(2015, 6, 15, 9));
    view->reloadData();
    d.pump(0);
    const pf::Color red = pf::Color::rgb255(240, 60, 70), purple = pf::Color::rgb255(118, 64, 255);
    const pf::Color between = pf::Color::rgb255(219, 219, 219);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 12))->backgroundColor, red);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 13))->backgroundColor, between);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 14))->titleLabel()->textColor(), pf::Color::rgb255(102, 102, 102));
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 15))->backgroundColor, purple);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 16))->backgroundColor, pf::Color::white());
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 11))->backgroundColor, pf::Color::white());

    view->setReturnDate(shanghai(2015, 6, 12));
    view->reloadData();
    d.pump(0);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 12))->backgroundColor, red);
    EXPECT_EQ(dayCell(*view, shanghai(2015, 6, 13))->backgroundColor, pf::Color::white());
}

TEST(MonthView, ReloadsScrollToTheTopOfTheHighlightedMonthAndTapsDoNotMove) {
    pf::ScreenDriver d(at(shanghai(2015, 6, 10, 10)));
    auto taps = std::make_shared<DayTaps>();
    auto view = showMonthView(d, taps);
    auto& cv = *gridOf(*view);
    // June to October 2015 have 5, 5, 6, 5 and 5 weeks of 54 points under a 44 + 30 point head.
    const double novemberTop = 5 * (44 + 30) + (5 + 5 + 6 + 5 + 5) * 54;
    view->setSelectedDate(shanghai(2015, 11, 20));
    view->reloadData();
    EXPECT_EQ(cv.contentOffset().y, novemberTop);
    auto header = cv.supplementaryViewForElementKind(pf::kCollectionElementKindSectionHeader, pf::IndexPath::forItem(0, 5));
    d.pump(0);
    header = cv.supplementaryViewForElementKind(pf::kCollectionElementKindSectionHeader, pf::IndexPath::forItem(0, 5));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame().y(), novemberTop);

    view->setSelectedDate(shanghai(2015, 5, 20));  // before the months shown: the first month
    view->reloadData();
    EXPECT_EQ(cv.contentOffset().y, 0);

    view->setSelectedDate(shanghai(2015, 7, 3));
    view->reloadData();
    d.pump(0);
    cv.setContentOffset({0, 400});
    d.pump(0);
    auto cell = dayCell(*view, shanghai(2015, 7, 20));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(d.tapView(cell)) << d.lastError();
    EXPECT_EQ(taps->tapped.size(), 1u);
    EXPECT_EQ(cv.contentOffset().y, 400);
}

// ---- The date screen

struct CalendarAnswers : CalendarControllerDelegate {
    std::vector<double> oneWay;
    std::vector<std::pair<double, double>> roundTrips;
    std::vector<double> answeredAt;
    void calendarOnewayDateSelected(CalendarController&, double date) override { oneWay.push_back(date); }
    void calendarDepartDateReturnDate(CalendarController&, double depart, double back) override {
        roundTrips.push_back({depart, back});
        answeredAt.push_back(pf::Clock::now());
    }
};

class DateScreen : public FlightSearchTest {
protected:
    std::shared_ptr<CalendarAnswers> answers = std::make_shared<CalendarAnswers>();
    std::shared_ptr<CalendarController> calendar;

    void SetUp() override {
        FlightSearchTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = "PEK";
        state->arriveCityCode = "SHA";
    }
    std::shared_ptr<CalendarController> openShared(bool roundTrip, std::optional<double> depart,
                                                   std::optional<double> back = std::nullopt) {
        calendar = CalendarController::shareInstance();
        calendar->isRoundTrip = roundTrip;
        calendar->departDate = depart;
        calendar->returnDate = back;
        calendar->delegate = answers;
        push(calendar);
        return calendar;
    }
    bool tapDay(double day) {
        auto cell = shownDay(d, day);
        if (!cell) {
            ADD_FAILURE() << "no cell on screen for " << day;
            return false;
        }
        bool ok = d.tapView(cell);
        d.pump(0);
        return ok;
    }
    std::vector<harness::RecordedRequest> priceRequests() { return service.requests(PCMNWE::kLowestPricePath); }
    bool promptOnWindow(const std::string& text) {
        for (const auto& v : d.window()->subviews()) {
            for (const auto& s : v->subviews()) {
                if (auto label = std::dynamic_pointer_cast<pf::Label>(s); label && label->text() == text) return true;
            }
        }
        return false;
    }
};

TEST_F(DateScreen, OneWayShowsTheLowestPricesOfTheNextThirtyOneDays) {
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"2001","msg":""},"lowestPriceList":[
        {"depDate":"2026-01-16","ticketPrice":880},{"depDate":"2026-01-16","ticketPrice":"760"},
        {"depDate":"2026-01-17","ticketPrice":650.0},{"ticketPrice":1},"x"]})"));
    openShared(false, shanghai(2026, 1, 20, 9));
    EXPECT_TRUE(d.sees(CalendarController::kTitle));
    ASSERT_EQ(priceRequests().size(), 1u);
    EXPECT_EQ(ownFields(priceRequests()[0]), (std::set<std::string>{"orgCity", "dstCity", "startDate", "endDate"}));
    auto fields = priceRequests()[0].fields;
    EXPECT_EQ(fields["orgCity"].asString(), "PEK");
    EXPECT_EQ(fields["dstCity"].asString(), "SHA");
    EXPECT_EQ(fields["startDate"].asString(), "2026-01-15");
    EXPECT_EQ(fields["endDate"].asString(), "2026-02-14");
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 16))->holidayLabel()->text(), "￥760");
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 17))->holidayLabel()->text(), "￥650");
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 18))->holidayLabel()->text(), "");
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 20))->backgroundColor, pf::Color::rgb255(240, 60, 70));

    // Days before today are inert; today and later answer at 00:00.
    EXPECT_FALSE(shownDay(d, shanghai(2026, 1, 14))->isEnabled());
    tapDay(shanghai(2026, 1, 14));
    EXPECT_TRUE(answers->oneWay.empty());
    tapDay(shanghai(2026, 1, 15));
    EXPECT_EQ(answers->oneWay, std::vector<double>{shanghai(2026, 1, 15)});

    // A failed request leaves the days without prices; without both codes nothing is asked.
    nav->popToViewController(opener, false);
    service.drop(PCMNWE::kLowestPricePath);
    openShared(false, shanghai(2026, 1, 20));
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 16))->holidayLabel()->text(), "");
    nav->popToViewController(opener, false);
    TRFlightSingleton::shareInstance()->arriveCityCode = "";
    openShared(false, shanghai(2026, 1, 20));
    EXPECT_EQ(priceRequests().size(), 2u);
}

TEST_F(DateScreen, AReturnTripTakesTheDepartureThenTheReturn) {
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000","msg":""},"lowestPriceList":[]})"));
    openShared(true, shanghai(2026, 1, 20), shanghai(2026, 1, 23));
    EXPECT_TRUE(d.sees(CalendarController::kDepartPrompt));
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 23))->backgroundColor, pf::Color::rgb255(118, 64, 255));

    // Departure on the 25th, after the return day: the return mark goes.
    tapDay(shanghai(2026, 1, 25));
    EXPECT_NE(shownDay(d, shanghai(2026, 1, 23))->backgroundColor, pf::Color::rgb255(118, 64, 255));
    d.pump(0.6);
    EXPECT_TRUE(d.sees(CalendarController::kReturnPrompt));
    EXPECT_FALSE(promptOnWindow(CalendarController::kDepartPrompt));
    ASSERT_EQ(priceRequests().size(), 2u);
    EXPECT_EQ(priceRequests()[1].fields["orgCity"].asString(), "SHA");
    EXPECT_EQ(priceRequests()[1].fields["dstCity"].asString(), "PEK");

    // A return before the departure is refused and the screen keeps waiting for one.
    tapDay(shanghai(2026, 1, 24));
    EXPECT_TRUE(d.sees(CalendarController::kReturnTooEarly));
    EXPECT_FALSE(calendar->isFromData);
    d.pump(3);

    // The departure day itself is a return day; the answer comes 0.2 s later.
    tapDay(shanghai(2026, 1, 25));
    const double tapped = pf::Clock::now();
    auto state = TRFlightSingleton::shareInstance();
    EXPECT_EQ(state->departDate(), shanghai(2026, 1, 25));
    EXPECT_EQ(state->returnDate(), shanghai(2026, 1, 25));
    d.pump(0.1);
    EXPECT_TRUE(answers->roundTrips.empty());
    d.pump(0.2);
    ASSERT_EQ(answers->roundTrips.size(), 1u);
    EXPECT_EQ(answers->roundTrips[0], std::make_pair(shanghai(2026, 1, 25), shanghai(2026, 1, 25)));
    EXPECT_NEAR(answers->answeredAt[0] - tapped, 0.2, 1e-6);
    nav->popToViewController(opener, true);
    d.pump(1);
    EXPECT_FALSE(promptOnWindow(CalendarController::kReturnPrompt));
    EXPECT_FALSE(promptOnWindow(CalendarController::kDepartPrompt));
}

TEST_F(DateScreen, TheWayOutsPricesNeverOverwriteTheWayBacks) {
    service.replySequence(PCMNWE::kLowestPricePath,
                          {json(R"({"result":{"code":"1000","msg":""},"lowestPriceList":[{"depDate":"2026-01-28","ticketPrice":111}]})"),
                           json(R"({"result":{"code":"1000","msg":""},"lowestPriceList":[{"depDate":"2026-01-28","ticketPrice":222}]})")});
    service.delay(PCMNWE::kLowestPricePath, 2);
    openShared(true, shanghai(2026, 1, 20), shanghai(2026, 1, 23));  // the way out is asked
    tapDay(shanghai(2026, 1, 21));                                     // the way back is asked
    d.pump(1.5);  // the way out's answer is due now, the way back's later
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 28))->holidayLabel()->text(), "");
    d.pump(1.5);
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 28))->holidayLabel()->text(), "￥222");
}

TEST_F(DateScreen, LeavingWhileThePromptMovesLeavesNoPrompt) {
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000","msg":""}})"));
    openShared(true, shanghai(2026, 1, 20), shanghai(2026, 1, 23));
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(promptOnWindow(CalendarController::kDepartPrompt));

    openShared(true, shanghai(2026, 1, 20), shanghai(2026, 1, 23));
    tapDay(shanghai(2026, 1, 21));
    nav->popToViewController(opener, false);
    d.pump(1);
    EXPECT_FALSE(promptOnWindow(CalendarController::kDepartPrompt));
    EXPECT_FALSE(promptOnWindow(CalendarController::kReturnPrompt));

    // The shared screen starts again at the departure, without prices.
    openShared(true, shanghai(2026, 1, 20), shanghai(2026, 1, 23));
    EXPECT_TRUE(calendar->isFromData);
    EXPECT_TRUE(promptOnWindow(CalendarController::kDepartPrompt));
}

TEST_F(DateScreen, TravelCompanionsAskNoPrices) {
    auto companion = std::make_shared<CalendarController>();
    companion->isRoundTrip = true;
    companion->isFromYueBan = true;
    companion->delegate = answers;
    push(companion);
    EXPECT_TRUE(d.sees(CalendarController::kYueBanDepartPrompt));
    calendar = companion;
    tapDay(shanghai(2026, 1, 22));
    d.pump(1);
    EXPECT_TRUE(d.sees(CalendarController::kYueBanReturnPrompt));
    EXPECT_TRUE(priceRequests().empty());
}

TEST_F(DateScreen, ThePresentedReturnLegRefusesDaysBeforeTheDeparture) {
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000","msg":""}})"));
    auto state = TRFlightSingleton::shareInstance();
    state->setDepartDate(shanghai(2026, 1, 20, 10));
    state->setReturnDate(shanghai(2026, 1, 22, 10));
    calendar = std::make_shared<CalendarController>();
    calendar->isPresentView = true;
    calendar->buttonType = 1;
    calendar->isPresentAndRound = true;
    calendar->delegate = answers;
    opener->presentViewController(calendar, false);
    d.pump(1);
    EXPECT_TRUE(d.sees(CalendarController::kPresentedTitle));
    ASSERT_EQ(priceRequests().size(), 1u);
    EXPECT_EQ(priceRequests()[0].fields["orgCity"].asString(), "SHA");  // the way back
    EXPECT_EQ(shownDay(d, shanghai(2026, 1, 22))->backgroundColor, pf::Color::rgb255(118, 64, 255));

    tapDay(shanghai(2026, 1, 19));
    EXPECT_TRUE(d.sees(CalendarController::kReturnTooEarly));
    EXPECT_TRUE(answers->oneWay.empty());
    tapDay(shanghai(2026, 1, 20));  // the departure's own day, whatever its hour
    EXPECT_EQ(answers->oneWay, std::vector<double>{shanghai(2026, 1, 20)});
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

}  // namespace
