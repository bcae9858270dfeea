// The top-up payment "确认充值": the web pages and their returns, the WeChat order and result, the
// cash wallet through the shared payment flow, and where a confirmed payment returns.
#include "PointsFixture.h"

#include "account/ZCTradeInputView.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationDataManager.h"
#include "platform/vendor/WeChatClient.h"

namespace pointstest {

TEST_F(PointsTest, ThePaymentScreenShowsTheOrder) {
    ASSERT_NO_FATAL_FAILURE(toPayment());
    for (const char* text : {"充值账户", "13800138000", "充值金额", "10", "价值5000积分", "选择支付方式", "微信支付", "支付宝"}) {
        EXPECT_TRUE(d.sees(text)) << text;
    }
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/getWalletMoney")), json(R"({"memberId":"M1"})"));
    pay();
    EXPECT_EQ(alertMessage(), "请选择支付方式");
    EXPECT_TRUE(pf::Application::shared().openedURLs().empty());
}

TEST_F(PointsTest, TheWebPagesOpenInTheBrowser) {
    ASSERT_NO_FATAL_FAILURE(toPayment());
    const std::string host = AppSettings::shared().mainHost();
    ASSERT_NO_FATAL_FAILURE(choose("支付宝"));
    EXPECT_TRUE(d.find("selectedPayWay"));
    pay();
    ASSERT_NO_FATAL_FAILURE(choose("微信支付"));
    pay();
    EXPECT_EQ(pf::Application::shared().openedURLs(),
              (std::vector<std::string>{host + "pay/alipay/goWapPay?orderNum=N1", host + "html/iosOpenAppPay.html?type=2"}));
}

TEST_F(PointsTest, WebReturnsActOnceAndOnlyWhileTheScreenWaits) {
    ASSERT_NO_FATAL_FAILURE(toPayment());
    EXPECT_TRUE(webReturn("999"));
    EXPECT_FALSE(alert()) << "nothing waits before a pay tap";

    ASSERT_NO_FATAL_FAILURE(choose("支付宝"));
    pay();
    for (const char* ignored : {"abc", "-999", "+999", ""}) {
        EXPECT_TRUE(webReturn(ignored)) << ignored;
        EXPECT_FALSE(alert()) << ignored;
    }
    webReturn("999");
    EXPECT_EQ(harness::frontAlert().title, "提示");
    EXPECT_EQ(alertMessage(), "用户中途取消支付");
    ASSERT_NO_FATAL_FAILURE(press("确认"));
    webReturn("1000");
    EXPECT_FALSE(alert()) << "a second return is ignored";

    // A return of another type uses up the one return too.
    pay();
    webReturn("7");
    EXPECT_FALSE(alert());
    webReturn("1000");
    EXPECT_FALSE(alert());
    EXPECT_TRUE(topAs<ScoreRechargePayViewController>());
}

TEST_F(PointsTest, AWebReturnOfTypeTwoStartsTheWeChatPayment) {
    service.reply("/pay/tenpay/gopay",
                  json(R"({"result":{"code":"1000","msg":""},"retcode":0,
                           "data":{"partnerid":"P1","prepayid":"PP1","noncestr":"N","timestamp":"1700000000.7","sign":"S"}})"));
    service.delay("/pay/tenpay/gopay", 1);
    ASSERT_NO_FATAL_FAILURE(toPayment());
    ASSERT_NO_FATAL_FAILURE(choose("微信支付"));
    pay();
    ASSERT_TRUE(pf::Application::shared().handleOpenURL("qorvanefromhtml://payresult:2"));
    d.pump(0.5);
    EXPECT_TRUE(d.sees("加载中..."));
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("/pay/tenpay/gopay")), json(R"({"orderNum":"N1","prodType":"10"})"));
    const auto& sent = pf::WeChatClient::shared().payRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].package, "Sign=WXPay");
    EXPECT_EQ(sent[0].partnerId, "P1");
    EXPECT_EQ(sent[0].prepayId, "PP1");
    EXPECT_EQ(sent[0].timeStamp, "1700000000");

    NotificationDataManager::sharedDataManager()->wxpay_type.set(std::string("WXTYPEErrCodeUserCancel"));
    d.pump(0.5);
    EXPECT_EQ(alertMessage(), "用户中途取消");
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    EXPECT_TRUE(panes.empty());
}

TEST_F(PointsTest, WeChatPaidReturnsToTheWalletPane) {
    service.reply("/pay/tenpay/gopay",
                  json(R"({"result":{"code":"1000","msg":""},"retcode":0,"data":{"partnerid":"P1","prepayid":"PP1","timestamp":"1"}})"));
    ASSERT_NO_FATAL_FAILURE(toPayment(true));
    ASSERT_NO_FATAL_FAILURE(choose("微信支付"));
    pay();
    webReturn("2");
    EXPECT_EQ(harness::callerFields(*service.lastRequest("/pay/tenpay/gopay")), json(R"({"orderNum":"N1","prodType":"4"})"));
    NotificationDataManager::sharedDataManager()->wxpay_type.set(std::string("WXTYPESuccess"));
    d.pump(0.5);
    EXPECT_EQ(alertMessage(), "支付成功");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(panes, std::vector<RootMenu::Pane>{RootMenu::kWallet});
}

TEST_F(PointsTest, ARefusedOrFailedWeChatOrder) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* title;
        const char* message;
    } cases[] = {
        {"refused", harness::refusedReply(), "提示信息", "服务器返回错误，未获取到json对象"},
        {"failed", std::nullopt, "提示", "请求失败,请稍后再试"},
    };
    ASSERT_NO_FATAL_FAILURE(toPayment());
    ASSERT_NO_FATAL_FAILURE(choose("微信支付"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("/pay/tenpay/gopay", *c.answer);
        } else {
            service.drop("/pay/tenpay/gopay");
        }
        pay();
        webReturn("2");
        EXPECT_EQ(harness::frontAlert().title, c.title);
        EXPECT_EQ(alertMessage(), c.message);
        ASSERT_TRUE(alert());
        ASSERT_NO_FATAL_FAILURE(press(harness::frontAlert().buttons.front()));
    }
    EXPECT_TRUE(pf::WeChatClient::shared().payRequests().empty());
}

// Where "支付成功" returns: the draw that opened the top-up (told first), the opener of a shortfall
// top-up, else the wallet pane.
TEST_F(PointsTest, TheReturnAfterAConfirmedPayment) {
    struct Case {
        const char* name;
        bool fromDraw;
        std::optional<long> shortfall;
        bool cashWallet;
        bool toOpener;
    } cases[] = {
        {"a draw, with a shortfall", true, 800, false, true},
        {"a draw, without one", true, std::nullopt, false, true},
        {"a shortfall", false, 800, false, true},
        {"no shortfall", false, std::nullopt, false, false},
        {"the cash wallet of a shortfall opener", false, 800, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        panes.clear();
        bool told = false;
        service.reply(c.cashWallet ? "wallet/addPayRecord" : "wallet/integralTopUp", harness::okReply(R"("N1")"));
        if (c.fromDraw) {
            ASSERT_TRUE(Router::pushForReturn(*opener, Routes::kScoreRechargeForDraw, {.shortfall = c.shortfall},
                                              [&told](const NoParams&) { told = true; }, false));
        } else if (c.shortfall) {
            ASSERT_TRUE(Router::pushForReturn(*opener, Routes::kScoreRechargeForShortfall, {.shortfall = c.shortfall},
                                              {}, false));
        } else {
            ASSERT_TRUE(Router::push(*opener, Routes::kScoreRecharge, {}, false));
        }
        d.pump(1);
        if (c.cashWallet) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kCashTab));
        } else {
            ASSERT_NO_FATAL_FAILURE(openCashMethod());
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        ASSERT_NO_FATAL_FAILURE(choose("支付宝"));
        pay();
        webReturn("1000");
        EXPECT_EQ(alertMessage(), "支付成功");
        EXPECT_FALSE(told) << "told once the member confirms";
        ASSERT_NO_FATAL_FAILURE(press("确定", 1));
        EXPECT_EQ(told, c.fromDraw);
        EXPECT_EQ(top(), opener);
        EXPECT_EQ(panes.empty(), c.toOpener);
    }
}

// ---- The cash wallet ----

class TopUpWalletPay : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        setPassword("123456");
        service.reply("wallet/addConsume", harness::okReply());
    }
    void payByWallet(const std::string& balance = "10", bool cashWallet = false) {
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":")" + balance + R"("})"));
        ASSERT_NO_FATAL_FAILURE(toPayment(cashWallet));
        ASSERT_NO_FATAL_FAILURE(choose("支付宝"));
        // The pay-button row outside its button chooses the wallet.
        ASSERT_TRUE(d.tap(ScoreRechargePayViewController::kWalletChoice)) << d.lastError();
        d.pump(0.5);
        EXPECT_FALSE(d.find("selectedPayWay")) << "the wallet has no mark";
        pay(0.5);
    }
};

TEST_F(TopUpWalletPay, TheBalanceMustReachTheAmount) {
    // 10 yuan: a yuan short is refused; the amount itself and more go on to the keypad. A balance
    // counts its whole yuan, however many decimals it has: below zero ("-1", "-1.5") the saved
    // cash balance counts instead, while "-0.5" is 0 and short.
    struct Case {
        const char* balance;
        bool pays;
        const char* saved = "";
    } cases[] = {
        {"9", false},          {"10", true},          {"11", true},         {"-0.5", false, "100"}, {"0", false, "100"},
        {"-1", false, "9"},    {"-1", true, "10"},    {"-1", true, "11"},   {"-1.5", true, "10"},   {"-1", false, "-100"},
        {"9.999", false},      {"10.555", true},      {"11.001", true},     {"-1.555", true, "10.555"},
    };
    for (const auto& [balance, pays, saved] : cases) {
        SCOPED_TRACE(std::string(balance) + " saved " + saved);
        defaults().setString(GlobalUtils::kTotalAmountKey, saved);
        nav->popToRootViewController(false);
        ASSERT_NO_FATAL_FAILURE(payByWallet(balance));
        EXPECT_EQ(noticeIcon("钱包余额不足此次支付"), pays ? "" : ProgressOverlayPCM::kErrorIcon);
        EXPECT_EQ(keypad().up(), pays);
        if (pays) {
            ASSERT_TRUE(keypad().hide());
        }
        d.pump(2.5);
    }
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
}

TEST_F(TopUpWalletPay, BeforeTheBalanceComesTheWalletIsShort) {
    service.delay("wallet/getWalletMoney", 30);
    service.reply("wallet/integralTopUp", harness::okReply(R"("N1")"));
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
    ASSERT_TRUE(d.tap(ScoreRechargePayViewController::kWalletChoice)) << d.lastError();
    d.pump(0.2);
    pay(0.2);
    EXPECT_EQ(noticeIcon("钱包余额不足此次支付"), ProgressOverlayPCM::kErrorIcon);
    d.pump(31);
}

// A reload puts the preset back in the amount field: the partner logos' reply, and a bonus-rule
// reply of an earlier appearance that comes after a later one's. One landing between the tap and
// the order's reply changes neither what the payment screen shows nor what the wallet debits: the
// amount the order was made for (100 yuan, not the preset 10).
TEST_F(TopUpWalletPay, AReloadBeforeTheOrderReplyLeavesTheOrderedAmount) {
    struct Case {
        const char* name;
        const char* held;  // the reply that lands between the tap and the order's reply
        bool cashWallet;
        const char* order;
        const char* ordered;
        const char* pointsLine;
    } cases[] = {
        {"partner logos, points", "cardCoupon/SupplierimgList", false, "wallet/integralTopUp",
         R"({"memberId":"M1","payScore":"50000"})", "价值50000积分"},
        {"bonus rules, cash wallet", "score/giftScoreRule", true, "wallet/addPayRecord",
         R"({"memberId":"M1","payMoney":"100","payRealMoney":"100"})", nullptr},
    };
    service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"100"})"));
    service.reply("wallet/addConsume", harness::okReply("0"));
    auto comeBack = [this] {
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(0.5);
        nav->popViewController(false);
        d.pump(1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        service.reply(c.order, harness::okReply(R"("N1")"));
        service.delay(c.held, 20);
        ASSERT_NO_FATAL_FAILURE(openTopUp());
        if (std::string(c.held) == "score/giftScoreRule") {
            // The first appearance's rules are still out when the member comes back and the
            // second appearance's come at once.
            service.delay(c.held, 0);
            comeBack();
        }
        if (c.cashWallet) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kCashTab));
        } else {
            ASSERT_NO_FATAL_FAILURE(openCashMethod());
        }
        ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
        ASSERT_TRUE(d.type("100"));
        service.delay(c.order, 40);
        ASSERT_TRUE(d.tap(ScoreRechargeViewController::kRechargeTitle)) << d.lastError();
        d.pump(25);
        EXPECT_EQ(amount(), "10") << "the held reply has come and put the preset back";
        d.pump(20);
        service.delay(c.order, 0);
        ASSERT_TRUE(topAs<ScoreRechargePayViewController>()) << d.describe();
        EXPECT_EQ(harness::callerFields(*service.lastRequest(c.order)), json(c.ordered));
        EXPECT_TRUE(d.sees("100"));
        EXPECT_FALSE(d.sees("10"));
        if (c.pointsLine) {
            EXPECT_TRUE(d.sees(c.pointsLine)) << d.describe();
        }

        ASSERT_TRUE(d.tap(ScoreRechargePayViewController::kWalletChoice)) << d.lastError();
        d.pump(0.5);
        pay(0.5);
        ASSERT_TRUE(keypad().type("123456", 1));
        EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/addConsume")),
                  json(R"({"memberId":"M1","totalMoney":"100","consumeOrder":"N1","consumeWay":"10"})"));
        EXPECT_EQ(alertMessage(), "支付成功");
        ASSERT_NO_FATAL_FAILURE(press("确定", 1));
        service.delay(c.held, 0);  // the next row holds only its own reply
    }
}

TEST_F(TopUpWalletPay, WithoutAPasswordTheMemberIsSentToSetOne) {
    GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    ASSERT_NO_FATAL_FAILURE(payByWallet());
    EXPECT_EQ(alertMessage(), "您还未设置钱包支付密码,未保障您的支付安全,请设置钱包支付密码");
    ASSERT_NO_FATAL_FAILURE(press("去设置", 1));
    EXPECT_TRUE(d.sees("设置支付密码"));
}

TEST_F(TopUpWalletPay, TheRightPasswordDebitsTheOrder) {
    service.reply("wallet/addConsume", harness::okReply("0"));
    service.delay("wallet/addConsume", 1);
    ASSERT_NO_FATAL_FAILURE(payByWallet());
    EXPECT_TRUE(d.sees(ZCTradeInputView::kPointsTitle));
    ASSERT_TRUE(keypad().type("111111"));
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
    ASSERT_TRUE(keypad().type("123456"));
    EXPECT_TRUE(d.sees("支付中..."));
    d.pump(1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/addConsume")),
              json(R"({"memberId":"M1","totalMoney":"10","consumeOrder":"N1","consumeWay":"10"})"));
    EXPECT_EQ(alertMessage(), "支付成功");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_EQ(panes, std::vector<RootMenu::Pane>{RootMenu::kWallet});
}

TEST_F(TopUpWalletPay, PasswordFreePaysAtOnceAndACashOrderIsDebitedTheSameWay) {
    setPassword("123456", "1");
    // Password-free, the code alone counts: a `data` beside "1000" does not.
    service.reply("wallet/addConsume", harness::okReply(R"("1")"));
    ASSERT_NO_FATAL_FAILURE(payByWallet("10", true));
    d.pump(1);
    EXPECT_FALSE(keypad().up());
    // The cash-wallet order ("4") is a top-up too: "10" is its way.
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/addConsume")),
              json(R"({"memberId":"M1","totalMoney":"10","consumeOrder":"N1","consumeWay":"10"})"));
    EXPECT_EQ(alertMessage(), "支付成功");
}

// The debit's code counts by its integer value, on both roads.
TEST_F(TopUpWalletPay, TheDebitsCodeCountsByItsIntegerValue) {
    for (const char* isOnoff : {"1", "0"}) {
        for (const char* code : {" 1000", "01000", "1000.0", "+1000"}) {
            SCOPED_TRACE(std::string(code) + (isOnoff[0] == '1' ? ", password-free" : ", after the keypad"));
            nav->popToRootViewController(false);
            logIn("M1");
            setPassword("123456", isOnoff);
            service.reply("wallet/addConsume", harness::merged(harness::reply(code), R"({"data":"0"})"));
            ASSERT_NO_FATAL_FAILURE(payByWallet());
            if (keypad().up()) {
                ASSERT_TRUE(keypad().type("123456", 1));
            }
            d.pump(1);
            EXPECT_EQ(alertMessage(), "支付成功");
            ASSERT_NO_FATAL_FAILURE(press("确定", 1));
        }
    }
}

TEST_F(TopUpWalletPay, ARefusedOrEmptiedDebitIsNoPayment) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* isOnoff;
    } cases[] = {
        {"refused after the keypad", harness::refusedReply("余额不足"), "0"},
        {"1000 with data 1 after the keypad", harness::okReply(R"("1")"), "0"},
        {"1000 with data -1 after the keypad", harness::okReply("-1"), "0"},
        {"refused with data 0", harness::merged(harness::refusedReply("余额不足"), R"({"data":0})"), "0"},
        {"login ended after the keypad", harness::reply("9998"), "0"},
        {"refused password-free", harness::refusedReply("余额不足"), "1"},
        {"code 10000 password-free", harness::reply("10000"), "1"},
        {"code 999 password-free", harness::reply("999"), "1"},
        {"failed", std::nullopt, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        logIn("M1");
        setPassword("123456", c.isOnoff);
        if (c.answer) {
            service.reply("wallet/addConsume", *c.answer);
        } else {
            service.drop("wallet/addConsume");
        }
        ASSERT_NO_FATAL_FAILURE(payByWallet());
        if (keypad().up()) {
            ASSERT_TRUE(keypad().type("123456", 1));
        }
        d.pump(1);
        EXPECT_FALSE(alert());
        EXPECT_FALSE(d.sees("支付成功"));
        EXPECT_FALSE(d.sees("支付中..."));
        EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon)) << "nothing else shown";
        EXPECT_TRUE(topAs<ScoreRechargePayViewController>());
        EXPECT_TRUE(panes.empty());
    }
}

}  // namespace pointstest
