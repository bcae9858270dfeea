// One hotel order: its request, rows, cancellation, telephone sheet, price breakdown and paying
// again.
#include "../payment/HotelPayFixture.h"

#include <map>

#include "core/orders/PCMOrderListModel.h"
#include "widgets/NewFlightPriceDetail.h"
#include "hotel/HotelMapViewController.h"
#include "hotel/detail/TipDetailFareVIew.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "hotel/orders/PCMStateTableViewCell.h"
#include "platform/controllers/Application.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "widgets/NoticeCommon.h"
#include "support/HostileInput.h"
#include "support/Reply.h"
#include "support/ViewTree.h"

using namespace hotelpaytest;

namespace {

constexpr const char* kSearch = "hotelOfHte/searchOrder";

// A stay of 2 rooms and 3 nights for 1000 yuan, `points` spent, arriving `arrival`.
Value stayReply(const std::string& arrival = "2026-02-10 14:00:00", const std::string& points = "0",
                const std::string& prePay = "N", const Value& extra = Value::makeDict()) {
    Value stay = json(R"({
        "departure":"2026-02-13 14:00:00","crsResNo":"TH5201314","booker":"张伟","bookerPhone":"13800138000",
        "guestLastName":"张","guestFirstName":"伟","totalAmount":"1000","payAmount":"950",
        "couponAmount":"0","getScore":"93",
        "bookingEntity":{"status":"1","totalAmount":"1000","payAmount":"950","numofRooms":"2","breakfast":"2",
                         "prepayYN":"Y","failDesc":"房间已满"},
        "guestes":[],
        "hotelbean":{"name":"澜庭酒店","address":"北京市东城区王府井大街1号","phone":"010-65120000",
                     "roomList":[{"roomTypeCodeDescription":"高级大床房","roomName":"大床房","bed":"大床","adsl":"5",
                                  "pricePolicyList":[{"roomBreakfast":"双早;含税"}]}]}})");
    stay.set("arrival", arrival);
    stay.set("points", points);
    stay.set("prePayStatus", prePay);
    for (const auto& [key, value] : extra.dict()) stay.set(key, value);
    return harness::replyWithData("1000", Value::makeDict({{"stayInfoEntity", stay}}));
}

std::shared_ptr<PCMOrderListModel> listItem(const std::string& number, const std::string& status = "1") {
    return PCMOrderListModel::fromDictionary(Value::makeDict(
        {{"orderNum", number},
         {"orderType", "2"},
         {"orderStatus", status},
         {"productName", "澜庭酒店"},
         {"totalAmount", "1000"},
         {"payAmount", "950"},
         {"hotelbean", Value::makeDict({{"hotelCode", "BJ001"}, {"roomCode", "SK"}, {"prepayYN", "Y"},
                                        {"points", "0"}, {"pointsDeduction", "0"}})}}));
}

class HotelOrderDetail : public HotelPayTest {
protected:
    std::shared_ptr<HotelOrderDetailViewController> detail;
    std::shared_ptr<HotelOrderListViewController> below;

    // The order opened by its route from the member's hotel order list, each time on a stack of
    // their own.
    void openDetail(const std::string& number, const std::string& status = "1") {
        service.reply("commonOrder/orderList", json(R"({"result":{"code":"1000","msg":""},"data":[]})"));
        nav->setViewControllers({opener}, false);
        ASSERT_TRUE(Router::push(*opener, Routes::kHotelOrderList, {}, false));
        d.pump(1);
        below = topAs<HotelOrderListViewController>();
        ASSERT_TRUE(below);
        ASSERT_TRUE(Router::pushForResult(*below, Routes::kHotelOrderDetail,
                                          {.code = number, .model = listItem(number, status)}, nullptr, false));
        d.pump(1);
        detail = topAs<HotelOrderDetailViewController>();
        ASSERT_TRUE(detail);
    }
    // Opens the price breakdown of the payment bar.
    void openBreakdown() {
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
    }
    // Closes it again.
    void closeBreakdown() {
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
    }
    // Opens the fee pop-up of the status row; `fees()` is the pop-up shown.
    void openFees() {
        ASSERT_TRUE(d.tap("费用明细")) << d.lastError();
        d.pump(0);
        ASSERT_NE(fees(), nullptr) << d.describe();
    }
    static std::shared_ptr<TipDetailFareVIew> fees() {
        return harness::firstOf<TipDetailFareVIew>(pf::Window::keyWindow());
    }
    // The amount of the payment bar.
    std::string barAmount() const {
        auto amount = d.findAs<pf::Button>("hotelOrderPayAmount");
        return amount && amount->currentAttributedTitle() ? amount->currentAttributedTitle()->string() : "(no bar)";
    }
    void cancel() {
        ASSERT_TRUE(d.tap("取消订单")) << d.lastError();
        d.pump(0);
    }
};

}  // namespace

TEST_F(HotelOrderDetail, TheOrderRequestNamesTheOrderByItsKind) {
    service.reply(kSearch, stayReply());
    openDetail("TH5201314");
    EXPECT_EQ(callerFields(*service.lastRequest(kSearch)),
              json(R"({"booking.crsResNo":"TH5201314","booking.hotelCode":"BJ001","booking.accountID":"M1",
                       "booking.bookerEntity.cardNo":"M1"})"));
    openDetail("THCT889");
    EXPECT_EQ(callerFields(*service.lastRequest(kSearch)), json(R"({"rfo.serialIds":"THCT889"})"));
}

TEST_F(HotelOrderDetail, RowsShowTheStay) {
    service.reply(kSearch, stayReply());
    openDetail("TH5201314");
    EXPECT_TRUE(d.sees("澜庭酒店"));
    for (const char* text : {"待支付", "￥1000", "在线支付", "澜庭酒店", "地址:北京市东城区王府井大街1号", "高级大床房",
                             "02月10日-02月13日", "共3晚  2间", "大床", "双早早餐", "免费有线宽带", "张伟",
                             "张伟  13800138000", "TH5201314", "去支付"}) {
        EXPECT_TRUE(d.sees(text)) << text;
    }
    EXPECT_EQ(barAmount(), "￥1000") << "an unpaid booking has the payment bar, with what 去支付 pays (not its 950)";
}

TEST_F(HotelOrderDetail, TextHelpers) {
    const std::pair<const char*, const char*> breakfast[] = {{"双早", "双早早餐"}, {"含早餐;x", "含早餐"}, {"无早", "无早餐"}};
    for (const auto& [plan, shown] : breakfast) {
        SCOPED_TRACE(plan);
        Value reply = stayReply();
        Value stay = reply["data"]["stayInfoEntity"];
        Value hotel = stay["hotelbean"];
        Value rooms = hotel["roomList"];
        Value room = rooms[size_t(0)];
        room.set("pricePolicyList", Value::makeArray({Value::makeDict({{"roomBreakfast", plan}})}));
        hotel.set("roomList", Value::makeArray({room}));
        stay.set("hotelbean", hotel);
        service.reply(kSearch, harness::replyWithData("1000", Value::makeDict({{"stayInfoEntity", stay}})));
        openDetail("TH1");
        EXPECT_TRUE(d.sees(shown)) << d.describe();
    }
    for (const auto& [code, text] : std::vector<std::pair<std::string, std::string>>{
             {"1", "有（全免）"}, {"8", "收费无线宽带"}, {"9", "无宽带"}, {"", "无宽带"}, {"0", "无宽带"},
             {" 8", "收费无线宽带"}, {"1.0", "有（全免）"}}) {  // by the code's integer value
        EXPECT_EQ(HotelOrderDetailViewController::returnAdslWith(code), text) << code;
    }
    EXPECT_EQ(HotelOrderDetailViewController::telephoneNumbers("010-65120000"),
              std::vector<std::string>{"010-65120000"});
    EXPECT_EQ(HotelOrderDetailViewController::telephoneNumbers("010-65120000,65120001"),
              (std::vector<std::string>{"010-65120000", "010-65120001"}));
    EXPECT_EQ(HotelOrderDetailViewController::compareDateFrom("2026/02/10 14:00:00", "2026-02-13 12:00:00"), 2);
    EXPECT_EQ(HotelOrderDetailViewController::compareDateFrom("2026-02-10", "2026-02-13 12:00:00"), 0);
}

TEST_F(HotelOrderDetail, GuestsFallBackToTheSummaryName) {
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N",
                                     json(R"({"guestes":[{"chinesName":"李娜"},{"chinesName":"王强"}]})")));
    openDetail("TH1");
    EXPECT_TRUE(d.sees("李娜,王强"));
    service.reply(kSearch, stayReply());
    openDetail("TH2");
    EXPECT_TRUE(d.sees("张伟"));
    EXPECT_FALSE(d.sees("李娜,王强"));
}

TEST_F(HotelOrderDetail, CancelRules) {
    // Clock: 2026-01-15 10:00. Arrival 47 hours ahead is refused, 49 hours ahead goes out.
    struct Case {
        const char* name;
        const char* listStatus;
        const char* arrival;
        const char* prePay;
        const char* refusal;  // nullptr: the request goes out
    };
    const Case cases[] = {
        {"cancelled already", "8", "2026-03-01 14:00:00", "Y", "该订单已取消"},
        {"prepaid, 47 h ahead", "1", "2026-01-17 09:00:00", "Y", "48小时以内无法取消订单"},
        {"prepaid, 30 h ago", "1", "2026-01-14 04:00:00", "Y", "48小时以内无法取消订单"},
        {"prepaid, unreadable", "1", "明天", "Y", "48小时以内无法取消订单"},
        {"prepaid, 49 h ahead", "1", "2026-01-17 11:00:00", "Y", nullptr},
        {"prepaid, 3 days ago", "1", "2026-01-12 09:00:00", "Y", nullptr},
        {"pay at hotel, 1 h ahead", "1", "2026-01-15 11:00:00", "N", nullptr},
    };
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1009","msg":"不能取消"}})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.reply(kSearch, stayReply(c.arrival, "0", c.prePay));
        openDetail("TH1", c.listStatus);
        const size_t before = service.requestCount("hotelOfHte/deleteOrder");
        cancel();
        if (std::string(c.listStatus) != "8") {
            EXPECT_EQ(alertMessage(), "确认取消此订单?");
            ASSERT_NO_FATAL_FAILURE(press("确定", 1));
        }
        if (c.refusal) {
            EXPECT_EQ(alertMessage(), c.refusal);
            EXPECT_EQ(service.requestCount("hotelOfHte/deleteOrder"), before);
        } else {
            EXPECT_EQ(service.requestCount("hotelOfHte/deleteOrder"), before + 1);
            EXPECT_EQ(alertMessage(), "不能取消");
        }
        ASSERT_TRUE(d.pressAlertButton(alert()->buttonTitles().back()));
        d.pump(1);
    }
}

TEST_F(HotelOrderDetail, ACancellationReturnsToTheRefreshedList) {
    service.reply(kSearch, stayReply("2026-03-01 14:00:00"));
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1000","msg":""}})"));
    openDetail("TH1");
    const size_t loads = service.requestCount("commonOrder/orderList");
    cancel();
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/deleteOrder")), json(R"({
        "booking.crsResNo":"TH1","rfo.serialId":"TH1","rfo.cancelReasonCode":"1","booking.totalAmount":"1000",
        "booking.payAmount":"950","booking.points":"0","booking.pointsDeduction":"0","rfo.mobile":"13800138000"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "订单取消成功");
    EXPECT_EQ(top(), below);
    const size_t reloaded = service.requestCount("commonOrder/orderList");
    EXPECT_GT(reloaded, loads);
    // From now on the list asks again each time it shows.
    push(std::make_shared<pf::ViewController>());
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), below);
    EXPECT_GT(service.requestCount("commonOrder/orderList"), reloaded);

    // "1010" returns too, without the notice.
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1010","msg":"x"}})"));
    d.pump(3);
    openDetail("TH1");
    cancel();
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(top(), below);
    EXPECT_NE(NoticeCommon::statusBarText(), "订单取消成功");
}

TEST_F(HotelOrderDetail, TelephoneSheetWithOneOrTwoNumbers) {
    Value extra = json(R"({"hotelbean":{"name":"澜庭酒店","phone":"010-65120000,65120001"}})");
    service.reply(kSearch, stayReply("2026-03-01 14:00:00", "0", "N", extra));
    openDetail("TH1");
    ASSERT_TRUE(d.tap("联系酒店")) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees("010-65120000"));
    EXPECT_TRUE(d.sees("010-65120001"));
    ASSERT_TRUE(d.tap("010-65120001"));
    d.pump(0);
    ASSERT_FALSE(pf::Application::shared().openedURLs().empty());
    EXPECT_EQ(pf::Application::shared().openedURLs().back(), "tel://010-65120001");
    EXPECT_FALSE(d.sees("010-65120000"));
}

TEST_F(HotelOrderDetail, PointsLinesInTheBreakdownAndTheFeePopUp) {
    for (const auto& [points, line] : std::vector<std::pair<std::string, std::string>>{{"499", ""}, {"500", "-￥1"}}) {
        SCOPED_TRACE(points);
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", points));
        openDetail("TH1");
        ASSERT_NO_FATAL_FAILURE(openBreakdown());
        EXPECT_TRUE(d.sees("共￥ 1000 (2间 *3晚)")) << d.describe();
        EXPECT_EQ(d.sees("积分"), !line.empty());
        if (!line.empty()) {
            EXPECT_TRUE(d.sees(line));
        }
        EXPECT_FALSE(d.sees("代金券")) << "no coupon";
        ASSERT_NO_FATAL_FAILURE(closeBreakdown());
        EXPECT_FALSE(d.sees("共￥ 1000 (2间 *3晚)"));

        ASSERT_NO_FATAL_FAILURE(openFees());
        EXPECT_TRUE(d.sees("共￥ 1000 (2间 *3晚)"));
        EXPECT_EQ(d.sees("积分抵扣"), !line.empty()) << "the discount area shows only with a discount";
        if (!line.empty()) {
            EXPECT_TRUE(d.sees("-￥1元"));
        }
        ASSERT_TRUE(d.back());
        d.pump(1);
        EXPECT_FALSE(d.sees("共￥ 1000 (2间 *3晚)"));
    }
}

TEST_F(HotelOrderDetail, PayAgainAndTheMap) {
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "1000"));
    openDetail("TH5201314");
    ASSERT_TRUE(d.tap("去支付")) << d.lastError();
    d.pump(1);
    auto pay = topAs<HotelNewPayViewController>();
    ASSERT_TRUE(pay);
    // The room row and the breakdown: 1000 over 2 rooms and 3 nights (no whole room price), 2 by
    // points; the lines add up to what is paid.
    EXPECT_TRUE(d.sees("  02月10日入住, 02月13日离店, 预订2间房")) << d.describe();
    EXPECT_TRUE(d.sees("应付总额: ￥998"));
    ASSERT_TRUE(d.tap("应付总额: ￥998"));
    d.pump(0);
    EXPECT_TRUE(d.sees("共￥ 1000 (2间 *3晚)"));
    EXPECT_TRUE(d.sees("-￥ 2"));
    // The order is paid under its number without "TH" as "TH…".
    service.reply("/pay/alipay/gopay", json(R"({"result":{"code":"1000","msg":""},"data":"s"})"));
    ASSERT_TRUE(d.tap(HotelNewPayViewController::kPayTitle));
    d.pump(1);
    ASSERT_TRUE(service.lastRequest("/pay/alipay/gopay"));
    EXPECT_EQ(service.lastRequest("/pay/alipay/gopay")->fields["orderNum"].asString(), "TH5201314");
    pay->navigationController()->popViewController(false);
    d.pump(1);
    ASSERT_TRUE(d.tap("地图导航"));
    d.pump(1);
    ASSERT_TRUE(topAs<HotelMapViewController>());
    hoteltest::expectSingleHotelMap(d, "澜庭酒店");
}

// Paid again from the detail, the order pays the integer value of its own total (`totalAmount`),
// never rebuilt from a room price, and its breakdown adds up to that; a total whose integer value
// is not above 0, or that is no plain decimal, opens no payment and nothing is debited.
TEST_F(HotelOrderDetail, PaidAgainTheOrderPaysItsOwnTotalOrNothing) {
    walletPaysAtOnce();
    for (const auto& c : paidAgainCases()) {
        SCOPED_TRACE(c.total + " for " + c.rooms + " rooms, " + std::to_string(c.nights) + " nights");
        Value booking = json(R"({"status":"1","totalAmount":"1000","payAmount":"950","breakfast":"2","prepayYN":"Y"})");
        booking.set("numofRooms", c.rooms);
        const std::string departure = "2026-02-1" + std::to_string(c.nights) + " 14:00:00";
        Value extra = Value::makeDict({{"departure", departure}, {"bookingEntity", booking}});
        extra.set("totalAmount", json(c.total));
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N", extra));
        openDetail("TH5201314");
        if (!c.paid.empty()) {
            EXPECT_TRUE(d.sees("￥" + c.paid)) << "the amount to pay it shows\n" << d.describe();
        }
        ASSERT_NO_FATAL_FAILURE(payAgainByWallet([this] { return d.tap("去支付"); }, c.paid, c.line));
    }
}

// The coupon and the rooms are read one way where the detail shows them and where its 去支付 pays:
// by their integer value (" 50", "50元" and "+50" cut 50; " 2", "2间" and "+2" are two rooms). What
// is left, 950, is what the wallet must hold (one yuan less is refused), and the debit names the
// order's whole 1000.
TEST_F(HotelOrderDetail, TheCouponAndTheRoomsAreReadAlikeWhereShownAndWherePaid) {
    walletPaysAtOnce();
    struct Case {
        const char* coupon;
        const char* rooms;
        const char* balance;
        bool paid;
    } cases[] = {{" 50", " 2", "950", true}, {"50元", "2间", "949", false}, {"+50", "+2", "951", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.coupon) + ", " + c.rooms + " rooms, a balance of " + c.balance);
        Value booking = json(R"({"status":"1","totalAmount":"1000","payAmount":"950","breakfast":"2","prepayYN":"Y"})");
        booking.set("numofRooms", c.rooms);
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "Y",
                                         Value::makeDict({{"departure", "2026-02-11 14:00:00"},
                                                          {"couponAmount", c.coupon},
                                                          {"bookingEntity", booking}})));
        service.reply("wallet/getWalletMoney",
                      json(std::string(R"({"result":{"code":"1000","msg":""},"data":{"bamances":")") + c.balance +
                           R"("}})"));
        openDetail("TH5201314");
        EXPECT_EQ(barAmount(), "￥950");
        ASSERT_NO_FATAL_FAILURE(openBreakdown());
        EXPECT_TRUE(d.sees("¥500*" + std::string(c.rooms) + "间*1晚")) << d.describe();
        EXPECT_TRUE(d.sees("-￥50"));
        ASSERT_NO_FATAL_FAILURE(closeBreakdown());
        ASSERT_NO_FATAL_FAILURE(openFees());
        EXPECT_EQ(fees()->costCouponLabel()->text(), "-￥50元");
        EXPECT_EQ(fees()->totalPriceLabel()->text(), "￥500x2间x1晚");
        EXPECT_EQ(fees()->payTotalPriceLabel()->text(), "￥950");
        ASSERT_TRUE(d.back());
        d.pump(1);

        const size_t debits = service.requestCount("wallet/addConsume");
        ASSERT_TRUE(d.tap("去支付")) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(topAs<HotelNewPayViewController>()) << alertMessage();
        EXPECT_TRUE(d.sees("  02月10日入住, 02月11日离店, 预订2间房")) << d.describe();
        ASSERT_TRUE(d.tap("应付总额: ￥950")) << d.describe();
        d.pump(0);
        EXPECT_TRUE(d.sees("￥ 500 * 2间 *1晚"));
        EXPECT_TRUE(d.sees("-￥ 50"));
        ASSERT_NO_FATAL_FAILURE(payByWalletHere());
        if (c.paid) {
            ASSERT_EQ(service.requestCount("wallet/addConsume"), debits + 1);
            EXPECT_EQ(callerFields(*service.lastRequest("wallet/addConsume")),
                      json(R"({"memberId":"M1","totalMoney":"1000","consumeOrder":"TH5201314","consumeWay":"2"})"));
            EXPECT_EQ(alertMessage(), "支付成功");
            ASSERT_NO_FATAL_FAILURE(press(alert()->buttonTitles().front(), 1));
        } else {
            EXPECT_TRUE(d.sees("钱包余额不足此次支付"));
            EXPECT_EQ(service.requestCount("wallet/addConsume"), debits);
            d.pump(2.5);
        }
    }
}

TEST_F(HotelOrderDetail, AFailedBookingShowsItsReasonOnce) {
    service.reply(kSearch, stayReply());
    openDetail("TH1", "19");
    EXPECT_EQ(alertMessage(), "房间已满");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"我知道了"});
}

TEST_F(HotelOrderDetail, GoingBackHandsTheOpenerTheNumber) {
    service.reply(kSearch, stayReply());
    // Opened from the payment-success page: the page's item names a prepaid order, and the page
    // shows the number handed back.
    Routes::PaySuccess paid;
    paid.orderSourceType = 2;
    paid.reserveType = 2;
    paid.orderNum = "TH1";
    auto page = TRPaySuccessViewController::fromParameters(paid);
    push(page);
    ASSERT_TRUE(d.tap("订单详情"));
    d.pump(1);
    ASSERT_TRUE(topAs<HotelOrderDetailViewController>());
    EXPECT_TRUE(d.sees("在线支付")) << "the page's item names a prepaid order";
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(top(), page);
    EXPECT_TRUE(d.sees("订单号:TH1    已付金额:0元")) << d.describe();

    // The number handed back is the order's, once the member goes back and not before.
    std::vector<std::string> handed;
    ASSERT_TRUE(Router::pushForResult(*page, Routes::kHotelOrderDetail, {.code = "TH42", .model = listItem("TH42")},
                                      [&handed](const std::string& number) { handed.push_back(number); }, false));
    d.pump(1);
    EXPECT_TRUE(handed.empty());
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(handed, std::vector<std::string>{"TH42"});
}

TEST_F(HotelOrderDetail, AStayOfNoNightOrNoRoomDividesByOne) {
    Value extra = json(R"({"departure":"2026-02-10 18:00:00",
        "bookingEntity":{"status":"1","totalAmount":"1000","payAmount":"950","numofRooms":"0","breakfast":"2",
                         "prepayYN":"Y"}})");
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N", extra));
    openDetail("TH7");
    ASSERT_NO_FATAL_FAILURE(openBreakdown());
    EXPECT_TRUE(d.sees("¥1000*0间*0晚")) << d.describe();
    ASSERT_TRUE(d.tap("明细"));
    d.pump(1);
    ASSERT_TRUE(d.tap("去支付")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(topAs<HotelNewPayViewController>());
    EXPECT_TRUE(d.sees("  02月10日入住, 02月10日离店, 预订1间房")) << d.describe();
    ASSERT_TRUE(d.tap("应付总额: ￥1000"));
    d.pump(0);
    EXPECT_TRUE(d.sees("￥ 1000 * 1间 *1晚"));
}

// One figure for what is left to pay: the status row, the payment bar, the fee pop-up and the
// payment screen show what 去支付 pays, the order's 1000 less its points ÷ 500 and its coupon,
// each by its integer value, whatever its `payAmount` ("997.60" here) says.
TEST_F(HotelOrderDetail, TheBarShowsWhatPayingPays) {
    struct Case {
        const char* points;
        const char* coupon;
        const char* toPay;      // 1000 − points ÷ 500 − coupon
        const char* cut;        // points ÷ 500
        const char* couponCut;  // the coupon's integer value
    } cases[] = {{"1200", "0", "998", "2", "0"},  // the bar showed the payAmount's ￥997
                 {"999", "0", "999", "1", "0"},    {"1000", "0", "998", "2", "0"}, {"1001", "0", "998", "2", "0"},
                 {"1000", "1", "997", "2", "1"},   {"1000", "50", "948", "2", "50"},
                 {"50000.5", "0", "900", "100", "0"}, {"1000", "40.505", "958", "2", "40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.points) + " points, coupon " + c.coupon);
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", c.points, "Y",
                                         Value::makeDict({{"couponAmount", c.coupon}, {"payAmount", "997.60"}})));
        openDetail("TH1");
        const std::string toPay = std::string("￥") + c.toPay;
        const std::string cut = c.cut, coupon = c.couponCut;
        EXPECT_EQ(barAmount(), toPay);
        auto state = harness::firstOf<PCMStateTableViewCell>(pf::Window::keyWindow());
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->paymoneyLabel->text(), toPay) << "the status row";

        ASSERT_NO_FATAL_FAILURE(openBreakdown());
        EXPECT_TRUE(d.sees("共￥ 1000 (2间 *3晚)")) << d.describe();
        EXPECT_TRUE(d.sees("积分"));
        EXPECT_TRUE(d.sees("-￥" + cut));
        EXPECT_EQ(d.sees("代金券"), coupon != "0");
        if (coupon != "0") {
            EXPECT_TRUE(d.sees("-￥" + coupon));
        }
        ASSERT_NO_FATAL_FAILURE(closeBreakdown());

        ASSERT_NO_FATAL_FAILURE(openFees());
        EXPECT_TRUE(d.sees("代金券抵扣"));
        EXPECT_TRUE(d.sees("-￥" + coupon + "元"));
        EXPECT_TRUE(d.sees("-￥" + cut + "元"));
        EXPECT_EQ(fees()->payTotalPriceLabel()->text(), toPay) << "the fee pop-up's amount paid";
        ASSERT_TRUE(d.back());
        d.pump(1);

        ASSERT_TRUE(d.tap("去支付")) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(topAs<HotelNewPayViewController>());
        EXPECT_TRUE(d.sees("应付总额: " + toPay)) << d.describe();
        ASSERT_TRUE(d.tap("应付总额: " + toPay));
        d.pump(0);
        EXPECT_TRUE(d.sees("-￥ " + coupon)) << "the coupon handed to the payment screen";
        EXPECT_TRUE(d.sees("-￥ " + cut)) << "the points' cut handed to the payment screen";
    }
}

// The price lines and the fee pop-up add up to what is paid: the room price a night is the order's
// total by its integer value (as paying again takes it) divided by rooms and nights when it
// divides, and the total itself in one line when it does not.
TEST_F(HotelOrderDetail, ThePriceLinesAddUpToWhatIsPaid) {
    struct Case {
        const char* total;
        const char* rooms;
        int nights;
        const char* paid;
        const char* line;  // the breakdown's room line
        const char* fee;   // the fee pop-up's
    } cases[] = {
        {"1240.9", "1", 1, "1240", "¥1240*1间*1晚", "￥1240x1间x1晚"},  // rounded up to 1241 once
        {"1800.99", "2", 3, "1800", "¥300*2间*3晚", "￥300x2间x3晚"},
        {"16777217", "1", 1, "16777217", "¥16777217*1间*1晚", "￥16777217x1间x1晚"},
        {"999", "1", 3, "999", "¥333*1间*3晚", "￥333x1间x3晚"},
        {"998", "1", 3, "998", "共￥ 998 (1间 *3晚)", "共￥ 998 (1间 *3晚)"},
        {"1000", "1", 3, "1000", "共￥ 1000 (1间 *3晚)", "共￥ 1000 (1间 *3晚)"},  // ¥333 × 3 = 999 once
        {"1002", "2", 3, "1002", "¥167*2间*3晚", "￥167x2间x3晚"},
        {"1001", "2", 3, "1001", "共￥ 1001 (2间 *3晚)", "共￥ 1001 (2间 *3晚)"},
        {"1003", "2", 3, "1003", "共￥ 1003 (2间 *3晚)", "共￥ 1003 (2间 *3晚)"},
        // The rooms by their integer value; the breakdown shows their text as the service wrote it.
        {"1002", " 2", 3, "1002", "¥167* 2间*3晚", "￥167x2间x3晚"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.total) + " for " + c.rooms + " rooms, " + std::to_string(c.nights) + " nights");
        Value booking = json(R"({"status":"1","totalAmount":"1","payAmount":"1","breakfast":"2","prepayYN":"Y"})");
        booking.set("numofRooms", c.rooms);
        Value extra = Value::makeDict({{"departure", "2026-02-1" + std::to_string(c.nights) + " 14:00:00"},
                                       {"bookingEntity", booking}, {"totalAmount", c.total}});
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N", extra));
        openDetail("TH1");
        EXPECT_EQ(barAmount(), std::string("￥") + c.paid);
        ASSERT_NO_FATAL_FAILURE(openBreakdown());
        EXPECT_TRUE(d.sees(c.line)) << d.describe();
        ASSERT_NO_FATAL_FAILURE(closeBreakdown());
        ASSERT_NO_FATAL_FAILURE(openFees());
        EXPECT_EQ(fees()->totalPriceLabel()->text(), c.fee);
        EXPECT_EQ(fees()->payTotalPriceLabel()->text(), std::string("￥") + c.paid);
        ASSERT_TRUE(d.back());
        d.pump(1);
    }
}

// The fee pop-up's total is its integer value as it is paid: the fen of a plain decimal dropped,
// never rounded up ("1240.9" shows ￥1240, as it pays 1240; "936abc" and " 900" pay nothing and show
// as missing); the coupon cuts and shows its
// integer value ("1240.999" cuts 1240, "-20" nothing); the bar shows what is left to pay of them,
// whatever the order's `payAmount` says. A total with no value that can be paid shows as a missing
// one, "￥0", and one past the ceiling as the service wrote it, never a small figure; when the total
// has no value that can be paid, or the coupon passes it, nothing is left that can be paid and the
// bar shows "￥" alone.
TEST_F(HotelOrderDetail, SumsThatAreNoAmountShowAsMissingOnes) {
    struct Case {
        std::string total, coupon;
        const char* bar;
        const char* shownTotal;
        const char* couponLine;  // nullptr: none
    };
    std::vector<Case> cases = {
        {R"("900")", R"("20")", "￥880", "￥900", "-￥20"},
        {"900", "20", "￥880", "￥900", "-￥20"},
        {R"("900.6")", R"("20.00")", "￥880", "￥900", "-￥20"},
        {R"("1240.9")", "40", "￥1200", "￥1240", "-￥40"},
        {"1240.9", R"("0")", "￥1240", "￥1240", nullptr},
        {R"("1240.999")", R"("40")", "￥1200", "￥1240", "-￥40"},
        {R"("1800.99")", R"("1240.9")", "￥560", "￥1800", "-￥1240"},
        {R"("1800")", R"("1240.999")", "￥560", "￥1800", "-￥1240"},
        {R"("100")", R"("40.505")", "￥60", "￥100", "-￥40"},
        {R"("16777217")", R"("1")", "￥16777216", "￥16777217", "-￥1"},
        {R"("900")", R"("20.50")", "￥880", "￥900", "-￥20"},
        {R"("900")", R"("-20")", "￥900", "￥900", nullptr},
        {R"("900")", R"(" 20")", "￥880", "￥900", "-￥20"},
        {R"("900")", R"("20元")", "￥880", "￥900", "-￥20"},
        {R"("900")", "-1e20", "￥900", "￥900", nullptr},
        {R"("900")", "1e20", "￥900", "￥900", nullptr},
        {R"(" 900")", R"("20")", "￥", "￥0", "-￥20"},
        {R"("9e2")", R"("20")", "￥", "￥0", "-￥20"},
        {R"("900")", "null", "￥900", "￥900", nullptr},
        {R"("900")", R"("899")", "￥1", "￥900", "-￥899"},
        {R"("900")", R"("900")", "￥0", "￥900", "-￥900"},
        {R"("900")", R"("901")", "￥", "￥900", "-￥901"},
    };
    // Every hostile total, with a coupon of 20: what is paid of it, or as written past the ceiling.
    const std::map<std::string, std::pair<const char*, const char*>> hostile = {
        {R"("9 36")", {"￥", "￥0"}},       {R"("936abc")", {"￥", "￥0"}},      {R"("12 40")", {"￥", "￥0"}},
        {R"("+12")", {"￥", "￥0"}},        {R"(" 12")", {"￥", "￥0"}},        {R"("0.001")", {"￥", "￥0"}},
        {R"("-0")", {"￥", "￥0"}},         {R"("0")", {"￥", "￥0"}},           {"null", {"￥", "￥0"}},
        {"true", {"￥", "￥0"}},            {"[936]", {"￥", "￥0"}},            {"{}", {"￥", "￥0"}},
        {R"({"a":1})", {"￥", "￥0"}},      {R"("1e39")", {"￥", "￥1e39"}},
        {"1e39", {"￥", "￥999999999999999939709166371603178586112"}},      {R"("1e309")", {"￥", "￥1e309"}},
        {"9223372036854775808", {"￥", "￥9223372036854775808"}},          {R"("NaN")", {"￥", "￥0"}},
        {R"("")", {"￥", "￥0"}},           {R"("-936")", {"￥", "￥0"}},        {R"("0.60")", {"￥", "￥0"}},
        {R"("100000001")", {"￥", "￥100000001"}}};
    for (const auto& amount : harness::hostileAmounts()) {
        const auto row = hostile.find(amount);
        ASSERT_NE(row, hostile.end()) << amount << " has no row";
        cases.push_back({amount, R"("20")", row->second.first, row->second.second, "-￥20"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total + ", coupon " + c.coupon);
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "Y",
                                         Value::makeDict({{"payAmount", "8888.88"}, {"couponAmount", json(c.coupon)},
                                                          {"totalAmount", json(c.total)}})));
        openDetail("TH1");
        EXPECT_EQ(barAmount(), c.bar);
        ASSERT_NO_FATAL_FAILURE(openBreakdown());
        EXPECT_EQ(d.sees("代金券"), c.couponLine != nullptr) << d.describe();
        if (c.couponLine) {
            EXPECT_TRUE(d.sees(c.couponLine));
        }
        ASSERT_NO_FATAL_FAILURE(closeBreakdown());
        ASSERT_NO_FATAL_FAILURE(openFees());
        EXPECT_EQ(fees()->roomPriceLabel()->text(), c.shownTotal) << "the order's total in the fee pop-up";
        EXPECT_EQ(fees()->payTotalPriceLabel()->text(), c.bar) << "what is left to pay in the fee pop-up";
        ASSERT_TRUE(d.back());
        d.pump(1);
    }
}

TEST_F(HotelOrderDetail, APrepaidCtOrderPaidOrConfirmedCannotBeCancelled) {
    struct Case {
        const char* number;
        const char* prepay;  // the booking's prepaid flag
        const char* status;  // the order's status
        bool cancellable;
    } cases[] = {
        {"THCT889", "Y", "2", false}, {"THCT889", "Y", "3", false}, {"THCT889", "Y", "1", true},
        {"THCT889", "N", "2", true},  {"TH889", "Y", "2", true},    {"TH889", "Y", "4", false},
        // The status by its integer value (the prepaid rule compares the text).
        {"THCT889", "Y", " 2", true}, {"TH889", "N", "3.0", true},  {"TH889", "N", "0.9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.prepay + " " + c.status);
        Value booking = json(R"({"totalAmount":"1000","payAmount":"950","numofRooms":"2","breakfast":"2"})");
        booking.set("status", c.status);
        booking.set("prepayYN", c.prepay);
        service.reply(kSearch, stayReply("2026-03-01 14:00:00", "0", "N", Value::makeDict({{"bookingEntity", booking}})));
        openDetail(c.number);
        auto cancel = d.findAs<pf::Button>(HotelOrderDetailViewController::kCancelTitle);
        ASSERT_TRUE(cancel) << d.describe();
        EXPECT_EQ(cancel->isEnabled(), c.cancellable);
        EXPECT_EQ(cancel->backgroundColor,
                  c.cancellable ? pf::Color::rgb255(253, 55, 96) : pf::Color::rgb255(189, 189, 189));
        d.tap(HotelOrderDetailViewController::kCancelTitle);
        d.pump(0);
        EXPECT_EQ(alertMessage() == "确认取消此订单?", c.cancellable);
        if (alert()) {
            ASSERT_NO_FATAL_FAILURE(press("取消", 1));
        }
    }
    EXPECT_EQ(service.requestCount("hotelOfHte/deleteOrder"), 0u);
}
