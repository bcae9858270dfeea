// Joining a draw: the count's bounds (what is still open, the balance, at least one), the
// confirmation card, the join sent and each outcome, the login it needs, and the keyboard that
// arms the join.
#include "LotteryFixture.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/Amounts.h"
#include "core/NotificationManager.h"
#include "support/HostileInput.h"
#include "support/Notices.h"
#include "platform/ui/Label.h"
#include "support/ViewTree.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

using namespace lotterytest;

namespace {

class DrawJoin : public LotteryTest {
protected:
    // Opens the count screen with the balance `usable` and raises the count to `to` with plus.
    void openWith(const std::string& usable, std::string_view more, int to = 1) {
        balance(usable);
        openCount(more);
        ASSERT_EQ(count(), "1") << "a balance reply starts the count at 1";
        tapPlus(to - 1);
    }
    bool cardShown() const { return d.sees("取消") && d.sees("确定"); }
    std::shared_ptr<pf::Label> cardLabel() const {
        return std::dynamic_pointer_cast<pf::Label>(d.findContaining("此次将消耗您"));
    }
    std::string cardText() const {
        auto label = cardLabel();
        return label ? label->text() : std::string();
    }
    // Whether the card's character at `index` is in the points' blue bold.
    bool pointsStyle(size_t index) const {
        if (!harness::found(cardLabel(), "the card's text")) return false;
        const auto run = cardLabel()->attributedText().attributesAt(index);
        return run.foregroundColor == pf::Color::rgb255(1, 125, 253) && run.font && run.font->bold;
    }
};

TEST_F(DrawJoin, PlusStopsAtTheBalanceAndOffersTheTopUpOrTheInvitations) {
    openWith("35", "{}", 3);
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_EQ(count(), "3");
    tapPlus();
    ASSERT_TRUE(d.sees("您的账户积分不足，无法完成本次抽奖")) << d.describe();
    EXPECT_EQ(count(), "3");
    tapAndWait("立即充值");
    EXPECT_EQ(top()->typeName(), R"(points/rechargeForDraw {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":5})");
    nav->popViewController(false);
    d.pump(1);

    // Back on the screen, the balance reply has set the count to 1 again.
    tapPlus(3);
    tapAndWait("邀请好友");
    EXPECT_EQ(top()->typeName(), R"(friends/invite {"isFromGameWebController":false,"isTask":"","pushFormDiscover":false})");
}

// Points with decimals count by their integer values: 10 a participation, 1000 − 950 gathered
// leaves 5 open, a balance of 200 pays for them.
TEST_F(DrawJoin, PointsWithDecimalsCountByTheirIntegerValues) {
    service.reply(kJoin, harness::okReply());
    openWith("200", R"({"onceIntegral":"10.555","integral":"1000.555","gatherIntegral":"950.555",
                        "gameSurplusPersonCout":"5"})");
    tapPlus();
    EXPECT_FALSE(harness::frontAlert().shown) << harness::frontAlert().message;
    EXPECT_EQ(count(), "2");
    tapPlus(3);
    EXPECT_EQ(count(), "5");
    tapPlus();
    EXPECT_EQ(takeAlert(), "参与人次超过最大剩余人次");
    EXPECT_EQ(count(), "5");
    tapAndWait("立即参与");
    EXPECT_EQ(cardText(), "此次将消耗您 50 积分\n您确定参与吗?");
    ASSERT_TRUE(d.tap("确定")) << d.lastError();
    d.pump(2);
    ASSERT_EQ(service.requestCount(kJoin), 1u);
    EXPECT_EQ(service.lastRequest(kJoin)->fields["intoIntegral"].asString(), "50");
}

TEST_F(DrawJoin, TheCountKeepsWithinWhatIsOpenAndAtLeastOne) {
    // 50 points still to gather: 5 participations at most.
    openWith("1000", R"({"gatherIntegral":"950"})", 5);
    EXPECT_EQ(count(), "5");
    EXPECT_FALSE(harness::frontAlert().shown) << "as many as are open";
    tapPlus();
    EXPECT_EQ(takeAlert(), "参与人次超过最大剩余人次");
    EXPECT_EQ(count(), "5");

    // A draw by time has no such bound on the count screen.
    nav->popToRootViewController(false);
    openWith("1000", R"({"gatherIntegral":"950","type":"1"})", 6);
    EXPECT_FALSE(harness::frontAlert().shown);
    EXPECT_EQ(count(), "6");

    nav->popToRootViewController(false);
    openWith("1000", "{}");
    tapMinus();
    EXPECT_EQ(takeAlert(), "单次参与人次必须大于0");
    EXPECT_EQ(count(), "1");

    // "立即参与" with a typed count: the participations the draw still has open bound it, as many
    // as are open join and one more is refused.
    nav->popToRootViewController(false);
    openWith("1000", R"({"gameSurplusPersonCout":"45"})");
    typeCount("45");
    tapAndWait("立即参与");
    ASSERT_TRUE(cardShown()) << d.describe();
    EXPECT_EQ(cardText(), "此次将消耗您 450 积分\n您确定参与吗?");
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    typeCount("46");
    tapAndWait("立即参与");
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(takeAlert(), "参与人次超过最大剩余人次");
    EXPECT_EQ(count(), "45");
}

TEST_F(DrawJoin, ACountCostingTheWholeBalanceIsAllowed) {
    openWith("30", "{}", 3);
    EXPECT_FALSE(d.sees("您的账户积分不足，无法完成本次抽奖"));
    EXPECT_EQ(count(), "3");
    tapPlus();
    EXPECT_TRUE(d.sees("您的账户积分不足，无法完成本次抽奖"));
    tapAndWait("立即充值");
    EXPECT_NE(top()->typeName().find(R"("shortfall":10)"), std::string::npos) << top()->typeName();

    // "立即参与" with a typed count: up to the whole balance the card asks (one below it and at it);
    // past it the prompt offers what is missing. A balance counts by its integer value, whatever
    // its decimals: "1250.555" pays 125 joins of 10 points, not 126.
    const std::pair<std::string, int> balances[] = {{"40", 4}, {"1250", 125}, {"1250.5", 125}, {"1250.555", 125}};
    for (const auto& [usable, joins] : balances) {
        SCOPED_TRACE(usable);
        nav->popToRootViewController(false);
        openWith(usable, R"({"integral":"10000","gameSurplusPersonCout":"960"})");
        for (const int typed : {joins - 1, joins}) {
            typeCount(std::to_string(typed));
            tapAndWait("立即参与");
            ASSERT_TRUE(cardShown()) << typed << "\n" << d.describe();
            EXPECT_EQ(cardText(), "此次将消耗您 " + std::to_string(typed * 10) + " 积分\n您确定参与吗?");
            ASSERT_TRUE(d.tap("取消"));
            d.pump(1);
        }
        typeCount(std::to_string(joins + 1));
        tapAndWait("立即参与");
        EXPECT_FALSE(cardShown());
        ASSERT_TRUE(d.sees("您的账户积分不足，无法完成本次抽奖")) << d.describe();
        EXPECT_EQ(count(), std::to_string(joins)) << "what the balance buys";
        tapAndWait("立即充值");
        EXPECT_NE(top()->typeName().find(R"("shortfall":10})"), std::string::npos) << top()->typeName();
    }
}

TEST_F(DrawJoin, WithoutPointsPlusAsksForTheWholeCostAndKeepsOne) {
    openWith("0", "{}");
    tapPlus();
    EXPECT_TRUE(d.sees("您的账户积分不足，无法完成本次抽奖"));
    EXPECT_EQ(count(), "1");
    tapAndWait("立即充值");
    EXPECT_NE(top()->typeName().find(R"("shortfall":20)"), std::string::npos) << top()->typeName();
}

TEST_F(DrawJoin, ABalanceReplyResetsACountBelowThePointsOfOneParticipation) {
    for (const char* typed : {"5", "12"}) {
        SCOPED_TRACE(typed);
        nav->popToRootViewController(false);
        openWith("1000", "{}");
        typeCount(typed);
        ASSERT_TRUE(d.tapView(table())) << d.lastError();  // closes the keyboard
        d.pump(1);
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(0.5);
        nav->popViewController(false);
        d.pump(1);
        EXPECT_EQ(count(), std::string(typed) == "5" ? "1" : "12");
    }
}

TEST_F(DrawJoin, AfterAPaidTopUpTheBalanceSetsTheCountItBuys) {
    openWith("35", "{}", 4);
    tapAndWait("立即充值");
    ASSERT_TRUE(toppedUp);
    balance("95");
    toppedUp({});  // what the paid top-up hands back: the member is back on the draw
    d.pump(1);
    ASSERT_EQ(top()->typeName(), "LotteryDrawDetailsController");
    EXPECT_EQ(count(), "9");
}

TEST_F(DrawJoin, TheCardNamesThePointsAndOnlyItsConfirmationJoins) {
    NotificationManager::shareManager()->setIsTask(std::string("TASK3"));
    openWith("1000", R"({"onceIntegral":"40"})", 3);
    for (const char* dismiss : {"close", "backdrop", "取消"}) {
        SCOPED_TRACE(dismiss);
        tapAndWait("立即参与");
        ASSERT_TRUE(cardShown()) << d.describe();
        EXPECT_EQ(cardText(), "此次将消耗您 120 积分\n您确定参与吗?");
        // "120" (characters 7 to 9) blue and bold, the blanks around it not.
        EXPECT_FALSE(pointsStyle(6));
        EXPECT_TRUE(pointsStyle(7) && pointsStyle(8) && pointsStyle(9));
        EXPECT_FALSE(pointsStyle(10));
        const std::string which = dismiss;
        if (which == "close") {
            ASSERT_TRUE(d.tap("关闭")) << d.lastError();
        } else if (which == "backdrop") {
            ASSERT_TRUE(d.tapAt({5, 5})) << d.lastError();
        } else {
            ASSERT_TRUE(d.tap("取消")) << d.lastError();
        }
        d.pump(1);
        EXPECT_FALSE(cardShown());
        EXPECT_EQ(service.requestCount(kJoin), 0u);
    }
    service.reply(kJoin, harness::okReply());
    service.delay(kJoin, 1);
    tapAndWait("立即参与");
    ASSERT_TRUE(d.tap("确定")) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("参与中...")) << d.describe();
    d.pump(2);
    ASSERT_EQ(service.requestCount(kJoin), 1u);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kJoin)),
              harness::json(R"({"gameId":"G7","memberId":"M1","intoIntegral":"120","dataOrigin":"qrvIos","type":"0",
                               "isTask":"TASK3","tokenCode":"T1"})"));
    NotificationManager::shareManager()->setIsTask(std::nullopt);
}

// A participation costs the integer value of its points, a cost: one whose cost reads 0 is not
// bought at any count (no card, no prompt, no join posted, no success: the alert "暂不能参与" says
// so); one past the ceiling, as a text or as a number, is more than any balance (the shortage
// prompt, nothing posted); any other is spent by its leading whole points, whatever follows them.
TEST_F(DrawJoin, ADrawCostsTheIntegerValueOfItsPointsAndOneReadingZeroIsNotJoined) {
    service.reply(kJoin, harness::okReply());
    const std::string kNotJoined = "", kShort = "short";
    std::map<std::string, std::string> cases = {
        {R"("10")", "30"},     {"10", "30"},           {R"("10.0")", "30"},     {R"("10.999")", "30"},
        {"10.5", "30"},        {R"("0.001")", kNotJoined}, {R"("-0")", kNotJoined}, {R"("0")", kNotJoined},
        {"null", kNotJoined},  {"true", kNotJoined},   {"[936]", kNotJoined},   {"{}", kNotJoined},
        {R"({"a":1})", kNotJoined}, {R"("9 36")", "27"}, {R"("936abc")", kShort}, {R"("1e39")", "3"},
        {"1e39", kShort},      {R"("1e309")", "3"},    {"9223372036854775808", kShort},
        {R"("NaN")", kNotJoined}, {R"("12 40")", "36"}, {R"("")", kNotJoined},  {R"("-936")", kNotJoined},
        {R"("+12")", "36"},    {R"(" 12")", "36"},     {R"("0.60")", kNotJoined}, {R"("100000001")", kShort},
        {R"("333")", "999"},   {R"("334")", kShort},  // 3 × 334 is 1002, 2 past the balance
        {"1e20", kShort},      {"2e-7", kNotJoined},   {"-1e20", kNotJoined},   {R"("－10")", kNotJoined},
        {R"("３００")", kNotJoined},
    };
    for (const auto& hostile : harness::hostileAmounts()) EXPECT_TRUE(cases.count(hostile)) << hostile << " has no row";
    for (const auto& [once, spent] : cases) {
        SCOPED_TRACE(once);
        nav->popToRootViewController(false);
        balance("1000");
        openCount(R"({"onceIntegral":)" + once + "}");
        const size_t joins = service.requestCount(kJoin);
        typeCount("3");
        tapAndWait("立即参与");
        if (spent == kNotJoined || spent == kShort) {
            EXPECT_FALSE(cardLabel()) << d.describe();
            EXPECT_EQ(d.sees("您的账户积分不足，无法完成本次抽奖"), spent != kNotJoined) << "short only of a cost";
            // Not joined: the lottery screens' one-button alert says so, and no notice (with its icon)
            // shows.
            const auto alert = harness::frontAlert();
            EXPECT_EQ(alert.message, spent == kNotJoined ? "暂不能参与" : "");
            if (alert.shown) {
                EXPECT_EQ(alert.title + " " + alert.buttons.at(0), "提示 确定");
            }
            EXPECT_TRUE(harness::noticesShown(d).empty());
            EXPECT_EQ(service.requestCount(kJoin), joins);
            EXPECT_FALSE(d.seesContaining("成功参与抽奖"));
            if (cardLabel()) tapAndWait("取消");
            if (d.sees("您的账户积分不足，无法完成本次抽奖")) tapAndWait("关闭");
            if (harness::frontAlert().shown) press(harness::frontAlert().buttons.front());
            continue;
        }
        EXPECT_EQ(cardText(), "此次将消耗您 " + spent + " 积分\n您确定参与吗?");
        ASSERT_TRUE(d.tap("确定")) << d.lastError();
        d.pump(2);
        ASSERT_EQ(service.requestCount(kJoin), joins + 1);
        EXPECT_EQ(service.lastRequest(kJoin)->fields["intoIntegral"].asString(), spent);
        EXPECT_EQ(harness::frontAlert().message, "成功参与抽奖");
        press("确定");
    }
}

// The participations still open, which bound a join, count by their integer value, the leading
// digits after blanks and a sign: fewer than the count raise the alert and nothing is posted; an
// absent one, or one that is neither a text nor a number, is 0. The points total and gathered count
// by their integer values, whatever they hold: the join goes on as with "0".
TEST_F(DrawJoin, TheParticipationsOpenBoundAJoinByTheirIntegerValue) {
    enum Outcome { Joined, NoneOpen };
    service.reply(kJoin, harness::okReply());
    const std::map<std::string, Outcome> open = {
        {R"("3")", Joined},        {"45", Joined},            {R"("100000000")", Joined}, {R"("100000001")", Joined},
        {R"("2")", NoneOpen},      {R"("0")", NoneOpen},      {R"("1240.9")", Joined},    {R"("0.001")", NoneOpen},
        {R"("-0")", NoneOpen},     {"null", NoneOpen},        {"true", NoneOpen},         {"[936]", NoneOpen},
        {"{}", NoneOpen},          {R"({"a":1})", NoneOpen},  {R"("9 36")", Joined},      {R"("936abc")", Joined},
        {R"("1e39")", NoneOpen},   {"1e39", Joined},          {R"("1e309")", NoneOpen},   {"9223372036854775808", Joined},
        {R"("NaN")", NoneOpen},    {R"("12 40")", Joined},    {R"("")", NoneOpen},        {R"("-936")", NoneOpen},
        {R"("+12")", Joined},      {R"(" 12")", Joined},      {R"("0.60")", NoneOpen},    {R"("3人次")", Joined},
    };
    std::vector<std::tuple<std::string, std::string, Outcome>> cases;
    for (const auto& [value, outcome] : open) cases.emplace_back("gameSurplusPersonCout", value, outcome);
    for (const char* field : {"integral", "gatherIntegral"}) {
        cases.emplace_back(field, R"("1240.9")", Joined);
        for (const auto& hostile : harness::hostileAmounts()) cases.emplace_back(field, hostile, Joined);
    }
    for (const auto& hostile : harness::hostileAmounts()) EXPECT_TRUE(open.count(hostile)) << hostile << " has no row";
    for (const auto& [field, value, outcome] : cases) {
        SCOPED_TRACE(field + " " + value);
        nav->popToRootViewController(false);
        balance("1000");
        openCount("{\"" + field + "\":" + value + "}");
        const size_t joins = service.requestCount(kJoin);
        typeCount("3");
        tapAndWait("立即参与");
        if (outcome == Joined) {
            ASSERT_TRUE(cardShown()) << d.describe();
            ASSERT_TRUE(d.tap("确定")) << d.lastError();
            d.pump(2);
            EXPECT_EQ(service.requestCount(kJoin), joins + 1);
            EXPECT_EQ(harness::frontAlert().message, "成功参与抽奖");
            press("确定");
            continue;
        }
        EXPECT_EQ(takeAlert(), "参与人次超过最大剩余人次");
        EXPECT_FALSE(cardLabel()) << d.describe();
        EXPECT_EQ(service.requestCount(kJoin), joins);
        if (cardLabel()) tapAndWait("取消");
        if (harness::frontAlert().shown) press(harness::frontAlert().buttons.front());
    }
}

// A count whose cost passes the ceiling (as many digits as a count holds, or more) costs more than
// any balance: the shortage prompt, the count the balance buys, nothing joined. Plus on the largest
// count keeps it rather than wrap round.
TEST_F(DrawJoin, ACountCostingPastTheCeilingIsShortOfAnyBalance) {
    for (const bool plus : {false, true}) {
        SCOPED_TRACE(plus ? "plus" : "drag");
        nav->popToRootViewController(false);
        openWith("1000", R"({"type":"1"})");  // drawn at a set time: no limit by what is open
        typeCount(plus ? "99999999999999999999" : "9999999999999999999");
        if (plus) {
            tapPlus();  // with the keyboard up, plus only closes it, which joins
        } else {
            ASSERT_TRUE(d.dragList(0, -40, "detailTableView")) << d.lastError();
        }
        d.pump(1);
        EXPECT_FALSE(cardShown());
        EXPECT_TRUE(d.sees("您的账户积分不足，无法完成本次抽奖")) << d.describe();
        EXPECT_EQ(count(), "100");
        EXPECT_EQ(service.requestCount(kJoin), 0u);
        tapAndWait("关闭");
    }
}

TEST_F(DrawJoin, AnAcceptedJoinReloadsQuietlyAndSaysSo) {
    struct Case {
        const char* delivery;
        const char* notice;
    } cases[] = {
        {R"("1")", "成功参与抽奖"},
        {R"("2")", "成功参与抽奖，请完善收货信息"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        nav->popToRootViewController(false);
        service.reply(kDelivery, harness::okReply(c.delivery));
        openWith("1000", "{}", 2);
        EXPECT_EQ(harness::callerFields(*service.lastRequest(kDelivery)),
                  harness::json(R"({"memberId":"M1","intoIntegral":"0"})"));
        service.reply(kJoin, harness::okReply());
        service.delay(kDetail, 3);
        const size_t loads = service.requestCount(kDetail);
        tapAndWait("立即参与");
        ASSERT_TRUE(d.tap("确定")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(service.requestCount(kDetail), loads + 1);
        EXPECT_FALSE(ViewLoading::loadingView(top()->view())->window()) << "a quiet reload";
        EXPECT_FALSE(harness::frontAlert().shown) << "the notice follows the reload";
        d.pump(3);
        EXPECT_EQ(count(), "1");
        auto front = harness::frontAlert();
        EXPECT_EQ(front.message, c.notice);
        press("确定");
        service.delay(kDetail, 0);
    }
    EXPECT_EQ(top()->typeName(), "common_info/addressList {}");
}

TEST_F(DrawJoin, ARefusedJoinShowsItsMessage) {
    // Full: the message and a quiet reload, no success notice.
    openWith("1000", "{}", 2);
    service.reply(kJoin, harness::refusedReply("本期已满", "1030"));
    const size_t loads = service.requestCount(kDetail);
    tapAndWait("立即参与");
    tapAndWait("确定");
    EXPECT_EQ(takeAlert(), "本期已满");
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetail), loads + 1);
    EXPECT_FALSE(harness::frontAlert().shown);

    // Another refusal: its "确定" lowers the count to what the points still open allow (20 of
    // them: 2 participations); the happy screen keeps its count.
    for (bool happy : {false, true}) {
        SCOPED_TRACE(happy ? "happy" : "treasure");
        nav->popToRootViewController(false);
        service.reply(happy ? kHappyJoin : kJoin, harness::refusedReply("积分有变动"));
        const pf::Value record = draw(R"({"type":"1","gatherIntegral":"980"})");
        if (happy) {
            open(Routes::kLotteryHappyDetail, record);
        } else {
            open(Routes::kLotteryDetail, record);
        }
        tapPlus(2);
        tapAndWait("立即参与");
        tapAndWait("确定");
        EXPECT_EQ(takeAlert(), "积分有变动");
        EXPECT_EQ(count(), happy ? "3" : "2");
    }
}

TEST_F(DrawJoin, AnEmptyJoinReplyOnlyHidesTheBusyOverlay) {
    openWith("1000", "{}");
    service.replyRaw(kJoin, 200, "");
    tapAndWait("立即参与");
    tapAndWait("确定");
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
    EXPECT_FALSE(harness::frontAlert().shown);
}

TEST_F(DrawJoin, ADeliveryCheckWithoutACodeAsksToCheckTheNetwork) {
    service.reply(kDelivery, harness::okReply(R"("")"));
    openCount();
    EXPECT_EQ(takeAlert(), "请检查您的网络设置");
}

TEST_F(DrawJoin, NobodyLoggedInTheJoinAsksTheLoginFirstThenReloads) {
    open(Routes::kLotteryDetail, draw(), 1, /*loggedIn=*/false);
    const size_t loads = service.requestCount(kDetail);
    const size_t balances = service.requestCount(kBalance);
    tapAndWait("立即参与");
    EXPECT_EQ(loginsAsked, 1);
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(service.requestCount(kJoin), 0u);
    harness::logIn("M1");
    ASSERT_TRUE(loginDone);
    loginDone({});
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetail), loads + 1);
    EXPECT_EQ(service.requestCount(kBalance), balances + 1);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDetail))["memberId"].asString(), "M1");
}

TEST_F(DrawJoin, TypingArmsTheJoinThatTheKeyboardsClosingRuns) {
    openWith("1000", "{}");
    typeCount("2");
    ASSERT_TRUE(d.dragList(0, -40, "detailTableView")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(cardShown()) << d.describe();
    EXPECT_EQ(cardText(), "此次将消耗您 20 积分\n您确定参与吗?");
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);

    // A row tap closes the keyboard and only checks the count: as many as are still open (60)
    // stand, more are cut to them.
    for (const auto& [typed, refused] : std::vector<std::pair<std::string, bool>>{{"60", false}, {"61", true}, {"70", true}}) {
        SCOPED_TRACE(typed);
        typeCount(typed);
        ASSERT_NE(table(), nullptr);
        ASSERT_TRUE(d.tapView(table()->cellForRowAtIndexPath({0, 0}))) << d.lastError();
        d.pump(1);
        EXPECT_FALSE(cardShown());
        EXPECT_EQ(takeAlert(), refused ? "参与人次超过最大剩余人次" : "");
        EXPECT_EQ(count(), "60");
    }
}

TEST_F(LotteryTest, AHappyDrawOfOneJoinAMemberShowsItsRule) {
    struct Case {
        const char* fields;
        long status;
        const char* note;
        const char* button;
        bool enabled;
        bool countShown;
    } cases[] = {
        {R"({"type":"1","isOnlyOnce":"0","isParticipation":"1"})", 1, "每用户仅限参与1次", "已参与", false, false},
        {R"({"type":"1","isOnlyOnce":"0","isParticipation":"0"})", 1, "每用户仅限参与1次", "立即参与", true, false},
        {R"({"type":"1","isOnlyOnce":"1"})", 1, "", "立即参与", true, true},
        {R"({"type":"1","status":0})", 0, "更多精彩，去看看吧", "立即前往", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        nav->popToRootViewController(false);
        open(Routes::kLotteryHappyDetail, draw(c.fields), c.status);
        auto button = joinButton();
        ASSERT_TRUE(button) << d.describe();
        EXPECT_EQ(button->titleForState(pf::ControlState::Normal), c.button);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(countShown(), c.countShown);
        if (*c.note) {
            EXPECT_TRUE(d.within("butomView").sees(c.note)) << d.describe();
        }
    }
    pf::Analytics::shared().reset();
    service.reply(kHappyJoin, harness::okReply());
    tapAndWait("立即前往");
    nav->popToRootViewController(false);
    open(Routes::kLotteryHappyDetail, draw(R"({"type":"1","isOnlyOnce":"1"})"));
    tapAndWait("立即参与");
    tapAndWait("确定");
    EXPECT_EQ(service.requestCount(kHappyJoin), 1u);
    EXPECT_EQ(service.requestCount(kJoin), 0u);
    EXPECT_TRUE(hasEvent("submit_points_lottery"));
}

}  // namespace
