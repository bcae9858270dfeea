// The orders awaiting payment: what is listed and how, the sections' controls, the full lists
// behind the headers, reloading on return, cancelling, deleting and paying again (flight and
// hotel) from the list.
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderCentreFixture.h"
#include "base/Routes.h"
#include "orders/NewTicketListViewCell.h"
#include "orders/OrderViewKit.h"
#include "orders/RoundTicketListViewCell.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"
#include "widgets/PCMOrderTableViewCell1.h"

namespace {

using harness::json;

class WaitPayList : public OrderCentreTest {
protected:
    void open(const pf::Value& items) {
        service.reply(kListPath, harness::replyWithData("1000", items));
        Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1", .title = "我的订单"});
        d.pump(1);
    }
    // The book of the tests: a one-way and a round-trip flight awaiting payment, a flight item
    // listed as awaiting payment whose order was cancelled meanwhile, two hotel orders (one paid)
    // and an item of another kind.
    pf::Value book() {
        auto round = flightOrderValue("R1");
        auto back = round["flightSegments"][0];
        back.set("disparture", "SHA");
        back.set("arrival", "PEK");
        round.dict()["flightSegments"].push(back);
        auto stale = flightItem(flightOrderValue("F3", "8"), "2026-01-12 08:00:00");
        stale.set("orderStatus", "1");
        auto other = json(R"({"orderNum":"X1","orderType":"3","orderStatus":"1","createDate":"2026-01-13 08:00:00"})");
        return listOf({flightItem(round, "2026-01-08 10:00:00"), hotelItem("TH100", "8", "2026-01-07 10:00:00"), stale,
                       flightItem(flightOrderValue("F1"), "2026-01-11 10:00:00"), hotelItem("TH101", "1"), other});
    }
    std::shared_ptr<pf::TableView> table() { return std::dynamic_pointer_cast<pf::TableView>(d.find("waitPayTable")); }
    double rowHeight(long section, long row) {
        return harness::found(table(), "the order list") ? table()->rectForRowAtIndexPath({section, row}).height() : 0;
    }
};

TEST_F(WaitPayList, ListsFlightsAwaitingPaymentAndEveryHotelNewestFirstFirstRowsUntilOpened) {
    open(book());
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kListPath)),
              json(R"({"orderStatus":"1","orderType":"ALL","toPage":"0"})"));
    auto list = table();
    ASSERT_TRUE(list);
    // Collapsed: the newest of each section and the controls.
    EXPECT_EQ(list->numberOfRowsInSection(0), 1);
    EXPECT_EQ(list->numberOfRowsInSection(1), 1);
    EXPECT_TRUE(d.sees("更多待支付机票订单"));
    EXPECT_TRUE(d.sees("更多待支付酒店订单"));
    EXPECT_TRUE(std::dynamic_pointer_cast<NewTicketListViewCell>(list->cellForRowAtIndexPath({0, 0})));
    auto hotel = std::dynamic_pointer_cast<PCMOrderTableViewCell1>(list->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(hotel);
    EXPECT_TRUE(d.within(std::shared_ptr<pf::View>(hotel)).sees("待支付")) << "TH101, the one awaiting payment";
    const double s = OrderViewKit::screenWidth() / 320;
    EXPECT_DOUBLE_EQ(rowHeight(0, 0), 140 * s + 10);
    EXPECT_DOUBLE_EQ(rowHeight(1, 0), 220 * s + 10);
    // The collapse control sits in the grouped table's own footer: the hotels follow as closely
    // as after a section without one.
    EXPECT_DOUBLE_EQ(list->rectForFooterInSection(0).height(), pf::TableView::kGroupedFooterHeight);

    // Opened: the round trip (the stale flight is not listed), the paid hotel's shorter row.
    ASSERT_TRUE(d.tap("更多待支付机票订单")) << d.lastError();
    d.pump(0.2);
    ASSERT_EQ(list->numberOfRowsInSection(0), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<RoundTicketListViewCell>(list->cellForRowAtIndexPath({0, 1})));
    EXPECT_DOUBLE_EQ(rowHeight(0, 1), 150 * s + 10);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Up, list));  // down to the hotels
    d.pump(1);
    ASSERT_TRUE(d.tap("更多待支付酒店订单")) << d.lastError();
    d.pump(0.2);
    ASSERT_EQ(list->numberOfRowsInSection(1), 2);
    EXPECT_DOUBLE_EQ(rowHeight(1, 1), 181 * s + 10);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Up, list));
    d.pump(1);
    std::shared_ptr<pf::Button> more;
    for (auto v = d.find("更多待支付酒店订单"); v && !more; v = v->superview()) {
        more = std::dynamic_pointer_cast<pf::Button>(v);
    }
    ASSERT_TRUE(more) << d.describe();
    EXPECT_EQ(more->imageForState(pf::ControlState::Normal)->name(), "arrowup");
    ASSERT_TRUE(d.tap("更多待支付酒店订单"));
    d.pump(0.2);
    EXPECT_EQ(list->numberOfRowsInSection(1), 1);
}

TEST_F(WaitPayList, SectionsOfOneOrNoneHaveNoControl) {
    open(listOf({flightItem(flightOrderValue("F1"))}));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
    EXPECT_TRUE(d.sees("机票订单"));
    EXPECT_TRUE(d.sees("酒店订单"));
    EXPECT_FALSE(d.sees("更多待支付机票订单"));
    EXPECT_FALSE(d.sees("更多待支付酒店订单"));
}

TEST_F(WaitPayList, HeadersOpenTheFullListsAndRowsTheirDetail) {
    open(book());
    ASSERT_TRUE(d.tap("hotelOrdersStrip")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(topRoute(), Routes::kHotelOrderList.name);
    EXPECT_EQ(topParams()["title"], pf::Value("酒店订单"));
    nav->popViewController(false);
    d.pump(1);

    ASSERT_TRUE(d.tap("flightOrdersStrip")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "PCMFlightOrderViewController");
    const auto events = pf::Analytics::shared().events();
    EXPECT_NE(std::find(events.begin(), events.end(), "flight_order_list"), events.end());
    nav->popViewController(false);
    d.pump(1);

    ASSERT_TRUE(d.tapNth("大床房", 0)) << d.lastError();  // the hotel row
    d.pump(1);
    EXPECT_EQ(topRoute(), Routes::kHotelOrderDetail.name);
    EXPECT_EQ(topParams()["code"], pf::Value("TH101"));
}

TEST_F(WaitPayList, ReturningReloadsOnceAndAReloadThatFailsKeepsTheRows) {
    open(book());
    EXPECT_EQ(service.requestCount(kListPath), 1u) << "the first appearance does not load twice";
    push(std::make_shared<BaseViewController>(), 0.5);
    service.drop(kListPath);
    nav->popViewController(false);
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 1);
    EXPECT_TRUE(d.sees("更多待支付酒店订单"));
    EXPECT_GT(rowHeight(1, 0), 100);

    // A refusal keeps them too.
    service.reply(kListPath, harness::refusedReply("系统繁忙"));
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 3u);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);
}

TEST_F(WaitPayList, AFlightCancelPostsStatusEightAndReloadsOrShowsTheRefusal) {
    open(book());
    service.reply(kCancelPath, harness::okReply());
    ASSERT_TRUE(d.tapNth("取消", 0)) << d.lastError();  // the one-way row
    d.pump(0.5);
    press("确定", 0.3);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kCancelPath)), json(R"({"orderNo":"F1","orderStatus":"8"})"));
    EXPECT_TRUE(d.sees("订单取消成功"));
    d.pump(2);
    EXPECT_EQ(service.requestCount(kListPath), 2u);

    // The round trip cancels the same way; a refusal shows the service's message.
    ASSERT_TRUE(d.tap("更多待支付机票订单"));
    d.pump(0.2);
    service.reply(kCancelPath, harness::refusedReply("订单已出票"));
    ASSERT_TRUE(d.tapNth("取消", 1)) << d.lastError();
    d.pump(0.5);
    press("确定", 1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kCancelPath)), json(R"({"orderNo":"R1","orderStatus":"8"})"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "订单已出票");
    EXPECT_EQ(service.requestCount(kListPath), 2u);
}

TEST_F(WaitPayList, AHotelCancelIsAskedAndLeavesMissingValuesOut) {
    auto item = hotelItem("TH101", "1");
    item.dict()["hotelbean"].remove("contactMobile");
    open(listOf({item}));
    service.reply(kHotelCancelPath, harness::okReply());
    ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kCancelTitle)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "取消订单");
    EXPECT_EQ(alert()->alertMessage(), "确认要取消此订单?");
    press("取消");
    EXPECT_EQ(service.requestCount(kHotelCancelPath), 0u);
    ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kCancelTitle));
    d.pump(0.5);
    press("确定", 1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHotelCancelPath)),
              json(R"({"booking.crsResNo":"TH101","rfo.serialId":"TH101","rfo.cancelReasonCode":"1",
                       "booking.totalAmount":"599","booking.payAmount":"599","booking.points":"1000",
                       "booking.pointsDeduction":"2"})"));
    EXPECT_TRUE(d.sees("订单取消成功"));
    EXPECT_EQ(service.requestCount(kListPath), 2u);

    // Amounts the reply gave as numbers are sent as the plain decimals they are, every digit.
    item.set("totalAmount", json("1e20"));
    item.set("payAmount", json("2e-7"));
    item.dict()["hotelbean"].set("points", json("9223372036854775808"));
    item.dict()["hotelbean"].set("pointsDeduction", json("-1e20"));
    nav->popToRootViewController(false);
    open(listOf({item}));
    ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kCancelTitle));
    d.pump(0.5);
    press("确定", 1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHotelCancelPath)),
              json(R"({"booking.crsResNo":"TH101","rfo.serialId":"TH101","rfo.cancelReasonCode":"1",
                       "booking.totalAmount":"100000000000000000000","booking.payAmount":"0.0000002",
                       "booking.points":"9223372036854775808","booking.pointsDeduction":"-100000000000000000000"})"));
}

TEST_F(WaitPayList, DeletingSendsTheNumberAsCommonidAndAnEmptyOrderNo) {
    open(listOf({hotelItem("TH100", "8")}));
    ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kDeleteTitle)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "消息提示");
    EXPECT_EQ(alert()->alertMessage(), "删除订单");
    service.reply(kDeletePath, harness::refusedReply("不能删除"));
    press("确定", 1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDeletePath)), json(R"({"commonid":"TH100","orderNo":""})"));
    EXPECT_TRUE(d.sees("订单删除失败，请重试"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1) << "kept until the service deletes it";

    d.pump(3);
    service.reply(kDeletePath, harness::okReply());
    service.reply(kListPath, harness::replyWithData("1000", listOf({})));
    ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kDeleteTitle));
    d.pump(0.5);
    press("确定", 1);
    EXPECT_TRUE(d.sees("订单删除成功"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0);
}

// ---- Paying again ----

TEST_F(WaitPayList, PayingAFlightReadsItAgainAndHandsThePageItsTravellersFlightAndLines) {
    open(listOf({flightItem(flightOrderValue("F1"))}));
    // The order read again: its total is not what is left to pay, and its last adult's fare and
    // taxes are not the first one's.
    auto fresh = flightOrderValue("F1");
    fresh.set("totalAmount", "2520");
    auto passengers = fresh["flightPassengers"];
    auto& cabin = passengers.arr()[1].dict()["flightCabin"];
    cabin.set("tktPrice", "1240");
    cabin.set("airportTax", "60");
    fresh.set("flightPassengers", passengers);
    service.reply(kDetailPath, harness::replyWithData("1000", fresh));
    ASSERT_TRUE(d.within("waitPayTable").tap("去支付")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDetailPath)), json(R"({"orderNo":"F1"})"));
    ASSERT_EQ(topRoute(), Routes::kFlightOrderPay.name);
    const auto page = topParams();
    EXPECT_EQ(page["orderNum"], pf::Value("F1"));
    EXPECT_EQ(page["isRoundTrip"], pf::Value(false));
    EXPECT_EQ(page["totalPrices"], pf::Value(2460));
    EXPECT_EQ(page["orderTotal"], pf::Value("2520")) << "the order's own total, which the page's charged line names";
    EXPECT_EQ(page["currentDate"].toDouble(), *pf::DateFormatter::parse("2026-01-10 09:30:00", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(page["headTitleArray"], json(R"(["成人票","儿童票","民航发展基金","意外险"])"));
    EXPECT_EQ(page["headContentArray"], json(R"(["￥1240 * 2","￥600 * 1","￥60 * 2","￥30 * 3"])"));
    ASSERT_EQ(page["adultArray"].size(), 2u);
    EXPECT_EQ(page["adultArray"][1]["userName"], pf::Value("张二"));
    EXPECT_EQ(page["adultArray"][1]["type"], pf::Value("1"));
    ASSERT_EQ(page["childrenArray"].size(), 1u);
    EXPECT_EQ(page["childrenArray"][0]["certNo"], pf::Value("E1234567"));
    EXPECT_EQ(page["childrenArray"][0]["type"], pf::Value("2"));
    EXPECT_EQ(page["orgcity"], pf::Value("北京"));
    EXPECT_EQ(page["destcity"], pf::Value("上海"));
    EXPECT_EQ(page["departureTime"], pf::Value("2026-02-01 08:30"));
    EXPECT_EQ(page["arriveTime"], pf::Value("2026-02-01 10:45"));
    EXPECT_EQ(page["contactPhoneNum"], pf::Value("13900001111"));
    EXPECT_EQ(page["useCoupon"], pf::Value(false));
    EXPECT_EQ(page["emplayerMemberCutMoney"], pf::Value(0));
}

TEST_F(WaitPayList, ARefusedReadShowsTheMessageAndAFailureNothing) {
    open(listOf({flightItem(flightOrderValue("F1"))}));
    service.reply(kDetailPath, harness::refusedReply("订单已失效"));
    ASSERT_TRUE(d.within("waitPayTable").tap("去支付"));
    d.pump(1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alert()->alertMessage(), "订单已失效");
    press("确认");
    service.drop(kDetailPath);
    ASSERT_TRUE(d.within("waitPayTable").tap("去支付"));
    d.pump(1);
    EXPECT_FALSE(alert());
    EXPECT_EQ(top()->typeName(), "PCMOrderListWaitPayViewController");
}

TEST_F(WaitPayList, PayingAHotelHandsOverTheStayWithoutARequest) {
    struct Case {
        const char* start;
        const char* end;
        const char* rooms;
        long nights, roomNum, roomPrice;
    };
    const Case cases[] = {
        {"2026-03-06", "2026-03-08", "1", 2, 1, 299},  // 599 over 2 nights
        {"2026-03-06", "2026-03-08", "2", 2, 2, 149},
        {"2026-03-06", "2026-03-06", "0", 1, 1, 599},  // no night, no room: priced as one
        {"", "x", "1", 1, 1, 599},
    };
    for (const auto& c : cases) {
        auto item = hotelItem("TH101", "1");
        auto& bean = item.dict()["hotelbean"];
        bean.set("startDate", c.start);
        bean.set("endDate", c.end);
        bean.set("numofRooms", c.rooms);
        open(listOf({item}));
        ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kPayTitle)) << d.lastError();
        d.pump(1);
        ASSERT_EQ(topRoute(), Routes::kHotelPay.name) << c.start;
        const auto page = topParams();
        EXPECT_EQ(page["orderNum"], pf::Value("101"));
        EXPECT_EQ(page["hotelName"], pf::Value("澜帆酒店(外滩店)"));
        EXPECT_EQ(page["roomName"], pf::Value("大床房"));
        EXPECT_EQ(page["prodType"], pf::Value("2"));
        EXPECT_EQ(page["getScore"], pf::Value("59"));
        EXPECT_EQ(page["nights"], pf::Value(c.nights)) << c.start << c.end;
        EXPECT_EQ(page["roomNum"], pf::Value(c.roomNum));
        EXPECT_EQ(page["roomPrice"], pf::Value(c.roomPrice)) << c.start << c.rooms;
        EXPECT_EQ(page["total"], pf::Value(599)) << "the order's own total is what is paid";
        EXPECT_EQ(page["travellCardPrice"], pf::Value(2));
        EXPECT_EQ(page["redPacketPrice"], pf::Value(10));
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
    EXPECT_EQ(service.requestCount(kDetailPath), 0u);

    // The points' and the coupon's cuts are handed over by their integer value, whatever their
    // decimals; absent ones are none.
    struct Cuts {
        const char* points;
        const char* coupon;
        long pointsCut, couponCut;
    };
    for (const auto& c : {Cuts{"100.5", "40.505", 100, 40}, Cuts{"0.999", "1.999", 0, 1}, Cuts{"", "", 0, 0}}) {
        SCOPED_TRACE(std::string(c.points) + " / " + c.coupon);
        auto item = hotelItem("TH101", "1");
        item.dict()["hotelbean"].set("pointsDeduction", c.points);
        item.dict()["hotelbean"].set("couponAmount", c.coupon);
        open(listOf({item}));
        ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kPayTitle)) << d.lastError();
        d.pump(1);
        ASSERT_EQ(topRoute(), Routes::kHotelPay.name);
        EXPECT_EQ(topParams()["travellCardPrice"], pf::Value(c.pointsCut));
        EXPECT_EQ(topParams()["redPacketPrice"], pf::Value(c.couponCut));
        nav->popToRootViewController(false);
        d.pump(0.5);
    }

    // A total that is no plain decimal in range, or rooms past the ceiling, is not paid: the
    // payment's failure text instead. The rooms and the cuts count their integer value ("1e400" is 1).
    struct Odd {
        const char* field;
        const char* value;
        const char* param;  // nullptr: not paid
        long handed;
    };
    for (const auto& c : {Odd{"totalAmount", "1e400", nullptr, 0}, Odd{"numofRooms", "100000001", nullptr, 0},
                          Odd{"numofRooms", "1e400", "roomNum", 1},
                          Odd{"pointsDeduction", "1e400", "travellCardPrice", 1},
                          Odd{"couponAmount", "1e400", "redPacketPrice", 1}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        auto item = hotelItem("TH101", "1");
        item.dict()["hotelbean"].set(c.field, c.value);
        open(listOf({item}));
        ASSERT_TRUE(d.within("waitPayTable").tap(PCMOrderTableViewCell1::kPayTitle));
        d.pump(1);
        if (c.param) {
            ASSERT_EQ(topRoute(), Routes::kHotelPay.name);
            EXPECT_EQ(topParams()[c.param], pf::Value(c.handed));
        } else {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->alertMessage(), "您的支付好像出现了问题，请重新支付");
            press("确认");
            EXPECT_EQ(topRoute(), "");
        }
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

}  // namespace
