// The member's own lottery records and another member's.
#include <gtest/gtest.h>

#include "DrawnProgress.h"
#include "lottery/LotteryProgressBar.h"
#include "platform/lists/IndexPath.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/DateFormatter.h"
#include "support/Member.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "LotteryListFixture.h"

namespace lotterytest {
namespace {

class LotteryRecords : public LotteryListTest {
protected:
    void SetUp() override {
        LotteryListTest::SetUp();
        logIn("M1");
    }
    void openMine(long game = 0) { open(Routes::kLotteryRecords, {.lookAllStr = "查看全部", .gameType = game}); }
    void openOther(const std::string& memberId, const std::string& name = "", long game = 0) {
        open(Routes::kLotteryOtherPerson,
             {.memberId = memberId, .name = name, .mobile = "13812345678", .headportrait = "http://h/a.png", .gameTypes = game});
    }
    std::shared_ptr<pf::TableView> list() const { return table("lotteryRecordsTable"); }
    bool footerShown() const { return harness::found(list(), "the records") && InfiniteScrolling::qkshowsInfiniteScrolling(*list()); }
    std::shared_ptr<pf::Button> tab(const char* title) const {
        for (auto view = d.find(title); view; view = view->superview()) {
            if (auto button = std::dynamic_pointer_cast<pf::Button>(view)) return button;
        }
        return nullptr;
    }
    std::string buttonIn(const std::string& row, const std::string& name) {
        auto button = inRow<pf::Button>(row, name);
        return button ? button->currentTitle() : "<no " + name + ">";
    }
    static std::string at(long seconds) {
        return pf::DateFormatter::format(*pf::DateFormatter::parse(kServerTime, "yyyy-MM-dd HH:mm:ss") + double(seconds),
                                         "yyyy-MM-dd HH:mm:ss");
    }
};

TEST_F(LotteryRecords, MyRecordsOpenOnTheRevealedTabAndAskAgainOnEachShowing) {
    openMine();
    EXPECT_EQ(top()->title(), "中奖查询");
    EXPECT_TRUE(hasEvent("lottery_lotto_list"));
    EXPECT_EQ(sent(kRecords), harness::json(R"({"memberId":"M1","status":"2","pageIndex":"0","limit":"10"})"));
    ASSERT_NE(tab("已揭晓"), nullptr);
    EXPECT_TRUE(tab("已揭晓")->isSelected());
    const size_t asked = service.requestCount(kRecords);
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kRecords), asked + 1);
    EXPECT_EQ(sent(kRecords)["status"].asString(), "2");

    // The happy draws' records.
    nav->popToRootViewController(false);
    openMine(1);
    EXPECT_TRUE(hasEvent("points_lottery_lotto_list"));
    EXPECT_EQ(sent(kHappyRecords), harness::json(R"({"memberId":"M1","status":"2","pageIndex":"0","limit":"6"})"));
}

TEST_F(LotteryRecords, TheRunningTabHoldsTheOtherTillItsReplyAndCountsDownOnOneTimer) {
    openMine();
    service.reply(kRecords, page({draw("T1", "2", R"({"endDate":")" + at(100) + R"("})")}));
    service.delay(kRecords, 2);
    tapAndWait("进行中", 0.5);
    EXPECT_TRUE(hasEvent("lottery_continue_list"));
    EXPECT_EQ(sent(kRecords)["status"].asString(), "1");
    ASSERT_NE(tab("已揭晓"), nullptr);
    EXPECT_FALSE(tab("已揭晓")->isEnabled());
    d.pump(2);
    ASSERT_NE(tab("已揭晓"), nullptr);
    EXPECT_TRUE(tab("已揭晓")->isEnabled());
    service.delay(kRecords, 0);
    // However often the tabs change, one timer counts.
    for (const char* title : {"已揭晓", "进行中", "已揭晓", "进行中"}) tapAndWait(title, 0.2);
    ASSERT_EQ(textIn("recordRow0", "secondLabel"), "40");
    d.pump(3);
    EXPECT_EQ(textIn("recordRow0", "minuteLabel"), "01");
    EXPECT_EQ(textIn("recordRow0", "secondLabel"), "37");
}

TEST_F(LotteryRecords, RevealedRowsTellTheWinnerAndTheOutcome) {
    struct Case {
        const char* record;
        const char* line;
        const char* shows;
    };
    const Case cases[] = {
        {R"({"name":"ABCDEFGHIJKLM","selectStatus":"0","luckyNumbers":"10000007"})", "获奖者: ABCDEFGHIJK...", "nozhongjiang"},
        {R"({"name":"ABCDEFGHIJKL","selectStatus":"1","luckyNumbers":"10000007"})", "获奖者: ABCDEFGHIJKL", "zhongjiang"},
        {R"({"mobile":"13812345678","selectStatus":"1","luckyNumbers":"10000007"})", "获奖者: 138****5678", "zhongjiang"},
        {R"({"selectStatus":"0"})", "获奖者: ", "nozhongjiang"},
    };
    for (const auto& c : cases) {
        service.reply(kRecords, page({draw("R1", "1", c.record)}));
        openMine();
        EXPECT_EQ(textIn("recordRow0", "label1"), c.line);
        EXPECT_TRUE(d.within("recordRow0").sees(c.shows)) << c.record;
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // No winner's count, no lucky number.
    service.reply(kRecords, page({draw("R1", "0", R"({"selectStatus":"0"})")}));
    openMine();
    EXPECT_EQ(textIn("recordRow0", "label2"), "本期参与: 0人次");
    EXPECT_EQ(textIn("recordRow0", "label3"), "幸运号码: ");
    ASSERT_NE(labelIn("recordRow0", "label3"), nullptr);
    EXPECT_TRUE(isBold(labelIn("recordRow0", "label3")->attributedText(), 0));
    EXPECT_EQ(textIn("recordRow0", "gatherLabel"), "总需: 300人次");
    EXPECT_EQ(textIn("recordRow0", "enddateLabel"), "本期您参与人次: 3人次");
}

TEST_F(LotteryRecords, AFullFirstPageShowsTheFooter) {
    struct Case {
        long game;
        size_t records;
        bool footer;
    };
    const Case cases[] = {{0, 10, true}, {0, 9, false}, {1, 6, true}, {1, 5, false}};
    for (const auto& c : cases) {
        service.reply(c.game == 1 ? kHappyRecords : kRecords, page(draws(c.records)));
        openMine(c.game);
        EXPECT_EQ(footerShown(), c.footer) << c.game << " " << c.records;
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryRecords, MorePagesFollowTillOneIsEmpty) {
    service.reply(kRecords, page(draws(10)));
    openMine();
    service.reply(kRecords, harness::replyWithData("2000", pf::Value(), "忙"));
    ASSERT_TRUE(d.dragList(0, -50000, "lotteryRecordsTable"));
    d.pump(1);
    EXPECT_EQ(sent(kRecords)["pageIndex"].asString(), "1");
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfSections(), 10);
    service.reply(kRecords, page({}));
    ASSERT_TRUE(d.dragList(0, -50000, "lotteryRecordsTable"));
    d.pump(1);
    EXPECT_EQ(sent(kRecords)["pageIndex"].asString(), "1");
    EXPECT_TRUE(d.sees("已显示全部内容"));
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfSections(), 10);
}

TEST_F(LotteryRecords, AFirstPageRefusedShowsTheFailurePage) {
    service.reply(kRecords, harness::replyWithData("2000", pf::Value(), "忙"));
    openMine();
    EXPECT_TRUE(d.sees(kNetworkError));
    service.reply(kRecords, page(draws(1)));
    tapAndWait("重新加载");
    EXPECT_TRUE(d.sees("抽奖0"));
    // An empty page is the game's empty page.
    nav->popToRootViewController(false);
    service.reply(kHappyRecords, page({}));
    openMine(1);
    EXPECT_TRUE(d.sees("暂无积分时时乐抽奖"));
}

TEST_F(LotteryRecords, ARecordOpensItsDetailAfterALogin) {
    service.reply(kRecords, page({draw("R1", "0", R"({"gameName":"揭晓的"})")}));
    openMine();
    tapAndWait("揭晓的", 0.5);
    EXPECT_EQ(topName(), R"(lottery/detail {"gameId":"R1","status":0})");
    EXPECT_EQ(top()->title(), "已开奖");
    nav->popViewController(false);
    d.pump(0.5);

    // Running records: the time-and-count draw by its row and join button, the count row's button.
    service.reply(kRecords, page({draw("T1", "2", R"({"gameName":"计时"})"), draw("C1", "1", R"({"gameName":"计数"})")}));
    tapAndWait("进行中", 0.5);
    harness::logOut();
    tapAndWait("计时", 0.5);
    EXPECT_EQ(loginsAsked, 1);
    logIn("M1");
    loginDone({});
    d.pump(0.5);
    EXPECT_EQ(topName(), R"(lottery/timedDetail {"gameId":"T1","status":1})");
    EXPECT_EQ(top()->title(), "");
    nav->popViewController(false);
    d.pump(0.5);
    ASSERT_TRUE(d.within("recordRow1").tap("追加"));
    d.pump(0.5);
    EXPECT_EQ(topName(), R"(lottery/detail {"gameId":"C1","status":1})");
}

// ---- Another member's records

TEST_F(LotteryRecords, AnotherMembersRecordsOpenOnTheRunningTab) {
    service.reply(kRecords, page({draw("C1", "0")}));
    openOther("M9");
    EXPECT_EQ(top()->title(), "TA的抽奖记录");
    EXPECT_EQ(sent(kRecords), harness::json(R"({"memberId":"M9","status":"1","pageIndex":"0","limit":"10"})"));
    ASSERT_NE(tab("进行中"), nullptr);
    EXPECT_TRUE(tab("进行中")->isSelected());
    EXPECT_TRUE(d.sees("138****5678"));
    EXPECT_TRUE(d.sees("ID:M9"));
    EXPECT_FALSE(hasEvent("lottery_lotto_list"));

    nav->popToRootViewController(false);
    openOther("M9", "王五");
    EXPECT_TRUE(d.sees("王五"));

    // Without a member id there is nothing to ask for.
    nav->popToRootViewController(false);
    const size_t asked = service.requestCount(kRecords);
    openOther("");
    EXPECT_EQ(service.requestCount(kRecords), asked);
    EXPECT_TRUE(d.sees("暂无积分抽奖"));
}

TEST_F(LotteryRecords, TheRowsSpeakToTheMemberShown) {
    struct Case {
        const char* loggedIn;
        const char* button;
        const char* joined;
        const char* revealed;
    };
    const Case cases[] = {{"M9", "追加", "您参与人次: 3人次", "本期您参与人次: 3人次"},
                          {"M1", "跟买", "参与人次: 3人次", "本期参与人次: 3人次"}};
    for (const auto& c : cases) {
        logIn(c.loggedIn);
        service.reply(kRecords, page({draw("C1", "0"), draw("T1", "2")}));
        openOther("M9");
        EXPECT_EQ(buttonIn("recordRow0", "luckButton"), c.button);
        EXPECT_EQ(textIn("recordRow0", "endDateLabel"), c.joined);
        EXPECT_EQ(buttonIn("recordRow1", "joinBtn"), c.button);
        EXPECT_EQ(textIn("recordRow1", "yourjoinLabel"), "本期您参与人次: 3人次");
        service.reply(kRecords, page({draw("R1", "1")}));
        tapAndWait("已揭晓", 0.5);
        EXPECT_EQ(textIn("recordRow0", "enddateLabel"), c.revealed);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryRecords, AnotherMembersRecordsKeepTheirRowsWhenTheServiceSendsNone) {
    service.reply(kRecords, page({draw("C1", "0", R"({"gameName":"留下的"})")}));
    openOther("M9");
    ASSERT_TRUE(d.sees("留下的"));
    service.reply(kRecords, harness::replyWithData("9998", pf::Value()));
    push(std::make_shared<BaseViewController>(), 0.5);
    nav->popViewController(false);
    d.pump(0.5);
    EXPECT_TRUE(d.sees("留下的"));

    // The reply for a tab left behind never lands.
    logIn("M1");
    service.reply(kRecords, page({draw("R1", "1", R"({"gameName":"揭晓的"})")}));
    service.delay(kRecords, 2);
    tapAndWait("已揭晓", 0.1);
    service.delay(kRecords, 0);
    service.reply(kRecords, page({draw("C2", "0", R"({"gameName":"进行的"})")}));
    tapAndWait("进行中", 0.5);
    d.pump(3);
    EXPECT_TRUE(d.sees("进行的"));
    EXPECT_FALSE(d.sees("揭晓的"));
}

TEST_F(LotteryRecords, ASpacerOpensTheRecordBelowIt) {
    service.reply(kRecords, page({draw("C1", "0"), draw("C2", "0")}));
    openOther("M9");
    ASSERT_NE(list(), nullptr);
    auto spacer = list()->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 1));
    ASSERT_TRUE(spacer);
    ASSERT_TRUE(d.tapView(spacer)) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(topName(), R"(lottery/detail {"gameId":"C2","status":1})");
}

TEST_F(LotteryRecords, RowsAreAsHighAsTheirNamesNeedOnEachTabAndScreen) {
    // A short name and one of three lines or more, as the first two records of a page.
    const std::string longName = pf::replaceAll(std::string(50, 'x'), "x", "手");
    struct Case {
        const char* what;
        pf::DeviceProfile device;
        bool mine;        // the member's own records, else another member's
        long game;
        const char* tab;  // tapped after the screen opened, or nothing
        const char* type;
        double shortRow;
        double longRow;
    };
    using pf::DeviceProfile;
    const Case cases[] = {
        {"revealed by count", DeviceProfile::Screen375x667, true, 0, nullptr, "0", 190, 209.2},
        {"revealed by time", DeviceProfile::Screen375x667, true, 0, nullptr, "1", 211.8, 231},
        {"revealed, small screen", DeviceProfile::Screen320x568, true, 0, nullptr, "1", 192.6, 209.4},
        {"another's revealed", DeviceProfile::Screen375x667, false, 0, "已揭晓", "1", 211.8, 231},
        {"running by count", DeviceProfile::Screen375x667, false, 0, nullptr, "0", 117.8, 135.8},
        {"running by time and count", DeviceProfile::Screen375x667, false, 0, nullptr, "2", 144, 180},
        {"running by time and count, large screen", DeviceProfile::Screen414x736, false, 0, nullptr, "2", 145.2, 183.6},
        {"running happy draw", DeviceProfile::Screen375x667, false, 1, nullptr, "0", 156.2, 156.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Device::use(c.device);
        const pf::Value rows = page({draw("S", c.type, R"({"gameName":"手表"})"),
                                     draw("L", c.type, R"({"gameName":")" + longName + R"("})")});
        service.reply(c.game == 0 ? kRecords : kHappyRecords, rows);
        if (c.mine) {
            openMine(c.game);
        } else {
            openOther("M9", "", c.game);
        }
        if (c.tab) tapAndWait(c.tab, 0.5);
        ASSERT_NE(list(), nullptr);
        ASSERT_EQ(list()->numberOfSections(), 2);
        EXPECT_NEAR(list()->rectForRowAtIndexPath({0, 1}).height(), c.shortRow, 1e-4);
        EXPECT_NEAR(list()->rectForRowAtIndexPath({1, 1}).height(), c.longRow, 1e-4);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(LotteryRecords, RecordsKeptFromTheOtherTabAreAsHighAsTheRowsTheyShowAs) {
    // Another member's running records stay when the revealed tab's first page is refused; the
    // next page then shows every record as a revealed row, and as high as one.
    service.reply(kRecords, page(draws(10, "1")));
    openOther("M9");
    ASSERT_NE(list(), nullptr);
    ASSERT_NEAR(list()->rectForRowAtIndexPath({0, 1}).height(), 117.8, 1e-4);
    service.reply(kRecords, harness::replyWithData("2000", pf::Value(), "忙"));
    tapAndWait("已揭晓", 0.5);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->numberOfSections(), 10);
    service.reply(kRecords, page(draws(1, "1", 10)));
    ASSERT_TRUE(d.dragList(0, -50000, "lotteryRecordsTable"));
    d.pump(1);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->numberOfSections(), 11);
    EXPECT_EQ(sent(kRecords)["status"].asString(), "2");
    for (const long section : {0L, 9L, 10L}) {
        ASSERT_NE(list(), nullptr) << section;
        EXPECT_NEAR(list()->rectForRowAtIndexPath({section, 1}).height(), 211.8, 1e-4) << section;
    }
}

TEST_F(LotteryRecords, TimeAndCountRowsDrawTheirTrackForTheScreenMode) {
    struct Case {
        pf::DeviceProfile device;
        double endLeft;
    };
    const Case cases[] = {{pf::DeviceProfile::Screen320x568, -5},
                          {pf::DeviceProfile::Screen375x667, 0},
                          {pf::DeviceProfile::Screen414x736, 10}};
    // The screen ticks its countdown once as it appears; the page comes a moment later, as from a
    // service that is not on this machine, and its rows count from their own server time.
    service.delay(kRecords, 0.1);
    double countdownAt = 0;
    for (const auto& c : cases) {
        pf::Device::use(c.device);
        service.reply(kRecords, page({draw("T1", "2", R"({"endDate":")" + at(3661) + R"("})")}));
        openOther("M9");
        auto track = inRow<LotteryProgressBar>("recordRow0", "progressTrack");
        ASSERT_TRUE(track);
        // The track spans its bar on every screen mode: half gathered fills half of what is seen.
        EXPECT_DOUBLE_EQ(track->frame().width(), track->superview()->bounds().width());
        EXPECT_NEAR(drawnFill(*track), 0.5, 1 / track->bounds().width());
        // The countdown stands `end_left` points off its place.
        ASSERT_NE(labelIn("recordRow0", "hourlabel"), nullptr) << c.endLeft;
        const double x = labelIn("recordRow0", "hourlabel")->frame().x();
        if (c.endLeft == 0) countdownAt = x;
        EXPECT_EQ(textIn("recordRow0", "hourlabel"), "01");
        EXPECT_EQ(textIn("recordRow0", "minuteLabel"), "01");
        EXPECT_EQ(textIn("recordRow0", "secondLabel"), "01");
        nav->popToRootViewController(false);
        d.pump(0);
        if (c.endLeft != 0 && countdownAt != 0) {
            EXPECT_EQ(x - countdownAt, c.endLeft);
        }
    }
    pf::Device::use(pf::DeviceProfile::Screen320x568);
    service.reply(kRecords, page({draw("T1", "2", R"({"endDate":")" + at(3661) + R"("})")}));
    openOther("M9");
    ASSERT_NE(labelIn("recordRow0", "hourlabel"), nullptr);
    EXPECT_EQ(labelIn("recordRow0", "hourlabel")->frame().x() - countdownAt, -5);
    // 125 hours and half a minute on (a tick before the page arrives changes no hour): all the
    // hours show.
    nav->popToRootViewController(false);
    service.reply(kRecords, page({draw("T1", "2", R"({"endDate":")" + at(125 * 3600 + 30) + R"("})")}));
    openOther("M9");
    EXPECT_EQ(textIn("recordRow0", "hourlabel"), "125");
}

}  // namespace
}  // namespace lotterytest
