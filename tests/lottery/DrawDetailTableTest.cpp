// The detail table: its rows in each state, what rows 0 to 2 read, and where a row tap goes.
#include "DrawnProgress.h"
#include "LotteryFixture.h"
#include "lottery/AwardScoreTableViewCell.h"
#include "lottery/LotteryDrawPartInCell.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryResultShowViewController.h"
#include "lottery/LotteryWebViewController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "support/WebPages.h"

using namespace lotterytest;

namespace {

class DrawTable : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    std::shared_ptr<pf::View> shareButton() const {
        auto item = top()->navigationItem()->rightBarButtonItem();
        return item ? item->customView() : nullptr;
    }
    void tapRow(long row) {
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({0, row}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.2);
        ASSERT_NE(table(), nullptr);
        ASSERT_TRUE(d.tapView(table()->cellForRowAtIndexPath({0, row}))) << d.lastError();
        d.pump(1);
    }
};

TEST_F(DrawTable, RunningAndRevealedDrawsHaveTheirRowsAndStates) {
    openCount();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 7);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);
    EXPECT_TRUE(d.sees("进行中"));
    ASSERT_TRUE(shareButton());
    EXPECT_FALSE(shareButton()->hidden);

    nav->popToRootViewController(false);
    openCount(R"({"status":0,"name":"","mobile":"13812345678","memberId":"W1","luckyNumbers":"10000021"})", 0);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 6);
    EXPECT_TRUE(d.sees("已结束"));
    EXPECT_TRUE(d.sees("获奖用户:138****5678")) << d.describe();
    EXPECT_TRUE(d.sees("本期参与:0人次")) << "no participations given";
    EXPECT_TRUE(d.within("butomView").sees("立即前往"));
}

TEST_F(DrawTable, ADrawNotBegunWaitsWithTheShareButtonHidden) {
    openCount(R"({"beginDate":"2026-12-15 08:00:01"})");
    EXPECT_TRUE(d.sees("未开始"));
    auto button = joinButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->titleForState(pf::ControlState::Normal), "即将开始");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(shareButton()->hidden);
}

TEST_F(DrawTable, TheNumbersSummaryShowsTwoNumbersAtMost) {
    struct Case {
        const char* lotteryNo;
        const char* shown;
    } cases[] = {
        {R"(["10000001"])", "10000001"},
        {R"(["10000001","10000002"])", "10000001 10000002"},
        {R"(["10000001","10000002","10000003","10000004","10000005"])", "10000001 10000002  查看更多"},
        {"[]", "您还没有参加，赶紧参加吧!"},
        {"null", "您还没有参加，赶紧参加吧!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lotteryNo);
        nav->popToRootViewController(false);
        openCount(std::string(R"({"lotteryNo":)") + c.lotteryNo + "}");
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
    }
}

TEST_F(DrawTable, ThePointsRowReadsWhatIsStillToGather) {
    struct Case {
        const char* fields;
        const char* shown;
    } cases[] = {
        {R"({"integral":"","gatherIntegral":"400"})", "0"},
        {R"({"integral":"1000","gatherIntegral":""})", "1000"},
        {R"({"integral":"1000","gatherIntegral":"950"})", "50"},
        {R"({"integral":null,"gatherIntegral":"950"})", "0"},
        // Each by its integer value, the leading digits after blanks and a sign: "1e39" is 1, "9 50"
        // 9; one below zero reads 0; a total that was neither a text nor a number is a missing one.
        {R"({"integral":"1000.555","gatherIntegral":"950.555"})", "50"},
        {R"({"integral":"1e39","gatherIntegral":"950"})", "-949"},
        {R"({"integral":true,"gatherIntegral":"950"})", "0"},
        {R"({"integral":"1000","gatherIntegral":"9 50"})", "991"},
        {R"({"integral":"1000","gatherIntegral":"-50"})", "1000"},
        {R"({"integral":"1000.555","gatherIntegral":""})", "1000.555"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        nav->popToRootViewController(false);
        openCount(c.fields);
        // The row is at most 10 points high: its label is read, not seen.
        ASSERT_NE(table(), nullptr);
        auto cell = std::dynamic_pointer_cast<AwardScoreTableViewCell>(table()->cellForRowAtIndexPath({0, 2}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rightLabel->text(), c.shown);
    }
    // With numbers held the row is 10 points high: too low for its line, which it then leaves out
    // rather than show half of it under the honour roll.
    nav->popToRootViewController(false);
    openCount(R"({"lotteryNo":["10000001"]})");
    ASSERT_NE(table(), nullptr);
    EXPECT_DOUBLE_EQ(table()->rectForRowAtIndexPath({0, 2}).height(), 10);
    EXPECT_FALSE(d.sees("剩余积分"));
    EXPECT_FALSE(d.sees("600"));
}

TEST_F(DrawTable, TheProgressIsTheShareGatheredBetweenNothingAndAll) {
    struct Case {
        const char* fields;
        double shown;
    } cases[] = {
        {R"({"integral":"1000","gatherIntegral":"400"})", 0.4},
        {R"({"integral":"1000","gatherIntegral":"1200"})", 1},
        {R"({"integral":"1000","gatherIntegral":"-50"})", 0},
        {R"({"integral":"0","gatherIntegral":"400"})", 0},
        {R"({"integral":null,"gatherIntegral":"400"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        nav->popToRootViewController(false);
        openCount(c.fields);
        ASSERT_NE(table(), nullptr);
        auto cell = std::dynamic_pointer_cast<LotteryDrawPartInCell>(table()->cellForRowAtIndexPath({0, 1}));
        ASSERT_TRUE(cell);
        EXPECT_NEAR(drawnFill(*cell->bgLayer), c.shown, 1 / cell->bgLayer->bounds().width()) << d.describe();
    }
}

TEST_F(DrawTable, ThePrizeRowOpensThePrizePageAndTheRulesRowTheRules) {
    openCount();
    tapRow(4);
    auto page = topAs<LotteryWebViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(harness::loadedAddress(page), AppSettings::shared().mainHost() + "game/product.html?productId=P9");
    nav->popViewController(false);
    d.pump(0.5);
    tapRow(5);
    ASSERT_TRUE(topAs<LotteryResultShowViewController>());
    EXPECT_TRUE(d.sees("满员后揭晓")) << d.describe();  // the draw's instructions

    // Revealed, row 5 is the records' heading and opens nothing.
    nav->popToRootViewController(false);
    openCount(R"({"status":0})", 0);
    tapRow(5);
    EXPECT_EQ(top()->typeName(), "LotteryDrawDetailsController");
}

class NarrowDrawTable : public DrawTable {
protected:
    NarrowDrawTable() : DrawTable(pf::ScreenDriver::Options{.device = pf::DeviceProfile::Screen320x568}) {}
};

TEST_F(NarrowDrawTable, TheParticipationRowOfANarrowScreenWithoutNumbersIs110High) {
    openCount();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rectForRowAtIndexPath({0, 1}).height(), 110);
}

}  // namespace
