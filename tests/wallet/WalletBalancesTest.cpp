// The wallet's balances: what an appearance asks for, what each reply shows and stores.
#include "wallet/WalletFixture.h"

#include "core/GlobalUtils+Member.h"
#include "platform/lists/ScrollView.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"

namespace wallet_test {
namespace {

TEST_F(WalletTest, AnAppearanceAsksBothBalancesAndShowsTheAcceptedPointsOnly) {
    struct Case {
        const char* name;
        std::optional<pf::Value> points;  // nullopt: the connection drops
        const char* shown;
        const char* worth;
        const char* stored;
    } cases[] = {
        {"1250", harness::okReply(R"({"usable_score":"1250"})"), "1250积分", "相当于2.50元现金", "1250"},
        {"a number sent as one", harness::okReply(R"({"usable_score":1250})"), "1250积分", "相当于2.50元现金", "1250"},
        {"a fraction counts its whole points", harness::okReply(R"({"usable_score":"12.7"})"), "12.7积分",
         "相当于0.02元现金", "12.7"},
        {"three decimals show as sent and count their whole points",
         harness::okReply(R"({"usable_score":"1250.555"})"), "1250.555积分", "相当于2.50元现金", "1250.555"},
        {"zeros before them", harness::okReply(R"({"usable_score":"001250.555"})"), "001250.555积分",
         "相当于2.50元现金", "001250.555"},
        {"one point, worth less than a fen", harness::okReply(R"({"usable_score":"1"})"), "1积分", "相当于0.00元现金", "1"},
        {"nothing", harness::okReply(R"({"usable_score":"0"})"), "0积分", "相当于0元现金", "0"},
        {"below nothing", harness::okReply(R"({"usable_score":"-5"})"), "-5积分", "相当于0元现金", "-5"},
        {"the null marker", harness::okReply(R"({"usable_score":"<null>"})"), "0积分", "相当于0元现金", "<null>"},
        {"refused", harness::refusedReply("系统繁忙", "9001"), "300积分", "相当于0.60元现金", "300"},
        {"the empty reply of a login that ended", harness::reply("8000"), "300积分", "相当于0.60元现金", "300"},
        {"no reply", std::nullopt, "300积分", "相当于0.60元现金", "300"},
    };
    AppSettings::shared().setPointsBase(service.url("/points/rest/"));
    service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"36.5"})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn("M7");
        harness::storeTotalScore("300");
        defaults().setString("firstLoad", "NO");
        answerOrDrop("/points/rest/score/queryScore", c.points);
        service.clearRequests();
        openWallet();
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        EXPECT_TRUE(d.sees(c.worth));
        EXPECT_TRUE(d.sees("36.5元"));
        EXPECT_EQ(defaults().stringForKey(GlobalUtils::kTotalScoreKey), c.stored);
        auto points = service.lastRequest("/points/rest/score/queryScore");
        ASSERT_TRUE(points);
        EXPECT_EQ(harness::callerFields(*points), json(R"({"crvo.memberId":"M7"})"));
        auto cash = service.lastRequest("wallet/getWalletMoney");
        ASSERT_TRUE(cash);
        EXPECT_EQ(harness::callerFields(*cash), json(R"({"memberId":"M7"})"));
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

// The points show as the service wrote them, whatever they read as (a sign, an exponent, "NaN", a
// blank inside, past the ceiling), and are worth their integer value; what is no text or number
// shows as absent points do, "0".
TEST_F(WalletTest, PointsShowAsWrittenAndAreWorthTheirIntegerValue) {
    AppSettings::shared().setPointsBase(service.url("/points/rest/"));
    // What is sent, how it shows, what it is worth: the integer value of the points (the leading
    // decimal integer, its sign read), 0 below zero and past the ceiling.
    const struct {
        std::string sent, shown, worth;
    } cases[] = {
        {R"("1240.9")", "1240.9", "相当于2.48元现金"},  {R"("0.60")", "0.60", "相当于0元现金"},
        {R"("-936")", "-936", "相当于0元现金"},         {R"("1e39")", "1e39", "相当于0.00元现金"},
        // A number shows as its plain decimal, and past the ceiling it is worth nothing.
        {"1e39", "999999999999999939709166371603178586112", "相当于0元现金"},
        {R"("NaN")", "NaN", "相当于0元现金"},
        {R"("9 36")", "9 36", "相当于0.02元现金"},      {R"("+12")", "+12", "相当于0.02元现金"},
        {R"("1500积分")", "1500积分", "相当于3.00元现金"}, {R"("100000000")", "100000000", "相当于200000.00元现金"},
        {R"("100000001")", "100000001", "相当于0元现金"}, {R"("")", "0", "相当于0元现金"},
        {"null", "0", "相当于0元现金"},                 {"true", "0", "相当于0元现金"},
        {"[936]", "0", "相当于0元现金"},                {"{}", "0", "相当于0元现金"},
    };
    for (const auto& [sent, shown, worth] : cases) {
        SCOPED_TRACE(sent);
        logIn("M7");
        harness::storeTotalScore("300");
        defaults().setString("firstLoad", "NO");
        service.reply("/points/rest/score/queryScore", harness::okReply(R"({"usable_score":)" + sent + "}"));
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"36.5"})"));
        openWallet();
        EXPECT_TRUE(d.sees(shown + "积分")) << d.describe();
        EXPECT_TRUE(d.sees(worth)) << d.describe();
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(WalletTest, TheCashBalanceIsTheAcceptedBamances) {
    struct Case {
        const char* name;
        pf::Value reply;
        const char* shown;
    } cases[] = {
        {"a balance", harness::okReply(R"({"bamances":"36.5"})"), "36.5元"},
        // Every payment counts 1080 of it; the pane shows it as the service wrote it, whatever it
        // reads as.
        {"three decimals", harness::okReply(R"({"bamances":"1080.555"})"), "1080.555元"},
        {"a number of three decimals", harness::okReply(R"({"bamances":1080.555})"), "1080.555元"},
        {"below zero", harness::okReply(R"({"bamances":"-1.5"})"), "-1.5元"},
        {"zeros before it", harness::okReply(R"({"bamances":"00012"})"), "00012元"},
        {"fen alone", harness::okReply(R"({"bamances":"000.50"})"), "000.50元"},
        {"an exponent", harness::okReply(R"({"bamances":"1e39"})"), "1e39元"},
        {"a number past any sum", harness::okReply(R"({"bamances":1e39})"), "999999999999999939709166371603178586112元"},
        {"a blank inside", harness::okReply(R"({"bamances":"9 36"})"), "9 36元"},
        {"past the ceiling", harness::okReply(R"({"bamances":"100000001"})"), "100000001元"},
        {"NaN", harness::okReply(R"({"bamances":"NaN"})"), "NaN元"},
        {"empty", harness::okReply(R"({"bamances":""})"), "0元"},
        {"none", harness::okReply("{}"), "0元"},
        {"null", harness::okReply(R"({"bamances":null})"), "0元"},
        {"a flag", harness::okReply(R"({"bamances":true})"), "0元"},
        {"a list", harness::okReply(R"({"bamances":[936]})"), "0元"},
        {"refused before any", harness::refusedReply(), "0元"},
    };
    service.reply("score/queryScore", harness::okReply(R"({"usable_score":"1250"})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        service.reply("wallet/getWalletMoney", c.reply);
        openWallet();
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        // The amount in 25 + step, its unit in 14 + step (375 × 667 under system 9: step 1).
        auto amount = label(c.shown);
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->attributedText().attributesAt(0).font->size, 26);
        EXPECT_EQ(amount->attributedText().attributesAt(amount->attributedText().length() - 1).font->size, 15);
        nav->popToRootViewController(false);
        d.pump(0);
    }
    // A refusal after a balance keeps the balance shown (a pull asks both again).
    service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"36.5"})"));
    openWallet();
    service.reply("wallet/getWalletMoney", harness::refusedReply());
    service.clearRequests();
    auto table = std::dynamic_pointer_cast<pf::ScrollView>(d.find("walletTable"));
    ASSERT_TRUE(table);
    PullToRefresh::triggerPullToRefresh(*table);
    d.pump(1);
    EXPECT_EQ(service.requestCount("score/queryScore"), 1u);
    EXPECT_EQ(service.requestCount("wallet/getWalletMoney"), 1u);
    EXPECT_TRUE(d.sees("36.5元"));
    EXPECT_FALSE(d.sees(RivoRadialProgressActivityIndicator::kLoadingText)) << "the pull has ended";
}

TEST_F(WalletTest, WhileTheMenuIsNewAnAppearanceAsksNothingAndShowsTheStoredPoints) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"(null)", "0积分"}, {"800", "800积分"}, {"", "0积分"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        logIn();
        harness::storeTotalScore(c.stored);
        defaults().setString("firstLoad", "YES");
        openWallet();
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        EXPECT_EQ(service.requestCount(), 0u);
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(WalletTest, TheStoredPointsShowUntilTheReplyComes) {
    logIn();
    harness::storeTotalScore("(null)");
    scriptBalances("1250");
    service.delay("score/queryScore", 3);
    auto wallet = Router::screen(Routes::kWallet, {.isPushView = true});
    push(wallet, 0.5);
    EXPECT_TRUE(d.sees("0积分")) << d.describe();
    EXPECT_TRUE(d.sees("相当于0元现金"));
    d.pump(3);
    EXPECT_TRUE(d.sees("1250积分"));
    EXPECT_TRUE(d.sees("相当于2.50元现金"));
}

}  // namespace
}  // namespace wallet_test
