// The hotel order payment screen: amounts and the breakdown, the payment list, Alipay, WeChat Pay
// and the wallet with its password, as a member pays.
#include "HotelPayFixture.h"

#include <limits>

#include "core/Amounts.h"

#include "account/PCMSetAccountPSWViewController.h"
#include "account/ZCTradeInputView.h"
#include "base/PaymentFlow.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/NotificationDataManager.h"
#include "core/StringCommon.h"
#include "hotel/payment/HotelInfoHeaderView.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/WeChatClient.h"
#include "support/Reply.h"

using namespace hotelpaytest;

namespace {

Value payOrderReply(const Value& data, const std::string& code = "1000") {
    return harness::replyWithData(code, data, "m");
}

}  // namespace

TEST_F(HotelPayTest, AmountsBreakdownAndTheChoiceOfPayment) {
    open();
    EXPECT_TRUE(d.sees("应付总额: ￥1650"));
    EXPECT_TRUE(d.sees("  02月10日入住, 02月13日离店, 预订2间房"));
    EXPECT_FALSE(d.sees(HotelInfoHeaderView::kTitle));

    // The price row opens the breakdown and closes it again.
    ASSERT_TRUE(d.tap("应付总额: ￥1650")) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees(HotelInfoHeaderView::kTitle));
    for (const char* line : {"￥ 300 * 2间 *3晚", "-￥ 100", "-￥ 50", "积分抵扣", "代金券抵扣"}) {
        EXPECT_TRUE(d.sees(line)) << line;
    }
    ASSERT_TRUE(d.tap("  02月10日入住, 02月13日离店, 预订2间房")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(d.sees(HotelInfoHeaderView::kTitle));

    // Closed, the list shows the chosen way only; a tap opens it, a tap on the wallet closes it.
    EXPECT_TRUE(d.sees("支付宝支付"));
    EXPECT_TRUE(d.sees("更换"));
    EXPECT_FALSE(d.sees("钱包支付"));
    ASSERT_TRUE(d.tap("支付宝支付")) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees("微信支付"));
    ASSERT_TRUE(d.tap("钱包支付")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(d.sees("支付宝支付"));
    EXPECT_TRUE(d.sees("钱包支付"));
    EXPECT_TRUE(d.sees("更换"));

    // The pay button now pays by wallet: the balance (not arrived: 0) is too low.
    ASSERT_TRUE(d.tap("支付")) << d.lastError();
    d.pump(0);
    EXPECT_EQ(noticeIcon("钱包余额不足此次支付"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount("/pay/alipay/gopay"), 0u);
}

TEST_F(HotelPayTest, AlipayPaysAndEndsOnTheSuccessPage) {
    service.reply("/pay/alipay/gopay", payOrderReply("signed-order"));
    orderReported("2");
    open();
    ASSERT_TRUE(d.tap("支付")) << d.lastError();
    d.pump(1);
    auto sent = service.lastRequest("/pay/alipay/gopay");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["orderNum"].asString(), "TH123");
    EXPECT_EQ(sent->fields["prodType"].asString(), "2");
    const auto& payments = pf::AlipayClient::shared().payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].orderString, "signed-order");
    EXPECT_EQ(payments[0].scheme, "alipaySchemeQorvane");

    ASSERT_TRUE(pf::AlipayClient::shared().completeNext(json(R"({"resultStatus":"9000","memo":""})")));
    d.pump(1);
    // Alipay's word is confirmed by the order's own request before it counts.
    auto asked = service.lastRequest("hotelOfHte/searchOrder");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->fields["booking.crsResNo"].asString(), "TH123");
    EXPECT_EQ(asked->fields["booking.hotelCode"].asString(), "H1");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alertMessage(), "支付成功");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    ASSERT_EQ(successPages.size(), 1u) << "the success page follows";
    EXPECT_EQ(successPages[0], json(R"({"orderNum":"TH123","cashbackPoints":"180","productName":"",
        "orderSourceType":2,"reserveType":2,"cityName":"北京","cityCode":"","totalPrice":"1800","payAmount":"1650",
        "outDate":"2026-02-13","roomTypeId":"","hotelModel":null,"orderPush":false})"));
}

TEST_F(HotelPayTest, AlipayOutcomesOtherThanPaid) {
    struct Case {
        const char* name;
        Value orderReply;  // nil: the order request fails
        const char* status;
        const char* expected;
    };
    const Case cases[] = {
        {"cancelled", payOrderReply("s"), "6001", "用户中途取消"},
        {"other status", payOrderReply("s"), "4000", "订单支付失败"},
        {"paid by Alipay's word, the order still awaiting payment", payOrderReply("s"), "9000",
         "支付结果确认中，请稍后在订单中查看"},
        {"refused order", payOrderReply("", "2001"), nullptr, "您的支付好像出现了问题，请重新支付"},
        {"failed order", Value(), nullptr, "您的支付好像出现了问题，请重新支付"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.orderReply.isNil()) {
            service.drop("/pay/alipay/gopay");
        } else {
            service.reply("/pay/alipay/gopay", c.orderReply);
        }
        orderReported("1");
        open();
        ASSERT_TRUE(d.tap("支付")) << d.lastError();
        d.pump(1);
        if (c.status) {
            pf::AlipayClient::shared().completeNext(
                Value::makeDict({{"resultStatus", c.status}, {"memo", "订单支付失败"}}));
            d.pump(1);
        }
        EXPECT_EQ(alertMessage(), c.expected);
        ASSERT_TRUE(d.pressAlertButton(alert()->buttonTitles().back()));
        d.pump(1);
        EXPECT_EQ(top(), screen) << "the member stays and may pay again";
    }
}

TEST_F(HotelPayTest, WeChatPayCountsOnlyItsOwnResult) {
    service.reply("/pay/tenpay/gopay",
                  json(R"({"result":{"code":"1000","msg":""},"retcode":0,
                           "data":{"partnerid":"P1","prepayid":"PP1","noncestr":"N1","timestamp":"1700000000","sign":"S1"}})"));
    orderReported("2");
    open();
    auto wechatResult = [] { NotificationDataManager::sharedDataManager()->wxpay_type.set(std::string("WXTYPESuccess")); };
    // A result before this screen sent anything is not its own.
    wechatResult();
    d.pump(1);
    EXPECT_FALSE(alert());

    ASSERT_TRUE(d.tap("支付宝支付"));
    d.pump(0);
    ASSERT_TRUE(d.tap("微信支付"));
    d.pump(0);
    ASSERT_TRUE(d.tap("支付")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.lastRequest("/pay/tenpay/gopay")->fields["orderNum"].asString(), "TH123");
    const auto& requests = pf::WeChatClient::shared().payRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].package, "Sign=WXPay");
    EXPECT_EQ(requests[0].partnerId, "P1");
    EXPECT_EQ(requests[0].prepayId, "PP1");
    EXPECT_EQ(requests[0].timeStamp, "1700000000");
    wechatResult();
    d.pump(1);
    EXPECT_EQ(alertMessage(), "支付成功");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(successPages.size(), 1u);
    // Another payment's result, later: this screen no longer waits.
    wechatResult();
    d.pump(1);
    EXPECT_FALSE(alert());
}

TEST_F(HotelPayTest, WeChatRetcodeAndMissingClient) {
    auto chooseWeChat = [this] {
        open();
        ASSERT_TRUE(d.tap("支付宝支付"));
        d.pump(0);
        ASSERT_TRUE(d.tap("微信支付"));
        d.pump(0);
        ASSERT_TRUE(d.tap("支付"));
        d.pump(1);
    };
    service.reply("/pay/tenpay/gopay", json(R"({"result":{"code":"1000","msg":""},"retcode":1,"data":{}})"));
    chooseWeChat();
    EXPECT_TRUE(pf::WeChatClient::shared().payRequests().empty());
    EXPECT_FALSE(alert()) << "a non-zero retcode ends the attempt silently";

    service.reply("/pay/tenpay/gopay", json(R"({"result":{"code":"1000","msg":""},"data":{"timestamp":1}})"));
    pf::WeChatClient::shared().setInstalled(false);
    chooseWeChat();
    EXPECT_EQ(alertMessage(), "您还没有安装微信客户端");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    // Nothing was sent to WeChat: a result now is none of this screen's.
    NotificationDataManager::sharedDataManager()->wxpay_type.set(std::string("WXTYPESuccess"));
    d.pump(1);
    EXPECT_FALSE(alert());
}

// ---- Wallet ----

class HotelWalletPay : public HotelPayTest {
protected:
    void SetUp() override {
        HotelPayTest::SetUp();
        service.reply("wallet/getWalletMoney", json(R"({"result":{"code":"1000","msg":""},"data":{"bamances":"5000.5"}})"));
        service.reply("wallet/addConsume", json(R"({"result":{"code":"1000","msg":"ok"},"data":{}})"));
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        defaults().setString("isOnoff", "0");
    }
    void payByWallet() {
        open();
        ASSERT_TRUE(d.tap("支付宝支付"));
        d.pump(0);
        ASSERT_TRUE(d.tap("钱包支付"));
        d.pump(0);
        ASSERT_TRUE(d.tap("支付")) << d.lastError();
        d.pump(0.5);
    }
};

TEST_F(HotelWalletPay, BalanceBelowTheCashPartIsRefused) {
    service.reply("wallet/getWalletMoney", json(R"({"result":{"code":"1000","msg":""},"data":{"bamances":"1649.99"}})"));
    payByWallet();
    // 1649.99 reads as 1649, not rounded up to the 1650 in cash.
    EXPECT_EQ(noticeIcon("钱包余额不足此次支付"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
    EXPECT_EQ(service.lastRequest("wallet/getWalletMoney")->fields["memberId"].asString(), "M1");
}

TEST_F(HotelWalletPay, TheBalanceMustReachTheCashPart) {
    // 1650 in cash: one yuan short is refused, the amount itself and more go on to the keypad. A
    // balance counts its whole yuan, however many decimals it has. A balance below zero is short:
    // the hotel payment does not read the saved cash balance instead.
    defaults().setString(GlobalUtils::kTotalAmountKey, "5000");
    for (const auto& [balance, pays] : std::vector<std::pair<const char*, bool>>{
             {"1649", false}, {"1650", true}, {"1651", true}, {"-1", false}, {"-0.5", false},
             {"1649.999", false}, {"1650.555", true}, {"1651.001", true}}) {
        SCOPED_TRACE(balance);
        service.reply("wallet/getWalletMoney",
                      json(std::string(R"({"result":{"code":"1000","msg":""},"data":{"bamances":")") + balance +
                           R"("}})"));
        payByWallet();
        EXPECT_EQ(d.sees("钱包余额不足此次支付"), !pays);
        EXPECT_EQ(d.sees(ZCTradeInputView::kWalletTitle), pays);
        if (pays) {
            ASSERT_TRUE(d.tapAt({10, 10}));  // closes the keypad
        }
        d.pump(2.5);
    }
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
}

TEST_F(HotelWalletPay, WithoutAPaymentPasswordTheMemberIsSentToSetOne) {
    GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000","msg":""},"data":{"paymentCode":null,"isOnoff":"0"}})"));
    payByWallet();
    EXPECT_EQ(alertMessage(), "您还未设置钱包支付密码,未保障您的支付安全,请设置钱包支付密码");
    EXPECT_EQ(alert()->buttonTitles(), (std::vector<std::string>{"取消", "去设置"}));
    ASSERT_NO_FATAL_FAILURE(press("去设置", 1));
    ASSERT_TRUE(topAs<PCMSetAccountPSWViewController>());
    EXPECT_TRUE(d.sees("设置支付密码"));
}

TEST_F(HotelWalletPay, TheRightPasswordDebitsTheUndiscountedTotal) {
    // After the keypad the code alone counts: a `data` beside "1000" does not.
    service.reply("wallet/addConsume", json(R"({"result":{"code":"1000","msg":"ok"},"data":"1"})"));
    payByWallet();
    EXPECT_TRUE(d.sees(ZCTradeInputView::kWalletTitle));
    ASSERT_TRUE(keypad().type("111111"));
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon) << "a wrong password is a failure";
    EXPECT_TRUE(d.sees("您还有3次机会")) << "the keypad stays with the tries left";
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
    service.delay("wallet/addConsume", 1);
    ASSERT_TRUE(keypad().type("123456"));
    EXPECT_TRUE(d.sees("支付中..."));
    d.pump(1);
    auto debit = service.lastRequest("wallet/addConsume");
    ASSERT_TRUE(debit);
    EXPECT_EQ(callerFields(*debit), json(R"({"memberId":"M1","totalMoney":"1800","consumeOrder":"TH123","consumeWay":"2"})"));
    EXPECT_FALSE(d.sees("支付中..."));
    EXPECT_EQ(alertMessage(), "支付成功");
    EXPECT_FALSE(keypad().up());
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    ASSERT_EQ(successPages.size(), 1u);
    EXPECT_EQ(successPages[0]["payAmount"].asString(), "1650");
}

TEST_F(HotelWalletPay, TheDebitAfterTheKeypadRefusedOrFailedIsAProblemToPayAgain) {
    struct Case {
        const char* name;
        Value reply;  // nil: the connection drops
    };
    const Case cases[] = {
        {"refused", json(R"({"result":{"code":"2001","msg":"余额不足"}})")},
        {"login ended", json(R"({"result":{"code":"9998","msg":""}})")},
        {"failed", Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply.isNil()) {
            service.drop("wallet/addConsume");
        } else {
            service.reply("wallet/addConsume", c.reply);
        }
        const size_t debits = service.requestCount("wallet/addConsume");
        payByWallet();
        ASSERT_TRUE(keypad().up());
        ASSERT_TRUE(keypad().type("123456", 1));
        EXPECT_EQ(service.requestCount("wallet/addConsume"), debits + 1);
        EXPECT_EQ(callerFields(*service.lastRequest("wallet/addConsume")),
                  json(R"({"memberId":"M1","totalMoney":"1800","consumeOrder":"TH123","consumeWay":"2"})"));
        EXPECT_FALSE(d.sees("支付中..."));
        EXPECT_EQ(alertMessage(), "您的支付好像出现了问题，请重新支付");
        EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon));
        ASSERT_NO_FATAL_FAILURE(press("确认", 1));
        EXPECT_EQ(top(), screen) << "the member stays";
        EXPECT_TRUE(successPages.empty());
        // And may pay again: the keypad comes up once more.
        logIn("M1");  // the login the service ended comes back
        ASSERT_TRUE(d.tap("支付"));
        d.pump(0.5);
        EXPECT_TRUE(keypad().up());
        ASSERT_TRUE(keypad().hide(0.5));
    }
}

TEST_F(HotelWalletPay, PasswordFreeDebitPaysOnlyOnACodeOfOneThousand) {
    defaults().setString("isOnoff", "1");
    service.reply("member/detailsSecurity",
                  json(R"({"result":{"code":"1000","msg":""},"data":{"paymentCode":"e10adc3949ba59abbe56e057f20f883e","isOnoff":"1"}})"));
    struct Case {
        const char* name;
        Value reply;
        const char* expected;
    };
    const Case cases[] = {
        {"accepted", json(R"({"result":{"code":"1000","msg":""}})"), "支付成功"},
        {"accepted, data 0", json(R"({"result":{"code":"1000","msg":""},"data":"0"})"), "支付成功"},
        {"accepted, data 1", json(R"({"result":{"code":"1000","msg":""},"data":"1"})"), "您的支付好像出现了问题，请重新支付"},
        {"accepted, data -1", json(R"({"result":{"code":"1000","msg":""},"data":-1})"), "您的支付好像出现了问题，请重新支付"},
        {"refused without data", json(R"({"result":{"code":"2001","msg":"余额不足"}})"), "您的支付好像出现了问题，请重新支付"},
        {"refused, data 0", json(R"({"result":{"code":"2001","msg":"余额不足"},"data":0})"), "您的支付好像出现了问题，请重新支付"},
        {"login ended", json(R"({"result":{"code":"9998","msg":""}})"), "您的支付好像出现了问题，请重新支付"},
        // The code by its integer value.
        {"code \" 1000\"", json(R"({"result":{"code":" 1000","msg":""}})"), "支付成功"},
        {"code 1000.0", json(R"({"result":{"code":1000.0,"msg":""}})"), "支付成功"},
        {"code \"10000\"", json(R"({"result":{"code":"10000","msg":""}})"), "您的支付好像出现了问题，请重新支付"},
        {"code \"999\"", json(R"({"result":{"code":"999","msg":""}})"), "您的支付好像出现了问题，请重新支付"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.reply("wallet/addConsume", c.reply);
        payByWallet();
        d.pump(1);
        EXPECT_FALSE(d.sees(ZCTradeInputView::kWalletTitle)) << "no keypad without a password";
        EXPECT_EQ(alertMessage(), c.expected);
        ASSERT_TRUE(d.pressAlertButton(alert()->buttonTitles().front()));
        d.pump(1);
        EXPECT_EQ(successPages.size(), std::string(c.expected) == "支付成功" ? 1u : 0u);
        successPages.clear();
        logIn("M1");  // the login the service ended comes back
        defaults().setString("isOnoff", "1");
    }
    EXPECT_EQ(service.requestCount("wallet/addConsume"), std::size(cases));
}

TEST_F(HotelWalletPay, TheKeypadsFindPasswordOpensFindPassword) {
    payByWallet();
    ASSERT_TRUE(keypad().type("111111"));
    ASSERT_TRUE(keypad().forgot(1));
    ASSERT_TRUE(topAs<PCMSetAccountPSWViewController>());
    EXPECT_TRUE(d.sees("找回密码"));
    EXPECT_FALSE(keypad().up());
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
}

// No payment of an amount below zero, nor a debit of 0, is asked for: refused with the screen's
// failure text, and neither the payment order nor a debit is posted.
TEST_F(HotelWalletPay, AnAmountBelowZeroIsNeverPaid) {
    service.reply("/pay/alipay/gopay", payOrderReply("signed-order"));
    constexpr long kMax = std::numeric_limits<long>::max();
    struct Case {
        long roomPrice;  // one room a night unless said
        const char* way;
        bool posted;
        long rooms = 1, points = 0, coupon = 0;
    } cases[] = {{-1, "支付宝支付", false}, {0, "支付宝支付", false}, {1, "支付宝支付", true},
                 {-1, "钱包支付", false},   {0, "钱包支付", false},   {1, "钱包支付", true},
                 // Past the ceiling, or a product that would wrap, is no amount at all.
                 {Amounts::kCeiling, "支付宝支付", true}, {Amounts::kCeiling + 1, "支付宝支付", false},
                 {Amounts::kCeiling / 2, "支付宝支付", true, 2}, {Amounts::kCeiling / 2 + 1, "钱包支付", false, 2},
                 {kMax, "支付宝支付", false, 2}, {kMax / 2 + 1, "钱包支付", false, 2},
                 // A cut below zero, or cuts above the total.
                 {100, "钱包支付", false, 1, 0, -1000000}, {100, "支付宝支付", false, 1, -1, 0},
                 {100, "钱包支付", true, 1, 60, 40}, {100, "钱包支付", false, 1, 61, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.roomPrice) + " " + c.way + " ×" + std::to_string(c.rooms) + " -" +
                     std::to_string(c.points) + " -" + std::to_string(c.coupon));
        Routes::HotelPay order = anOrder();
        order.roomPrice = c.roomPrice;
        order.roomNum = c.rooms;
        order.nights = 1;
        order.travellCardPrice = c.points;
        order.redPacketPrice = c.coupon;
        defaults().setString("isOnoff", "1");  // password-free: the wallet debits at once
        open(order);
        if (std::string(c.way) == "钱包支付") {
            ASSERT_TRUE(d.tap("支付宝支付"));
            d.pump(0);
            ASSERT_TRUE(d.tap("钱包支付"));
            d.pump(0);
        }
        const std::string path = std::string(c.way) == "钱包支付" ? "wallet/addConsume" : "/pay/alipay/gopay";
        const size_t posted = service.requestCount(path);
        ASSERT_TRUE(d.tap("支付")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(service.requestCount(path), posted + (c.posted ? 1 : 0));
        if (c.posted) {  // what is posted is what the screen shows
            const std::string left = std::to_string(c.roomPrice * c.rooms - c.points - c.coupon);
            EXPECT_TRUE(d.sees("应付总额: ￥" + left)) << d.describe();
            const auto sent = service.lastRequest(path)->fields;
            EXPECT_EQ(sent[path == "wallet/addConsume" ? "totalMoney" : "orderNum"].asString(),
                      path == "wallet/addConsume" ? std::to_string(c.roomPrice * c.rooms) : "TH123");
        } else {
            EXPECT_EQ(alertMessage(), "您的支付好像出现了问题，请重新支付");
        }
        if (alert()) {
            ASSERT_NO_FATAL_FAILURE(press(alert()->buttonTitles().front(), 1));
        }
    }
}

TEST_F(HotelPayTest, BackAsksBeforeLeaving) {
    open();
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(0);
    EXPECT_EQ(alertMessage(), "您的支付尚未完成,是否取消支付?");
    ASSERT_NO_FATAL_FAILURE(press("继续支付", 1));
    EXPECT_EQ(top(), screen);
    ASSERT_TRUE(d.back());
    d.pump(0);
    ASSERT_NO_FATAL_FAILURE(press("取消支付", 1));
    EXPECT_EQ(top(), opener);
}
