// An order awaiting payment paid again from 我的订单 by wallet, through the real screens of every
// folder: the order list, the flight or hotel payment screen and the keypad. What the payment
// screen shows to pay is what the wallet debit carries on the wire: the integer value of an
// amount with fen, never rounded up.
#include <gtest/gtest.h>

#include <string>

#include "app/AppRoutes.h"
#include "base/Router.h"
#include "base/screens/OrdersScreens.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/lists/TableView.h"
#include "support/FrontAlert.h"
#include "support/Json.h"
#include "support/PayKeypad.h"
#include "support/PriceLines.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"

namespace {

using harness::json;

class PayAgainByWallet : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppRoutes::registerAll();
        logIn("M1");
        // A payment password that is asked for, a wallet of 5000 yuan that takes its debits.
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        defaults().setString("isOnoff", "0");
        service.reply("member/detailsSecurity", harness::refusedReply());
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"5000"})"));
        service.reply("wallet/addConsume", harness::okReply("{}"));
        service.notFound({"hotel/hotelRecommon", "wqflight/createBXBaseLn", "hotelOfHte/getCardTypeList"});
    }

    // 我的订单 with one item, and its "去支付" tapped.
    void payFromMyOrders(const pf::Value& item) {
        auto items = pf::Value::makeArray();
        items.push(item);
        service.reply("commonOrder/orderList", harness::replyWithData("1000", items));
        ASSERT_TRUE(Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1", .title = "我的订单"}, false));
        d.pump(1);
        tapAndWait("去支付");
    }
    // The flight order F1867 (`order`, its detail as the service answers it) paid from 我的订单.
    void payFlightOrder(const pf::Value& order) {
        service.reply("flightEngine/queryOrderDetail", harness::replyWithData("1000", order));
        auto item = pf::Value::makeDict({{"orderNum", "F1867"}, {"orderType", "1"}, {"orderStatus", "1"},
                                         {"createDate", "2026-01-10 09:30:00"}, {"productName", "机票订单"}});
        item.set("flightorder", order);
        payFromMyOrders(item);
    }
    // On the payment screen: the wallet chosen (the list of ways opened by its first way) and
    // "支付" tapped, scrolling to each; then the password typed on the keypad.
    void payByWallet(const std::string& amountRow) {
        for (const char* text : {"支付宝支付", "钱包支付", "支付"}) {
            for (int i = 0; i < 6 && !d.sees(text); ++i) {
                d.dragList(0, -200, amountRow);
                d.pump(0.5);
            }
            tapAndWait(text, 0.5);
        }
        harness::PayKeypad keypad(d);
        ASSERT_TRUE(keypad.up()) << d.describe();
        ASSERT_TRUE(keypad.type("123456"));
        d.pump(1);
    }
    std::string debited() const {
        auto debit = service.lastRequest("wallet/addConsume");
        return debit ? debit->fields["totalMoney"].asString() : "(no debit)";
    }
};

// An amount due with fen, as a text or as a reply's number just below a whole yuan (a service
// reckoning in binary floating point sends 1866.9999999999998), pays its integer part.
TEST_F(PayAgainByWallet, AFlightOrderOfYuanAndFenPaysItsWholeYuan) {
    struct Case {
        const char* amount;  // waitPayAmount and totalAmount, as the reply's JSON carries them
        const char* paid;
    } cases[] = {{R"("1867.60")", "1867"}, {"1866.9999999999998", "1866"}, {"1867", "1867"}};
    service.notFound({"share/searchShareContent"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        auto order = json(std::string(R"({"orderNum":"F1867","orderStatus":"1","orderTime":"2026-01-10 09:30:00",
            "waitPayAmount":)") + c.amount + R"(,"totalAmount":)" + c.amount + R"(,"couponAmount":"0","points":"0",
            "flightContact":{"mobilePhone":"13900001111"},
            "flightSegments":[{"flightNo":"CA1501","disparture":"PEK","arrival":"SHA",
              "departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00"}],
            "flightPassengers":[{"passengerName":"张一","certType":"1","certNo":"110101199001011234",
              "passagerType":"ADULT","isInsure":"0","flightCabin":{"tktPrice":"1817.60","fuelTax":"0","airportTax":"50"}}]})");
        ASSERT_NO_FATAL_FAILURE(payFlightOrder(order));

        const std::string amountRow = std::string("应付总额:  ￥") + c.paid;
        ASSERT_TRUE(d.sees(amountRow)) << d.describe();
        const size_t debits = service.requestCount("wallet/addConsume");
        ASSERT_NO_FATAL_FAILURE(payByWallet(amountRow));
        ASSERT_EQ(service.requestCount("wallet/addConsume"), debits + 1);
        EXPECT_EQ(debited(), c.paid);
        EXPECT_EQ(service.lastRequest("wallet/addConsume")->fields["consumeOrder"].asString(), "F1867");
        EXPECT_EQ(harness::frontAlert().message, "支付成功");
        ASSERT_NO_FATAL_FAILURE(press("确定", 1));
        nav->setViewControllers({opener}, false);
        d.pump(1);
    }
}

// The payment page's fee lines add up to what it pays. An order of 1890 (two adults at 680, a
// child at 340, the fund 50 an adult, insurance for three) with a voucher of 20 and 1200 points,
// 2.4 yuan, leaves 1867.60 and pays 1867, which its lines as they read (680 × 2 + 340 + 50 × 2 +
// 30 × 3 − 20 − 2, 1868) do not make: the yuan they leave out is named "其他优惠" below them, never
// "零头". An order whose lines make what it pays keeps them as they are.
TEST_F(PayAgainByWallet, AFlightOrdersLinesAddUpToWhatItPays) {
    struct Case {
        const char* waitPay;
        const char* points;
        const char* paid;
        harness::PriceLines tail;  // after the fares, the fund and the insurance
    } cases[] = {
        {"1867.60", "1200", "1867", {{"代金券", "-￥20"}, {"积分", "-￥2"}, {"其他优惠", "-￥1"}}},
        {"1868.00", "1000", "1868", {{"代金券", "-￥20"}, {"积分", "-￥2"}}},
    };
    service.notFound({"share/searchShareContent"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitPay);
        auto order = json(R"({"orderNum":"F1867","orderStatus":"1","orderTime":"2026-01-10 09:30:00",
            "totalAmount":"1890","couponAmount":"20","pointsDeduction":"2.4",
            "flightContact":{"mobilePhone":"13900001111"},
            "flightSegments":[{"flightNo":"CA1501","disparture":"PEK","arrival":"SHA",
              "departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00"}],
            "flightPassengers":[
              {"passengerName":"张一","certType":"1","certNo":"110101199001011234","passagerType":"ADULT","isInsure":"1",
               "flightCabin":{"tktPrice":"680","fuelTax":"0","airportTax":"50"}},
              {"passengerName":"张二","certType":"1","certNo":"110101199202021234","passagerType":"ADULT","isInsure":"1",
               "flightCabin":{"tktPrice":"680","fuelTax":"0","airportTax":"50"}},
              {"passengerName":"张小","certType":"2","certNo":"E1234567","passagerType":"CHILD","isInsure":"1",
               "flightCabin":{"tktPrice":"340","fuelTax":"0","airportTax":"0"}}]})");
        order.set("waitPayAmount", c.waitPay);
        order.set("points", c.points);
        ASSERT_NO_FATAL_FAILURE(payFlightOrder(order));

        const std::string amountRow = std::string("应付总额:  ￥") + c.paid;
        ASSERT_TRUE(d.sees(amountRow)) << d.describe();
        tapAndWait(amountRow, 0);
        harness::PriceLines lines = {{"成人票", "￥680 * 2"}, {"儿童票", "￥340 * 1"}, {"民航发展基金", "￥50 * 2"},
                                     {"意外险", "￥30 * 3"}};
        lines.insert(lines.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(harness::priceLinesUnder(d, "费用明细"), lines);
        tapAndWait(amountRow, 0);
        const size_t debits = service.requestCount("wallet/addConsume");
        ASSERT_NO_FATAL_FAILURE(payByWallet(amountRow));
        ASSERT_EQ(service.requestCount("wallet/addConsume"), debits + 1);
        EXPECT_EQ(debited(), c.paid);
        EXPECT_EQ(harness::frontAlert().message, "支付成功");
        ASSERT_NO_FATAL_FAILURE(press("确定", 1));  // on to the success page, which asks for its share
        nav->setViewControllers({opener}, false);
        d.pump(1);
    }
}

TEST_F(PayAgainByWallet, AHotelOrderOfYuanAndFenPaysItsWholeYuanAndItsLinesAddUp) {
    auto item = json(R"({"orderNum":"TH1000","orderType":"2","orderStatus":"1","createDate":"2026-01-10 09:30:00",
        "productName":"澜帆酒店","hotelbean":{"hotelName":"澜帆酒店","roomName":"大床房","numofRooms":"2",
        "startDate":"2026-02-10","endDate":"2026-02-13","totalAmount":"1000.50","pointsDeduction":"0",
        "couponAmount":"0","getScore":"100","hotelCode":"H1"}})");
    ASSERT_NO_FATAL_FAILURE(payFromMyOrders(item));

    // 1000 over 2 rooms and 3 nights: no whole room price, so the line says what is charged.
    ASSERT_TRUE(d.sees("应付总额: ￥1000")) << d.describe();
    tapAndWait("应付总额: ￥1000", 0);
    EXPECT_TRUE(d.sees("共￥ 1000 (2间 *3晚)")) << d.describe();
    tapAndWait("应付总额: ￥1000", 0);
    ASSERT_NO_FATAL_FAILURE(payByWallet("应付总额: ￥1000"));
    ASSERT_EQ(service.requestCount("wallet/addConsume"), 1u);
    EXPECT_EQ(debited(), "1000");
    EXPECT_EQ(service.lastRequest("wallet/addConsume")->fields["consumeOrder"].asString(), "TH1000");
    EXPECT_EQ(harness::frontAlert().message, "支付成功");
}

}  // namespace
