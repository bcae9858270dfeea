// The outbound flight list as a member uses it: the request, the reply rules, sorting, expanding,
// booking behind the login, and the date strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "FlightListFixture.h"
#include "core/NotificationManager.h"
#include "flight/list/CustomBtn.h"
#include "flight/list/FlightScrollView.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"

using namespace flightlist_test;

namespace {

using OutboundScreen = FlightListBaseController;

class OutboundList : public FlightListTest {
protected:
    void reopen() {
        nav->popToViewController(opener, false);
        d.pump(0);
    }
};

TEST_F(OutboundList, TheRequestAndWhatEachReplyShows) {
    openList();
    auto sent = service.lastRequest(PCMNWE::kFlightListPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"orgCity", "dstCity", "fltDate"}));
    EXPECT_EQ(sent->fields["orgCity"].asString(), "PEK");
    EXPECT_EQ(sent->fields["dstCity"].asString(), "SHA");
    EXPECT_EQ(sent->fields["fltDate"].asString(), "2016-12-31");
    EXPECT_EQ(pf::UserDefaults::standard().stringForKey("selectedCabin"), "经济舱");
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB101"}));
    EXPECT_FALSE(d.sees("未找到符合您筛选条件的航班"));
    EXPECT_TRUE(d.sees("AB航空 AB202"));
    // The day's three flights are kept: the filter's first and business choice finds AB303.
    tapAndWait(OutboundScreen::kFilterTitle, 0);
    tapAndWait(NewSelectTicketView::kCabinTitle, 0);
    tapAndWait(NewSelectTicketView::kFirstOrBusiness, 0);
    tapAndWait(NewSelectTicketView::kSureTitle);
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB303"}));
    setCabinClass("经济舱");

    reopen();
    NotificationManager::shareManager()->setIsTask("QYXX");
    openList(true);
    sent = service.lastRequest(PCMNWE::kFlightListPath);
    EXPECT_EQ(sent->fields["returnDate"].asString(), "2017-01-03");
    EXPECT_EQ(sent->fields["isTask"].asString(), "QYXX");

    struct Case {
        pf::Value reply;
        const char* text;
    } cases[] = {{okReply("[" + flightJson("AB303", "12:10", "[" + first("2000") + "]") + "]"), "未找到符合您筛选条件的航班"},
                 {okReply("[]"), "当日航班已售罄，请选择其它日期"},
                 {refusedReply(), "当日航班已售罄，请选择其它日期"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        reopen();
        service.reply(PCMNWE::kFlightListPath, c.reply);
        openList();
        EXPECT_TRUE(d.sees(c.text));
        EXPECT_TRUE(shownFlights().empty());
    }

    reopen();
    service.drop(PCMNWE::kFlightListPath);
    openList();
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    const size_t strips = service.requestCount(PCMNWE::kLowestPricePath);
    const size_t flights = service.requestCount(PCMNWE::kFlightListPath);
    service.reply(PCMNWE::kFlightListPath, okReply(threeFlights()));
    tapAndWait("重新加载");
    EXPECT_EQ(service.requestCount(PCMNWE::kLowestPricePath), strips + 1);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), flights + 1);
    EXPECT_EQ(shownFlights().size(), 2u);
}

TEST_F(OutboundList, LowestPricePerFlight) {
    auto flights = [](const std::string& cabins) {
        return OutboundScreen::Flights{NewFlightModel::fromDictionary(json(flightJson("X1", "08:00", cabins)))};
    };
    struct Case {
        std::string cabins;
        const char* cabinClass;
        const char* lowest;
    } cases[] = {{"[" + economy("880.5") + "," + economy("420") + "," + economy("1200") + "]", "经济舱", "420"},
                 {"[" + economy("420.4") + "]", "经济舱", "420"},
                 // Written as "%.0f" writes it: a half to the even whole yuan.
                 {"[" + economy("420.5") + "," + economy("980.6") + "]", "经济舱", "420"},
                 {"[" + economy("421.5") + "]", "经济舱", "422"},
                 {"[" + economy("1999.51") + "]", "经济舱", "2000"},
                 {"[]", "经济舱", "0"},
                 {"[" + economy("300") + "," + first("1800") + "," + first("1500", "商务舱") + "]", "头等舱/商务舱", "1500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabins);
        setCabinClass(c.cabinClass);
        EXPECT_EQ(OutboundScreen::getLowestPrice(flights(c.cabins)).front()->lowestPrice, c.lowest);
    }
}

TEST_F(OutboundList, SortsAreStableInTheOrderOfTheTimeTextsAndThePriceNumbers) {
    // Many ties, prices that read oddly, and times of other lengths (beyond 16 bytes too); the
    // order must be a stable sort comparing the time texts and the prices by their integer value
    // (the digits a price starts with; a negative one and one without digits count 0).
    const char* times[] = {"2016-12-31 08:00", "2016-12-31 07:30", "", "2016-12-31 08:00:00", "2016-12-31 0",
                           "2016-12-31 21:40", "2016-12-31 07:30"};
    const char* prices[] = {"900", "1000", "0900", "-5", "12abc", "", "abc", "880.9"};
    const std::map<std::string, long> valueOf = {{"900", 900}, {"1000", 1000}, {"0900", 900}, {"-5", 0},
                                                 {"12abc", 12}, {"", 0},        {"abc", 0},    {"880.9", 880}};
    for (bool longTexts : {false, true}) {
        OutboundScreen::Flights flights;
        for (int i = 0; i < 120; ++i) {
            auto f = std::make_shared<NewFlightModel>();
            f->flightNo = "F" + std::to_string(i);
            f->departureTime = times[(i * 5) % (longTexts ? 7 : 3)];
            f->lowestPrice = prices[(i * 3) % 8];
            flights.push_back(f);
        }
        auto time = [](const auto& f) { return f->departureTime; };
        auto price = [&](const auto& f) { return valueOf.at(f->lowestPrice); };
        struct Case {
            OutboundScreen::Sort sort;
            std::function<bool(const std::shared_ptr<NewFlightModel>&, const std::shared_ptr<NewFlightModel>&)> before;
        } cases[] = {{OutboundScreen::Sort::EarlyToLate, [&](const auto& a, const auto& b) { return time(a) < time(b); }},
                     {OutboundScreen::Sort::LateToEarly, [&](const auto& a, const auto& b) { return time(a) > time(b); }},
                     {OutboundScreen::Sort::LowToHigh, [&](const auto& a, const auto& b) { return price(a) < price(b); }},
                     {OutboundScreen::Sort::HighToLow, [&](const auto& a, const auto& b) { return price(a) > price(b); }}};
        for (const auto& c : cases) {
            SCOPED_TRACE(int(c.sort) + (longTexts ? 10 : 0));
            auto expected = flights;
            std::stable_sort(expected.begin(), expected.end(), c.before);
            EXPECT_EQ(numbers(OutboundScreen::sorted(flights, c.sort)), numbers(expected));
        }
    }
}

TEST_F(OutboundList, PreparedRecordsFollowTheCabinChoice) {
    const auto flights = flightRecords(threeFlights());
    auto prices = [](const OutboundScreen::Flights& fs) {
        std::vector<std::string> out;
        for (const auto& f : fs) out.push_back(f->lowestPrice);
        return out;
    };
    struct Case {
        const char* cabinClass;
        std::vector<std::string> shown, lowest, rowPrices;
    } cases[] = {{"经济舱", {"AB202", "AB101"}, {"880", "620", "1500"}, {"¥ 880", "¥ 620"}},
                 {"头等舱/商务舱", {"AB202", "AB303"}, {"1700", "620", "1500"}, {"¥ 1700", "¥ 1500"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cabinClass);
        setCabinClass(c.cabinClass);
        EXPECT_EQ(prices(OutboundScreen::getLowestPrice(flights)), c.lowest);
        openList();
        std::vector<std::string> shown, rowPrices;
        for (const auto& row : shownRows()) {
            shown.push_back(row.flight);
            rowPrices.push_back(row.price);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(rowPrices, c.rowPrices);
        reopen();
    }
}

TEST_F(OutboundList, SortingKeepsTheExpandedPosition) {
    openList();
    ASSERT_TRUE(d.tap("AB航空 AB101")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(expandedFlights(), std::vector<std::string>{"AB101"});

    // The second row stays the open one whatever flight a sort brings there.
    auto secondOpen = [&] {
        const auto rows = shownRows();
        return rows.size() == 2 && !rows[0].expanded && rows[1].expanded;
    };
    tapAndWait("时间");
    EXPECT_TRUE(d.sees("从早到晚"));
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB101"}));
    EXPECT_TRUE(secondOpen());
    tapAndWait("从早到晚");
    EXPECT_TRUE(d.sees("从晚到早"));
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB101", "AB202"}));
    tapAndWait("价格");
    EXPECT_TRUE(d.sees("从低到高"));
    EXPECT_TRUE(d.sees("时间"));
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB101", "AB202"}));
    tapAndWait("从低到高");
    EXPECT_TRUE(d.sees("从高到低"));
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB101"}));
    EXPECT_TRUE(secondOpen());

    // A new reply is sorted by the sort in force.
    tapAndWait("后一天");
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB101"}));
}

TEST_F(OutboundList, FilteringBeforeAnySortSortsHighToLow) {
    openList();
    tapAndWait("筛选");
    tapAndWait("确定");
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB202", "AB101"}));
    ASSERT_NE(d.findAs<CustomBtn>(OutboundScreen::kFilterTitle), nullptr);
    EXPECT_TRUE(d.findAs<CustomBtn>(OutboundScreen::kFilterTitle)->isSelected());
}

TEST_F(OutboundList, BookingAsksForALoginThenHandsOverTheCabin) {
    auto list = openList();
    tapAndWait("AB航空 AB202");
    tapAndWait(FlightScrollView::kBookTitle);
    EXPECT_EQ(loginSheets, 1);
    EXPECT_EQ(top(), list);

    logIn("M7");
    tapAndWait(FlightScrollView::kBookTitle);
    ASSERT_TRUE(d.sees("AB航空 AB202 机型320 12月31日")) << d.describe();
    // One leg, with the cabin booked.
    EXPECT_EQ(ruleButtons().size(), 1u);
    EXPECT_EQ(legForm(0), json(R"({"classCode":"Y","airlineCode":"AB","depDate":"2016-12-31","depCode":"PEK",
                                   "arrCode":"SHA","price":"880","channelType":"51BOOK"})"));

    // The order form's return after a long pause asks for the flights again at the next
    // appearance, once.
    const size_t before = service.requestCount(PCMNWE::kFlightListPath);
    d.pump(InlandFlightsDetailViewController::kIdleSeconds + 1);
    ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), before + 1);
    push(std::make_shared<BaseViewController>());
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), before + 1);

    // A round trip goes to the return leg with the outbound choice.
    reopen();
    openList(true);
    tapAndWait("AB航空 AB202");
    tapAndWait(FlightScrollView::kMoreTitle);
    EXPECT_EQ(pf::Analytics::shared().events().back(), "discover_flight_price");
    auto table = d.findAs<TicketProductTableview>(TicketProductTableview::kId);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->frame().height(), 375.0 / 320 * 70);
    tapAndWait("经济舱Y");
    ASSERT_TRUE(std::dynamic_pointer_cast<NewTicketRoundFlightListController>(top()));
    EXPECT_EQ(stripText(MyNavView::kReturnFlightId), "2016-12-31  07:30-23:59  AB202  ￥880");
    // Booking the way back hands both legs to the order form, the outbound one as chosen.
    tapAndWait("AB航空 AB101");
    tapAndWait(FlightScrollView::kBookTitle);
    EXPECT_EQ(ruleButtons().size(), 2u);
    EXPECT_EQ(legForm(0), json(R"({"classCode":"Y","airlineCode":"AB","depDate":"2016-12-31","depCode":"PEK",
                                   "arrCode":"SHA","price":"880","channelType":"51BOOK"})"));
    EXPECT_EQ(legForm(1)["price"], pf::Value("620"));
}

// The cabin cards of an opened flight, laid out for the screen: the first card whole, the second
// peeking in by 50 points at the right edge with its booking button out of sight, so "预订" is
// the first card's alone; a drag brings the second card in whole.
class CabinCardsOnEveryScreen : public FlightListTest, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    CabinCardsOnEveryScreen() : FlightListTest(GetParam()) {}
    std::vector<pf::Rect> cardFrames() const {
        std::vector<pf::Rect> frames;
        for (const auto& v : d.visibleViews()) {
            if (std::dynamic_pointer_cast<FlightScrollView>(v)) frames.push_back(v->convertRectTo(v->bounds(), nullptr));
        }
        std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.minX() < b.minX(); });
        return frames;
    }
};

TEST_P(CabinCardsOnEveryScreen, TheSecondCardPeeksInWithoutItsBookingButton) {
    setCabinClass("舱位不限");
    openList();
    tapAndWait("AB航空 AB202");
    const double width = d.window()->bounds().width();
    auto frames = cardFrames();
    ASSERT_EQ(frames.size(), 2u) << d.describe();
    EXPECT_EQ(frames[0].minX(), 20);
    EXPECT_LE(frames[0].maxX(), width);
    EXPECT_EQ(frames[1].minX(), width - 50);
    EXPECT_EQ(frames[1].width(), frames[0].width());
    ASSERT_TRUE(d.find(FlightScrollView::kBookTitle)) << "one booking button in sight";
    EXPECT_TRUE(d.sees("￥880"));
    // The economy cabin is the one booked.
    logIn("M7");
    tapAndWait(FlightScrollView::kBookTitle);
    ASSERT_EQ(ruleButtons().size(), 1u) << d.describe();
    EXPECT_EQ(legForm(0)["price"], pf::Value("880"));
}

TEST_P(CabinCardsOnEveryScreen, ADragBringsTheSecondCardInWhole) {
    setCabinClass("舱位不限");
    openList();
    tapAndWait("AB航空 AB202");
    const double width = d.window()->bounds().width();
    ASSERT_TRUE(d.dragList(-width, 0, "￥880")) << d.lastError();
    d.pump(1);
    auto frames = cardFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_GE(frames.back().minX(), 0) << d.describe();
    EXPECT_EQ(frames.back().maxX(), width - 20);
    EXPECT_TRUE(d.sees("￥1700"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CabinCardsOnEveryScreen,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen375x667,
                                           pf::DeviceProfile::Screen414x736),
                         [](const auto& info) {
                             return std::string(info.param == pf::DeviceProfile::Screen320x480   ? "narrowest"
                                                : info.param == pf::DeviceProfile::Screen375x667 ? "standard"
                                                                                                 : "widest");
                         });

TEST_F(OutboundList, TheStripAsksForTheThreeDaysAndShowsTheirFares) {
    TRFlightSingleton::shareInstance()->setDepartDate(shanghaiTime(2014, 12, 30, 10));
    openList();
    auto sent = service.lastRequest(PCMNWE::kLowestPricePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["startDate"].asString(), "2014-12-29");
    EXPECT_EQ(sent->fields["endDate"].asString(), "2014-12-31");
    EXPECT_EQ(sent->fields["orgCity"].asString(), "PEK");

    reopen();
    TRFlightSingleton::shareInstance()->setDepartDate(shanghaiTime(2016, 12, 31, 10));
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000"},"lowestPriceList":[
        {"depDate":"2016-12-30","ticketPrice":500},{"depDate":"2016-12-31","ticketPrice":620},
        {"depDate":"2017-01-01","ticketPrice":480}]})"));
    openList();
    EXPECT_EQ(stripText(MyNavView::kBeforePriceId), "￥500");
    EXPECT_EQ(stripText(MyNavView::kDateId), "12-31 周六 ￥620");
    EXPECT_EQ(stripText(MyNavView::kLaterPriceId), "￥480");

    service.reply(PCMNWE::kLowestPricePath, json(R"({"lowestPriceList":[{"depDate":"2017-01-02","ticketPrice":0}]})"));
    service.delay(PCMNWE::kLowestPricePath, 5);
    const size_t flights = service.requestCount(PCMNWE::kFlightListPath);
    tapAndWait("后一天");
    EXPECT_EQ(stripText(MyNavView::kBeforePriceId), "￥620");
    EXPECT_EQ(stripText(MyNavView::kDateId), "01-01 周日 ￥480");
    EXPECT_EQ(stripText(MyNavView::kLaterPriceId), "￥480");
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2017-01-01");
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), flights + 1);
    d.pump(5);
    auto later = service.lastRequest(PCMNWE::kLowestPricePath);
    EXPECT_EQ(later->fields["startDate"].asString(), "2017-01-02");
    EXPECT_EQ(later->fields["endDate"].asString(), "2017-01-02");
    EXPECT_EQ(stripText(MyNavView::kLaterPriceId), "￥0");

    service.delay(PCMNWE::kLowestPricePath, 0);
    service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000"},"lowestPriceList":[]})"));
    tapAndWait("后一天");
    EXPECT_EQ(stripText(MyNavView::kDateId), "2017-01-02");

    // A zero fare on the shown day leaves the date and weekday.
    service.reply(PCMNWE::kLowestPricePath, json(R"({"lowestPriceList":[{"depDate":"2017-01-02","ticketPrice":0}]})"));
    ASSERT_TRUE(pickDate(shanghaiTime(2017, 1, 2)));
    EXPECT_EQ(stripText(MyNavView::kDateId), "01-02 周一");
}

TEST_F(OutboundList, DayMovesStopAtTodayAndAtTheReturnDate) {
    TRFlightSingleton::shareInstance()->setDepartDate(pf::Clock::now());
    openList();
    const size_t flights = service.requestCount(PCMNWE::kFlightListPath);
    const std::string shownDay = stripText(MyNavView::kDateId);
    tapAndWait("前一天");
    EXPECT_EQ(stripText(MyNavView::kDateId), shownDay);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), flights);

    reopen();
    TRFlightSingleton::shareInstance()->setDepartDate(shanghaiTime(2016, 12, 31, 10));
    openList(true);
    for (int i = 0; i < 3; ++i) tapAndWait("后一天");
    EXPECT_EQ(service.lastRequest(PCMNWE::kFlightListPath)->fields["fltDate"].asString(), "2017-01-03");
    const size_t asked = service.requestCount(PCMNWE::kFlightListPath);
    tapAndWait("后一天");
    EXPECT_EQ(frontAlertMessage(), "去程时间不能晚于返程时间");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), asked);
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2017-01-03");
    tapAndWait("前一天");
    EXPECT_EQ(TRFlightSingleton::departDateString(), "2017-01-02");

    // A calendar pick counts calendar days; a return before the new day moves three days on.
    ASSERT_TRUE(pickDate(shanghaiTime(2017, 1, 6)));
    EXPECT_EQ(TRFlightSingleton::returnDateString(), "2017-01-09");
    tapAndWait("后一天");
    EXPECT_EQ(service.lastRequest(PCMNWE::kFlightListPath)->fields["fltDate"].asString(), "2017-01-07");
}

TEST_F(OutboundList, AFailedStripLeavesTheFlights) {
    service.drop(PCMNWE::kLowestPricePath);
    openList();
    EXPECT_EQ(shownFlights().size(), 2u);
    EXPECT_EQ(stripText(MyNavView::kDateId), "2016-12-31");
    EXPECT_TRUE(d.sees("AB航空 AB202"));
}

// A day left behind while its flights were still coming: its late reply never fills the list.
TEST_F(OutboundList, AReplyForADayLeftBehindNeverFillsTheList) {
    const auto later = okReply("[" + flightJson("AB909", "09:00", "[" + economy("700") + "]") + "]");
    service.delay(PCMNWE::kFlightListPath, 5);
    service.replySequence(PCMNWE::kFlightListPath, {okReply(threeFlights()), later});
    openList();
    EXPECT_TRUE(shownFlights().empty());
    service.delay(PCMNWE::kFlightListPath, 0);
    tapAndWait("后一天");
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB909"}));
    d.pump(10);
    EXPECT_EQ(shownFlights(), (std::vector<std::string>{"AB909"}));
    EXPECT_EQ(stripText(MyNavView::kDateId), "2017-01-01");
}

}  // namespace
