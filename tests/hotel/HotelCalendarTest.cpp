// The stay calendar on a clock of 2016-03-01 10:00: the months, the 60-day booking window, the
// check-in then check-out taps, the prompt card and the delayed result.
#include "HotelFixture.h"

#include "base/BaseNavigationController.h"
#include "core/DateCalendar.h"
#include "core/GlobalUtils+Lookups.h"
#include "hotel/HCDateView.h"
#include "hotel/HCModel.h"
#include "hotel/HotelCalendarViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/TimeZone.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"

using namespace hoteltest;

namespace {

constexpr double k20160301At10 = 1456797600;  // 2016-03-01 10:00 Asia/Shanghai

class StayListener : public HotelCalendarViewControllerDelegate {
public:
    bool hasDidSelectedInDateOutDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController&, double in,
                                                             double out) override {
        stays.emplace_back(GlobalUtils::stringWithDate(in), GlobalUtils::stringWithDate(out));
        midnights = in == GlobalUtils::dateWithFormatString(GlobalUtils::stringWithDate(in));
    }
    std::vector<std::pair<std::string, std::string>> stays;
    bool midnights = false;
};

class HotelCalendarTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        pf::Clock::useVirtual(k20160301At10);
        d.showScreen(std::make_shared<pf::ViewController>());
        calendar = std::make_shared<HotelCalendarViewController>();
        calendar->monthNum = 6;
        calendar->delegate = listener;
        calendar->setTitle("选择入住日期");
        calendar->inOrOutType = 0;
        calendar->hcType = 1;
        calendar->inDate = pf::Clock::now();
        calendar->outDate = *GlobalUtils::dateWithFormatString("2016-03-02");
        d.window()->rootViewController()->presentViewController(std::make_shared<BaseNavigationController>(calendar),
                                                                 true);
        d.pump(1);
    }

    std::shared_ptr<pf::TableView> months() const {
        return d.findAs<pf::TableView>(HotelCalendarViewController::kMonthsId);
    }
    // Scrolls the month grid (row 1) or heading (row 0) of `section`, one a month from the current
    // one, to the top.
    void showGrid(long section, long row = 1) {
        auto table = months();
        ASSERT_TRUE(table) << d.describe();
        table->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, section), pf::TableViewScrollPosition::Top, false);
        d.pump(0);
    }
    // The day of `text` as drawn in its own month's grid (scrolled into view), or in the grid of
    // `section` when it is a filler there.
    std::shared_ptr<HCDateView> dayView(const std::string& text, bool filler = false, long section = -1) {
        if (section < 0) {
            const auto date = *GlobalUtils::dateWithFormatString(text);
            section = (DateCalendar::year(date) - 2016) * 12 + DateCalendar::month(date) - 3;
        }
        showGrid(section);
        auto view = d.findAs<HCDateView>((filler ? "filler:" : "") + text);
        if (!view) ADD_FAILURE() << "no day " << text << "\n" << d.describe();
        return view;
    }
    // The days of the grid that shows `view`, in order.
    static std::vector<std::shared_ptr<HCDateView>> gridOf(const std::shared_ptr<HCDateView>& view) {
        std::vector<std::shared_ptr<HCDateView>> days;
        if (auto grid = view ? view->superview() : nullptr) {
            for (const auto& v : grid->subviews()) {
                if (auto day = std::dynamic_pointer_cast<HCDateView>(v)) days.push_back(day);
            }
        }
        return days;
    }
    // The visible texts inside `view`, in drawing order (a day: its number, then its caption).
    static std::vector<std::string> textsIn(const pf::View& view) {
        std::vector<std::string> texts;
        for (const auto& v : view.subviews()) {
            if (v->hidden) continue;
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && !label->text().empty()) texts.push_back(label->text());
            for (auto& inner : textsIn(*v)) texts.push_back(std::move(inner));
        }
        return texts;
    }
    // The caption under a day ("" when none shows).
    std::string caption(const std::string& text) {
        auto view = dayView(text);
        const auto texts = view ? textsIn(*view) : std::vector<std::string>{};
        return texts.size() > 1 ? texts[1] : "";
    }
    // The state a day is drawn in: its colour and, for the ends of the stay, its caption.
    static long drawnState(const HCDateView& view) {
        const auto texts = textsIn(view);
        const bool captioned = texts.size() > 1;
        const pf::Color c = view.backgroundColor;
        if (c == pf::Color::white() && !captioned) return HCModel::kSelectable;
        if (c == pf::Color::rgb255(242, 242, 242) && !captioned) return HCModel::kUnavailable;
        if (c == pf::Color::rgb255(208, 208, 208) && !captioned) return HCModel::kInStay;
        if (c == pf::Color::rgb255(253, 55, 96) && captioned) return HCModel::kCheckIn;
        if (c == pf::Color::rgb255(139, 55, 253) && captioned) return HCModel::kCheckOut;
        return -1;
    }
    long state(const std::string& text) {
        auto view = dayView(text);
        return view ? drawnState(*view) : -1;
    }

    // Scrolls the month of `text` into view and taps the day (`filler`: the grid's filler of that date).
    void tapDay(const std::string& text, bool filler = false, long section = -1) {
        ASSERT_TRUE(dayView(text, filler, section));
        ASSERT_TRUE(d.tap((filler ? "filler:" : "") + text)) << d.lastError();
        d.pump(0);
    }

    std::shared_ptr<StayListener> listener = std::make_shared<StayListener>();
    std::shared_ptr<HotelCalendarViewController> calendar;
};

}  // namespace

TEST_F(HotelCalendarTest, SixMonthsFromTheCurrentOneWithTheStayMarked) {
    EXPECT_EQ(calendar->title(), "选择日期");
    // One section a month, each a heading then its grid, headed from the current month on.
    auto table = months();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfSections(), 6);
    std::vector<std::string> headings;
    for (long section = 0; section < 6; ++section) {
        showGrid(section, 0);
        auto heading = table->cellForRowAtIndexPath(pf::IndexPath::forRow(0, section));
        ASSERT_TRUE(heading);
        const auto texts = textsIn(*heading);
        ASSERT_FALSE(texts.empty());
        headings.push_back(texts.front());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"2016年03月", "2016年04月", "2016年05月", "2016年06月",
                                                  "2016年07月", "2016年08月"}));
    const auto march = gridOf(dayView("2016-03-01"));
    ASSERT_EQ(march.size(), 35u);  // Tuesday the 1st: two leading and two trailing fillers
    EXPECT_EQ(march[0]->accessibilityIdentifier, "filler:2016-02-28");
    EXPECT_EQ(drawnState(*march[0]), HCModel::kUnavailable);
    EXPECT_EQ(march[34]->accessibilityIdentifier, "filler:2016-04-02");
    for (const char* first : {"2016-03-01", "2016-04-01", "2016-05-01", "2016-06-01", "2016-07-01", "2016-08-01"}) {
        EXPECT_EQ(gridOf(dayView(first)).size() % 7, 0u) << first;
    }

    EXPECT_EQ(state("2016-03-01"), HCModel::kCheckIn);
    EXPECT_EQ(caption("2016-03-01"), "入住");
    EXPECT_EQ(state("2016-03-02"), HCModel::kCheckOut);
    EXPECT_EQ(state("2016-03-03"), HCModel::kSelectable);
    EXPECT_EQ(state("2016-08-31"), HCModel::kSelectable);  // beyond the window, refused only when tapped
    showGrid(0, 0);
    EXPECT_TRUE(d.sees("今天"));
    EXPECT_TRUE(d.sees("明天"));
    EXPECT_TRUE(d.sees("2016年03月"));
    EXPECT_TRUE(d.sees(HotelCalendarViewController::kChooseIn));
}

TEST_F(HotelCalendarTest, BookingWindowAndCheckOutOrder) {
    tapDay("2016-05-02");  // today + 62
    EXPECT_TRUE(d.sees("最早可提前预定60天"));
    EXPECT_TRUE(d.sees("提示"));
    ASSERT_TRUE(d.pressAlertButton("确认"));
    EXPECT_EQ(calendar->inOrOutType, 0);
    EXPECT_EQ(state("2016-03-01"), HCModel::kCheckIn);
    d.pump(0.6);
    EXPECT_TRUE(d.sees(HotelCalendarViewController::kChooseIn));

    tapDay("2016-05-01");  // today + 61: accepted as check-in
    EXPECT_FALSE(d.sees("最早可提前预定60天"));
    EXPECT_EQ(state("2016-05-01"), HCModel::kCheckIn);
    EXPECT_EQ(state("2016-03-02"), HCModel::kSelectable);  // the old check-out mark is gone
    EXPECT_EQ(state("2016-03-01"), HCModel::kSelectable);
    EXPECT_FALSE(d.sees(HotelCalendarViewController::kChooseOut));
    d.pump(0.5);
    EXPECT_TRUE(d.sees(HotelCalendarViewController::kChooseOut));
    EXPECT_FALSE(d.sees(HotelCalendarViewController::kChooseIn));

    tapDay("2016-05-01");  // the check-in day again as check-out
    EXPECT_TRUE(d.sees("离店日期不能早于入住日期"));
    ASSERT_TRUE(d.pressAlertButton("确认"));
    EXPECT_EQ(calendar->inOrOutType, 1);
    d.pump(0.6);
    EXPECT_TRUE(d.sees(HotelCalendarViewController::kChooseOut));

    tapDay("2016-05-02");  // no stay can start on the last day of the window
    EXPECT_TRUE(d.sees("最早可提前预定60天"));
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_TRUE(listener->stays.empty());
}

TEST_F(HotelCalendarTest, CheckInThenCheckOutTellsTheDelegateOnceAfterADelay) {
    tapDay("2016-03-05");
    tapDay("2016-03-07");
    EXPECT_EQ(state("2016-03-05"), HCModel::kCheckIn);
    EXPECT_EQ(state("2016-03-06"), HCModel::kInStay);
    EXPECT_EQ(state("2016-03-07"), HCModel::kCheckOut);
    EXPECT_EQ(caption("2016-03-07"), "离店");
    d.pump(0.7);
    EXPECT_TRUE(listener->stays.empty());
    d.pump(0.2);
    ASSERT_EQ(listener->stays.size(), 1u);
    EXPECT_EQ(listener->stays[0], (std::pair<std::string, std::string>{"2016-03-05", "2016-03-07"}));
    EXPECT_TRUE(listener->midnights);
    d.pump(2);
    EXPECT_EQ(listener->stays.size(), 1u);
}

TEST_F(HotelCalendarTest, FillerAndPastDaysAreInert) {
    tapDay("2016-04-01", /*filler=*/true, /*section=*/0);  // April 1st in March's grid
    tapDay("2016-02-29", /*filler=*/true, /*section=*/0);
    EXPECT_EQ(calendar->inOrOutType, 0);
    EXPECT_EQ(state("2016-03-01"), HCModel::kCheckIn);
    EXPECT_EQ(state("2016-04-01"), HCModel::kSelectable);
    d.pump(1);
    EXPECT_TRUE(listener->stays.empty());
}

// The window counts whole 24-hour periods from the present moment, also where summer time
// shortens a day: late on 1 March in New York, the start of 2 May is 61 calendar days away but
// only 60 periods of 24 hours (the clocks went forward on 13 March), so it is accepted.
TEST_F(HotelCalendarTest, TheWindowCountsPeriodsOf24Hours) {
    d.window()->rootViewController()->dismissViewController(false);
    d.pump(1);
    ASSERT_TRUE(pf::TimeZone::setDeviceZone("America/New_York"));
    pf::Clock::useVirtual(1456893000);  // 2016-03-01 23:30 in New York
    calendar = std::make_shared<HotelCalendarViewController>();
    calendar->monthNum = 6;
    calendar->delegate = listener;
    calendar->inOrOutType = 0;
    calendar->hcType = 1;
    calendar->inDate = pf::Clock::now();
    calendar->outDate = *GlobalUtils::dateWithFormatString("2016-03-02");
    d.window()->rootViewController()->presentViewController(std::make_shared<BaseNavigationController>(calendar), true);
    d.pump(1);
    struct Case {
        const char* day;
        bool refused;
    } cases[] = {{"2016-05-02", false}, {"2016-05-03", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        tapDay(c.day);
        EXPECT_EQ(d.sees("最早可提前预定60天"), c.refused);
    }
    EXPECT_EQ(state("2016-05-02"), HCModel::kCheckIn);
}
