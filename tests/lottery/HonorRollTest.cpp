// The honour roll of the treasure draws: when it is asked for, how the service's entries fill the
// five places, how a name is shown, what a place and the winner's avatar open, and the roll's
// rules screen.
#include "LotteryFixture.h"
#include "lottery/LotteryTopListTableViewController.h"
#include "platform/controllers/Device.h"
#include "support/ViewTree.h"

using namespace lotterytest;

namespace {

class HonorRoll : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    void SetUp() override {
        LotteryTest::SetUp();
        harness::standIn(Routes::kLotteryOtherPerson);
    }
    // An entry for `place`, member M<place> unless the fields say otherwise.
    static std::string entry(int place, std::string_view more = "") { return entry(std::to_string(place), place, more); }
    // An entry of member M<member> whose place is written `placeText`.
    static std::string entry(const std::string& placeText, int member, std::string_view more = "") {
        std::string json = R"({"gameDetailsPersonStrtus":")" + placeText + R"(","memberId":"M)" +
                           std::to_string(member) + R"(","name":"会员)" + std::to_string(member) +
                           R"(","inputNumber":"12","rewardScore":"50")";
        if (!more.empty()) json += std::string(",") + std::string(more);
        return json + "}";
    }
    void openWithRoll(const std::string& list) {
        service.reply(kHonorRoll, harness::okReply(list));
        openCount();
        showRoll();
    }
    void showRoll() {
        ASSERT_NE(table(), nullptr);
        table()->scrollToRowAtIndexPath({0, 3}, pf::TableViewScrollPosition::Top, false);
        d.pump(0.2);
    }
    // The stand-in of another member's records, as the screen fills its route.
    static std::string otherPerson(const Routes::LotteryOtherPerson& p) {
        return std::string(Routes::kLotteryOtherPerson.name) + " " + describe(p).toJson();
    }
    std::string place(int i) const { return "honorPlace" + std::to_string(i); }
    bool placeEmpty(int i) { return d.within(place(i)).sees("虚位以待") && d.within(place(i)).sees("参与0人次"); }
    // A join the service answers "1030" (the draw is full): the roll is asked for again.
    void joinFull() {
        service.reply(kJoin, harness::refusedReply("本期已满", "1030"));
        tapAndWait("立即参与");
        tapAndWait("确定");
        press("确定");
        d.pump(1);
        showRoll();
    }
};

TEST_F(HonorRoll, TheTreasureScreensAskForTheRollOnLoadAndAfterAFullDraw) {
    openWithRoll("[]");
    ASSERT_EQ(service.requestCount(kHonorRoll), 1u);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kHonorRoll)), harness::json(R"({"gameId":"G7"})"));
    joinFull();
    EXPECT_EQ(service.requestCount(kHonorRoll), 2u);

    nav->popToRootViewController(false);
    open(Routes::kLotteryHappyDetail, draw());
    EXPECT_EQ(service.requestCount(kHonorRoll), 2u) << "the happy draw has no roll";
    EXPECT_FALSE(d.sees("荣誉榜"));
}

TEST_F(HonorRoll, EachPlaceShowsTheEntryThatClaimsIt) {
    struct Case {
        std::string list;
        std::vector<bool> filled;
    } cases[] = {
        {"[" + entry(0) + "," + entry(1) + "," + entry(2) + "]", {true, true, true, false, false}},
        // The second entry claims place 2 in row 1: the service's order is trusted, so only place 0.
        {"[" + entry(0) + "," + entry(2) + "," + entry(3) + "]", {true, false, false, false, false}},
        {"[" + entry(0) + "," + entry(1) + "," + entry(2) + "," + entry(3) + "," + entry(4) + "," + entry(5) + "]",
         {true, true, true, true, true}},
        {"[]", {false, false, false, false, false}},
        // An element that is no record is no entry, and the places after it keep their rows.
        {"[" + entry(0) + R"(,"x",)" + entry(2) + "]", {true, false, true, false, false}},
        {R"({"gameDetailsPersonStrtus":"0"})", {false, false, false, false, false}},
        // A place is the integer value of its text: its leading digits after blanks and a sign.
        {"[" + entry(" 0", 0) + "," + entry("1.9", 1) + "," + entry("+2", 2) + "," + entry("3e1", 3) + "," +
             entry("4名", 4) + "]",
         {true, true, true, true, true}},
        {"[" + entry("", 0) + "," + entry("-1", 1) + "," + entry("2", 2) + "]", {true, false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        nav->popToRootViewController(false);
        openWithRoll(c.list);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d.within(place(i)).sees("会员" + std::to_string(i)), c.filled[size_t(i)]) << d.describe();
            EXPECT_EQ(placeEmpty(i), !c.filled[size_t(i)]);
        }
    }
    EXPECT_FALSE(d.sees("会员5")) << "entries after the fifth are not shown";
    EXPECT_TRUE(d.within(place(4)).sees("0 积分"));
}

TEST_F(HonorRoll, AFilledPlaceShowsItsCountAndPointsInRed) {
    openWithRoll("[" + entry(0) + "," + entry(1, R"("rewardScore":null,"inputNumber":null)") + "]");
    auto count = std::dynamic_pointer_cast<pf::Label>(d.within(place(0)).find("参与12人次"));
    ASSERT_TRUE(count);
    EXPECT_TRUE(d.within(place(0)).sees("50 积分"));
    const auto& styled = count->attributedText();
    EXPECT_EQ(styled.attributesAt(2).foregroundColor, pf::Color::rgb255(253, 55, 96)) << "the count";
    EXPECT_NE(styled.attributesAt(0).foregroundColor, pf::Color::rgb255(253, 55, 96)) << "the caption";
    EXPECT_TRUE(d.within(place(1)).sees("参与0人次")) << "a missing count reads 0";
    EXPECT_TRUE(d.within(place(1)).sees("0 积分")) << "a missing bonus reads 0";
}

TEST_F(HonorRoll, ALaterRefusalKeepsTheMembersAndAFailureEmptiesThem) {
    openWithRoll("[" + entry(0) + "]");
    ASSERT_TRUE(d.within(place(0)).sees("会员0"));
    service.reply(kHonorRoll, harness::refusedReply());
    joinFull();
    EXPECT_TRUE(d.within(place(0)).sees("会员0"));
    service.replyRaw(kHonorRoll, 500, "");
    joinFull();
    EXPECT_TRUE(placeEmpty(0));
}

TEST_F(HonorRoll, NamesAreShortenedByTheirKind) {
    struct Case {
        std::string fields;
        std::string shown;
    } cases[] = {
        {R"("name":"张三")", "张三"},
        {R"("name":"一二三四五六七八")", "一二三四五六七八"},
        {R"("name":"一二三四五六七八九")", "一二三四五六七八..."},
        {R"("name":"abc一二三四五六七八九十a")", "abc一二三四五六七八九十a"},
        {R"("name":"abc一二三四五六七八九十ab")", "abc一二三四五六七八九十a..."},
        {R"("name":"abcdefghijklmnopqrstuvwxyz")", "abcdefghijklmnopqrstuvwxyz"},
        {R"("name":"😀😀😀😀😀😀😀😀😀😀")", "😀😀😀😀😀😀😀😀😀😀"},
        {R"("name":"","mobile":"13812345678")", "138****5678"},
        {R"("name":null,"mobile":"1381")", "1381"},
        {R"("name":null,"mobile":null)", "虚位以待"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        nav->popToRootViewController(false);
        openWithRoll("[" + entry(0, c.fields) + "]");
        EXPECT_TRUE(d.within(place(0)).sees(c.shown)) << d.describe();
        EXPECT_TRUE(d.within(place(0)).sees("参与12人次")) << "a filled place however it is named";
    }
}

TEST_F(HonorRoll, AFilledPlaceOpensItsMembersTreasureRecords) {
    struct Case {
        std::string list;
        int tapped;
        std::string opened;  // empty: nothing opens
    } cases[] = {
        {"[" + entry(0, R"("memberId":"M9","mobile":"13812345678","headportrait":"http://h/a.png")") + "]", 0,
         otherPerson({.memberId = "M9", .name = "会员0", .mobile = "13812345678", .headportrait = "http://h/a.png"})},
        {"[" + entry(0, R"("name":null,"mobile":null)") + "]", 0,
         otherPerson({.memberId = "M0"})},
        {"[" + entry(0, R"("memberId":null)") + "]", 0, ""},
        {"[" + entry(0) + "]", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        nav->popToRootViewController(false);
        openWithRoll(c.list);
        auto screen = top();
        ASSERT_TRUE(d.tap(place(c.tapped))) << d.lastError();
        d.pump(1);
        if (c.opened.empty()) {
            EXPECT_EQ(top(), screen);
        } else {
            EXPECT_EQ(top()->typeName(), c.opened);
        }
    }
}

TEST_F(HonorRoll, TheWinnersAvatarOpensTheWinnersRecordsOnceTheDrawHasEnded) {
    const char* winner = R"({"status":0,"memberId":"W1","name":"","mobile":"13812345678","headportrait":"http://h/w.png"})";
    struct Case {
        bool happy;
        long gameTypes;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.happy);
        nav->popToRootViewController(false);
        open(c.happy ? Routes::kLotteryHappyDetail : Routes::kLotteryDetail, draw(winner), 0);
        ASSERT_TRUE(d.tap("set_news")) << d.lastError() << d.describe();
        d.pump(1);
        EXPECT_EQ(top()->typeName(), otherPerson({.memberId = "W1",
                                                  .mobile = "13812345678",
                                                  .headportrait = "http://h/w.png",
                                                  .gameTypes = c.gameTypes}));
    }
    // A draw still running: the avatar opens nothing.
    nav->popToRootViewController(false);
    openCount(R"({"memberId":"W1","headportrait":"http://h/w.png"})");
    EXPECT_FALSE(d.sees("set_news"));
}

TEST_F(HonorRoll, TheRulesButtonOpensTheRulesOfThePlaces) {
    openWithRoll("[]");
    tapAndWait("上榜规则");
    auto rules = topAs<LotteryTopListTableViewController>();
    ASSERT_TRUE(rules);
    for (const char* text : {"1 状元", "2 榜眼", "3 探花", "4 举人", "5 秀才"}) EXPECT_TRUE(d.sees(text)) << text;
    EXPECT_TRUE(d.sees(LotteryTopListTableViewController::textArray()[0]));
    EXPECT_TRUE(d.sees(LotteryTopListTableViewController::kRemark));
    EXPECT_EQ(nav->navigationBar()->backgroundImage()->name(), "navBgRed");
    ASSERT_TRUE(d.tap("leftNavArrow")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "LotteryDrawDetailsController");
    EXPECT_EQ(nav->navigationBar()->backgroundImage()->name(), "navBg");
}

// The rules rows' heights on a 480-point screen against a 568-point one of the same width.
class ShortScreenRules : public HonorRoll {
protected:
    ShortScreenRules() : HonorRoll(pf::ScreenDriver::Options{.device = pf::DeviceProfile::Screen320x480}) {}
};

TEST_F(ShortScreenRules, PlacesOneToFourAre15PointsShorter) {
    auto rulesHeights = [&] {
        auto rules = std::make_shared<LotteryTopListTableViewController>();
        push(rules);
        auto list = d.findAs<pf::TableView>("topListTable");
        std::vector<double> heights;
        if (!harness::found(list, "the rules' list")) return heights;
        for (long row = 0; row < 6; ++row) heights.push_back(list->rectForRowAtIndexPath({0, row}).height());
        nav->popToRootViewController(false);
        return heights;
    };
    const auto shortScreen = rulesHeights();
    pf::Device::use(pf::DeviceProfile::Screen320x568);
    const auto tallScreen = rulesHeights();
    EXPECT_EQ(shortScreen[0], tallScreen[0]);
    for (size_t row = 1; row < 5; ++row) EXPECT_EQ(shortScreen[row], tallScreen[row] - 15) << row;
    EXPECT_EQ(shortScreen[5], tallScreen[5]);
}

}  // namespace
