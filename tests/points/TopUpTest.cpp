// The top-up screen "充值中心": the tabs, the preset amount, the checks before an order, the two
// cash orders handed to the payment screen and the bonus rules.
#include "PointsFixture.h"

namespace pointstest {

TEST_F(PointsTest, ThePresetFollowsTheShortfallAgainAfterATabSwitch) {
    struct Case {
        long needScore;
        const char* amount;
    } cases[] = {{0, "10"}, {500, "10"}, {4999, "10"}, {5000, "10"}, {7500, "15"}, {12500, "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needScore);
        nav->popToRootViewController(false);
        ASSERT_NO_FATAL_FAILURE(openTopUp({.needScore = c.needScore}));
        ASSERT_NO_FATAL_FAILURE(openCashMethod());
        EXPECT_EQ(amount(), c.amount);
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kCashTab));
        EXPECT_EQ(amount(), c.amount);
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kPointsTab));
        EXPECT_EQ(amount(), c.amount) << "the points method stays open";
    }
    // A shortfall reaches the screen rounded up: 7001 points → 7500 → 15 yuan.
    nav->popToRootViewController(false);
    ASSERT_NO_FATAL_FAILURE(openTopUp({.shortfall = 7001}));
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    EXPECT_EQ(amount(), "15");
}

TEST_F(PointsTest, TheTabComesFromIsBackAndTheMethodsFoldEachOther) {
    service.reply("cardCoupon/graphVerify", harness::okReply(R"("AbCd")"));
    ASSERT_NO_FATAL_FAILURE(openTopUp({.isBack = true}));
    EXPECT_FALSE(d.sees("现金充值")) << "the cash tab has no methods";
    EXPECT_EQ(amount(), "10");
    ASSERT_NE(d.findAs<pf::TextField>(ScoreRechargeCell::kAmountId), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(ScoreRechargeCell::kAmountId)->placeholder(), "请输入充值金额");

    nav->popToRootViewController(false);
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    EXPECT_EQ(amount(), "(no amount row)") << "both methods start folded";
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    ASSERT_NE(d.findAs<pf::TextField>(ScoreRechargeCell::kAmountId), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(ScoreRechargeCell::kAmountId)->placeholder(), "1元等于500积分");
    ASSERT_NO_FATAL_FAILURE(openCardMethod());
    EXPECT_EQ(amount(), "(no amount row)") << "opening the card coupon folds the cash method";
    EXPECT_TRUE(d.find(ScoreRechargeCardCell::kPasswordId));
}

TEST_F(PointsTest, TheAmountTakesSevenCharacters) {
    ASSERT_NO_FATAL_FAILURE(openTopUp({.isBack = true}));
    ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
    ASSERT_TRUE(d.type("12345678"));
    EXPECT_EQ(amount(), "1234567");
}

// Points are bought for no amount whose points pass the ceiling: 200,000 yuan buys 100,000,000
// points and takes the field; a yuan more is not typed, and a preset from a larger shortfall
// stops there. The cash tab keeps its seven characters.
TEST_F(PointsTest, PointsAreBoughtForNoAmountPastTheCeiling) {
    const std::pair<const char*, const char*> typed[] = {{"200000", "200000"}, {"200001", "20000"},
                                                         {"199999", "199999"}, {"9999999", "99999"}};
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    for (const auto& [keys, held] : typed) {
        ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
        ASSERT_TRUE(d.type(keys));
        EXPECT_EQ(amount(), held) << keys;
    }
    nav->popToRootViewController(false);
    ASSERT_NO_FATAL_FAILURE(toPayment(false, {.needScore = Amounts::kCeiling + 500}, "200000"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/integralTopUp")),
              json(R"({"memberId":"M1","payScore":"100000000"})"));
    nav->popToRootViewController(false);
    ASSERT_NO_FATAL_FAILURE(openTopUp({.needScore = Amounts::kCeiling + 500}));
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    EXPECT_EQ(amount(), "200000");
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kCashTab));
    ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
    ASSERT_TRUE(d.type("9999999"));
    EXPECT_EQ(amount(), "9999999");
}

TEST_F(PointsTest, ChecksBeforeAnyOrder) {
    // Nothing open on the points tab.
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
    EXPECT_EQ(harness::frontAlert().title, "提示");
    EXPECT_EQ(alertMessage(), "请选择充值方式");
    ASSERT_NO_FATAL_FAILURE(press("确定"));

    // An amount of 0 (or none, or no number): refused, the field then reads "1".
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    for (const char* typed : {"0", "", "00"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
        if (*typed) {
            ASSERT_TRUE(d.type(typed));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        EXPECT_EQ(alertMessage(), "充值金额必须大于0");
        ASSERT_NO_FATAL_FAILURE(press("确定"));
        EXPECT_EQ(amount(), "1");
    }
    EXPECT_EQ(service.requestCount("wallet/integralTopUp"), 0u);
}

TEST_F(PointsTest, APointsOrderBuysFiveHundredPointsAYuan) {
    ASSERT_NO_FATAL_FAILURE(toPayment(false, {}, "0012"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/integralTopUp")),
              json(R"({"memberId":"M1","payScore":"6000"})"));
    EXPECT_TRUE(d.sees("确认充值"));
    EXPECT_TRUE(d.sees("12")) << "the amount as rewritten: \"0012\" is 12";
    EXPECT_TRUE(d.sees("价值6000积分"));
}

TEST_F(PointsTest, ACashOrderAfterAZeroAmountIsOneYuan) {
    service.reply("wallet/addPayRecord", harness::okReply(R"("N2")"));
    ASSERT_NO_FATAL_FAILURE(openTopUp({.isBack = true}));
    ASSERT_TRUE(d.clear(ScoreRechargeCell::kAmountId));
    ASSERT_TRUE(d.type("0"));
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wallet/addPayRecord")),
              json(R"({"memberId":"M1","payMoney":"1","payRealMoney":"1"})"));
    ASSERT_TRUE(topAs<ScoreRechargePayViewController>());
    EXPECT_FALSE(d.seesContaining("积分")) << "a cash top-up shows the amount alone";
}

TEST_F(PointsTest, ARefusedOrFailedOrderLeavesTheScreenSilently) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
    } cases[] = {{"refused", harness::refusedReply("下单失败")}, {"failed", std::nullopt}};
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    auto screen = top();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply("wallet/integralTopUp", *c.answer);
        } else {
            service.drop("wallet/integralTopUp");
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
        EXPECT_EQ(top(), screen);
        EXPECT_FALSE(alert());
        EXPECT_FALSE(d.sees("下单失败"));
    }
}

TEST_F(PointsTest, TheBonusRulesShowUnderTheCashAmount) {
    service.reply("score/giftScoreRule",
                  harness::okReply(R"([{"moneyMsg":"100","scoreMsg":"1000"},{"moneyMsg":"500","scoreMsg":"8000"}])"));
    ASSERT_NO_FATAL_FAILURE(openTopUp());
    EXPECT_EQ(service.requestCount("score/giftScoreRule"), 1u);
    EXPECT_FALSE(d.sees("单次充值金额（元）")) << "folded with the method";
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    for (const char* text : {"单次充值金额（元）", "赠送（积分）", "100", "1000", "500", "8000"}) EXPECT_TRUE(d.sees(text)) << text;

    // Asked again at each appearance; a refusal keeps the rules shown.
    service.reply("score/giftScoreRule", harness::refusedReply());
    auto topUp = top();
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0.5);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount("score/giftScoreRule"), 2u);
    EXPECT_TRUE(d.sees("8000"));
}

}  // namespace pointstest
