// The wallet's modes (logged out, points view, cash view) and where its shortcuts and bottom bar
// lead, behind the login sheet where they need a member.
#include "wallet/WalletFixture.h"

#include "core/GlobalUtils+Member.h"

namespace wallet_test {
namespace {

TEST_F(WalletTest, LoggedOutTheLoginRowAndTheFreeShortcuts) {
    openWallet();
    EXPECT_EQ(service.requestCount(), 0u);
    EXPECT_TRUE(d.sees(ScoreOprationCell::kLoginTitle)) << d.describe();
    EXPECT_FALSE(d.sees("相当于0元现金"));
    for (const char* shown : {"积分兑换", "积分娱乐", "积分明细", "积分红包", "积分充值", "订单", "钱包管理", "钱包充值", "全部服务"}) {
        EXPECT_TRUE(d.sees(shown)) << shown;
    }
    EXPECT_EQ(top()->title(), "钱包");

    // The handpicked page and the games page open without a login, as pushed pages.
    const struct {
        const char* control;
        const char* event;
        const char* route;
    } free[] = {{"积分兑换", "purse_exchange", Routes::kSelection.name},
                {"积分娱乐", "purse_entertainment", Routes::kGamesHome.name}};
    for (const auto& f : free) {
        SCOPED_TRACE(f.control);
        pf::Analytics::shared().reset();
        tapAndWait(f.control);
        EXPECT_EQ(events(), std::vector<std::string>{f.event});
        EXPECT_FALSE(loginSheetUp());
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().route, f.route);
        EXPECT_EQ(opened.back().params, json(R"({"isPushView":true})"));
        EXPECT_FALSE(nav->isNavigationBarHidden());
        ASSERT_TRUE(d.back());
        d.pump(1);
    }
}

TEST_F(WalletTest, TheOtherActionsAskALoginFirstAndThenOpenTheirScreen) {
    const struct {
        const char* control;
        std::vector<std::string> events;
        const char* route;
        const char* params;
    } cases[] = {
        {"积分明细", {"purse_useDetailed", "points_list_base"}, Routes::kScoreRecord.name, R"({"totalScore":"0"})"},
        {"积分红包", {"redpaper_home"}, Routes::kRedEnvelope.name, "{}"},
        {"积分充值", {"points_payment"}, Routes::kScoreRecharge.name,
         R"({"rechargeType":0,"needScore":0,"shortfall":null,"isBack":false})"},
        {"订单", {}, Routes::kOrderListWaitPay.name, R"({"orderStatus":"1","title":"我的订单"})"},
        {"钱包管理", {"wallet_manage"}, Routes::kScoreLockSettings.name, "{}"},
        {"钱包充值", {"wallet_payment"}, Routes::kScoreRecharge.name,
         R"({"rechargeType":0,"needScore":0,"shortfall":null,"isBack":true})"},
        {"全部服务", {"all_service"}, Routes::kTotalServe.name, "{}"},
    };
    scriptBalances();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        harness::logOut();
        openWallet();
        opened.clear();
        pf::Analytics::shared().reset();
        tapAndWait(c.control);
        EXPECT_EQ(events(), c.events);
        EXPECT_TRUE(opened.empty());
        ASSERT_TRUE(loginSheetUp()) << d.describe();
        logInOnTheSheet();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].route, c.route);
        EXPECT_EQ(opened[0].params, json(c.params));
        EXPECT_EQ(top()->view()->accessibilityIdentifier, c.route);
        nav->popToRootViewController(false);
        d.pump(0);
    }

    // A member opens them at once; the record gets the points shown.
    logIn();
    openWallet();
    opened.clear();
    tapAndWait("积分明细");
    EXPECT_FALSE(loginSheetUp());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].params, json(R"({"totalScore":"1250"})"));
}

TEST_F(WalletTest, TheCashHalfShowsTheNoticeAndThePointsHalfReturns) {
    logIn();
    scriptBalances();
    openWallet();
    EXPECT_TRUE(d.sees("积分兑换"));
    tapAndWait("walletCashHalf", 0.5);
    for (const char* line : {"多谢您的关注", "本服务正在全力建设中", "完成后会第一时间向你发出体验邀请"}) {
        EXPECT_TRUE(d.sees(line)) << line;
    }
    EXPECT_FALSE(d.sees("积分兑换"));
    EXPECT_FALSE(d.sees("全部服务"));
    // The summary row shows the member's balances in the cash view too.
    EXPECT_TRUE(d.sees("1250积分"));
    EXPECT_TRUE(d.sees("36.5元"));
    EXPECT_TRUE(d.sees("现金账户"));

    tapAndWait("walletPointsHalf", 0.5);
    EXPECT_FALSE(d.sees("多谢您的关注"));
    EXPECT_TRUE(d.sees("积分兑换"));
    EXPECT_TRUE(d.sees("全部服务"));
    // In the points view the points half changes nothing.
    tapAndWait("walletPointsHalf", 0.5);
    EXPECT_TRUE(d.sees("全部服务"));

    // The cash view, then an appearance: the points view again.
    tapAndWait("walletCashHalf", 0.5);
    EXPECT_FALSE(d.sees("全部服务"));
    EXPECT_TRUE(d.sees("多谢您的关注"));
    defaults().setString("firstLoad", "YES");
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(0);
    nav->popViewController(false);
    d.pump(0.5);
    EXPECT_TRUE(d.sees("全部服务"));
    EXPECT_FALSE(d.sees("多谢您的关注"));
}

}  // namespace
}  // namespace wallet_test
