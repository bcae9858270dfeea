// The rules screen with the draw formula (from the winner's formula button and from the rules row)
// and the prize page.
#include "LotteryFixture.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/WebView.h"

using namespace lotterytest;

namespace {

constexpr const char* kRevealed = R"({"status":0,"memberId":"W1","name":"王五","luckyNumbers":"10000021"})";

class DrawRules : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    void tapRow(long row) {
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({0, row}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.2);
        ASSERT_NE(table(), nullptr);
        ASSERT_TRUE(d.tapView(table()->cellForRowAtIndexPath({0, row}))) << d.lastError();
        d.pump(1);
    }
    void tapFormula() {
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({0, 2}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.2);
        tapAndWait("查看计算公式");
    }
    std::shared_ptr<pf::View> instructionsArea() const { return d.find("winIntroduceArea"); }
    // The prize page's progress bar on the navigation bar, if it is there.
    std::shared_ptr<pf::ProgressView> progressBar() const {
        for (const auto& v : nav->navigationBar()->subviews()) {
            if (v->accessibilityIdentifier == "lotteryWebProgress") return std::dynamic_pointer_cast<pf::ProgressView>(v);
        }
        return nullptr;
    }
};

TEST_F(DrawRules, TheFormulaButtonShowsTheLuckyNumbersInRedAndTheInstructions) {
    openCount(kRevealed, 0);
    tapFormula();
    EXPECT_EQ(top()->title(), "抽奖规则");
    auto lucky = std::dynamic_pointer_cast<pf::Label>(d.find("luck_number"));
    ASSERT_TRUE(lucky);
    EXPECT_EQ(lucky->text(), "10000021");
    EXPECT_EQ(lucky->textColor(), pf::Color::rgb255(253, 55, 96));
    EXPECT_TRUE(d.sees("满员后揭晓"));
    EXPECT_TRUE(d.sees("winnerBookView"));
}

TEST_F(DrawRules, WithoutInstructionsOrNumbersTheScreenSaysSo) {
    openCount(R"({"status":0,"memberId":"W1","luckyNumbers":null,"instructions":""})", 0);
    tapFormula();
    EXPECT_TRUE(d.sees("敬请期待"));
    auto lucky = std::dynamic_pointer_cast<pf::Label>(d.find("luck_number"));
    ASSERT_TRUE(lucky);
    EXPECT_EQ(lucky->text(), "");
}

TEST_F(DrawRules, FromTheRulesRowTheInstructionsTakeTheResultBlocksPlace) {
    const std::string instructions(60, 'x');
    openCount(R"({"status":0,"memberId":"W1","instructions":")" + instructions + R"("})", 0);
    tapFormula();
    ASSERT_NE(instructionsArea(), nullptr);
    const pf::Rect withResult = instructionsArea()->frame();
    // The area is the text's height at the screen width − 60, plus 60.
    const double text = pf::TextMetrics::current()
                            .measure(instructions, LotteryDetailTexts::font(14), pf::Screen::main().bounds().width() - 60)
                            .height;
    EXPECT_EQ(withResult.height(), text + 60);
    EXPECT_GT(text, LotteryDetailTexts::font(14).size * 1.2) << "the text wraps";

    nav->popToRootViewController(false);
    openCount(R"({"instructions":")" + instructions + R"("})");
    tapRow(5);
    EXPECT_EQ(top()->title(), "抽奖规则");
    EXPECT_FALSE(d.sees("winnerBookView"));
    ASSERT_NE(instructionsArea(), nullptr);
    EXPECT_EQ(instructionsArea()->frame().y(), withResult.y() - 90);
    EXPECT_EQ(instructionsArea()->frame().height(), withResult.height());
}

TEST_F(DrawRules, ThePrizePageLoadsUnselectableAndTakesItsProgressBarAlong) {
    openCount(R"({"product":{"id":"P1"}})");
    tapRow(4);
    EXPECT_EQ(top()->title(), "产品详情");
    auto web = d.findAs<pf::WebView>("lotteryWebView");
    ASSERT_TRUE(web);
    EXPECT_EQ(web->loads(), std::vector<std::string>{AppSettings::shared().mainHost() + "game/product.html?productId=P1"});
    EXPECT_EQ(web->scripts(), std::vector<std::string>{"document.documentElement.style.webkitUserSelect='none';"});
    auto bar = progressBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->progress(), 1);

    // A page that fails shows nothing; leaving takes the bar away.
    web->failNextLoad("offline");
    ASSERT_TRUE(web->pageRequests("http://h/other.html"));
    d.pump(1);
    EXPECT_FALSE(alert());
    EXPECT_EQ(web->scripts().size(), 1u);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(progressBar());
}

}  // namespace
