// The member's hotel order list: paging, day sections, delete, cancel and pay from a row.
#include <map>

#include "../payment/HotelPayFixture.h"

#include "core/Amounts.h"

#include "core/orders/PCMOrderListModel.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "support/ViewTree.h"
#include "widgets/PCMOrderTableViewCell1.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefresh.h"
#include "support/Reply.h"

using namespace hotelpaytest;

namespace {

constexpr const char* kOrderList = "commonOrder/orderList";

// A hotel order-list item booked on `day` at `time`.
Value hotelItem(const std::string& number, const std::string& status, const std::string& day,
                const std::string& time = "10:00:00") {
    return Value::makeDict({{"orderNum", number},
                            {"orderType", "2"},
                            {"orderStatus", status},
                            {"productName", "酒店" + number},
                            {"createDate", day + " " + time},
                            {"totalAmount", "1000"},
                            {"payAmount", "950"},
                            {"hotelbean", Value::makeDict({{"hotelName", "酒店" + number},
                                                           {"roomName", "大床房"},
                                                           {"startDate", "2026-02-10"},
                                                           {"endDate", "2026-02-13"},
                                                           {"numofRooms", "2"},
                                                           {"totalAmount", "1000"},
                                                           {"points", "2500"},
                                                           {"pointsDeduction", "5"},
                                                           {"couponAmount", "20"},
                                                           {"getScore", "100"},
                                                           {"contactMobile", "13800138000"},
                                                           {"prepayYN", "Y"}})}});
}

Value page(const std::vector<Value>& items, const std::string& code = "1000") {
    Value data = Value::makeArray();
    for (const auto& item : items) data.push(item);
    return harness::replyWithData(code, data, "m");
}

std::vector<Value> many(int count, const std::string& prefix, const std::string& day) {
    std::vector<Value> items;
    for (int i = 0; i < count; ++i) items.push_back(hotelItem(prefix + std::to_string(i), "2", day));
    return items;
}

class HotelOrderList : public HotelPayTest {
protected:
    std::shared_ptr<HotelOrderListViewController> list;

    void SetUp() override {
        HotelPayTest::SetUp();
    }
    // The list opened by its route over the opener.
    void openList(const Routes::HotelOrderList& params = {}) {
        ASSERT_TRUE(Router::push(*opener, Routes::kHotelOrderList, params, false));
        d.pump(1);
        list = topAs<HotelOrderListViewController>();
        ASSERT_TRUE(list);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>("hotelOrderTable"); }
    // The rows the list shows, over all its day sections.
    long rowCount() const {
        long rows = 0;
        if (!harness::found(table(), "the order list")) return rows;
        for (long s = 0; s < table()->numberOfSections(); ++s) rows += table()->numberOfRowsInSection(s);
        return rows;
    }
    // The row brought into view.
    std::shared_ptr<PCMOrderTableViewCell1> rowAt(long section, long row) {
        if (!harness::found(table(), "the order list")) return nullptr;
        table()->scrollToRowAtIndexPath(pf::IndexPath{section, row}, pf::TableViewScrollPosition::Top, false);
        d.pump(0);
        if (!harness::found(table(), "the order list")) return nullptr;
        return std::dynamic_pointer_cast<PCMOrderTableViewCell1>(table()->cellForRowAtIndexPath(pf::IndexPath{section, row}));
    }
    // The hotel a row shows.
    std::string hotelAt(long section, long row) {
        auto cell = rowAt(section, row);
        return cell ? cell->hotelNameLab->text() : "";
    }
    void pullUp() {
        ASSERT_NE(table(), nullptr);
        table()->setContentOffset(table()->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -5000));
        d.pump(1);
    }
};

}  // namespace

TEST_F(HotelOrderList, FirstLoadsGroupByDayAndPageByFifteen) {
    service.reply(kOrderList, page(many(15, "A", "2016-05-02")));
    openList();
    EXPECT_EQ(list->title(), "酒店订单");
    EXPECT_EQ(callerFields(*service.lastRequest(kOrderList)), json(R"({"orderType":"2","toPage":"0"})"));
    ASSERT_NE(table(), nullptr);
    auto footer = QRVRefresh::qrvRefreshFooter(*table());
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->hidden);
    EXPECT_NE(footer->state(), QRVRefreshFooter::NoMoreData);

    // The next page: a day spread over two pages shows twice; 14 orders end the list.
    auto second = many(13, "B", "2016-05-01");
    second.insert(second.begin(), hotelItem("A99", "2", "2016-05-02", "09:00:00"));
    service.reply(kOrderList, page(second));
    pullUp();
    EXPECT_EQ(service.lastRequest(kOrderList)->fields["toPage"].asString(), "1");
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);
    EXPECT_EQ(hotelAt(1, 0), "酒店A99");
    EXPECT_EQ(footer->state(), QRVRefreshFooter::NoMoreData);
}

TEST_F(HotelOrderList, AFailedLoadMoreKeepsTheRowsAndItsRetryAsksForTheSamePage) {
    service.reply(kOrderList, page(many(15, "A", "2016-05-02")));
    openList();
    service.drop(kOrderList);
    pullUp();
    EXPECT_EQ(service.lastRequest(kOrderList)->fields["toPage"].asString(), "1");
    EXPECT_EQ(rowCount(), 15) << "the rows stay";

    service.reply(kOrderList, page(many(3, "B", "2016-05-01")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kOrderList)->fields["toPage"].asString(), "1") << "the failed page again";
    EXPECT_EQ(rowCount(), 18) << "no order twice";
}

TEST_F(HotelOrderList, NewestDayFirstAndFewerThanFifteenHideTheFooter) {
    service.reply(kOrderList, page({hotelItem("X1", "2", "2016-05-01"), hotelItem("X2", "2", "2016-05-02"),
                               hotelItem("X3", "1", "2016-05-01", "11:00:00")}));
    openList();
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 2);
    EXPECT_TRUE(d.sees("2016-05-02"));
    EXPECT_EQ(hotelAt(0, 0), "酒店X2");
    EXPECT_EQ(hotelAt(1, 0), "酒店X3") << "newest first within the day too";
    EXPECT_EQ(hotelAt(1, 1), "酒店X1");
    EXPECT_TRUE(QRVRefresh::qrvRefreshFooter(*table())->hidden);
}

TEST_F(HotelOrderList, EmptyListOfTheOrdersAwaitingPayment) {
    service.reply(kOrderList, page({}));
    openList({.title = "待付款订单", .orderStatus = "1"});
    EXPECT_EQ(list->title(), "待付款订单");
    EXPECT_EQ(callerFields(*service.lastRequest(kOrderList)), json(R"({"orderStatus":"1","orderType":"2","toPage":"0"})"));
    EXPECT_TRUE(d.sees("暂无酒店订单"));
}

TEST_F(HotelOrderList, DeleteButtonOnlyForDeletableStatuses) {
    const std::pair<const char*, bool> statuses[] = {{"1", true},   {"8", true},  {"13", true}, {"20", true},
                                                     {"22", true},  {"2", false}, {"3", false}, {"6", false},
                                                     {"19", false}, {"21", false}};
    std::vector<Value> items;
    for (const auto& [status, deletable] : statuses) items.push_back(hotelItem(std::string("S") + status, status, "2026-01-10"));
    service.reply(kOrderList, page(items));
    openList();
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 1);
    ASSERT_EQ(table()->numberOfRowsInSection(0), long(std::size(statuses)));
    // One day: the rows come in the order of the reply.
    for (long i = 0; i < long(std::size(statuses)); ++i) {
        const auto& [status, deletable] = statuses[i];
        auto cell = rowAt(0, i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->hotelNameLab->text(), std::string("酒店S") + status);
        EXPECT_EQ(!cell->deleteBtn.lock()->hidden, deletable) << status;
    }
    EXPECT_TRUE(HotelOrderListViewController::isDeletable("22"));
    EXPECT_FALSE(HotelOrderListViewController::isDeletable("19"));
}

TEST_F(HotelOrderList, DeletedOrderLeavesOnlyWhenTheServiceConfirms) {
    service.reply(kOrderList, page({hotelItem("TH1", "8", "2026-01-10"), hotelItem("TH2", "13", "2026-01-09")}));
    openList();
    service.reply("commonOrder/deleteCommon", json(R"({"result":{"code":"2001","msg":"no"}})"));
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->deleteBtn.lock())) << d.lastError();
    d.pump(0);
    EXPECT_EQ(alert()->alertTitle(), "删除订单");
    EXPECT_EQ(alertMessage(), "确定删除此订单？");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(callerFields(*service.lastRequest("commonOrder/deleteCommon")),
              json(R"({"commonid":"TH1","orderNo":"TH1"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "订单删除失败，请重试");
    EXPECT_EQ(rowCount(), 2) << "a refused delete keeps the order";

    service.reply("commonOrder/deleteCommon", json(R"({"result":{"code":"1000","msg":""}})"));
    service.reply(kOrderList, page({hotelItem("TH2", "13", "2026-01-09")}));
    service.delay(kOrderList, 3);
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->deleteBtn.lock())) << d.lastError();
    d.pump(0);
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(rowCount(), 1) << "gone at once on 1000";
    EXPECT_EQ(NoticeCommon::statusBarText(), "订单删除成功");
    d.pump(4);
    EXPECT_EQ(service.requestCount(kOrderList), 2u) << "and the list is refreshed";
    EXPECT_EQ(hotelAt(0, 0), "酒店TH2");
}

TEST_F(HotelOrderList, CancelFromARowPostsTheCancellation) {
    service.reply(kOrderList, page({hotelItem("TH7", "1", "2026-01-10")}));
    openList();
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1000","msg":""}})"));
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->cancelBtn)) << d.lastError();
    d.pump(0);
    EXPECT_EQ(alert()->alertTitle(), "取消订单");
    EXPECT_EQ(alertMessage(), "确认要取消此订单?");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/deleteOrder")), json(R"({
        "booking.crsResNo":"TH7","rfo.serialId":"TH7","rfo.cancelReasonCode":"1","booking.totalAmount":"1000",
        "booking.payAmount":"950","booking.points":"2500","booking.pointsDeduction":"5","rfo.mobile":"13800138000"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "订单取消成功");
    d.pump(1);
    EXPECT_EQ(service.requestCount(kOrderList), 2u);

    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1009","msg":"订单已入住"}})"));
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->cancelBtn));
    d.pump(0);
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(alertMessage(), "订单已入住");
}

TEST_F(HotelOrderList, PayHandsTheStayToThePaymentScreen) {
    Value item = hotelItem("TH260108001", "1", "2026-01-10");
    service.reply(kOrderList, page({item}));
    openList();
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->payBtn)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<HotelNewPayViewController>());
    // 1000 yuan for 2 rooms and 3 nights (no whole room price), 5 by points, 20 by coupon: the
    // order's 1000 paid as it is, and the lines add up to it.
    EXPECT_TRUE(d.sees("  02月10日入住, 02月13日离店, 预订2间房")) << d.describe();
    ASSERT_TRUE(d.tap("应付总额: ￥975"));
    d.pump(0);
    for (const char* line : {"共￥ 1000 (2间 *3晚)", "-￥ 5", "-￥ 20"}) EXPECT_TRUE(d.sees(line)) << line;
    // Paid, under its number as "TH…", with the order's points on the success page.
    service.reply("/pay/alipay/gopay", json(R"({"result":{"code":"1000","msg":""},"data":"s"})"));
    service.reply("hotelOfHte/searchOrder",
                  json(R"({"result":{"code":"1000","msg":""},"data":{"stayInfoEntity":{"cityOrder":{"orderStatus":"2"}}}})"));
    ASSERT_TRUE(d.tap(HotelNewPayViewController::kPayTitle));
    d.pump(1);
    auto order = service.lastRequest("/pay/alipay/gopay");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->fields["orderNum"].asString(), "TH260108001");
    EXPECT_EQ(order->fields["prodType"].asString(), "2");
    ASSERT_TRUE(pf::AlipayClient::shared().completeNext(json(R"({"resultStatus":"9000","memo":""})")));
    d.pump(1);
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    ASSERT_EQ(successPages.size(), 1u);
    EXPECT_EQ(successPages[0]["cashbackPoints"].asString(), "100");
    EXPECT_EQ(successPages[0]["totalPrice"].asString(), "1000");
    EXPECT_EQ(successPages[0]["payAmount"].asString(), "975");
}

TEST_F(HotelOrderList, AStayOfNoNightOrNoRoomIsPaidAsOne) {
    Value item = hotelItem("TH5", "1", "2026-01-10");
    Value hotel = item["hotelbean"];
    hotel.set("endDate", "2026-02-10");
    hotel.set("numofRooms", "0");
    hotel.set("totalAmount", "300");
    item.set("hotelbean", hotel);
    service.reply(kOrderList, page({item}));
    openList();
    ASSERT_NE(rowAt(0, 0), nullptr);
    ASSERT_TRUE(d.tapView(rowAt(0, 0)->payBtn));
    d.pump(1);
    ASSERT_TRUE(topAs<HotelNewPayViewController>());
    EXPECT_TRUE(d.sees("  02月10日入住, 02月10日离店, 预订1间房")) << d.describe();
    ASSERT_TRUE(d.tap("应付总额: ￥275"));
    d.pump(0);
    EXPECT_TRUE(d.sees("￥ 300 * 1间 *1晚")) << "the payment total is the order total";
}

// Hostile amounts: an order whose total has no value in range (past the ceiling, not finite, below
// zero) or whose rooms pass the ceiling opens no payment: the payment's failure text, nothing
// posted. A cut below zero or past the ceiling cuts nothing, and the rooms count by their integer
// value ("1e39" is 1). Amounts in range, up to the ceiling, go to the payment screen as before.
TEST_F(HotelOrderList, AnOrderWithAnAmountOutOfRangeIsNotPaid) {
    const std::string ceiling = std::to_string(Amounts::kCeiling);
    const std::string past = std::to_string(Amounts::kCeiling + 1);
    struct Case {
        const char* field;
        std::string value;
        const char* shownTotal;  // the payment screen's total, "" when refused
    } cases[] = {{"totalAmount", "1e39", ""},
                 {"totalAmount", "1e30", ""},
                 {"totalAmount", "9223372036854775807", ""},
                 {"totalAmount", "NaN", ""},
                 {"totalAmount", past, ""},
                 {"totalAmount", "6000", "应付总额: ￥5975"},
                 {"totalAmount", ceiling, "应付总额: ￥99999975"},
                 {"couponAmount", "-1000000", "应付总额: ￥995"},
                 {"couponAmount", past, "应付总额: ￥995"},
                 {"pointsDeduction", "-1", "应付总额: ￥980"},
                 {"pointsDeduction", "0", "应付总额: ￥980"},
                 {"numofRooms", "1e39", "应付总额: ￥975"},
                 {"numofRooms", ceiling, "应付总额: ￥975"},
                 {"numofRooms", past, ""},
                 {"couponAmount", ceiling, "应付总额: ￥"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        Value item = hotelItem("TH7", "1", "2026-01-10");
        Value hotel = item["hotelbean"];
        hotel.set(c.field, c.value);
        item.set("hotelbean", hotel);
        service.reply(kOrderList, page({item}));
        openList();
        ASSERT_NE(rowAt(0, 0), nullptr);
        ASSERT_TRUE(d.tapView(rowAt(0, 0)->payBtn)) << d.lastError();
        d.pump(1);
        if (std::string(c.shownTotal).empty()) {
            EXPECT_FALSE(topAs<HotelNewPayViewController>());
            EXPECT_EQ(alertMessage(), "您的支付好像出现了问题，请重新支付");
            if (alert()) {
                ASSERT_NO_FATAL_FAILURE(press(alert()->buttonTitles().front(), 1));
            }
        } else {
            ASSERT_TRUE(topAs<HotelNewPayViewController>());
            EXPECT_TRUE(d.sees(c.shownTotal)) << d.describe();
            // Cuts above the total: shown as nothing to pay, and refused.
            if (std::string(c.field) == "couponAmount" && c.value == ceiling) {
                ASSERT_TRUE(d.tap(HotelNewPayViewController::kPayTitle));
                d.pump(1);
                EXPECT_EQ(alertMessage(), "您的支付好像出现了问题，请重新支付");
                if (alert()) {
                    ASSERT_NO_FATAL_FAILURE(press(alert()->buttonTitles().front(), 1));
                }
            }
        }
    }
    EXPECT_EQ(service.requestCount("/pay/alipay/gopay") + service.requestCount("wallet/addConsume"), 0u);
}

// Paid again, an order pays the integer value of its own total as the service gave it, whatever
// its nights and rooms make of a room price, and its breakdown adds up to that; a total whose
// integer value is not above 0, or that is no plain decimal within the ceiling ("1800元", " 1800",
// the number 1e20), opens no payment and nothing is debited. Its row shows the total as it is paid
// ("1800.99" as "￥ 1800"), one past the ceiling as the service wrote it, any other that is no plain
// decimal as a missing one.
TEST_F(HotelOrderList, AnOrderPaidAgainPaysItsOwnTotalOrNothing) {
    walletPaysAtOnce();
    const std::map<std::string, std::string> pastCeiling = {
        {"1e20", "100000000000000000000"},
        {"2e15", "2000000000000000"},
        {"1e39", "999999999999999939709166371603178586112"},
        {"9223372036854775808", "9223372036854775808"},
        {R"("1e39")", "1e39"},
        {R"("1e309")", "1e309"},
        {R"("100000001")", "100000001"},
    };
    for (const auto& c : paidAgainCases()) {
        SCOPED_TRACE(c.total + " for " + c.rooms + " rooms, " + std::to_string(c.nights) + " nights");
        Value item = hotelItem("TH7", "1", "2026-01-10");
        item.set("totalAmount", json(c.total));
        Value hotel = item["hotelbean"];
        hotel.set("totalAmount", json(c.total));
        hotel.set("startDate", "2026-02-10");
        hotel.set("endDate", "2026-02-1" + std::to_string(c.nights));
        hotel.set("numofRooms", c.rooms);
        hotel.set("pointsDeduction", "0");
        hotel.set("couponAmount", "0");
        item.set("hotelbean", hotel);
        service.reply(kOrderList, page({item}));
        openList();
        const auto written = pastCeiling.find(c.total);
        const std::string row = !c.paid.empty() ? c.paid : written != pastCeiling.end() ? written->second : "0";
        EXPECT_TRUE(d.within(rowAt(0, 0)).sees("￥ " + row)) << d.describe();
        ASSERT_NE(rowAt(0, 0), nullptr);
        ASSERT_NO_FATAL_FAILURE(payAgainByWallet([this] { return rowAt(0, 0) && d.tapView(rowAt(0, 0)->payBtn); }, c.paid, c.line));
    }
    EXPECT_EQ(service.requestCount("/pay/alipay/gopay"), 0u);
}

TEST_F(HotelOrderList, FailedFirstLoadOffersAReloadAndARowOpensTheDetail) {
    service.drop(kOrderList);
    openList();
    EXPECT_TRUE(d.sees("重新加载"));
    service.reply(kOrderList, page({hotelItem("TH9", "2", "2026-01-10")}));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(service.lastRequest(kOrderList)->fields["toPage"].asString(), "0");
    service.notFound({"hotelOfHte/searchOrder"});  // the detail's own request
    ASSERT_TRUE(d.tap("酒店TH9")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<HotelOrderDetailViewController>());
    EXPECT_TRUE(d.sees("酒店TH9"));
    ASSERT_TRUE(service.lastRequest("hotelOfHte/searchOrder"));
    EXPECT_EQ(service.lastRequest("hotelOfHte/searchOrder")->fields["booking.crsResNo"].asString(), "TH9");
}
