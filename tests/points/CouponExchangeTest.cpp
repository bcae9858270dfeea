// The staff flight coupons: the exchange sheet, the exchange on the success screen (balance,
// payment password, keypad, the service's answers) and the welfare page's exchange by contract.
#include "PointsFixture.h"

#include <map>

#include "base/Contracts.h"
#include "core/Amounts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "points/CouponExchange.h"
#include "points/ExchangeAlertView.h"
#include "points/ExchangeSuccessViewController.h"
#include "support/HostileInput.h"
#include "support/RouteStandIn.h"
#include "widgets/LotteryAlertView.h"

namespace pointstest {

namespace {

constexpr const char* kExchangePath = "staffWelfare/GenerateCouponTicket";

Value exchangedReply(const std::vector<std::string>& coupons) {
    Value list = Value::makeArray();
    for (const auto& c : coupons) list.push(Value::makeDict({{"couponNo", c}}));
    return harness::replyWithData("1000", Value::makeDict({{"listCouponEn", list}}));
}

class CouponExchangeTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        balance("90000");
        setPassword("123456", "0");
        service.reply(kExchangePath, exchangedReply({"C2"}));
    }
    void balance(const std::string& points) {
        service.reply("score/queryScore", harness::okReply(R"({"usable_score":")" + points + R"("})"));
    }
    // The success screen of one coupon at 30000 points, with the exchange again.
    void openSuccess(Routes::ExchangeSuccess coupons = {.exchangeCode_first = "C1", .score_first = "30000",
                                                        .hasNoExchangedCoupon = true}) {
        ASSERT_TRUE(Router::push(*opener, Routes::kExchangeSuccess, coupons, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ExchangeSuccessViewController>());
    }
    // The welfare page's sheet, over the opener (`balance`: the page's own).
    void offer(unsigned long couponCount, long perScore, std::optional<std::string> balance = std::nullopt) {
        Router::perform(Contracts::kExchangeCoupons,
                        {.couponCount = couponCount, .perScore = perScore, .balance = std::move(balance)}, opener,
                        [this](const NoParams&) { ++welfareHeard; });
        d.pump(1);
    }
    void exchangeAgain() {
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeSuccessViewController::kAgainTitle));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
    }
    bool sheetUp() const { return d.sees(ExchangeAlertView::kExchangeTitle); }
    std::string shownText(const char* id) const {
        auto label = d.findAs<pf::Label>(id);
        return label ? label->text() : "(none)";
    }
    std::shared_ptr<pf::Button> countButton(const char* title) const { return d.findAs<pf::Button>(title); }
    Value exchangeFields() const { return harness::callerFields(*service.lastRequest(kExchangePath)); }
    bool secondRowShown() const {
        auto row = d.find(ExchangeSuccessViewController::kSecondRowId);
        return row && !row->hidden;
    }

    // Whether an overlay shows `text` (the screen's own title may read the same).
    bool overlayShows(const std::string& text) const {
        for (const auto& v : d.findAll(text)) {
            for (auto p = v; p; p = p->superview()) {
                if (std::dynamic_pointer_cast<ProgressOverlay>(p)) return true;
            }
        }
        return false;
    }

    int welfareHeard = 0;
};

}  // namespace

TEST_F(CouponExchangeTest, TheSheetShowsTheCountChosenAndItsCost) {
    ASSERT_NO_FATAL_FAILURE(offer(1, 30000));
    EXPECT_TRUE(d.sees("选择兑换数量"));
    ASSERT_NE(countButton("1张"), nullptr);
    EXPECT_TRUE(countButton("1张")->isSelected());
    EXPECT_TRUE(d.sees("x1"));
    EXPECT_TRUE(d.sees("-30000"));
    ASSERT_NE(countButton("2张"), nullptr);
    EXPECT_FALSE(countButton("2张")->isEnabled()) << "one coupon left";

    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kHelpId));
    EXPECT_TRUE(d.sees("使用规则")) << "the rules";
    d.back();
    d.pump(1);
    EXPECT_TRUE(sheetUp()) << "the help leaves the sheet up";
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kCancelTitle));
    EXPECT_FALSE(sheetUp());
    EXPECT_EQ(service.requestCount(kExchangePath), 0u);

    // Two coupons at 30000 each, without a password to ask: the exchange of two is posted.
    setPassword("123456", "1");
    ASSERT_NO_FATAL_FAILURE(offer(2, 30000));
    defaults().setString("usertotalscore", "60001");
    ASSERT_NO_FATAL_FAILURE(tapAndWait("2张"));
    EXPECT_TRUE(d.sees("x2"));
    EXPECT_TRUE(d.sees("-60000"));
    service.reply(kExchangePath, exchangedReply({"C7", "C8"}));
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
    EXPECT_FALSE(sheetUp());
    EXPECT_EQ(exchangeFields(), json(R"({"memberId":"M1","count":"2"})"));
    ASSERT_TRUE(topAs<ExchangeSuccessViewController>()) << "the welfare page's exchange shows the coupons";
    EXPECT_TRUE(d.sees("C7"));
    EXPECT_TRUE(d.sees("C8"));
    EXPECT_FALSE(d.sees(ExchangeSuccessViewController::kAgainTitle));
    EXPECT_EQ(welfareHeard, 1);
    auto rules = std::dynamic_pointer_cast<pf::Label>(d.find("使用规则"));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->textColor(), pf::Color::rgb255(240, 60, 70)) << "the rules button's title is red";
}

TEST_F(CouponExchangeTest, TheBalanceMustPassTheCostElseTheTopUpForTheShortfall) {
    harness::standIn(Routes::kScoreRechargeForShortfall);  // the top-up rounds the shortfall up to 500s itself
    struct Case {
        const char* balance;
        std::optional<long> topUp;  // the shortfall the top-up is asked for; none: it exchanges
    } cases[] = {{"30001", std::nullopt}, {"30000", 0},   {"30000.555", 0},   {"29999", 1},
                 {"29800", 200},          {"10000", 20000}, {"9999", 20001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        nav->popToRootViewController(false);
        setPassword("123456", "1");
        balance(c.balance);
        const size_t before = service.requestCount(kExchangePath);
        ASSERT_NO_FATAL_FAILURE(openSuccess());
        ASSERT_NO_FATAL_FAILURE(exchangeAgain());
        if (!c.topUp) {
            EXPECT_EQ(service.requestCount(kExchangePath), before + 1);
            EXPECT_FALSE(d.sees("您的账户积分不足"));
            d.pump(1);
            continue;
        }
        EXPECT_EQ(service.requestCount(kExchangePath), before);
        ASSERT_TRUE(d.sees("您的账户积分不足"));
        EXPECT_TRUE(d.sees("取消"));
        ASSERT_NO_FATAL_FAILURE(tapAndWait("立即充值"));
        EXPECT_EQ(top()->typeName(), R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)" + std::to_string(*c.topUp) + "}");
    }
}

// The sheet's exchange weighs the screen's own balance, not the kept one, against the cost of the
// count chosen.
TEST_F(CouponExchangeTest, TheSheetWeighsTheScreensBalanceAgainstTheCountsCost) {
    struct Case {
        const char* balance;  // the screen's
        const char* kept;
        int count;
        std::optional<long> shortfall;  // none: it exchanges
    } cases[] = {
        {"60001", "0", 2, std::nullopt}, {"60000", "90000", 2, 0},     {"59999", "90000", 2, 1},
        {"30001", "0", 1, std::nullopt}, {"30000", "90000", 1, 0},     {"29999", "90000", 1, 1},
        {"30000", "90000", 2, 30000},
    };
    harness::standIn(Routes::kScoreRechargeForShortfall);
    setPassword("123456", "1");
    service.reply(kExchangePath, exchangedReply({"C7", "C8"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " kept " + c.kept + " for " + std::to_string(c.count));
        nav->popToRootViewController(false);
        d.pump(2);
        defaults().setString("usertotalscore", c.kept);
        const size_t before = service.requestCount(kExchangePath);
        ASSERT_NO_FATAL_FAILURE(offer(2, 30000, c.balance));
        if (c.count == 2) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("2张"));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
        if (!c.shortfall) {
            ASSERT_EQ(service.requestCount(kExchangePath), before + 1);
            EXPECT_EQ(exchangeFields(), json(R"({"memberId":"M1","count":")" + std::to_string(c.count) + R"("})"));
            EXPECT_FALSE(d.sees("您的账户积分不足"));
            continue;
        }
        EXPECT_EQ(service.requestCount(kExchangePath), before);
        ASSERT_TRUE(d.sees("您的账户积分不足")) << d.describe();
        ASSERT_NO_FATAL_FAILURE(tapAndWait("立即充值"));
        EXPECT_EQ(top()->typeName(), R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)" +
                                         std::to_string(*c.shortfall) + "}");
    }
}

// The top-up the shortfall opened, paid in points, brings the member back to the exchange.
TEST_F(CouponExchangeTest, APaidTopUpReturnsToTheExchange) {
    balance("29999");
    service.reply("wallet/integralTopUp", harness::okReply(R"("N1")"));
    ASSERT_NO_FATAL_FAILURE(openSuccess());
    ASSERT_NO_FATAL_FAILURE(exchangeAgain());
    ASSERT_NO_FATAL_FAILURE(tapAndWait("立即充值"));
    ASSERT_NO_FATAL_FAILURE(openCashMethod());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ScoreRechargeViewController::kRechargeTitle));
    ASSERT_NO_FATAL_FAILURE(choose("支付宝"));
    pay();
    webReturn("1000");
    ASSERT_NO_FATAL_FAILURE(press("确定", 1));
    EXPECT_TRUE(topAs<ExchangeSuccessViewController>()) << d.describe();
    EXPECT_TRUE(d.sees(ExchangeSuccessViewController::kAgainTitle));
    EXPECT_TRUE(panes.empty()) << "not the wallet pane";
}

// A cost is the integer value of the points (the leading decimal integer: "9 36" 9, "+12" 12),
// shown negated, written out however long it is. One of 0 (no number, or one below zero) shows "0"
// and exchanges nothing: no prompt, no keypad, nothing posted; the overlay says "未查询到信息" for a
// second, as the welfare page says of such a cost. One past the ceiling is never paid:
// every balance is short of it and the top-up is offered.
TEST_F(CouponExchangeTest, ACostOfNoPointsExchangesNothingAndOnePastTheCeilingIsNeverPaid) {
    harness::standIn(Routes::kScoreRechargeForShortfall);
    setPassword("123456", "1");  // password-free: an exchange posts at once
    // What each cost shows and what 立即兑换 does at a balance of 90000: "posted", "short" or, for a
    // cost not listed, "0" and nothing.
    const std::map<std::string, std::pair<std::string, std::string>> costs = {
        {R"("9 36")", {"-9", "posted"}},
        {R"("936abc")", {"-936", "posted"}},
        {R"("1e39")", {"-1", "posted"}},
        {"1e39", {"-999999999999999939709166371603178586112", "short"}},
        {R"("1e309")", {"-1", "posted"}},
        {R"("12 40")", {"-12", "posted"}},
        {R"("+12")", {"-12", "posted"}},
        {R"(" 12")", {"-12", "posted"}},
        {"9223372036854775808", {"-9223372036854775808", "short"}},
        {R"("100000001")", {"-100000001", "short"}},
    };
    for (const auto& hostile : harness::hostileAmounts()) {
        SCOPED_TRACE(hostile);
        nav->popToRootViewController(false);
        d.pump(1);
        // The success screen is given the points as the welfare page has them: a number as its text.
        const std::string score = Amounts::sentText(pf::Value::parseJson(hostile).value());
        ASSERT_NO_FATAL_FAILURE(
            openSuccess({.exchangeCode_first = "C1", .score_first = score, .hasNoExchangedCoupon = true}));
        const auto listed = costs.find(hostile);
        const std::string shown = listed != costs.end() ? listed->second.first : "0";
        const std::string outcome = listed != costs.end() ? listed->second.second : "nothing";
        EXPECT_EQ(shownText(ExchangeSuccessViewController::kFirstPointsId), shown);
        const size_t before = service.requestCount(kExchangePath);
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeSuccessViewController::kAgainTitle));
        EXPECT_EQ(shownText(ExchangeAlertView::kCostId), shown) << "the sheet's cost";
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle, 0.5));
        EXPECT_EQ(overlayShows("未查询到信息"), outcome == "nothing") << "a cost of no points says why";
        d.pump(1);
        EXPECT_FALSE(overlayShows("未查询到信息")) << "for a second";
        EXPECT_FALSE(sheetUp());
        EXPECT_EQ(d.sees("您的账户积分不足"), outcome == "short");
        EXPECT_EQ(service.requestCount(kExchangePath), before + (outcome == "posted" ? 1 : 0));
        if (outcome == "short") {
            // A cost past the ceiling leaves a shortfall past it: the top-up is asked for all it holds.
            ASSERT_NO_FATAL_FAILURE(tapAndWait("立即充值"));
            EXPECT_EQ(top()->typeName(),
                      R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":100000001})");
        }
    }
    // Through the welfare page's contract: none of 0 or below, and past the ceiling short. The
    // contract gives the cost as a number, which past the ceiling holds no figure to show: the
    // sheet shows no cost then.
    for (const long perScore : {0L, -1L, 100000001L, 9223372036854775807L}) {
        SCOPED_TRACE(perScore);
        nav->popToRootViewController(false);
        d.pump(1);
        service.clearRequests();
        ASSERT_NO_FATAL_FAILURE(offer(1, perScore, "100000000"));
        EXPECT_EQ(shownText(ExchangeAlertView::kCostId), perScore > 0 ? "" : "0");
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle, 0.5));
        EXPECT_EQ(overlayShows("未查询到信息"), perScore <= 0);
        d.pump(1);
        EXPECT_EQ(d.sees("您的账户积分不足"), perScore > 0);
        EXPECT_EQ(service.requestCount(kExchangePath), 0u);
        EXPECT_EQ(welfareHeard, 0);
        if (perScore > 0) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("取消"));
        }
    }
    // At the ceiling a balance at the ceiling is short (equal); one below it is paid; one above it
    // never is, whatever the count. The sheet shows the cost of the count chosen.
    struct Threshold {
        long perScore;
        int count;
        const char* cost;
        const char* outcome;
    } thresholds[] = {
        {99999999, 1, "-99999999", "posted"},  {100000000, 1, "-100000000", "short"}, {100000001, 1, "", "short"},
        {49999999, 2, "-99999998", "posted"},  {50000000, 2, "-100000000", "short"},  {50000001, 2, "-100000002", "short"},
        {100000001, 2, "", "short"},           {9223372036854775807L, 2, "", "short"},
    };
    service.reply(kExchangePath, exchangedReply({"C7", "C8"}));
    for (const auto& t : thresholds) {
        SCOPED_TRACE(std::to_string(t.perScore) + " x" + std::to_string(t.count));
        nav->popToRootViewController(false);
        d.pump(1);
        const size_t before = service.requestCount(kExchangePath);
        ASSERT_NO_FATAL_FAILURE(offer(2, t.perScore, "100000000"));
        if (t.count == 2) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("2张"));
        }
        EXPECT_EQ(shownText(ExchangeAlertView::kCostId), t.cost);
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
        const bool posted = std::string(t.outcome) == "posted";
        EXPECT_EQ(service.requestCount(kExchangePath), before + (posted ? 1 : 0));
        EXPECT_EQ(d.sees("您的账户积分不足"), !posted);
        if (!posted) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("取消"));
        }
    }
}

TEST_F(CouponExchangeTest, WithoutABalanceOfItsOwnTheKeptOneCounts) {
    service.reply("score/queryScore", harness::refusedReply("失败"));
    defaults().setString("usertotalscore", "100");
    ASSERT_NO_FATAL_FAILURE(openSuccess());
    ASSERT_NO_FATAL_FAILURE(exchangeAgain());
    EXPECT_TRUE(d.sees("您的账户积分不足"));
    EXPECT_EQ(service.requestCount(kExchangePath), 0u);
}

TEST_F(CouponExchangeTest, ThePasswordIsSetAskedOrSkipped) {
    // No password: the prompt, whose "去设置" opens the set-password screen.
    GlobalUtils::removeSecret(GlobalUtils::kZhiFuPwdKey);
    ASSERT_NO_FATAL_FAILURE(openSuccess());
    ASSERT_NO_FATAL_FAILURE(exchangeAgain());
    ASSERT_NO_FATAL_FAILURE(tapAndWait("去设置"));
    EXPECT_TRUE(d.sees("设置支付密码"));
    EXPECT_EQ(service.requestCount(kExchangePath), 0u);

    // Asked: a wrong password says so and the keypad stays; the right one posts.
    nav->popToRootViewController(false);
    setPassword("123456", "0");
    ASSERT_NO_FATAL_FAILURE(openSuccess());
    ASSERT_NO_FATAL_FAILURE(exchangeAgain());
    auto pad = keypad();
    ASSERT_TRUE(pad.up());
    EXPECT_TRUE(d.sees("请输入积分支付密码"));
    ASSERT_TRUE(pad.type("111111"));
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(pad.up());
    EXPECT_EQ(service.requestCount(kExchangePath), 0u);
    service.delay(kExchangePath, 2);
    ASSERT_TRUE(pad.type("123456"));
    EXPECT_TRUE(d.sees("正在加载..."));
    d.pump(2);
    EXPECT_EQ(exchangeFields(), json(R"({"memberId":"M1","count":"1"})"));

    // "找回密码" opens the recovery.
    nav->popToRootViewController(false);
    d.pump(2);
    ASSERT_NO_FATAL_FAILURE(openSuccess());
    ASSERT_NO_FATAL_FAILURE(exchangeAgain());
    ASSERT_TRUE(keypad().type("111111"));
    ASSERT_TRUE(keypad().forgot());
    d.pump(1);
    EXPECT_TRUE(d.sees("找回密码"));
}

TEST_F(CouponExchangeTest, TheServicesAnswers) {
    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* text;
    } cases[] = {
        {"taken", exchangedReply({"C2"}), "兑换成功"},
        {"refused", harness::refusedReply("兑换额度不足"), "兑换额度不足"},
        {"failed", std::nullopt, "加载失败，请检查网络"},
    };
    setPassword("123456", "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nav->popToRootViewController(false);
        d.pump(2);
        if (c.answer) {
            service.reply(kExchangePath, *c.answer);
        } else {
            service.drop(kExchangePath);
        }
        ASSERT_NO_FATAL_FAILURE(openSuccess());
        EXPECT_FALSE(secondRowShown()) << "one coupon: no second row";
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeSuccessViewController::kAgainTitle));
        ASSERT_TRUE(d.tap(ExchangeAlertView::kExchangeTitle));
        d.pump(0.5);
        EXPECT_EQ(noticeIcon(c.text), "(none)") << "the text alone, for 1 s";
        d.pump(1.5);
        EXPECT_FALSE(overlayShows(c.text));
        const bool taken = std::string(c.name) == "taken";
        EXPECT_EQ(secondRowShown(), taken);
        EXPECT_EQ(d.sees(ExchangeSuccessViewController::kAgainTitle), !taken);
        if (taken) {
            EXPECT_TRUE(d.sees("C2"));
            EXPECT_EQ(d.findAll("-30000").size(), 2u) << "the second coupon at the first one's points";
        }
    }
}

TEST_F(CouponExchangeTest, TheWelfarePagesSingleCouponKeepsTheExchangeAgainWhileASecondWasOpen) {
    setPassword("123456", "1");
    defaults().setString("usertotalscore", "90000");
    for (unsigned long couponCount : {2ul, 1ul}) {
        SCOPED_TRACE(couponCount);
        nav->popToRootViewController(false);
        ASSERT_NO_FATAL_FAILURE(offer(couponCount, 30000));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
        ASSERT_TRUE(topAs<ExchangeSuccessViewController>());
        EXPECT_EQ(exchangeFields(), json(R"({"memberId":"M1","count":"1"})"));
        EXPECT_TRUE(d.sees("C2"));
        EXPECT_TRUE(d.sees("-30000"));
        EXPECT_FALSE(secondRowShown());
        EXPECT_EQ(d.sees(ExchangeSuccessViewController::kAgainTitle), couponCount == 2);
    }
}

}  // namespace pointstest
