// The lottery hall and its winners ticker.
#include <gtest/gtest.h>

#include "DrawnProgress.h"

#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryHappyTimeTableViewCell.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryWinners.h"
#include "lottery/QKMessageAdEScrollerView.h"
#include "core/ServiceReply.h"
#include "platform/foundation/JsonDocument.h"
#include "support/TextFit.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"
#include "platform/vendor/Analytics.h"
#include "support/ViewTree.h"
#include "widgets/QRVRefreshFooter.h"
#include "support/Member.h"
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
    // A ticker of the rows of a winners reply, kept as the hall's mapper keeps them.
    std::shared_ptr<QKMessageAdEScrollerView> show(const std::vector<std::string>& rowsJson) {
        const auto reply = pf::JsonDocument::read(R"({"data":[)" + pf::join(rowsJson, ",") + "]}", 16);
        ReplyData data(*reply);
        auto rows = std::make_shared<const LotteryWinners>(LotteryWinners::of(data));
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
    const char* shown[] = {"恭喜A抽中了", "恭喜B抽中了", "恭喜C抽中了", "恭喜A抽中了"};
    for (size_t step = 0; step < 5; ++step) {
        offsets.push_back(offset(*ticker));
        // A tap on the line shown tells its row: the repeated line is the first row.
        if (step < 4) {
            ASSERT_TRUE(d.tap(shown[step])) << d.lastError();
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

TEST_F(WinnersTicker, ALongTickerShowsEveryRowInTurnOnThreeLabels) {
    std::vector<std::string> rows;
    for (int i = 0; i < 7; ++i) rows.push_back(R"({"name":"N)" + std::to_string(i) + R"("})");
    auto ticker = show(rows);
    d.pump(0.5);
    // Two whole cycles: the seven rows, the first once more, then from the top again.
    std::vector<long> expected;
    for (size_t step = 0; step < 17; ++step) {
        const size_t line = step % 8, row = line == 7 ? 0 : line;
        EXPECT_EQ(offset(*ticker), 30.0 * double(line)) << step;
        ASSERT_TRUE(d.tap("恭喜N" + std::to_string(row) + "抽中了")) << step << ": " << d.lastError();
        expected.push_back(long(row));
        size_t labels = 0;
        for (const auto& view : ticker->subviews().front()->subviews()) labels += bool(std::dynamic_pointer_cast<pf::Label>(view));
        EXPECT_LE(labels, 3u) << step;
        d.pump(QKMessageAdEScrollerView::kStepInterval);
    }
    EXPECT_EQ(owner->taps, expected);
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
    std::shared_ptr<QRVRefreshFooter> footer() const {
        if (!harness::found(table("lotteryTableView"), "the hall's list")) return nullptr;
        for (const auto& view : table("lotteryTableView")->subviews()) {
            if (auto found = std::dynamic_pointer_cast<QRVRefreshFooter>(view)) return found;
        }
        return nullptr;
    }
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
    ASSERT_NE(table("lotteryTableView"), nullptr);
    EXPECT_EQ(table("lotteryTableView")->frame().y(), 35);
    EXPECT_EQ(countdown(), (std::vector<std::string>{"01", "02", "05"}));
}

TEST_F(LotteryHall, WithoutWinnersTheListStartsAtTheTop) {
    service.reply(kHall, page(draws(2)));
    openHall();
    EXPECT_FALSE(d.sees("mytipContentView"));
    ASSERT_NE(table("lotteryTableView"), nullptr);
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

TEST_F(LotteryHall, PagesOfTenLoadMoreAndAShortOneEndsTheList) {
    service.reply(kHall, page(draws(10)));
    openHall();
    ASSERT_TRUE(footerShown());
    ASSERT_NE(footer(), nullptr);
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);
    service.reply(kHall, page(draws(9, "0", 10)));
    pullUp();
    EXPECT_EQ(sent(kHall)["pageIndex"].asString(), "1");
    EXPECT_TRUE(footerShown());
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData);
    ASSERT_NE(table("lotteryTableView"), nullptr);
    EXPECT_EQ(table("lotteryTableView")->numberOfSections(), 19);

    // Fewer than ten draws in all: no footer.
    nav->popToRootViewController(false);
    service.reply(kHall, page(draws(9)));
    openHall();
    EXPECT_FALSE(footerShown());
    EXPECT_FALSE(d.sees(kNetworkError));
}

TEST_F(LotteryHall, AFailedPullUpKeepsTheDrawsAndAsksForTheSamePageAgain) {
    service.reply(kHall, page(draws(10)));
    openHall();
    service.reply(kHall, harness::replyWithData("2000", pf::Value(), "系统繁忙"));
    pullUp();
    ASSERT_NE(table("lotteryTableView"), nullptr);
    EXPECT_EQ(table("lotteryTableView")->numberOfSections(), 10);
    service.reply(kHall, page(draws(10, "0", 10)));
    pullUp();
    EXPECT_EQ(sent(kHall)["pageIndex"].asString(), "1");
    ASSERT_NE(table("lotteryTableView"), nullptr);
    EXPECT_EQ(table("lotteryTableView")->numberOfSections(), 20);
}

TEST_F(LotteryHall, AFirstPageNotGivenShowsTheErrorPageWhoseButtonLoadsAgain) {
    struct Case {
        const char* what;
        std::function<void(harness::FakeService&)> script;
    };
    const Case cases[] = {
        {"refused", [](harness::FakeService& s) { s.reply(kHall, harness::replyWithData("2000", pf::Value(), "忙")); }},
        {"handled", [](harness::FakeService& s) { s.reply(kHall, harness::replyWithData("3005", pf::Value(), "维护中")); }},
        {"failed", [](harness::FakeService& s) { s.replyRaw(kHall, 500, "oops"); }},
        // Hundreds of bare draws: their records would take far more than the reply's multiple (a
        // page of draws as sent stays well within it).
        {"records past the reply's budget",
         [](harness::FakeService& s) {
             pf::InputLimits limits = pf::InputLimits::current();
             limits.replyRecordsBytes = 0;
             pf::InputLimits::set(limits);
             s.reply(kHall, page(std::vector<pf::Value>(300, pf::Value::makeDict())));
         }},
    };
    for (const auto& c : cases) {
        c.script(service);
        openHall();
        if (alert()) press("确定");
        EXPECT_TRUE(d.sees(kNetworkError)) << c.what;
        EXPECT_FALSE(d.sees("暂无积分抽奖")) << c.what;
        ASSERT_NE(table("lotteryTableView"), nullptr) << c.what;
        EXPECT_FALSE(table("lotteryTableView")->scrollEnabled) << c.what;
        const size_t pages = service.requestCount(kHall);
        const size_t winners = service.requestCount(kWinners);
        service.reply(kHall, page(draws(1)));
        tapAndWait("重新加载");
        EXPECT_EQ(service.requestCount(kHall), pages + 1) << c.what;
        EXPECT_EQ(service.requestCount(kWinners), winners + 1) << c.what;
        EXPECT_EQ(sent(kHall)["pageIndex"].asString(), "0") << c.what;
        EXPECT_TRUE(d.sees("抽奖0")) << c.what;
        ASSERT_NE(table("lotteryTableView"), nullptr) << c.what;
        EXPECT_TRUE(table("lotteryTableView")->scrollEnabled) << c.what;
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // An accepted page without draws is the game's empty page.
    service.reply(kHall, page({}));
    openHall();
    EXPECT_TRUE(d.sees("暂无积分抽奖"));
    EXPECT_FALSE(footerShown());
}

TEST_F(LotteryHall, RowsShowTheirOwnDrawOnly) {
    service.reply(kHall, page({draw("C1", "1", R"({"beginDate":"2016-05-02 12:00:00","gameName":"未开始"})"),
                               draw("C2", "0", R"({"gameName":"按人次"})")}));
    openHall();
    auto button = std::dynamic_pointer_cast<pf::Button>(d.within("lotteryRow0").find("luckButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitle(), "即将开始");
    ASSERT_NE(inRow<LotteryProgressBar>("lotteryRow0", "progressTrack"), nullptr);
    EXPECT_EQ(drawnFill(*inRow<LotteryProgressBar>("lotteryRow0", "progressTrack")), 0);
    EXPECT_EQ(textIn("lotteryRow0", "integralLabel"), "截止时间:2016-05-03 10:00:00");
    EXPECT_EQ(textIn("lotteryRow0", "gatherLabel"), "总参与人次: 200人次");
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Button>(d.within("lotteryRow1").find("luckButton"))->currentTitle(), "点击参与");
    EXPECT_EQ(textIn("lotteryRow1", "integralLabel"), "总需: 300人次");
    EXPECT_EQ(textIn("lotteryRow1", "endDateLabel"), "您参与人次: 3人次");
    auto half = inRow<LotteryProgressBar>("lotteryRow1", "progressTrack");
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(drawnFill(*half), 0.5, 1 / half->bounds().width());
}

// A count row's red share of its line is the share gathered on every screen mode, as the draw's own
// bar shows it (the line is made at the screen's width; a track wider than it would show more).
TEST_F(LotteryHall, ACountRowShowsTheShareGatheredOnEveryScreen) {
    for (const auto device : {pf::DeviceProfile::Screen320x568, pf::DeviceProfile::Screen375x667,
                              pf::DeviceProfile::Screen414x736}) {
        pf::Device::use(device);
        service.reply(kHall, page({draw("C1", "0", R"({"gatherIntegral":"12300","integral":"20000"})")}));
        openHall();
        auto track = inRow<LotteryProgressBar>("lotteryRow0", "progressTrack");
        ASSERT_TRUE(track);
        EXPECT_NEAR(drawnFill(*track), 0.615, 1 / track->bounds().width()) << pf::Screen::main().bounds().width();
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryHall, HappyCountRowsShowTheirProgressAndAJoinedOnceOnlyDraw) {
    service.reply(kHappyHall, page({draw("H1", "0", R"({"gatherIntegral":"1","integral":"1000"})"),
                                    draw("H2", "0", R"({"gatherIntegral":"500","integral":"1000"})"),
                                    draw("H3", "0", R"({"gatherIntegral":"0","integral":"1000"})")}));
    openHall(1);
    EXPECT_EQ(textIn("lotteryRow0", "jinduLabel"), "1%");
    EXPECT_EQ(textIn("lotteryRow1", "jinduLabel"), "50%");
    EXPECT_EQ(textIn("lotteryRow2", "jinduLabel"), "0%");

    // A once-only draw the member joined, then another draw in the same row.
    nav->popToRootViewController(false);
    service.reply(kHappyHall, page({draw("H1", "0", R"({"isOnlyOnce":"0","myParticipationNumber":"1"})")}));
    openHall(1);
    auto joinedRow = d.within("lotteryRow0").container();
    auto joinButton = std::dynamic_pointer_cast<pf::Button>(d.within("lotteryRow0").find("joinbtn"));
    ASSERT_NE(joinButton, nullptr);
    EXPECT_EQ(joinButton->currentTitle(), "已参与");
    EXPECT_EQ(joinButton->backgroundColor, pf::Color::rgb255(225, 225, 225));
    EXPECT_FALSE(d.within("lotteryRow0").sees("joinNumLabel"));
    service.reply(kHappyHall, page({draw("H4", "0", R"({"isOnlyOnce":"0","myParticipationNumber":"0"})")}));
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(0.5);
    ASSERT_EQ(d.within("lotteryRow0").container(), joinedRow);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Button>(d.within("lotteryRow0").find("joinbtn"))->currentTitle(), "立即参与");
    EXPECT_EQ(textIn("lotteryRow0", "joinNumLabel"), "您参与人次: 0 人次");
}

TEST_F(LotteryHall, TheHappyHallLoadsItsFirstPageEachTimeItShows) {
    service.reply(kHappyHall, page(draws(6)));
    openHall(1);
    EXPECT_EQ(top()->title(), "积分时时乐");
    EXPECT_TRUE(hasEvent("points_lottery_list"));
    EXPECT_EQ(sent(kHappyHall), harness::json(R"({"limit":"6","memberId":"M1","status":"1","pageIndex":"0"})"));
    EXPECT_EQ(service.requestCount(kHappyWinners), 1u);
    EXPECT_FALSE(footerShown());
    ASSERT_NE(footer(), nullptr);
    EXPECT_NE(footer()->state(), QRVRefreshFooter::NoMoreData);
    push(std::make_shared<BaseViewController>(), 0.5);
    service.reply(kHappyHall, page(draws(5)));
    nav->popViewController(false);
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kHappyHall), 2u);
    EXPECT_EQ(service.requestCount(kHappyWinners), 2u);
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->state(), QRVRefreshFooter::NoMoreData);
    // No timer of its own, and the foreground asks for nothing.
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kHappyHall), 2u);
    EXPECT_TRUE(d.sees("暂无积分时时乐抽奖") == false);
}

TEST_F(LotteryHall, NoticesReloadTheFirstPageOnlyWhileTheHallShows) {
    service.reply(kHall, page(draws(10)));
    openHall();
    service.reply(kHall, page(draws(10, "0", 10)));
    pullUp();
    ASSERT_NE(table("lotteryTableView"), nullptr);
    ASSERT_EQ(table("lotteryTableView")->numberOfSections(), 20);
    // Back to the foreground: the first page again.
    service.reply(kHall, page(draws(10, "0", 100)));
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(sent(kHall)["pageIndex"].asString(), "0");
    ASSERT_NE(table("lotteryTableView"), nullptr);
    EXPECT_EQ(table("lotteryTableView")->numberOfSections(), 10);
    ASSERT_TRUE(d.dragList(0, 50000, "lotteryTableView"));
    d.pump(2);
    EXPECT_TRUE(d.sees("抽奖100"));

    // A draw ended on its detail: the hall reloads when it shows, not behind the detail.
    const size_t pages = service.requestCount(kHall);
    push(std::make_shared<BaseViewController>(), 0.5);
    pf::NotificationCenter::defaultCenter().post(LotteryDrawViewController::kFreshNotification);
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kHall), pages);
    nav->popViewController(false);
    d.pump(0.5);
    pf::NotificationCenter::defaultCenter().post(LotteryDrawViewController::kFreshNotification);
    d.pump(2);
    EXPECT_EQ(service.requestCount(kHall), pages + 1);
    EXPECT_EQ(sent(kHall)["pageIndex"].asString(), "0");
}

TEST_F(LotteryHall, EveryWayInOpensTheDetailOfItsGameAndKind) {
    service.reply(kWinners, harness::okReply(R"([{"gameId":"G5","type":"2","name":"王五"},{"gameId":"G6","type":"0","name":"赵六"}])"));
    service.reply(kHappyWinners, harness::okReply(R"([{"gameId":"G7","type":"1","name":"钱七"}])"));
    service.reply(kHall, page({draw("T1", "2", R"({"gameName":"计时"})"), draw("C1", "0", R"({"gameName":"计数"})")}));
    service.reply(kHappyHall, page({draw("H1", "0", R"({"gameName":"快乐计数"})"), draw("H2", "1", R"({"gameName":"快乐计时"})")}));
    struct Case {
        long game;
        std::function<void(pf::ScreenDriver&)> tap;
        const char* opens;
    };
    const auto tapIn = [](const char* row, const char* what) {
        return [row, what](pf::ScreenDriver& d) { ASSERT_TRUE(d.within(row).tap(what)) << d.lastError(); };
    };
    const auto tapText = [](const char* text) {
        return [text](pf::ScreenDriver& d) { ASSERT_TRUE(d.tapNth(text, 0)) << d.lastError(); };
    };
    const Case cases[] = {
        {0, tapText("计时"), R"(lottery/timedDetail {"gameId":"T1","status":1})"},
        {0, tapIn("lotteryRow0", "joinBtn"), R"(lottery/timedDetail {"gameId":"T1","status":1})"},
        {0, tapText("计数"), R"(lottery/detail {"gameId":"C1","status":1})"},
        {0, tapIn("lotteryRow1", "luckButton"), R"(lottery/detail {"gameId":"C1","status":1})"},
        {0, tapText("恭喜王五抽中了"), R"(lottery/timedDetail {"gameId":"G5","status":0})"},
        {1, tapText("快乐计数"), R"(lottery/happyDetail {"gameId":"H1","status":1})"},
        {1, tapIn("lotteryRow0", "joinbtn"), R"(lottery/happyDetail {"gameId":"H1","status":1})"},
        {1, tapIn("lotteryRow1", "joinbtn"), R"(lottery/happyDetail {"gameId":"H2","status":1})"},
        {1, tapText("恭喜钱七抽中了"), R"(lottery/happyDetail {"gameId":"G7","status":0})"},
    };
    for (const auto& c : cases) {
        openHall(c.game);
        c.tap(d);
        d.pump(0.5);
        EXPECT_EQ(topName(), c.opens);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryHall, NobodyLoggedInLogsInFirstAndGoesOn) {
    harness::logOut();
    service.reply(kHall, page({draw("T1", "2", R"({"gameName":"计时"})")}));
    openHall();
    tapAndWait("计时");
    EXPECT_EQ(loginsAsked, 1);
    EXPECT_EQ(topName(), "LotteryDrawViewController");
    logIn("M1");
    ASSERT_TRUE(loginDone);
    loginDone({});
    d.pump(0.5);
    EXPECT_EQ(topName(), R"(lottery/timedDetail {"gameId":"T1","status":1})");

    // The records: the same gate, then the member's records of the hall's game.
    for (long game : {0L, 1L}) {
        nav->popToRootViewController(false);
        openHall(game);
        harness::logOut();
        tapAndWait(LotteryDrawViewController::kRecordsTitle);
        EXPECT_NE(topName().rfind("lottery/records", 0), 0u);
        logIn("M1");
        loginDone({});
        d.pump(0.5);
        EXPECT_EQ(topName(), std::string("lottery/records ") + (game == 1 ? R"({"gameType":1,"lookAllStr":"查看全部"})"
                                                                          : R"({"gameType":0,"lookAllStr":"查看全部"})"));
    }
}

TEST_F(LotteryHall, HappyTimeRowsCountDownByThemselvesToTheEnd) {
    struct Case {
        long left;  // when the first tick comes, a second after the reply
        std::vector<std::string> shown;
    };
    const Case cases[] = {{3599, {" 00 ", " 59 ", " 59 "}},
                          {35999, {" 09 ", " 59 ", " 59 "}},
                          {36000, {" 10 ", " 00 ", " 00 "}},
                          {9132 * 3600 + 59, {" 9132 ", " 00 ", " 59 "}}};
    const auto fields = [this] {
        return std::vector<std::string>{textIn("lotteryRow0", "hourtimeLabel"), textIn("lotteryRow0", "mintimeLabel"),
                                        textIn("lotteryRow0", "sectimeLabel")};
    };
    for (const auto& c : cases) {
        service.reply(kHappyHall, page({draw("H1", "1", R"({"endDate":")" + at(double(c.left + 1)) + R"("})")}));
        openHall(1, 1.0);
        EXPECT_EQ(fields(), c.shown) << c.left;
        for (const char* field : {"hourtimeLabel", "mintimeLabel", "sectimeLabel"}) {
            EXPECT_TRUE(harness::showsWhole(labelIn("lotteryRow0", field))) << field << " is cut at " << c.left;
        }
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // At its end every field reads " 00 " and the row stops counting.
    service.reply(kHappyHall, page({draw("H1", "1", R"({"endDate":")" + at(2) + R"("})")}));
    openHall(1, 1.0);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 01 "}));
    d.pump(1);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
    EXPECT_EQ(textIn("lotteryRow0", "lisectimeLabel"), " 00 ");
    d.pump(1);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "})) << "it stays at its end";
    // Shown again with the next reply, the row counts the draw it now shows.
    service.reply(kHappyHall, page({draw("H2", "1", R"({"endDate":")" + at(61) + R"("})")}));
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(1.0);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 01 ", " 00 "}));
}

TEST_F(LotteryHall, HappyCountRowsFitTheScreenWidth) {
    struct Case {
        pf::DeviceProfile device;
        double width;
        double height;
        double captionGap;
    };
    const Case cases[] = {{pf::DeviceProfile::Screen320x568, 56, 20, 8}, {pf::DeviceProfile::Screen375x667, 70.3125, 24, 12}};
    for (const auto& c : cases) {
        pf::Device::use(c.device);
        service.reply(kHappyHall, page({draw("H1", "0")}));
        openHall(1);
        auto button = inRow<pf::Button>("lotteryRow0", "joinbtn");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->frame().width(), c.width);
        EXPECT_EQ(button->frame().height(), c.height);
        ASSERT_NE(labelIn("lotteryRow0", "zongxulabel"), nullptr) << c.width;
        ASSERT_NE(labelIn("lotteryRow0", "productNameLabel"), nullptr) << c.width;
        EXPECT_EQ(labelIn("lotteryRow0", "zongxulabel")->frame().y() - labelIn("lotteryRow0", "productNameLabel")->frame().maxY(),
                  c.captionGap);
        ASSERT_NE(inRow<LotteryProgressBar>("lotteryRow0", "progressTrack"), nullptr) << c.width;
        EXPECT_EQ(inRow<LotteryProgressBar>("lotteryRow0", "progressTrack")->frame().width(),
                  pf::Screen::main().bounds().width() - 128);
        // The caption beside the track reads whole and keeps off the screen's edge.
        auto caption = labelIn("lotteryRow0", "jindutextLabel");
        ASSERT_NE(caption, nullptr) << c.width;
        EXPECT_TRUE(harness::showsWhole(caption));
        EXPECT_LE(caption->convertRectTo(caption->bounds(), nullptr).maxX(), pf::Screen::main().bounds().width() - 8);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryHall, RowsAreAsHighAsTheirNamesNeedOnEachScreen) {
    // A short name and one of three lines or more, as the first two draws of a page.
    const std::string longName = pf::replaceAll(std::string(50, 'x'), "x", "手");
    struct Case {
        const char* what;
        pf::DeviceProfile device;
        long game;
        const char* type;
        double shortRow;
        double longRow;
    };
    using pf::DeviceProfile;
    const Case cases[] = {
        {"by count", DeviceProfile::Screen375x667, 0, "0", 117.8, 135.8},
        {"by time", DeviceProfile::Screen375x667, 0, "1", 117.8, 135.8},
        {"by count, small screen", DeviceProfile::Screen320x568, 0, "0", 108.2, 123.8},
        {"by time and count", DeviceProfile::Screen375x667, 0, "2", 160, 178},
        {"by time and count, small screen", DeviceProfile::Screen320x568, 0, "2", 157.6, 173.2},
        {"by time and count, large screen", DeviceProfile::Screen414x736, 0, "2", 161.2, 180.4},
        {"happy draw", DeviceProfile::Screen375x667, 1, "0", 156.2, 156.2},
        {"happy draw, large screen", DeviceProfile::Screen414x736, 1, "1", 158.6, 158.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Device::use(c.device);
        service.reply(c.game == 0 ? kHall : kHappyHall,
                      page({draw("S", c.type, R"({"gameName":"手表"})"),
                            draw("L", c.type, R"({"gameName":")" + longName + R"("})")}));
        openHall(c.game);
        auto list = table("lotteryTableView");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->numberOfSections(), 2);
        EXPECT_NEAR(list->rectForRowAtIndexPath({0, 0}).height(), c.shortRow, 1e-4);
        EXPECT_NEAR(list->rectForRowAtIndexPath({1, 0}).height(), c.longRow, 1e-4);
        EXPECT_EQ(list->rectForRowAtIndexPath({1, 1}).height(), 10);
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // A later page's rows, after the first page's.
    pf::Device::use(DeviceProfile::Screen375x667);
    service.reply(kHall, page(draws(10)));
    openHall();
    service.reply(kHall, page({draw("L", "2", R"({"gameName":")" + longName + R"("})")}));
    pullUp();
    ASSERT_NE(table("lotteryTableView"), nullptr);
    ASSERT_EQ(table("lotteryTableView")->numberOfSections(), 11);
    EXPECT_NEAR(table("lotteryTableView")->rectForRowAtIndexPath({9, 0}).height(), 117.8, 1e-4);
    EXPECT_NEAR(table("lotteryTableView")->rectForRowAtIndexPath({10, 0}).height(), 178, 1e-4);
}

TEST_F(LotteryHall, ALongWinnersReplyIsSteppedThroughAndEachLineOpensItsRow) {
    // Rows as a record reads them: a number as its decimal text; an element that is no dictionary
    // is no row.
    pf::Value rows = pf::Value::makeArray({pf::Value(7)});
    for (int i = 0; i < 1000; ++i) {
        rows.push(pf::Value::makeDict({{"gameId", i}, {"type", i % 2 ? "2" : "0"}, {"name", "N" + std::to_string(i)}}));
    }
    service.reply(kWinners, harness::replyWithData("1000", std::move(rows)));
    service.reply(kHall, page(draws(1)));
    openHall(0, 1);
    ASSERT_TRUE(d.sees("恭喜N0抽中了"));
    struct Step {
        double seconds;
        const char* shown;
        const char* opens;
    };
    // 501 steps on, 499 more to the repeated first line, one more to the top, one more.
    const Step steps[] = {{501 * 3.0, "恭喜N501抽中了", R"(lottery/timedDetail {"gameId":"501","status":0})"},
                          {499 * 3.0, "恭喜N0抽中了", R"(lottery/detail {"gameId":"0","status":0})"},
                          {3.0, "恭喜N0抽中了", R"(lottery/detail {"gameId":"0","status":0})"},
                          {3.0, "恭喜N1抽中了", R"(lottery/timedDetail {"gameId":"1","status":0})"}};
    for (const auto& step : steps) {
        d.pump(step.seconds);
        tapAndWait(step.shown, 0.5);
        EXPECT_EQ(topName(), step.opens) << step.shown;
        nav->popViewController(false);
        d.pump(0.5);
    }
}

TEST_F(LotteryHall, OnlyAcceptedWinnersReplaceTheTicker) {
    service.reply(kWinners, harness::okReply(R"([{"gameId":"G5","type":"0","name":"李四","gameName":"电饭煲"}])"));
    service.reply(kHall, page(draws(1)));
    openHall();
    ASSERT_TRUE(d.sees("恭喜李四抽中了电饭煲"));
    // A refused winners reply on a pull down: the ticker and its lines stay and still open.
    service.reply(kWinners, harness::replyWithData("2000", pf::Value(), "忙"));
    ASSERT_TRUE(d.dragList(0, 300, "lotteryTableView"));
    d.pump(2);
    ASSERT_EQ(service.requestCount(kWinners), 2u);
    ASSERT_TRUE(d.sees("恭喜李四抽中了电饭煲"));
    tapAndWait("恭喜李四抽中了电饭煲", 0.5);
    EXPECT_EQ(topName(), R"(lottery/detail {"gameId":"G5","status":0})");
}

}  // namespace
}  // namespace lotterytest
