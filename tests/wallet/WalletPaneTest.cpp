// The wallet as the container's right pane: its own strip, and a login made on it that the home
// and games panes hear of.
#include "app/PanesFixture.h"
#include "account/LoginView.h"
#include "core/GlobalUtils+Member.h"
#include "home/GameHomeRootViewController.h"
#include "support/Reply.h"
#include "wallet/WalletViewController.h"
#include "widgets/ScoreOprationCell.h"

namespace {

class WalletPaneTest : public PanesTest {
protected:
    void SetUp() override {
        PanesTest::SetUp();
        AppSettings::shared().setPointsBase(service.baseUrl());
        service.notFound({"wallet/getWalletMoney"});
    }
};

TEST_F(WalletPaneTest, TheStripReturnsToTheHomePane) {
    start();
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left));
    d.pump(1);
    ASSERT_EQ(circle()->state(), KLCircleViewController::kWallet);
    EXPECT_TRUE(d.sees(WalletViewController::kTitle));
    EXPECT_TRUE(d.sees(ScoreOprationCell::kLoginTitle)) << d.describe();
    // A tap on the strip.
    ASSERT_TRUE(d.tap(WalletViewController::kTitle)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(circle()->state(), KLCircleViewController::kHome);
    // Its arrow.
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left));
    d.pump(1);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_EQ(circle()->state(), KLCircleViewController::kHome);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
}

TEST_F(WalletPaneTest, ALoginFromTheSummaryRowAsksBothBalancesAndTellsTheHomeAndGamesPanes) {
    start();
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left));
    d.pump(1);
    EXPECT_EQ(service.requestCount("score/queryScore"), 0u);
    ASSERT_TRUE(d.tap(ScoreOprationCell::kLoginTitle)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.sees(LoginView::kPwdPlaceholder)) << d.describe();
    service.reply("member/login", harness::okReply(R"({"memberId":"M1","mobile":"13800138000"})", "登录成功"));
    service.reply("score/queryScore", harness::okReply(R"({"usable_score":"1250"})"));
    service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"36.5"})"));
    service.clearRequests();
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000"));
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123"));
    ASSERT_TRUE(d.tap("登录"));
    d.pump(2);
    EXPECT_TRUE(d.sees("1250积分")) << d.describe();
    EXPECT_TRUE(d.sees("36.5元"));
    EXPECT_EQ(service.requestCount("wallet/getWalletMoney"), 1u);
    // The wallet's, the home pane's and the games pane's.
    EXPECT_EQ(service.requestCount("score/queryScore"), 3u);
    // The games pane shows the new balance when the member turns to it.
    circle()->setState(KLCircleViewController::kGames, false);
    d.pump(1);
    EXPECT_TRUE(d.sees(std::string(GameHomeRootViewController::kBalancePrefix) + "1250")) << d.describe();
    EXPECT_EQ(service.requestCount("score/queryScore"), 3u);
}

}  // namespace
