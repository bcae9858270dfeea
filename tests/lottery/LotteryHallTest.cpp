// The lottery hall and its winners ticker.
#include <gtest/gtest.h>

#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/QKMessageAdEScrollerView.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/ScrollView.h"
#include "platform/vendor/Analytics.h"
#include "widgets/QRVRefreshFooter.h"
#include "LotteryListFixture.h"

namespace lotterytest {
namespace {

// ---- The winners ticker

class TickerOwner : public QKMessageAdEScrollerViewDelegate {
public:
    void enterToDetails(long index) override { taps.push_back(index); }
    std::vector<long> taps;
};

class WinnersTicker : public LotteryListTest {
protected:
    std::shared_ptr<QKMessageAdEScrollerView> show(const std::vector<std::string>& rowsJson) {
        std::vector<std::shared_ptr<LotteryDrawModel>> rows;
        for (const auto& row : rowsJson) rows.push_back(LotteryDrawModel::fromDictionary(harness::json(row)));
        auto ticker = std::make_shared<QKMessageAdEScrollerView>(pf::Rect(30, 2.5, 345, 30), rows);
        ticker->accessibilityIdentifier = "ticker";
        ticker->setDelegate(owner);
        host->view()->addSubview(ticker);
        d.pump(0);
        return ticker;
    }
    static double offset(const QKMessageAdEScrollerView& ticker) {
        return std::dynamic_pointer_cast<pf::ScrollView>(ticker.subviews().front())->contentOffset().y;
    }
    void SetUp() override {
        LotteryListTest::SetUp();
        push(host, 0.5);
    }
    std::shared_ptr<BaseViewController> host = std::make_shared<BaseViewController>();
    std::shared_ptr<TickerOwner> owner = std::make_shared<TickerOwner>();
};

TEST_F(WinnersTicker, ALineCongratulatesTheWinnerShownAsTheRowAllows) {
    struct Case {
        const char* row;
        const char* line;
        const char* winner;
    };
    const Case cases[] = {
        {R"({"name":"李四","createDate":"2016-05-01","gameName":"电饭煲"})", "恭喜李四2016-05-01抽中了电饭煲", "李四"},
        // A wide name of nine characters: its first and last three.
        {R"({"name":"一二三四五六七八九","createDate":"D","gameName":"G"})", "恭喜一二三**七八九D抽中了G", "一二三**七八九"},
        {R"({"name":"一二三四五六七八","createDate":"D","gameName":"G"})", "恭喜一二三四五六七八D抽中了G", "一二三四五六七八"},
        {R"({"name":"ABCDEFGHIJKL","createDate":"D","gameName":"G"})", "恭喜ABCDEFGHIJKLD抽中了G", "ABCDEFGHIJKL"},
        {R"({"mobile":"13812345678","gameName":"G"})", "恭喜138****5678抽中了G", "138****5678"},
        {R"({"mobile":"12345","gameName":"G"})", "恭喜12345抽中了G", "12345"},
        {R"({"gameName":"G"})", "恭喜 抽中了G", " "},
    };
    for (const auto& c : cases) {
        auto row = LotteryDrawModel::fromDictionary(harness::json(c.row));
        EXPECT_EQ(QKMessageAdEScrollerView::lineText(*row), c.line);
        EXPECT_EQ(QKMessageAdEScrollerView::winnerText(*row), c.winner);
    }
    auto ticker = show({cases[0].row});
    auto line = std::dynamic_pointer_cast<pf::Label>(d.findNth("恭喜李四2016-05-01抽中了电饭煲", 0));
    ASSERT_TRUE(line);
    EXPECT_EQ(colourAt(line->attributedText(), 2), pf::Color::rgb255(253, 55, 96));
    EXPECT_EQ(colourAt(line->attributedText(), 4), pf::Color::rgb255(128, 128, 128));
}

TEST_F(WinnersTicker, StepsALineEveryThreeSecondsAndComesBackToTheTop) {
    auto ticker = show({R"({"name":"A"})", R"({"name":"B"})", R"({"name":"C"})"});
    std::vector<double> offsets;
    d.pump(0.5);  // a step moves the strip in 0.3 s
    for (size_t step = 0; step < 5; ++step) {
        offsets.push_back(offset(*ticker));
        // A tap on the line shown tells its row: the repeated line is the first row.
        if (step < 4) {
            ASSERT_TRUE(d.tapView(ticker->subviews().front()->subviews()[step])) << d.lastError();
        }
        d.pump(QKMessageAdEScrollerView::kStepInterval);
    }
    // A, B, C, the first once more, then (without moving) the top again.
    EXPECT_EQ(offsets, (std::vector<double>{0, 30, 60, 90, 0}));
    EXPECT_EQ(owner->taps, (std::vector<long>{0, 1, 2, 0}));

    // Out of the window the strip waits; back in, it goes on from where it stood.
    ASSERT_EQ(offset(*ticker), 30);
    ticker->removeFromSuperview();
    d.pump(10);
    EXPECT_EQ(offset(*ticker), 30);
    host->view()->addSubview(ticker);
    d.pump(QKMessageAdEScrollerView::kStepInterval + 0.5);
    EXPECT_EQ(offset(*ticker), 60);
}

TEST_F(WinnersTicker, ATapWithoutOwnerDoesNothing) {
    auto ticker = show({R"({"name":"A"})"});
    owner.reset();
    ASSERT_TRUE(d.tapView(ticker->subviews().front()->subviews().front()));
    d.pump(0);
}

// ---- The hall

class LotteryHall : public LotteryListTest {
protected:
    void SetUp() override {
        LotteryListTest::SetUp();
        harness::standIn(Routes::kLotteryRecords);
        logIn("M1");
    }
    std::shared_ptr<QRVRefreshFooter> footer() const { return d.findAs<QRVRefreshFooter>("QRVRefreshFooter"); }
    bool footerShown() const {
        auto f = footer();
        return f && !f->hidden;
    }
    // The countdown of the time-and-count row `row`.
    std::vector<std::string> countdown(const std::string& row = "lotteryRow0") {
        return {textIn(row, "hourLabel"), textIn(row, "mintureLabel"), textIn(row, "secondLabel")};
    }
    static std::string at(double seconds) {
        return pf::DateFormatter::format(*pf::DateFormatter::parse(kServerTime, "yyyy-MM-dd HH:mm:ss") + seconds,
                                         "yyyy-MM-dd HH:mm:ss");
    }
    void pullUp() {
        ASSERT_TRUE(d.dragList(0, -50000, "lotteryTableView")) << d.lastError();
        d.pump(1);
    }
};

TEST_F(LotteryHall, TheTreasureHallLoadsItsDrawsAndWinners) {
    service.reply(kWinners, harness::okReply(
        R"([{"gameId":"G5","type":"0","name":"李四","createDate":"2016-05-01","gameName":"电饭煲"}])"));
    service.reply(kHall, page({draw("T1", "2", R"({"endDate":"2016-05-02 11:02:05"})")}));
    openHall();
    EXPECT_EQ(top()->title(), "积分夺宝");
    EXPECT_TRUE(hasEvent("lottery_list"));
    EXPECT_EQ(sent(kHall), harness::json(R"({"limit":"10","memberId":"M1","status":"1","pageIndex":"0"})"));
    EXPECT_EQ(sent(kWinners), pf::Value::makeDict());
    EXPECT_TRUE(d.sees("恭喜李四2016-05-01抽中了电饭煲"));
    EXPECT_EQ(table("lotteryTableView")->frame().y(), LotteryDrawViewController::kStripHeight);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"01", "02", "05"}));
}

TEST_F(LotteryHall, WithoutWinnersTheListStartsAtTheTop) {
    service.reply(kHall, page(draws(2)));
    openHall();
    EXPECT_FALSE(d.sees("mytipContentView"));
    EXPECT_EQ(table("lotteryTableView")->frame().y(), 0);
}

TEST_F(LotteryHall, TimeAndCountRowsCountDownFromTheFirstServerTime) {
    struct Case {
        double left;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{9, {"00", "00", "09"}},       {10, {"00", "00", "10"}},   {3661, {"01", "01", "01"}},
                          {100 * 3600, {"100", "00", "00"}}, {0, {"00", "00", "00"}}, {-7, {"00", "00", "00"}}};
    for (const auto& c : cases) {
        // The second row's own server time is not read: the page counts from the first one.
        service.reply(kHall, page({draw("T1", "2", R"({"endDate":")" + at(c.left) + R"("})"),
                                   draw("T2", "2", R"({"endDate":")" + at(c.left) + R"(","serverTime":"2016-05-02 09:00:00"})")}));
        openHall();
        EXPECT_EQ(countdown("lotteryRow0"), c.shown) << c.left;
        EXPECT_EQ(countdown("lotteryRow1"), c.shown) << c.left;
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // No server time to count from: nothing left.
    service.reply(kHall, page({draw("T1", "2", R"({"serverTime":""})")}));
    openHall();
    EXPECT_EQ(countdown(), (std::vector<std::string>{"00", "00", "00"}));
}

TEST_F(LotteryHall, TheCountdownTicksWhileDraggedAndCountsTheTimeAway) {
    service.reply(kHall, page({draw("T1", "2", R"({"endDate":")" + at(3600) + R"("})")}));
    openHall();
    ASSERT_EQ(countdown(), (std::vector<std::string>{"01", "00", "00"}));
    d.pump(1);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"00", "59", "59"}));
    ASSERT_TRUE(d.dragList(0, 40, "lotteryTableView"));
    d.pump(1);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"00", "59", "58"}));

    // Five minutes on a detail: the countdowns are five minutes on when the hall shows again.
    tapAndWait("积分抽大奖", 0);
    ASSERT_EQ(topName().rfind("lottery/timedDetail", 0), 0u) << topName();
    const size_t pages = service.requestCount(kHall);
    d.pump(300);
    nav->popViewController(false);
    d.pump(0.1);
    // 3598 seconds were left; the hall was away 300 seconds and its timer goes on at once.
    const auto shown = countdown();
    const long left = std::stol(shown[0]) * 3600 + std::stol(shown[1]) * 60 + std::stol(shown[2]);
    EXPECT_GE(3598 - left, 300);
    EXPECT_LE(3598 - left, 302);
    EXPECT_EQ(service.requestCount(kHall), pages);
}

}  // namespace
}  // namespace lotterytest
