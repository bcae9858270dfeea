// The time-and-count draw's countdown: its fields, the begin and the end it counts to, the
// reloads it makes, the time it was hidden, and its timer's end with the screen.
#include "LotteryFixture.h"
#include "lottery/TimeAndCoutnTableViewCell.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"

using namespace lotterytest;

namespace {

class DrawCountdown : public LotteryTest {
protected:
    // The service's "now" is 08:00:00; the draw ends at `endDate` and begins at `beginDate`.
    static pf::Value timed(const std::string& endDate, const std::string& beginDate = "2026-12-15 07:00:00",
                           const std::string& now = "2026-12-15 08:00:00") {
        return draw(R"({"type":"2","endDate":")" + endDate + R"(","beginDate":")" + beginDate + R"(","serverTime":")" +
                    now + R"("})");
    }
    // Opens the screen and lets the reply arrive, before the timer's first firing.
    void openTimed(const pf::Value& record, long status = 1) {
        open(Routes::kLotteryTimedDetail, record, status, true, 0.5);
    }
    std::shared_ptr<TimeAndCoutnTableViewCell> row() const {
        if (!harness::found(table(), "the draw's table")) return nullptr;
        return std::dynamic_pointer_cast<TimeAndCoutnTableViewCell>(table()->cellForRowAtIndexPath({0, 1}));
    }
    std::vector<std::string> fields() const {
        auto cell = row();
        if (!cell) return {};
        return {cell->hourtimeLabel->text(), cell->mintimeLabel->text(), cell->sectimeLabel->text()};
    }
    // The seconds the fields show.
    long shown() const {
        const auto f = fields();
        if (f.size() != 3) return -1;
        return std::stol(f[0]) * 3600 + std::stol(f[1]) * 60 + std::stol(f[2]);
    }
};

TEST_F(DrawCountdown, TheFieldsShowHoursMinutesAndSecondsToTheEnd) {
    struct Case {
        const char* endDate;
        std::vector<std::string> shown;
    } cases[] = {
        {"2026-12-15 09:02:05", {" 01 ", " 02 ", " 05 "}},  // 3725 s
        {"2026-12-19 12:00:00", {" 100 ", " 00 ", " 00 "}},  // 360000 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endDate);
        nav->popToRootViewController(false);
        openTimed(timed(c.endDate));
        EXPECT_EQ(fields(), c.shown);
    }
}

TEST_F(DrawCountdown, TheRulesNameTheDailyDrawTimeOfTheEndDate) {
    struct Case {
        const char* endDate;
        const char* drawTime;
    } cases[] = {
        {"2026-12-15 20:30:00", "活动每天20:30分"},
        {"2026-12-15 20:", "活动每天分"},
        {"2026-12-15", "活动每天分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endDate);
        nav->popToRootViewController(false);
        openTimed(timed(c.endDate));
        auto rules = d.findContaining("活动说明：");
        ASSERT_TRUE(rules) << d.describe();
        EXPECT_NE(d.name(*rules).find(c.drawTime), std::string::npos) << d.name(*rules);
        EXPECT_NE(d.name(*rules).find("每款活动最多投注数为100注"), std::string::npos);
    }
}

TEST_F(DrawCountdown, ADrawNotBegunCountsToItsBeginThenReloadsAndCountsToItsEnd) {
    openTimed(timed("2026-12-15 08:10:00", "2026-12-15 08:01:30"));
    EXPECT_EQ(shown(), 89);
    EXPECT_TRUE(d.sees("未开始"));
    // Begun at 08:01:30: the reload's reply counts 510 s to the end.
    service.reply(kDetail, detailReply(timed("2026-12-15 08:10:00", "2026-12-15 08:01:30", "2026-12-15 08:01:30")));
    const size_t loads = service.requestCount(kDetail);
    d.pump(88);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(service.requestCount(kDetail), loads);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetail), loads + 1) << "one silent reload at the begin";
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_EQ(shown(), 510);
    d.pump(10);
    EXPECT_EQ(shown(), 500);
    EXPECT_EQ(service.requestCount(kDetail), loads + 1);
}

TEST_F(DrawCountdown, TheEndShowsZerosAndReloadsOnceWhenTheDrawHasAnEndDate) {
    openTimed(timed("2026-12-15 08:00:05"));
    const size_t loads = service.requestCount(kDetail);
    d.pump(10);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
    EXPECT_EQ(service.requestCount(kDetail), loads + 1);
    d.pump(20);
    EXPECT_EQ(service.requestCount(kDetail), loads + 1) << "the end reloads once in the screen's life";

    nav->popToRootViewController(false);
    openTimed(draw(R"({"type":"2","endDate":"","serverTime":"2026-12-15 08:00:00","beginDate":"2026-12-15 07:00:00"})"));
    const size_t plain = service.requestCount(kDetail);
    d.pump(10);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
    EXPECT_EQ(service.requestCount(kDetail), plain) << "no end date, no reload";
}

TEST_F(DrawCountdown, AHiddenScreenCountsTheTimeAwayOnItsReturn) {
    openTimed(timed("2026-12-15 09:00:00"));
    d.pump(5);
    const long before = shown();
    nav->pushViewController(std::make_shared<BaseViewController>(), false);
    d.pump(90);
    nav->popViewController(false);
    d.pump(0.1);
    // 90 s away, then the tick the return fires at once.
    EXPECT_EQ(shown(), before - 91);
}

TEST_F(DrawCountdown, ARevealedDrawShowsZerosAndRunsNoTimer) {
    openTimed(harness::merged(timed("2026-12-15 09:00:00"), R"({"status":"0"})"), 0);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
    const size_t loads = service.requestCount(kDetail);
    d.pump(3700);
    EXPECT_EQ(service.requestCount(kDetail), loads);
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
}

TEST_F(DrawCountdown, DrawingTheRowAgainDoesNotSpeedTheCount) {
    openTimed(timed("2026-12-15 09:00:00"));
    const long start = shown();
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(table(), nullptr) << i;
        table()->setContentOffset(pf::Point(0, table()->contentSize().height));
        d.pump(0.05);
        ASSERT_NE(table(), nullptr) << i;
        table()->setContentOffset(pf::Point(0, 0));
        d.pump(0.05);
    }
    d.pump(9);
    EXPECT_EQ(shown(), start - 10);
}

TEST_F(DrawCountdown, NoTimerOutlivesTheScreen) {
    openTimed(timed("2026-12-15 08:00:05"));
    std::weak_ptr<pf::ViewController> screen = top();
    const size_t loads = service.requestCount(kDetail);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(screen.expired());
    d.pump(20);
    EXPECT_EQ(service.requestCount(kDetail), loads) << "no end reload after the screen closed";
}

TEST_F(DrawCountdown, AJoinAtZeroSaysTheGameEndedAndSendsNothing) {
    openTimed(draw(R"({"type":"2","endDate":"","serverTime":"2026-12-15 08:00:00","beginDate":"2026-12-15 07:00:00"})"));
    EXPECT_EQ(fields(), (std::vector<std::string>{" 00 ", " 00 ", " 00 "}));
    typeCount("2");
    ASSERT_TRUE(d.tap("立即参与")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(takeAlert(), "游戏已结束，请刷新游戏");
    EXPECT_FALSE(d.sees("取消"));
    // The keyboard is closed and disarmed: a drag of the table joins nothing after all.
    ASSERT_NE(countField(), nullptr);
    EXPECT_FALSE(countField()->isFirstResponder());
    ASSERT_TRUE(d.dragList(0, -40, "detailTableView")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(d.sees("取消"));
    EXPECT_EQ(service.requestCount(kJoin), 0u);
}

}  // namespace
