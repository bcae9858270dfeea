// The member's lucky numbers of a draw: the pages asked for on each game's path, the grid's height
// by screen width, and the footer that brings the later pages.
#include "LotteryFixture.h"
#include "lottery/LotteryDrawWriteViewController.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace lotterytest;

namespace {

constexpr const char* kNumbers = "stob/searchGameLotteryNo";
constexpr const char* kHappyNumbers = "scoreGame/searchScoreGameLotteryNo";

class LuckyNumbers : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    static pf::Value numbers(int count, int first = 10000001) {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + std::string("\"") + std::to_string(first + i) + "\"";
        return harness::okReply(R"({"root":[)" + list + "]}");
    }
    void openNumbers(long gametype = 0) {
        harness::logIn("M1");
        auto page = std::make_shared<LotteryDrawWriteViewController>();
        page->setProductId("G7");
        page->setThegametype(gametype);
        page->setIsResult(true);
        push(page);
    }
    std::shared_ptr<pf::TableView> list() const { return d.findAs<pf::TableView>("writeTableView"); }
    double gridHeight() const { return harness::found(list(), "the numbers") ? list()->rectForRowAtIndexPath({0, 1}).height() : 0; }
    bool footerShown() const { return harness::found(list(), "the numbers") && InfiniteScrolling::qkshowsInfiniteScrolling(*list()); }
    void pullUp() {
        auto table = list();
        ASSERT_NE(table, nullptr);
        table->setContentOffset(table->maximumContentOffset());
        table->simulateDrag(0, -5000);
        d.pump(1);
    }
    std::string sentPage(const char* path, size_t nth) {
        return harness::callerFields(service.requests(path).at(nth))["pageIndex"].asString();
    }
};

TEST_F(LuckyNumbers, TheFirstPageOfATreasureDrawAndItsHeading) {
    service.reply(kNumbers, numbers(3));
    openNumbers();
    EXPECT_EQ(top()->title(), "我的参与记录");
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kNumbers)),
              harness::json(R"({"memberId":"M1","id":"G7","pageIndex":"0","limit":"100"})"));
    EXPECT_TRUE(d.sees("我的幸运号码"));
    for (const char* n : {"10000001", "10000002", "10000003"}) EXPECT_TRUE(d.sees(n)) << n;
    EXPECT_EQ(gridHeight(), 50);
}

TEST_F(LuckyNumbers, AHappyDrawAsksEveryPageOnItsOwnPath) {
    service.reply(kHappyNumbers, numbers(91));
    openNumbers(1);
    EXPECT_TRUE(footerShown());
    service.reply(kHappyNumbers, numbers(2, 20000001));
    pullUp();
    ASSERT_EQ(service.requestCount(kHappyNumbers), 2u);
    EXPECT_EQ(sentPage(kHappyNumbers, 1), "1");
    EXPECT_EQ(service.requestCount(kNumbers), 0u);
    EXPECT_TRUE(footerShown()) << "the footer stays for the later pages";
}

TEST_F(LuckyNumbers, TheFooterComesWithMoreThanNinetyNumbers) {
    for (int count : {90, 91}) {
        SCOPED_TRACE(count);
        nav->popToRootViewController(false);
        service.reply(kNumbers, numbers(count));
        openNumbers();
        EXPECT_EQ(footerShown(), count > 90);
    }
}

TEST_F(LuckyNumbers, ALaterPageThatFailsIsAskedForAgainAndKeepsTheNumbers) {
    service.reply(kNumbers, numbers(100));
    openNumbers();
    service.replyRaw(kNumbers, 500, "");
    pullUp();
    EXPECT_EQ(sentPage(kNumbers, 1), "1");
    EXPECT_EQ(gridHeight(), 20 * 40 + 20);
    service.reply(kNumbers, numbers(5, 20000001));
    pullUp();
    EXPECT_EQ(sentPage(kNumbers, 2), "1");
    EXPECT_EQ(gridHeight(), 21 * 40 + 20);
}

TEST_F(LuckyNumbers, AFailedFirstPageLeavesAnEmptyGrid) {
    service.replyRaw(kNumbers, 500, "");
    openNumbers();
    EXPECT_TRUE(d.sees("我的幸运号码"));
    EXPECT_EQ(gridHeight(), 50);
    EXPECT_FALSE(footerShown());
}

TEST_F(LuckyNumbers, FiveNumbersARowOnAWideScreen) {
    // Rows = numbers ÷ 5 rounded up, so the last row of 6 to 9 numbers shows too.
    struct Case {
        int count;
        double height;
    } cases[] = {{4, 50}, {5, 60}, {6, 100}, {7, 100}, {10, 100}, {11, 140}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        nav->popToRootViewController(false);
        service.reply(kNumbers, numbers(c.count));
        openNumbers();
        EXPECT_EQ(gridHeight(), c.height);
    }
}

class NarrowLuckyNumbers : public LuckyNumbers {
protected:
    NarrowLuckyNumbers() : LuckyNumbers(pf::ScreenDriver::Options{.device = pf::DeviceProfile::Screen320x568}) {}
};

TEST_F(NarrowLuckyNumbers, FourNumbersARowOnA320PointScreen) {
    struct Case {
        int count;
        double height;
    } cases[] = {{4, 50}, {5, 100}, {8, 140}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        nav->popToRootViewController(false);
        service.reply(kNumbers, numbers(c.count));
        openNumbers();
        EXPECT_EQ(gridHeight(), c.height);
    }
}

TEST_F(LuckyNumbers, TheNumbersBoxOfAHappyDrawOpensItsNumbers) {
    service.reply(kHappyNumbers, numbers(2));
    open(Routes::kLotteryHappyDetail, draw(R"({"lotteryNo":["10000001","10000002"]})"));
    tapAndWait("lotteryNumbersButton");
    EXPECT_EQ(top()->typeName(), "LotteryDrawWriteViewController");
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHappyNumbers)),
              harness::json(R"({"memberId":"M1","id":"G7","pageIndex":"0","limit":"100"})"));
}

}  // namespace
