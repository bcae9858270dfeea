// All flight orders: the first page, paging, day groups, the empty and failed lists, what a row
// opens, cancelling and deleting; and paying again from each screen that offers it, with the
// differences in what the payment page receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OrderCentreFixture.h"
#include "base/Routes.h"
#include "support/HostileInput.h"
#include "orders/OrderViewKit.h"
#include "platform/lists/TableView.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace {

using harness::json;

// `count` one-way orders, one a minute from `first` back, numbered from `from`.
pf::Value page(int count, int from = 1, const std::string& day = "2026-01-10") {
    auto list = pf::Value::makeArray();
    for (int i = 0; i < count; ++i) {
        auto order = flightOrderValue("F" + std::to_string(from + i), "3");
        char time[32];
        std::snprintf(time, sizeof time, "%s %02d:%02d:00", day.c_str(), 20 - (i / 60), 59 - (i % 60));
        order.set("orderTime", time);
        list.push(flightItem(order));
    }
    return list;
}

class FlightOrderList : public OrderCentreTest {
protected:
    void SetUp() override {
        OrderCentreTest::SetUp();
        harness::standIn(Routes::kFlightRefundApply);
        harness::standIn(Routes::kFlightRefundProgress);
        harness::standIn(Routes::kFlightOrderDetail);
    }
    void open(const pf::Value& items) {
        service.reply(kListPath, harness::replyWithData("1000", items));
        Router::push(*opener, Routes::kFlightOrderList);
        d.pump(1);
    }
    std::shared_ptr<pf::TableView> table() { return std::dynamic_pointer_cast<pf::TableView>(d.find("flightOrderTable")); }
    std::shared_ptr<QKSVInfiniteScrollingView> footer() {
        if (!harness::found(table(), "the order list")) return nullptr;
        for (const auto& view : table()->subviews()) {
            if (auto f = std::dynamic_pointer_cast<QKSVInfiniteScrollingView>(view)) return f;
        }
        return nullptr;
    }
    bool footerShown() { return harness::found(table(), "the order list") && InfiniteScrolling::qkshowsInfiniteScrolling(*table()); }
    // Drags the list up until the member has asked for one more page (or the end is reached).
    void scrollToEnd() {
        const size_t asked = service.requestCount(kListPath);
        for (int i = 0; i < 12 && service.requestCount(kListPath) == asked; ++i) {
            d.swipe(pf::SwipeDirection::Up, table());
            d.pump(0.2);
        }
        d.pump(1);
    }
    pf::Value callerFieldsOfLast() { return harness::callerFields(*service.lastRequest(kListPath)); }
    // The amount every row shows, section by section, each row scrolled into view.
    std::vector<std::vector<std::string>> shownAmounts() {
        std::vector<std::vector<std::string>> days;
        if (!harness::found(table(), "the order list")) return days;
        for (long s = 0; s < table()->numberOfSections(); ++s) {
            days.emplace_back();
            for (long r = 0; r < table()->numberOfRowsInSection(s); ++r) {
                table()->scrollToRowAtIndexPath({s, r}, pf::TableViewScrollPosition::Top, false);
                d.pump(0);
                if (!harness::found(table(), "the order list")) return days;
                auto cell = table()->cellForRowAtIndexPath({s, r});
                days.back().push_back(cell ? amountIn(*cell) : "");
            }
        }
        return days;
    }
    static std::string amountIn(const pf::View& view) {
        if (auto label = dynamic_cast<const pf::Label*>(&view); label && label->text().starts_with("￥")) {
            return label->text();
        }
        for (const auto& sub : view.subviews()) {
            if (auto text = amountIn(*sub); !text.empty()) return text;
        }
        return "";
    }
    bool sawEvent(const std::string& name) {
        const auto events = pf::Analytics::shared().events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

TEST_F(FlightOrderList, TheFirstPageOfFifteenOffersMoreFourteenDoNot) {
    open(page(15));
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kListPath)),
              json(R"({"orderStatus":"","orderType":"1","toPage":"0"})"));
    EXPECT_EQ(top()->title(), "机票订单");
    EXPECT_TRUE(footerShown());
    EXPECT_TRUE(d.sees("2026-01-10"));

    service.reply(kListPath, harness::replyWithData("1000", page(14)));
    Router::push(*opener, Routes::kFlightOrderList);
    d.pump(1);
    EXPECT_FALSE(footerShown());
}

TEST_F(FlightOrderList, LaterPagesJoinTheirDaysAndAnEmptyPageEndsTheList) {
    auto first = page(15, 1, "2026-01-10");
    open(first);
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 1);
    // The next page: more orders of the same day and an older day.
    auto second = page(3, 16, "2026-01-10");
    const auto older = page(2, 19, "2026-01-09");
    for (const auto& item : older.arr()) second.push(item);
    // Later than the first page's times on the same day: sorted in among them.
    auto late = flightOrderValue("F99", "3");
    late.set("orderTime", "2026-01-10 23:00:00");
    second.push(flightItem(late));
    service.reply(kListPath, harness::replyWithData("1000", second));
    scrollToEnd();
    EXPECT_EQ(callerFieldsOfLast(), json(R"({"orderStatus":"","orderType":"1","toPage":"1"})"));
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 19);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 2);

    service.reply(kListPath, harness::replyWithData("1000", listOf({})));
    scrollToEnd();
    EXPECT_TRUE(d.sees("已显示全部内容"));
    const size_t asked = service.requestCount(kListPath);
    scrollToEnd();
    EXPECT_EQ(service.requestCount(kListPath), asked) << "nothing more is asked for";
}

// Each page comes sorted in among the rows, newest first (rows of one time in the order they
// came), one section a day; a page older than every row follows them.
TEST_F(FlightOrderList, ANextPageTakesItsPlaceInTimeAndDay) {
    // Order n costs n yuan: its row shows "￥n".
    const auto at = [](int number, const std::string& time) {
        auto order = flightOrderValue("F" + std::to_string(number), "3");
        order.set("orderTime", time);
        order.set("totalAmount", std::to_string(number));
        return flightItem(order);
    };
    auto first = pf::Value::makeArray();  // order 1 at 20:59 down to order 15 at 20:45
    std::vector<std::string> firstDay;
    for (int i = 1; i <= 15; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-01-10 20:%02d:00", 60 - i);
        first.push(at(i, time));
        firstDay.push_back("￥" + std::to_string(i));
    }
    const auto with = [&](size_t place, std::initializer_list<std::string> amounts, bool end = false) {
        auto day = firstDay;
        day.insert(end ? day.end() : day.begin() + long(place), amounts);
        return day;
    };
    struct Case {
        const char* what;
        pf::Value next;
        std::vector<std::vector<std::string>> days;
    };
    const Case cases[] = {
        {"older: the same day joins the last section, an older day comes after it, each sorted",
         listOf({at(16, "2026-01-10 08:00:00"), at(17, "2026-01-09 12:00:00"), at(18, "2026-01-09 13:00:00")}),
         {with(0, {"￥16"}, true), {"￥18", "￥17"}}},
        {"the time of the last row: after it",
         listOf({at(16, "2026-01-10 20:45:00"), at(17, "2026-01-08 09:00:00")}),
         {with(0, {"￥16"}, true), {"￥17"}}},
        {"newer than some rows: sorted in among them",
         listOf({at(16, "2026-01-10 20:50:30"), at(17, "2026-01-09 10:00:00")}),
         {with(9, {"￥16"}), {"￥17"}}},
        {"the time of a row among them: after that row",
         listOf({at(16, "2026-01-08 10:00:00"), at(17, "2026-01-10 20:50:00")}),
         {with(10, {"￥17"}), {"￥16"}}},
        {"newer than every row, on a newer day",
         listOf({at(16, "2026-01-11 07:00:00"), at(17, "2026-01-10 09:00:00")}),
         {{"￥16"}, with(0, {"￥17"}, true)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(first);
        service.reply(kListPath, harness::replyWithData("1000", c.next));
        scrollToEnd();
        ASSERT_EQ(callerFieldsOfLast()["toPage"], pf::Value("1"));
        EXPECT_EQ(shownAmounts(), c.days);
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(FlightOrderList, EmptyRefusedAndFailedFirstPages) {
    open(listOf({}));
    EXPECT_TRUE(d.sees("暂无机票订单"));
    EXPECT_FALSE(d.sees("重新加载"));

    service.reply(kListPath, harness::refusedReply("系统繁忙"));
    Router::push(*opener, Routes::kFlightOrderList);
    d.pump(1);
    EXPECT_TRUE(d.sees("暂无机票订单"));
    EXPECT_FALSE(alert()) << "a refusal shows no message";

    service.drop(kListPath);
    Router::push(*opener, Routes::kFlightOrderList);
    d.pump(1);
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kListPath, harness::replyWithData("1000", page(2)));
    ASSERT_TRUE(d.tap("重新加载")) << d.lastError();
    d.pump(1);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 2);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
}

TEST_F(FlightOrderList, ALaterPageThatFailsKeepsTheRowsAndAsksForItAgain) {
    open(page(15));
    service.drop(kListPath);
    scrollToEnd();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 15);
    service.reply(kListPath, harness::replyWithData("1000", page(1, 40)));
    scrollToEnd();
    EXPECT_EQ(callerFieldsOfLast()["toPage"], pf::Value("1")) << "the page that failed, not the one after";
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 16);
}

TEST_F(FlightOrderList, ReturningAsksForTheFirstPageAgain) {
    open(page(2));
    EXPECT_EQ(service.requestCount(kListPath), 1u);
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    EXPECT_EQ(callerFieldsOfLast()["toPage"], pf::Value("0"));
}

TEST_F(FlightOrderList, RowsOpenTheDetailTheRefundProgressOrTheRefundApplication) {
    struct Case {
        const char* status;
        const char* button;  // the row's main button
        const char* route;   // what it opens
        const char* event;   // "" for none
    };
    const Case cases[] = {
        {"4", "查看", "orders/flightRefundProgress", "flight_return_info"},
        {"5", "查看", "orders/flightRefundProgress", "flight_return_info"},
        {"21", "查看", "orders/flightRefundProgress", "flight_return_info"},
        {"22", "查看", "orders/flightRefundProgress", "flight_return_info"},
        {"13", "", "", ""},
        {"2", "查看", "orders/flightOrderDetail", ""},
        {"3", "申请退票", "orders/flightRefund", ""},
    };
    for (const auto& c : cases) {
        auto order = flightOrderValue("F7", c.status);
        order.set("payDate", "2026-01-10 09:40:00");
        open(listOf({flightItem(order)}));
        pf::Analytics::shared().reset();
        if (*c.button) {
            ASSERT_TRUE(d.within("flightOrderTable").tap(c.button)) << c.status << d.lastError();
            d.pump(1);
            EXPECT_EQ(topRoute(), c.route) << c.status;
            EXPECT_EQ(topParams()["orderNum"], pf::Value("F7"));
            if (*c.event) {
                EXPECT_TRUE(sawEvent(c.event)) << c.status;
            }
            if (std::string(c.route) == "orders/flightRefund") {
                EXPECT_EQ(topParams()["channelType"], pf::Value("WQ"));
                EXPECT_EQ(topParams()["bigOrderModel"]["orderNum"], pf::Value("F7"));
            }
            nav->popViewController(false);
            d.pump(1);
        }
        // A tap on the row opens the detail, with the pay time.
        pf::Analytics::shared().reset();
        ASSERT_TRUE(d.tap("CA1501")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(topRoute(), "orders/flightOrderDetail") << c.status;
        EXPECT_EQ(topParams(), json(R"({"orderNum":"F7","payDateTime":"2026-01-10 09:40:00","showHome":false})"));
        EXPECT_TRUE(sawEvent("flight_order_info"));
        EXPECT_FALSE(sawEvent("flight_return_info"));
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(FlightOrderList, CancelSendsStatusEightAndDeleteTheNumberTwice) {
    open(listOf({flightItem(flightOrderValue("F1", "1")), flightItem(flightOrderValue("F8", "8"))}));
    service.reply(kCancelPath, harness::okReply());
    ASSERT_TRUE(d.tap("取消")) << d.lastError();
    press("确定", 0.3);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kCancelPath)), json(R"({"orderNo":"F1","orderStatus":"8"})"));
    EXPECT_TRUE(d.sees("订单取消成功"));
    EXPECT_TRUE(sawEvent("flight_order_cancel"));
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 2u);

    service.reply(kDeletePath, harness::okReply());
    ASSERT_TRUE(d.tap("shanchuhui")) << d.lastError();
    press("确定", 0.3);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDeletePath)), json(R"({"commonid":"F8","orderNo":"F8"})"));
    EXPECT_TRUE(d.sees("订单删除成功"));
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 3u);

    service.drop(kDeletePath);
    ASSERT_TRUE(d.tap("shanchuhui"));
    press("确定", 0.3);
    EXPECT_TRUE(d.sees("订单删除失败，请重试"));
}

// ---- Paying again from each screen ----

class PayAgain : public OrderCentreTest {
protected:
    // The order waiting for payment on the list, paid again from there: the page's parameters.
    pf::Value payFromWaitPay(const pf::Value& order) {
        service.reply(kListPath, harness::replyWithData("1000", listOf({flightItem(order)})));
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1"});
        d.pump(1);
        EXPECT_TRUE(d.tap("去支付")) << d.lastError();
        d.pump(1);
        return topParams();
    }
};

// What the page receives beyond the fare lines, by starting screen, for the coupon and points
// thresholds (equal, one below, one above) and the staff coupons, and the amount it is to pay.
TEST_F(PayAgain, VoucherPointsAndStaffLinesFollowTheScreenThatStarted) {
    harness::standIn(Routes::kFlightOrderDetail);
    struct Case {
        const char* start;  // "waitPay", "all" or "detail"
        const char* coupon;
        const char* points;
        const char* couponList;  // JSON
        std::vector<std::string> titles, contents;  // after the four fare lines
        long cut;
        bool useCoupon;
    };
    const Case cases[] = {
        {"waitPay", "0.5", "0", "[]", {}, {}, 0, false},
        {"waitPay", "0", "1", "[]", {}, {}, 0, true},  // any points: the refund note
        {"waitPay", "1", "499", "[]", {"代金券"}, {"-￥1"}, 0, true},
        {"waitPay", "0", "500", "[]", {"积分"}, {"-￥1"}, 0, true},
        {"waitPay", "0", "999", "[]", {"积分"}, {"-￥1"}, 0, true},
        {"waitPay", "0", "1000", "[]", {"积分"}, {"-￥2"}, 0, true},
        // The staff cut is no line of 我的订单's: handed over, the page names it as the others do.
        {"waitPay", "20", "1", R"([{"coupontype":"1","fullsubtract":"30"},{"coupontype":"1","fullsubtract":"45"}])",
         {"代金券"}, {"-￥20"}, 45, true},
        {"all", "20", "500", "[]", {"积分"}, {"-￥1"}, -1, true},
        {"all", "0", "0",
         R"([{"coupontype":"1","fullsubtract":"30.9"},{"coupontype":"2","couponamount":"5.5"},
             {"coupontype":"3","couponamount":"4.8"},{"coupontype":"9","couponamount":"12"}])",
         {"代金券", "员工特权"}, {"-￥12", "-￥40"}, -1, false},
        {"all", "0", "0", R"([{"coupontype":"9","couponamount":"12"}])", {"代金券"}, {"-￥12"}, -1, false},
        // A voucher shows as the service wrote it, every decimal and every zero before it kept.
        {"all", "0", "0", R"([{"coupontype":"9","couponamount":"20.505"},{"coupontype":"9","couponamount":"0012.5"}])",
         {"代金券", "代金券"}, {"-￥20.505", "-￥0012.5"}, -1, false},
        // Staff cuts count their integer value ("30 9" 30, "1e39" 1), a "2" its float value ("5abc"
        // 5); a voucher shows as it came.
        {"all", "0", "0",
         R"([{"coupontype":"1","fullsubtract":"30 9"},{"coupontype":"2","couponamount":"5abc"},
             {"coupontype":"3","couponamount":"1e39"},{"coupontype":"9","couponamount":"12 0"}])",
         {"代金券", "员工特权"}, {"-￥12 0", "-￥36"}, -1, false},
        // Below zero or past the ceiling a staff cut counts nothing.
        {"all", "0", "0",
         R"([{"coupontype":"1","fullsubtract":"-30"},{"coupontype":"3","couponamount":"100000001"}])",
         {}, {}, -1, false},
        {"detail", "20", "500", "[]", {"代金券", "积分抵现"}, {"-￥20", "-￥1"}, 0, true},
        {"detail", "0.9", "499", R"([{"coupontype":"1","fullsubtract":"30"},{"coupontype":"1","fullsubtract":"45"}])",
         {}, {}, 45, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " coupon " + c.coupon + " points " + c.points);
        auto order = flightOrderValue("F1");
        order.set("couponAmount", c.coupon);
        order.set("points", c.points);
        order.set("couponList", json(c.couponList));
        service.reply(kListPath, harness::replyWithData("1000", listOf({flightItem(order)})));
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        service.notFound({kHotelsPath});
        const std::string start = c.start;
        if (start == "waitPay") {
            Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1"});
        } else if (start == "all") {
            Router::push(*opener, Routes::kFlightOrderList);
        } else {
            OrdersRoutes::registerRoutes();  // the real detail
            Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = "F1"});
        }
        d.pump(1);
        // The order read again as the payment starts: what is left to pay has changed since the
        // screen showed it, and the order's total is another amount again.
        auto fresh = order;
        fresh.set("waitPayAmount", "2380.00");
        fresh.set("totalAmount", "2600");
        service.reply(kDetailPath, harness::replyWithData("1000", fresh));
        ASSERT_TRUE(d.tap("去支付")) << d.lastError();
        d.pump(1);
        ASSERT_EQ(topRoute(), Routes::kFlightOrderPay.name);
        const auto p = topParams();
        std::vector<std::string> titles, contents;
        for (size_t i = 4; i < p["headTitleArray"].size(); ++i) {
            titles.push_back(p["headTitleArray"][i].asString());
            contents.push_back(p["headContentArray"][i].asString());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(contents, c.contents);
        EXPECT_EQ(p["emplayerMemberCutMoney"], pf::Value(c.cut));
        EXPECT_EQ(p["useCoupon"], pf::Value(c.useCoupon));
        // The detail pays what it showed; the lists what the fresh order leaves to pay.
        EXPECT_EQ(p["totalPrices"], pf::Value(start == "detail" ? 2460 : 2380));
        if (start == "detail") {
            EXPECT_EQ(p["orgcity"], pf::Value("北京"));  // the segment's own city text, uncut times
            EXPECT_EQ(p["departureTime"], pf::Value("2026-02-01 08:30:00"));
            EXPECT_EQ(p["emplayerFullCutModel"].isDict(), c.cut != 0);
        }
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

// The amount paid again is the integer value of the one the order waits for, as the service gave
// it, its fen dropped: from either list or the detail, one whose integer value is not above 0, or
// that is no plain decimal, opens no payment page, and the payment screens' failure text says so.
// The screens that show that amount beside their 去支付 (a round trip's row among the orders
// awaiting payment, the detail's bar) show it as it is paid, by its integer value; one that is no
// plain decimal, which nothing pays, shows as it came.
TEST_F(PayAgain, AnAmountDuePaysItsIntegerValueAboveZeroOrOpensNoPage) {
    struct Case {
        std::string amount;  // JSON
        long due;            // 0: no page
        std::optional<std::string> shown;
    };
    std::vector<Case> cases = {
        {R"("1240")", 1240, "￥1240"},       {"1240", 1240, "￥1240"},          {R"("1240.00")", 1240, "￥1240"},
        {R"("1240.9")", 1240, "￥1240"},     {"1240.9", 1240, "￥1240"},        {R"("1867.60")", 1867, "￥1867"},
        {R"("1867")", 1867, "￥1867"},       {R"("1867.605")", 1867, "￥1867"}, {R"("1.00")", 1, "￥1"},
        {R"("1.60")", 1, "￥1"},             {R"("0.60")", 0, "￥0"},           {R"("0.001")", 0, "￥0"},
        {R"("0")", 0, "￥0"},                {R"("-936")", 0, "￥-936"},        {R"(" 12")", 0, "￥ 12"},
        {R"("1e39")", 0, "￥1e39"},          {R"("")", 0, "￥"}};
    for (const auto& hostile : harness::hostileAmounts()) {
        const bool listed = std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.amount == hostile; });
        if (!listed) cases.push_back({hostile, 0, std::nullopt});
    }
    for (const std::string start : {"waitPay", "waitPay round trip", "all", "detail"}) {
        for (const auto& [amount, due, shown] : cases) {
            SCOPED_TRACE(start + " " + amount);
            auto order = flightOrderValue("F1");
            order.set("waitPayAmount", json(amount));
            if (start == "waitPay round trip") {
                auto back = order["flightSegments"][0];
                back.set("disparture", "SHA");
                back.set("arrival", "PEK");
                order.dict()["flightSegments"].push(back);
            }
            service.reply(kListPath, harness::replyWithData("1000", listOf({flightItem(order)})));
            service.reply(kDetailPath, harness::replyWithData("1000", order));
            service.notFound({kHotelsPath});
            if (start == "all") {
                Router::push(*opener, Routes::kFlightOrderList);
            } else if (start == "detail") {
                Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = "F1"});
            } else {
                Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1"});
            }
            d.pump(1);
            if (shown && start == "waitPay round trip") {
                EXPECT_TRUE(d.within("waitPayTable").sees(*shown)) << d.describe();
            } else if (shown && start == "detail") {
                EXPECT_TRUE(d.within("orderPayBar").sees(*shown)) << d.describe();
            }
            ASSERT_TRUE(d.tap("去支付")) << d.lastError();
            d.pump(1);
            if (due > 0) {
                EXPECT_EQ(topRoute(), Routes::kFlightOrderPay.name);
                EXPECT_EQ(topParams()["totalPrices"], pf::Value(due));
            } else {
                EXPECT_NE(topRoute(), Routes::kFlightOrderPay.name);
                EXPECT_EQ(alert() ? alert()->alertMessage() : "(no alert)", "您的支付好像出现了问题，请重新支付");
            }
            if (alert()) press(alert()->buttonTitles().front());
            nav->popToRootViewController(false);
            d.pump(0.5);
        }
    }
}

// The page's lines read each fare by its float value in single precision, shown "%.0f" (leading
// blanks, a sign, a fraction and an exponent read, whatever follows dropped: "9 36" 9, "0.60" 1,
// "100000001" 100000000, "1e39" infinite), each tax by its integer value however long (0 below
// zero; past the ceiling every digit, never 0), and the voucher and points cuts by their integer
// value (the leading decimal integer: "936abc" 936, "+12" 12; 0 below zero and past the ceiling),
// the voucher shown as the service wrote it. A number is read as the plain decimal it is.
TEST_F(PayAgain, PriceLinesReadFaresByTheirFloatValueAndCutsByTheirIntegerValue) {
    const std::string missing = "成人票 ￥0 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥50 * 2; 意外险 ￥30 * 3";
    // The lines each value gives (every adult's fare and fuel surcharge, the voucher and the
    // points all that value), and whether the page says a cut was used; a value not listed reads
    // as a missing one: no cut, none used.
    const std::map<std::string, std::pair<std::string, bool>> read = {
        {R"("1240.9")", {"成人票 ￥1241 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥1290 * 2; 意外险 ￥30 * 3; 代金券 -￥1240.9; 积分 -￥2", true}},
        {R"("0.60")", {"成人票 ￥1 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥50 * 2; 意外险 ￥30 * 3", false}},
        {R"("-0")", {"成人票 ￥-0 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥50 * 2; 意外险 ￥30 * 3", false}},
        {R"("-936")", {"成人票 ￥-936 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥50 * 2; 意外险 ￥30 * 3", false}},
        {R"("9 36")", {"成人票 ￥9 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥59 * 2; 意外险 ￥30 * 3; 代金券 -￥9 36", true}},
        {R"("936abc")", {"成人票 ￥936 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥986 * 2; 意外险 ￥30 * 3; 代金券 -￥936abc; 积分 -￥1", true}},
        {R"("1e39")", {"成人票 ￥inf * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥51 * 2; 意外险 ￥30 * 3; 代金券 -￥1e39", true}},
        {R"("1e309")", {"成人票 ￥inf * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥51 * 2; 意外险 ￥30 * 3; 代金券 -￥1e309", true}},
        // The number 1e39, "999999999999999939709166371603178586112": past the ceiling no cut, and
        // past what a float holds.
        {"1e39", {"成人票 ￥inf * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥999999999999999939709166371603178586162 * 2; 意外险 ￥30 * 3", false}},
        {"9223372036854775808",
         {"成人票 ￥9223372036854775808 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥9223372036854775858 * 2; 意外险 ￥30 * 3", false}},
        {R"("100000001")",
         {"成人票 ￥100000000 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥100000051 * 2; 意外险 ￥30 * 3", false}},
        {R"("12 40")", {"成人票 ￥12 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥62 * 2; 意外险 ￥30 * 3; 代金券 -￥12 40", true}},
        {R"("+12")", {"成人票 ￥12 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥62 * 2; 意外险 ￥30 * 3; 代金券 -￥+12", true}},
        {R"(" 12")", {"成人票 ￥12 * 2; 儿童票 ￥600 * 1; 民航发展基金 ￥62 * 2; 意外险 ￥30 * 3; 代金券 -￥ 12", true}},
    };
    std::vector<std::string> values = harness::hostileAmounts();
    values.push_back(R"("1240.9")");
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        auto order = flightOrderValue("F1");
        const std::string adult = R"({"passagerType":"ADULT","isInsure":"1","flightCabin":{"tktPrice":)" + value +
                                  R"(,"fuelTax":)" + value + R"(,"airportTax":"50"}})";
        order.set("flightPassengers", json("[" + adult + "," + adult + R"(,{"passagerType":"CHILD","isInsure":"1",
            "flightCabin":{"tktPrice":"600","fuelTax":"0","airportTax":"0"}}])"));
        order.set("couponAmount", json(value));
        order.set("points", json(value));
        const auto p = payFromWaitPay(order);
        ASSERT_EQ(topRoute(), Routes::kFlightOrderPay.name);
        std::string lines;
        for (size_t i = 0; i < p["headTitleArray"].size(); ++i) {
            lines += (i ? "; " : "") + p["headTitleArray"][i].asString() + " " + p["headContentArray"][i].asString();
        }
        const auto expected = read.count(value) ? read.at(value) : std::make_pair(missing, false);
        EXPECT_EQ(lines, expected.first);
        EXPECT_EQ(p["useCoupon"], pf::Value(expected.second));
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(PayAgain, OnlyChildrenStillStartWithTheAdultLineAndChildTaxesShowApart) {
    auto order = flightOrderValue("F1");
    auto passengers = json(R"([
        {"passengerName":"张小","certNo":"E1","passagerType":"CHILD","isInsure":"0",
         "flightCabin":{"tktPrice":"600","fuelTax":"10","airportTax":"15"}},
        {"passengerName":"张小二","certNo":"E2","passagerType":"CHILD","isInsure":"0",
         "flightCabin":{"tktPrice":"650","fuelTax":"10","airportTax":"20"}}])");
    order.set("flightPassengers", passengers);
    const auto p = payFromWaitPay(order);
    EXPECT_EQ(p["headTitleArray"], json(R"(["成人票","儿童票","民航发展基金"])"));
    EXPECT_EQ(p["headContentArray"], json(R"J(["￥0 * 0","￥650 * 2","￥0 * 0(成人)，￥30 * 2(儿童)"])J"));
    EXPECT_EQ(p["adultArray"].size(), 0u);
}

}  // namespace
