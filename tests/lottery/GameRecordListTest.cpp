// The member's lottery record list: the request, the cards and their states, where a card's link
// goes (also from a reused row), and the empty, failed and refused lists.
#include "LotteryFixture.h"
#include "lottery/PCMGameRecordViewController.h"
#include "platform/ui/Label.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"

using namespace lotterytest;

namespace {

constexpr const char* kMyGames = "stob/searchMyGame";

class GameRecordList : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    void SetUp() override {
        LotteryTest::SetUp();
        harness::standIn(Routes::kLotteryRecords);
    }
    static std::string record(const std::string& date, const std::string& isScore, const std::string& name,
                              const std::string& state) {
        return R"({"createDate":")" + date + R"(","isScore":")" + isScore + R"(","gameName":")" + name +
               R"(","selectStatus":)" + state + "}";
    }
    static pf::Value list(const std::vector<std::string>& records) {
        std::string json;
        for (const auto& r : records) json += (json.empty() ? "" : ",") + r;
        return harness::okReply("[" + json + "]");
    }
    void openList(double seconds = 1) {
        harness::logIn("M1");
        push(Router::screen(Routes::kLotteryGameRecords), seconds);
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>("gameRecordTable"); }
    static std::string records(const std::string& lookAllStr, long gameType) {
        return std::string(Routes::kLotteryRecords.name) + " " +
               describe(Routes::LotteryRecords{.lookAllStr = lookAllStr, .gameType = gameType}).toJson();
    }
    std::shared_ptr<pf::Label> label(const std::string& text) const {
        return std::dynamic_pointer_cast<pf::Label>(d.find(text));
    }
};

TEST_F(GameRecordList, TheListAsksUnderTheLoadingViewAndShowsOneCardARecord) {
    service.reply(kMyGames, list({record("2016-05-03", "0", "智能手表", "1"), record("2016-05-01", "1", "电饭煲", "2"),
                                  record("2016-04-30", "3", "手机", "0")}));
    service.delay(kMyGames, 1);
    openList(0.5);
    EXPECT_EQ(top()->title(), "抽奖记录");
    ASSERT_TRUE(ViewLoading::loadingView(top()->view()));
    EXPECT_TRUE(ViewLoading::loadingView(top()->view())->window());
    d.pump(2);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kMyGames)), harness::json(R"({"memberId":"M1"})"));
    ASSERT_TRUE(table());
    ASSERT_EQ(table()->numberOfSections(), 3);
    // Sections in reply order, headed by their dates.
    double lastY = -1;
    for (const char* date : {"2016-05-03", "2016-05-01", "2016-04-30"}) {
        auto header = d.find(date);
        ASSERT_TRUE(header) << date << d.describe();
        const double y = header->convertRectTo(header->bounds(), nullptr).y();
        EXPECT_GT(y, lastY) << date;
        lastY = y;
    }
    EXPECT_TRUE(d.sees("积分夺宝-智能手表"));
    EXPECT_TRUE(d.sees("积分时时乐-电饭煲"));
    EXPECT_FALSE(d.seesContaining("手机")) << "a game of another kind has no title";
    EXPECT_EQ(table()->rectForRowAtIndexPath({0, 0}).height(), 60 * 375.0 / 320);
    ASSERT_NE(label("积分夺宝-智能手表"), nullptr);
    EXPECT_EQ(label("积分夺宝-智能手表")->font().size, 15);
    ASSERT_NE(label("暂未开奖"), nullptr);
    EXPECT_EQ(label("暂未开奖")->font().size, 14);
}

TEST_F(GameRecordList, EachStateHasItsBadgeAndOpensItsRecords) {
    struct Case {
        std::string state;
        std::string isScore;
        std::string badge;  // "" : no badge text
        bool red;
        std::string opened;
    } cases[] = {
        {"0", "0", "已开奖", false, records("已揭晓", 0)},
        {R"("1")", "0", "暂未开奖", false, records("", 0)},
        {"2", "1", "已中奖", true, records("已揭晓", 1)},
        {"7", "0", "", false, records("", 0)},
        // The state and the game are integer values: leading digits after blanks and a sign. A game
        // that is neither "0" nor "1" as written has no title, and hands over its integer value.
        {R"(" 2")", "1", "已中奖", true, records("已揭晓", 1)},
        {R"("2.0")", "0", "已中奖", true, records("已揭晓", 0)},
        {R"("+1")", "1", "暂未开奖", false, records("", 1)},
        {R"("0.9")", "0", "已开奖", false, records("已揭晓", 0)},
        {R"("1e1")", " 1", "暂未开奖", false, records("", 1)},
        {R"("-2")", "1局", "", false, records("", 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        nav->popToRootViewController(false);
        service.reply(kMyGames, list({record("2016-05-03", c.isScore, "智能手表", c.state)}));
        openList();
        ASSERT_NE(table(), nullptr);
        auto cell = table()->cellForRowAtIndexPath({0, 0});
        ASSERT_TRUE(cell);
        if (!c.badge.empty()) {
            auto badge = label(c.badge);
            ASSERT_TRUE(badge) << d.describe();
            EXPECT_EQ(badge->backgroundColor, c.red ? pf::Color::rgb255(250, 60, 100) : pf::Color::rgb255(153, 153, 153));
        }
        for (const char* other : {"已开奖", "暂未开奖", "已中奖"}) {
            if (c.badge != other) {
                EXPECT_FALSE(d.sees(other)) << other;
            }
        }
        tapAndWait("查看详情");
        EXPECT_EQ(top()->typeName(), c.opened);
    }
}

TEST_F(GameRecordList, AReusedRowsLinkOpensTheRecordItShows) {
    std::vector<std::string> many;
    for (int i = 0; i < 19; ++i) many.push_back(record("2016-05-01", "0", "奖品" + std::to_string(i), "2"));
    many.push_back(record("2016-04-01", "1", "最后一个", "1"));
    service.reply(kMyGames, list(many));
    openList();
    ASSERT_NE(table(), nullptr);
    table()->scrollToRowAtIndexPath({19, 0}, pf::TableViewScrollPosition::Bottom, false);
    d.pump(0.5);
    ASSERT_NE(table(), nullptr);
    auto cell = table()->cellForRowAtIndexPath({19, 0});
    ASSERT_TRUE(cell);
    ASSERT_TRUE(d.within(cell).sees("积分时时乐-最后一个"));
    ASSERT_TRUE(d.within(cell).tap("查看详情")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), records("", 1));
}

TEST_F(GameRecordList, NoRecordFailureAndRefusal) {
    // No record: the blank page without a button.
    service.reply(kMyGames, list({}));
    openList();
    EXPECT_TRUE(d.sees("暂无抽奖纪录"));
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_FALSE(table());

    // A refusal shows nothing.
    nav->popToRootViewController(false);
    service.reply(kMyGames, harness::refusedReply("系统繁忙"));
    openList();
    EXPECT_FALSE(d.sees("暂无抽奖纪录"));
    EXPECT_FALSE(d.sees("系统繁忙"));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_FALSE(table());

    // A failure: the error page, whose button asks again.
    nav->popToRootViewController(false);
    service.replyRaw(kMyGames, 500, "");
    openList();
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kMyGames, list({record("2016-05-03", "0", "智能手表", "1")}));
    const size_t asked = service.requestCount(kMyGames);
    tapAndWait("重新加载");
    EXPECT_EQ(service.requestCount(kMyGames), asked + 1);
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    EXPECT_TRUE(d.sees("积分夺宝-智能手表"));
}

}  // namespace
