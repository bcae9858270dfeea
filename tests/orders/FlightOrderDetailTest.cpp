// The flight order detail: reading the order, the travellers, contact and insurance rows, the pay
// bar, the refund button, booking again, the home button, the hotels suggested at the destination
// and the price breakdown.
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderCentreFixture.h"
#include "orders/TicketTitleView.h"
#include "base/RootRoutes.h"
#include "orders/OrderViewKit.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "platform/foundation/Strings.h"
#include "support/PriceLines.h"
#include "widgets/NewFlightPriceDetail.h"

namespace {

using harness::json;

class FlightOrderDetail : public OrderCentreTest {
protected:
    std::vector<long> panes;

    void SetUp() override {
        OrderCentreTest::SetUp();
        harness::standIn(Routes::kFlightRefundApply);
        Router::registerAction(Routes::kReturnToContainer,
                               [this](const Routes::ReturnToContainer& p, const std::shared_ptr<pf::ViewController>&,
                                      std::function<void(const NoParams&)>) { panes.push_back(p.state); });
        service.reply(kHotelsPath, harness::replyWithData("1000", pf::Value::makeArray()));
    }
    void open(const pf::Value& order, bool showHome = false) {
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = order["orderNum"].asString(), .showHome = showHome});
        d.pump(1);
    }
    // A one-way order of two adults, insured.
    static pf::Value twoAdults() {
        auto order = flightOrderValue("F1");
        order.set("childrenNum", "0");
        order.set("totalPerson", "2");
        auto adults = order["flightPassengers"];
        adults.arr().pop_back();
        order.set("flightPassengers", adults);
        return order;
    }
    std::shared_ptr<pf::TableView> table() { return std::dynamic_pointer_cast<pf::TableView>(d.find("orderDetailTable")); }
    // The lines the price breakdown shows, title then amount.
    std::vector<std::string> breakdown() {
        std::vector<std::string> lines;
        auto list = std::dynamic_pointer_cast<NewFlightPriceDetail>(d.find("priceDetail"));
        if (!list) return lines;
        for (long r = 0; r < list->pf::TableView::numberOfRowsInSection(0); ++r) {
            auto row = list->pf::TableView::cellForRowAtIndexPath(pf::IndexPath::forRow(r, 0));
            if (!row) continue;
            lines.push_back(row->textLabel()->text() + " " + row->detailTextLabel()->text());
            EXPECT_TRUE(d.sees(row->textLabel()->text())) << row->textLabel()->text();
        }
        return lines;
    }
    void scrollDown() {
        ASSERT_TRUE(d.swipe(pf::SwipeDirection::Up, table()));
        d.pump(1);
    }
    void returnTo(double seconds = 1) {
        push(std::make_shared<BaseViewController>(), 0.5);
        nav->popViewController(false);
        d.pump(seconds);
    }
};

TEST_F(FlightOrderDetail, ReadsTheOrderWhenBuiltAndAtEveryAppearance) {
    open(flightOrderValue("F1"));
    EXPECT_EQ(top()->title(), "订单明细");
    EXPECT_EQ(service.requestCount(kDetailPath), 2u) << "built, then first shown";
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDetailPath)), json(R"({"orderNo":"F1"})"));
    returnTo();
    EXPECT_EQ(service.requestCount(kDetailPath), 3u);
    EXPECT_FALSE(d.sees("home")) << "only opened from the payment-success page";
}

TEST_F(FlightOrderDetail, ATravellerListedTwiceShowsOnceAndTheInsuranceRowFollowsTheFirstEntry) {
    auto order = flightOrderValue("F1", "3");
    auto twice = order["flightPassengers"];
    for (const auto& p : order["flightPassengers"].arr()) twice.push(p);  // once per segment of a round trip
    order.set("flightPassengers", twice);
    open(order);
    EXPECT_TRUE(d.sees("乘机人3"));
    EXPECT_FALSE(d.sees("乘机人4"));
    EXPECT_TRUE(d.sees("联系人电话"));
    EXPECT_TRUE(d.sees("航空意外险"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 5);

    struct Case {
        const char* isInsure;
        bool row;
    };
    for (const auto& c : {Case{"0", false}, Case{"", true}, Case{"1", true}}) {
        auto other = flightOrderValue("F2", "3");
        auto entries = other["flightPassengers"];
        entries.arr()[0].set("isInsure", c.isInsure);
        if (!*c.isInsure) entries.arr()[0].remove("isInsure");
        other.set("flightPassengers", entries);
        open(other);
        ASSERT_NE(table(), nullptr) << c.isInsure;
        EXPECT_EQ(table()->numberOfRowsInSection(1), c.row ? 5 : 4) << c.isInsure;
    }
}

TEST_F(FlightOrderDetail, ARefundStateAddsFiftyToTheTravellerRowWithOrWithoutTickets) {
    struct Case {
        const char* state;
        bool tickets;
        double height;
    };
    const Case cases[] = {{"", false, 59},  {"", true, 79},   {"4", true, 129},
                          {"4", false, 109}, {"7", true, 129}, {"2", true, 79}};
    for (const auto& c : cases) {
        auto order = flightOrderValue("F1", "5");
        auto entries = order["flightPassengers"];
        entries.arr()[0].set("status", c.state);
        order.set("flightPassengers", entries);
        if (c.tickets) {
            order.set("flightTktNums", json(R"([{"passengerCode":"110101199001011234","pnr":"999-1234567890"}])"));
        }
        open(order);
        ASSERT_NE(table(), nullptr) << c.state << c.tickets;
        EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({1, 0}).height(), c.height) << c.state << c.tickets;
    }
}

TEST_F(FlightOrderDetail, TheBarShowsBelowStatusTwoAndPaysAgain) {
    open(flightOrderValue("F1", "1"));
    EXPECT_TRUE(d.sees("￥2460"));
    EXPECT_TRUE(d.sees("去支付"));
    const double bar = OrderViewKit::scaled(45);
    ASSERT_NE(table(), nullptr);
    EXPECT_DOUBLE_EQ(table()->frame().height(), OrderViewKit::screenHeight() - 64 - bar);
    // The order read again names another total: the page is handed the one of the order the
    // detail shows, whose amount due it pays.
    auto fresh = flightOrderValue("F1", "1");
    fresh.set("totalAmount", "2470");
    service.reply(kDetailPath, harness::replyWithData("1000", fresh));
    ASSERT_TRUE(d.tap("去支付")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(topRoute(), Routes::kFlightOrderPay.name);
    EXPECT_EQ(topParams()["totalPrices"], pf::Value(2460));
    EXPECT_EQ(topParams()["orderTotal"], pf::Value("2460"));

    open(flightOrderValue("F3", "3"));
    EXPECT_FALSE(d.sees("去支付"));
    ASSERT_NE(table(), nullptr);
    EXPECT_DOUBLE_EQ(table()->frame().height(), OrderViewKit::screenHeight() - 64);
}

// The amount beside 去支付: its first character, the sign, at 15 + step, every later one at 26 +
// step (the step of a 667-point-high screen is 1), read unit by unit from the label on screen.
TEST_F(FlightOrderDetail, TheBarDrawsTheSignSmallAndEveryFigureLarge) {
    for (const char* due : {"742", "442", "2460"}) {
        auto order = flightOrderValue("F1", "1");
        order.set("waitPayAmount", due);
        open(order);
        const std::string shown = std::string("￥") + due;
        auto label = std::dynamic_pointer_cast<pf::Label>(d.find(shown));
        ASSERT_NE(label, nullptr) << shown << " " << d.lastError();
        const pf::AttributedString& text = label->attributedText();
        ASSERT_EQ(text.length(), 1 + std::string(due).size()) << shown;
        EXPECT_EQ(text.attributesAt(0).font, pf::Font::system(16)) << shown;
        for (size_t unit = 1; unit < text.length(); ++unit) {
            EXPECT_EQ(text.attributesAt(unit).font, pf::Font::system(27)) << shown << " unit " << unit;
        }
        for (size_t unit = 0; unit < text.length(); ++unit) {
            EXPECT_EQ(text.attributesAt(unit).foregroundColor, pf::Color::rgb255(253, 55, 96)) << shown << " unit " << unit;
        }
    }
}

TEST_F(FlightOrderDetail, TheRefundButtonOpensTheApplicationWithTheOrder) {
    auto order = flightOrderValue("F3", "3");
    order.set("channelType", "51BOOK");
    open(order);
    ASSERT_TRUE(d.tap("申请退票")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(topRoute(), Routes::kFlightRefundApply.name);
    EXPECT_EQ(topParams()["orderNum"], pf::Value("F3"));
    EXPECT_EQ(topParams()["channelType"], pf::Value("51BOOK"));
    EXPECT_EQ(topParams()["bigOrderModel"]["orderNum"], pf::Value("F3"));
}

TEST_F(FlightOrderDetail, BookingAgainSearchesAWeekAfterTheArrivalOrToday) {
    const double now = pf::Clock::now();
    auto day = [](double t) { return pf::DateFormatter::format(t, "yyyyMMdd"); };
    auto at = [](double t) { return pf::DateFormatter::format(t, "yyyy-MM-dd HH:mm:ss"); };
    struct Case {
        double arrival;  // seconds from now
        bool returnTrip;
        double expected;  // the day searched, seconds from now
    };
    const Case cases[] = {{-10 * 86400, true, 0},
                          {-2 * 86400, true, 5 * 86400},
                          {3 * 86400, false, 10 * 86400},
                          {-7 * 86400 - 60, false, 0}};
    for (const auto& c : cases) {
        auto order = flightOrderValue("F3", "3");
        auto segments = order["flightSegments"];
        segments.arr()[0].set("arrivalDate", at(now + c.arrival));
        order.set("flightSegments", segments);
        open(order);
        pf::Analytics::shared().reset();
        scrollDown();
        ASSERT_TRUE(d.tap(c.returnTrip ? "订返程票（上海-北京）" : "再订一张")) << d.lastError();
        d.pump(1);
        ASSERT_EQ(topRoute(), Routes::kFlightList.name);
        const auto p = topParams();
        EXPECT_EQ(day(p["departDate"].toDouble()), day(now + c.expected)) << c.arrival;
        if (c.returnTrip) {
            EXPECT_EQ(p, json(R"({"deparCityCode":"SHA","arriveCityCode":"PEK","departCity":"上海","arriveCity":"北京",
                                  "departAirPortName":"T2","returnAirPortName":"T3","departDate":)" +
                              p["departDate"].toJson() + "}"));
        } else {
            EXPECT_EQ(p["deparCityCode"], pf::Value("PEK"));
            EXPECT_EQ(p["departCity"], pf::Value("北京"));
            EXPECT_EQ(p["departAirPortName"], pf::Value("T3"));
        }
        const auto events = pf::Analytics::shared().events();
        EXPECT_NE(std::find(events.begin(), events.end(), "handpicked_hotsale"), events.end());
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(FlightOrderDetail, ARoundTripOffersOnlyBookingAgainAndNoSegmentsNothing) {
    auto order = flightOrderValue("R1", "3");
    auto segments = order["flightSegments"];
    segments.push(segments[0]);
    order.set("flightSegments", segments);
    open(order);
    scrollDown();
    EXPECT_FALSE(d.seesContaining("订返程票"));
    EXPECT_TRUE(d.sees("再订一张"));

    auto bare = flightOrderValue("B1", "3");
    bare.set("flightSegments", pf::Value::makeArray());
    open(bare);
    scrollDown();
    EXPECT_FALSE(d.sees("再订一张"));
    EXPECT_FALSE(d.seesContaining("订返程票"));
}

TEST_F(FlightOrderDetail, TheHomeButtonReturnsToTheHomePane) {
    open(flightOrderValue("F1", "3"), true);
    ASSERT_TRUE(d.tap("home")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(panes, std::vector<long>{RootMenu::kHome});
}

TEST_F(FlightOrderDetail, TheInsuranceRowOpensTheNoticePage) {
    open(flightOrderValue("F1", "3"));
    ASSERT_TRUE(d.tap("航空意外险")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->title(), "航空意外险说明");
}

TEST_F(FlightOrderDetail, ARefusalOrFailureOffersAReloadAndAnEmptiedReplyChangesNothing) {
    service.reply(kDetailPath, harness::refusedReply("查询失败"));
    Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = "F1"});
    d.pump(1);
    EXPECT_TRUE(d.sees("重新加载"));
    EXPECT_FALSE(d.sees("查询失败"));
    service.reply(kDetailPath, harness::replyWithData("1000", flightOrderValue("F1", "3")));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_TRUE(d.sees("乘机人1"));
    EXPECT_FALSE(d.sees("重新加载"));

    service.reply(kDetailPath, harness::reply("9998", "null", "登录过期"));
    returnTo();
    EXPECT_TRUE(d.sees("乘机人1"));
    EXPECT_FALSE(d.sees("重新加载"));
    service.drop(kDetailPath);
    returnTo();
    EXPECT_TRUE(d.sees("重新加载"));
}

// ---- Destination hotels ----

TEST_F(FlightOrderDetail, HotelsOfTheArrivalCityFollowEachReadAndOpenTheCityList) {
    auto hotels = json(R"J([{"name":"澜帆酒店(人民广场店)","lowestPrice":"399","hotelCode":"H1"},
                           {"name":"锦澜酒店(外滩店)","lowestPrice":"499","hotelCode":"H2"},
                           {"name":"澜帆酒店(虹桥店)","lowestPrice":"299","hotelCode":"H3"}])J");
    service.reply(kHotelsPath, harness::replyWithData("1000", hotels));
    open(flightOrderValue("F1", "3"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHotelsPath)), json(R"({"cityName":"上海"})"));
    scrollDown();
    EXPECT_TRUE(d.sees("推荐您入住以下酒店"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(4), 3);

    // A refusal keeps the hotels; a tap on one opens nothing.
    service.reply(kHotelsPath, harness::refusedReply());
    const size_t asked = service.requestCount(kHotelsPath);
    returnTo();
    EXPECT_EQ(service.requestCount(kHotelsPath), asked + 1) << "asked again after the new read";
    EXPECT_EQ(table()->numberOfRowsInSection(4), 3);
    scrollDown();
    ASSERT_TRUE(d.tap("锦澜酒店(外滩店)")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "PCMOrderDetailViewCon");

    const double now = pf::Clock::now();
    ASSERT_TRUE(d.tap("更多上海酒店")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(topRoute(), Routes::kHotelResult.name);
    const auto p = topParams();
    EXPECT_EQ(p["cityName"], pf::Value("上海"));
    EXPECT_EQ(p["cityCode"], pf::Value(""));
    EXPECT_NEAR(p["enterTime"].toDouble(), now, 2);
    EXPECT_DOUBLE_EQ(p["quitTime"].toDouble() - p["enterTime"].toDouble(), 86400);
}

TEST_F(FlightOrderDetail, AnUnknownArrivalAsksForNoCityAndAnEmptyAnswerEmptiesTheSection) {
    auto order = flightOrderValue("F1", "3");
    auto segments = order["flightSegments"];
    segments.arr()[0].set("arrival", "ZZZ");
    order.set("flightSegments", segments);
    service.reply(kHotelsPath, harness::replyWithData("1000", json(R"([{"name":"澜帆酒店","lowestPrice":"1"}])")));
    open(order);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHotelsPath)), json(R"({"cityName":""})"));
    scrollDown();
    EXPECT_TRUE(d.sees("更多酒店"));

    service.reply(kHotelsPath, harness::replyWithData("1000", pf::Value::makeArray()));
    returnTo();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(4), 1);
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({4, 0}).height(), 0);
    EXPECT_FALSE(d.sees("推荐您入住以下酒店"));
}

// ---- The price breakdown ----

TEST_F(FlightOrderDetail, TheBreakdownListsTheFaresFundInsuranceAndDeductions) {
    auto roundTrip = [](pf::Value order) {
        auto segments = order["flightSegments"];
        auto back = segments[0];
        back.set("backPrice", "800");
        segments.push(back);
        order.set("flightSegments", segments);
        return order;
    };
    struct Case {
        const char* name;
        pf::Value order;
        std::vector<std::string> lines;
    };
    // The lines of each order add up to its amount due.
    auto due = [](pf::Value order, const char* amount) {
        order.set("waitPayAmount", amount);
        return order;
    };
    auto oneWay = twoAdults();
    auto on51 = oneWay;
    on51.set("channelType", "51BOOK");
    auto round = roundTrip(flightOrderValue("R1"));
    round.set("adultNum", "1");
    round.set("totalPerson", "2");
    round.dict()["flightPassengers"].arr()[2].set("passagerType", "CHILD");
    auto deductions = oneWay;
    deductions.set("couponAmount", "20");
    deductions.set("pointsDeduction", "3");
    auto halfCoupon = oneWay;
    halfCoupon.set("couponAmount", "0.5");
    halfCoupon.set("pointsDeduction", "0.9");
    // A fare without a leading number reads 0 ("约1200"); a voucher and points read by their
    // integer value ("20abc" 20, shown as written; "3 0" 3). The breakdown cannot read the
    // voucher's text as an amount, so the 3 yuan its lines leave out of the 160 due are named.
    auto noAmounts = oneWay;
    noAmounts.set("couponAmount", "20abc");
    noAmounts.set("pointsDeduction", "3 0");
    auto unpriced = noAmounts["flightPassengers"];
    for (auto& passenger : unpriced.arr()) passenger.dict()["flightCabin"].set("tktPrice", "约1200");
    noAmounts.set("flightPassengers", unpriced);
    const Case cases[] = {
        {"one way", due(oneWay, "2560"), {"成人票 ￥1200 * 2", "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 2"}},
        {"51BOOK", due(on51, "2500"), {"成人票 ￥1200 * 2", "民航发展基金 ￥50 * 2"}},
        {"round trip", due(round, "3620"),
         {"成人票 ￥1200 * 1", "儿童票 ￥600 * 1", "儿童票(返程) ￥800 * 1", "成人票(返程) ￥800 * 1",
          "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 4"}},
        {"deductions", due(deductions, "2537"),
         {"成人票 ￥1200 * 2", "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 2", "代金券 -￥20", "积分抵现 -￥3"}},
        {"under a yuan", due(halfCoupon, "2560"), {"成人票 ￥1200 * 2", "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 2"}},
        {"no amounts", due(noAmounts, "160"),
         {"成人票 ￥0 * 2", "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 2", "代金券 -￥20abc", "积分抵现 -￥3", "其他费用 ￥3"}},
    };
    for (const auto& c : cases) {
        open(c.order);
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(breakdown(), c.lines) << c.name;
        auto list = d.find("priceDetail");
        ASSERT_TRUE(list);
        EXPECT_DOUBLE_EQ(list->frame().height(), 44.0 * double(c.lines.size())) << c.name;
        // The toggle closes it, animated.
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
        EXPECT_FALSE(d.find("priceDetail")) << c.name;
    }
}

// What the lines leave out of the amount due the bar shows is named below them: the staff cut of
// the order's staff coupon when what is left out holds it, then each whole yuan as a deduction the
// breakdown cannot itemise (a charge when more is due), and what is less than a yuan.
TEST_F(FlightOrderDetail, TheBreakdownNamesWhatItsLinesLeaveOutOfTheAmountDue) {
    // With a voucher of 50 the lines make 2510.
    const auto order = twoAdults();
    const std::vector<std::string> lines = {"成人票 ￥1200 * 2", "民航发展基金 ￥50 * 2", "航空意外险 ￥30 * 2", "代金券 -￥50"};
    const char* staffCoupon = R"([{"coupontype":"0","couponno":"C1","couponamount":"50"},
                                  {"coupontype":"1","couponno":"YG1","couponamount":"500","fullsubtract":"20"}])";
    struct Case {
        const char* name;
        const char* due;
        const char* coupons;  // the order's couponList
        std::vector<std::string> named;  // below the lines
        const char* voucher = "50";
    };
    const Case cases[] = {
        {"the staff cut left out", "2490", staffCoupon, {"员工特权 -￥20"}},
        {"a yuan more left out than the staff cut", "2489", staffCoupon, {"员工特权 -￥20", "其他优惠 -￥1"}},
        {"a yuan less left out than the staff cut", "2491", staffCoupon, {"其他优惠 -￥19"}},
        {"a staff cut the lines add up without", "2510", staffCoupon, {}},
        {"no staff coupon", "2490", R"([{"coupontype":"0","couponno":"C1","couponamount":"50"}])", {"其他优惠 -￥20"}},
        {"a yuan more due", "2511", "[]", {"其他费用 ￥1"}},
        // The amount due is paid by its integer value: 2489.60 is 2489.
        {"a voucher with fen", "2489.60", staffCoupon, {"员工特权 -￥20", "零头 -￥0.50"}, "50.5"},
        {"an amount due that is no amount", "24 90", staffCoupon, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = order;
        o.set("waitPayAmount", c.due);
        o.set("couponList", json(c.coupons));
        o.set("couponAmount", c.voucher);
        open(o);
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        auto expected = lines;
        expected.back() = std::string("代金券 -￥") + c.voucher;
        expected.insert(expected.end(), c.named.begin(), c.named.end());
        EXPECT_EQ(breakdown(), expected);
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
    }
}

TEST_F(FlightOrderDetail, ATapOnTheBackdropClosesTheBreakdownAtOnceAndTheBarStaysUsable) {
    open(flightOrderValue("F1"));
    ASSERT_TRUE(d.tap("orderAmount")) << d.lastError();  // the amount opens it too
    d.pump(1);
    ASSERT_TRUE(d.find("priceDetail"));
    ASSERT_NE(d.find("明细"), nullptr);
    auto toggle = std::dynamic_pointer_cast<pf::Button>(d.find("明细")->superview());
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->imageForState(pf::ControlState::Normal)->name(), "home_arrow_bottom");
    ASSERT_TRUE(d.tap("关闭")) << d.lastError();  // the backdrop
    d.pump(0);
    EXPECT_FALSE(d.find("priceDetail"));
    EXPECT_EQ(toggle->imageForState(pf::ControlState::Normal)->name(), "home_arrow_top");

    ASSERT_TRUE(d.tap("明细"));
    d.pump(1);
    ASSERT_TRUE(d.tap("去支付")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(topRoute(), Routes::kFlightOrderPay.name);
}

// Each breakdown of the order adds up, as a person reads it, to what is paid, over a table of
// generated orders (fares and taxes of one and two decimals, with and without a child, insurance,
// a voucher, a staff cut and points), the amount due the service's with its fen: the breakdown
// over the bar of an order awaiting payment to the amount the bar shows, the fare detail of a paid
// order to the "支付金额:" it shows.
TEST_F(FlightOrderDetail, EveryBreakdownAddsUpToWhatIsPaid) {
    for (const auto& o : harness::generatedOrders(16)) {
        SCOPED_TRACE(o.name);
        const long due = o.dueFen();
        auto order = flightOrderValue("F1");
        harness::setFigures(order, o);
        order.set("couponList", json(o.staffCut ? R"([{"coupontype":"1","couponno":"YG1","couponamount":"100",)"
                                                  R"("fullsubtract":")" + std::to_string(o.staffCut) + R"("}])"
                                                : "[]"));
        auto people = order["flightPassengers"];
        people.arr().erase(people.arr().begin() + 1);  // the first adult and the child
        auto& adult = people.arr()[0].dict()["flightCabin"];
        adult.set("tktPrice", o.fare);
        adult.set("fuelTax", o.fuelTax);
        adult.set("airportTax", o.airportTax);
        people.arr()[1].dict()["flightCabin"].set("tktPrice", o.childFare);
        if (!o.child) people.arr().pop_back();
        for (auto& passenger : people.arr()) passenger.set("isInsure", o.insured ? "1" : "0");
        order.set("flightPassengers", people);
        const std::string paid = "￥" + std::to_string(due / 100);

        open(order);
        ASSERT_TRUE(d.sees(paid)) << d.describe();
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        const auto lines = harness::rowLines(std::dynamic_pointer_cast<pf::TableView>(d.find("priceDetail")));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(harness::fenOfLines(lines), due / 100 * 100) << harness::linesText(lines);

        order.set("orderStatus", "3");
        open(order);
        ASSERT_TRUE(d.tap(TicketTitleView::kDetailTitle)) << d.lastError();
        d.pump(0.1);
        std::vector<std::string> texts = harness::textsBeside(d, "票价明细");
        ASSERT_FALSE(texts.empty());
        texts.erase(std::find(texts.begin(), texts.end(), "票价明细"));
        ASSERT_GE(texts.size(), 2u);
        ASSERT_EQ(texts.size() % 2, 0u);
        EXPECT_EQ(texts[texts.size() - 2], "支付金额:");
        EXPECT_EQ(texts.back(), paid);
        harness::PriceLines fares;
        for (size_t i = 0; i + 2 < texts.size(); i += 2) fares.push_back({texts[i], texts[i + 1]});
        EXPECT_EQ(harness::fenOfLines(fares), due / 100 * 100) << harness::linesText(fares);
        ASSERT_TRUE(d.tap("支付金额:"));
        d.pump(1.1);
    }
}

}  // namespace
