// The program's shell against the whole application and the embedded demo service, in this
// process: each command succeeds or says why, taps that a cover stops, and a way back from every
// screen the home pane opens. (The built program itself, and its demo scripts, are tests/demo.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/AppDelegate.h"
#include "app/DemoService.h"
#include "DemoLogin.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "home/AlbumContentViewCon.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "support/TestPaths.h"
#include "support/Member.h"
#include "support/ScreenFixture.h"
#include "support/ShellRun.h"
#include "support/SilentService.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BuildPaths::resourcesDir()) / "demo";

// The application on the virtual clock against a demo service whose fixtures are a copy of the
// shipped ones less `without`; it makes its own window, in front of the fixture's.
class DemoAgainstShell : public harness::ScreenTest {
protected:
    fs::path fixtures;
    std::unique_ptr<DemoService> demo;
    std::ostringstream out;
    std::unique_ptr<DemoShell> shell;

    // A first start; `clear` dismisses what stands in front of the home pane.
    void start(const std::vector<std::string>& without, bool clear = true) {
        fixtures = fs::path(pf::Sandbox::home()) / "demo-fixtures";
        fs::copy(kFixtures, fixtures, fs::copy_options::recursive);
        for (const auto& path : without) fs::remove(fixtures / (path + ".json"));
        demo = std::make_unique<DemoService>(fixtures.string());
        ASSERT_FALSE(demo->start().empty());
        demo->applyTo(AppSettings::shared());
        // A member the last start left logged in left the service's session too.
        if (GlobalUtils::isUserLogin()) harness::beginDemoSession(*demo);
        shell = std::make_unique<DemoShell>(d, out);
        pf::Application::shared().setDelegate(AppDelegate::create());
        pf::Application::shared().launch();
        d.pump(0.5);
        if (clear) run({"dismiss"});
    }

    // Runs the lines, each of which must succeed; the output of the last one.
    std::string run(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            out.str("");
            EXPECT_TRUE(shell->execute(line)) << line << "\n" << out.str();
        }
        return out.str();
    }

    void TearDown() override {
        shell.reset();
        pf::Application::shared().terminate();
        if (demo) demo->stop();
        ScreenTest::TearDown();
    }
};

TEST_F(DemoAgainstShell, CommandsSucceedOrSayWhyAndTheProgramGoesOn) {
    start({"member/sendValidaMsg"});
    struct Step {
        const char* line;
        bool ok;
        const char* printed;  // part of what the command printed ("" = not checked)
    };
    const Step steps[] = {
        {"tap 登录", true, "tapped Button \"登录\" id=loginBtn"},
        {"wait 1", true, ""},
        {"tap 登陆", false, "error: no visible view shows \"登陆\""},
        {"type 请输入身份证号 1", false, "请输入身份证号"},
        {"tap 注册", true, ""},
        {"wait 1", true, ""},
        {"type 请输入手机号码 13900139000", true, ""},
        {"tap 获取验证码", true, ""},
        {"wait 2", true, ""},
        // The path without data is refused on screen; the shell still answers.
        {"screen", true, "演示服务没有该路径的数据: member/sendValidaMsg"},
        {"log", true, "mobile=13900139000 type=regist sid="},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        out.str("");
        EXPECT_EQ(shell->execute(step.line), step.ok) << out.str();
        EXPECT_NE(out.str().find(step.printed), std::string::npos) << out.str();
    }
}

// A member the last start left logged in sees the points the service holds; the log lists every
// request since the start with its reply.
TEST_F(DemoAgainstShell, LoggedInHomePaneShowsThePointsTheServiceHolds) {
    logIn(DemoService::kDemoMemberId);
    start({});
    run({"wait 2"});
    EXPECT_TRUE(d.sees(std::to_string(DemoService::kStartPoints))) << d.describe();
    std::string log = run({"log"});
    for (const char* sent : {"POST /rest/common/startup ", "POST /rest/common/queryUserAppVersion ",
                             "POST /rest/score/queryScore ", "POST /rest/member/detailsSecurity "}) {
        EXPECT_NE(log.find(sent), std::string::npos) << sent << " in\n" << log;
    }
}

TEST_F(DemoAgainstShell, TapsOnCoveredViewsFailNamingTheCoverAndPointTapsSayWhatTheyReached) {
    start({}, /*clear=*/false);
    run({"swipe left", "swipe left", "swipe left", "tap LaunchGuideEnter", "wait 1"});
    // The home pane's guide pictures lie over it.
    out.str("");
    EXPECT_FALSE(shell->execute("tap 登录"));
    EXPECT_NE(out.str().find("error: \"登录\" is covered by ImageView \"16\""), std::string::npos) << out.str();
    EXPECT_NE(run({"screen"}).find("\"登录\" id=loginBtn tappable covered by ImageView \"16\""), std::string::npos)
        << out.str();
    EXPECT_NE(run({"tap @40,300"}).find("tapped ImageView \"16\""), std::string::npos) << out.str();
    EXPECT_NE(run({"tap @40,300"}).find("tapped ImageView \"26new\""), std::string::npos) << out.str();
    run({"wait 1"});
    // Then the version notice, in a window of its own.
    out.str("");
    EXPECT_FALSE(shell->execute("tap 登录"));
    EXPECT_NE(out.str().find("is covered by the alert \"提示\""), std::string::npos) << out.str();
    EXPECT_TRUE(d.sees("澜享汇新版本已发布，欢迎体验。"));
    run({"alert 确定", "wait 1"});
    EXPECT_NE(run({"tap 登录"}).find("tapped Button \"登录\" id=loginBtn"), std::string::npos) << out.str();
    // Over the login sheet, the home pane lies under its dimmed background.
    out.str("");
    EXPECT_FALSE(shell->execute("tap 重要消息"));
}

// Each screen the home pane opens today, and back: a way back a person sees and `back` takes.
TEST_F(DemoAgainstShell, EveryScreenReachedHasAWayBack) {
    start({});
    struct Walk {
        std::vector<std::string> open;  // the commands that open it
        const char* shows;              // what identifies it
        bool loggedIn;
    };
    const Walk walks[] = {
        {{"tap meAccess"}, "PCMViewController", false},
        {{"tap skinAccess"}, AlbumContentViewCon::kTitle, false},
        {{"tap 登录"}, "请输入澜享汇/澜宾会注册手机号", false},
        {{"tap 登录", "tap 注册"}, "请输入手机号码", false},
        {{"tap 登录", "tap 忘记密码?"}, "请输入手机号码", false},
        // The first visit after a first login shows the registration card, which goes by itself.
        {{"tap meAccess", "dismiss"}, "PCMViewController", true},
        {{"tap scoreAccess"}, "PCMViewController", true},
        {{"tap 重要消息"}, "PCMNotificationCenterNewViewController", true},
    };
    bool loggedIn = false;
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.open.back());
        if (walk.loggedIn && !loggedIn) {
            harness::logInAtDemo(*demo);
            defaults().setString("loginNumber", "1");  // the member's first login
            loggedIn = true;
        }
        run(walk.open);
        run({"wait 1"});
        ASSERT_TRUE(d.sees(walk.shows)) << d.describe();
        std::string back = run({"back"});
        run({"wait 1"});
        EXPECT_FALSE(d.sees(walk.shows)) << back << d.describe();
        EXPECT_TRUE(d.sees("HomeViewController")) << d.describe();
        EXPECT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
    }
    // On the home pane itself there is no way back. The discover pane's and the wallet's own bars
    // have their arrow back to the home pane; a pane without one is left by a swipe, which `back`
    // names.
    out.str("");
    EXPECT_FALSE(shell->execute("back"));
    EXPECT_NE(out.str().find("no way back on this screen"), std::string::npos) << out.str();
    run({"tap searchAccess", "wait 1"});
    ASSERT_TRUE(d.sees("Discover_RootViewController")) << d.describe();
    run({"back", "wait 1"});
    EXPECT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
    run({"tap walletAccess", "wait 1"});
    ASSERT_TRUE(d.sees("WalletViewController")) << d.describe();
    run({"back", "wait 1"});
    EXPECT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
    run({"tap communityAccess", "wait 1"});
    out.str("");
    EXPECT_FALSE(shell->execute("back"));
    EXPECT_NE(out.str().find("a person leaves it with a swipe (swipe left)"), std::string::npos) << out.str();
    run({"swipe left", "wait 1"});
    EXPECT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
}


// The demo world as one member, one wallet and one calendar: each figure the demo service keeps is
// read on every screen that shows it, after the action that changes it, and agrees. The demo runs
// on a day other than the one its fixtures were written for, so what is dated is dated from the
// day it runs.
class DemoWorldOnScreen : public DemoAgainstShell {
protected:
    // What a screen shows: `text` on the view `in` (an id or a text) or inside it, anywhere when
    // `in` is empty; with `in` kPicture, a picture by its name; `shown` false: not there.
    static constexpr const char* kPicture = "picture";
    struct Sight {
        std::string in;
        std::string text;
        bool shown = true;
    };
    // A screen opened from the home pane, read, and closed back to the home pane; `check` reads
    // what a sight cannot (figures the screen adds up or compares).
    struct Read {
        std::string screen;
        std::vector<std::string> open;
        std::vector<Sight> sights;
        std::vector<std::string> close;
        std::function<void()> check = {};
    };
    struct Row {
        std::string figure;
        std::vector<std::string> action;  // from the home pane back to it
        std::vector<Read> reads;
    };

    bool seen(const Sight& sight) {
        if (sight.in == kPicture) return pf::contains(d.describe(), "\"" + sight.text + "\"");
        if (sight.in.empty()) return d.sees(sight.text);
        for (const auto& view : d.findAll(sight.in)) {
            if (pf::trim(view->displayText()) == sight.text || d.within(view).sees(sight.text)) return true;
        }
        return false;
    }

    // The texts of `view` and the views it holds, in the order they are held.
    static void textsOf(const pf::View& view, std::vector<std::string>& texts) {
        if (const std::string text = pf::trim(view.displayText()); !text.empty()) texts.push_back(text);
        for (const auto& inner : view.subviews()) textsOf(*inner, texts);
    }
    std::vector<std::string> textsOf(const std::string& id) {
        std::vector<std::string> texts;
        if (auto view = d.find(id)) textsOf(*view, texts);
        return texts;
    }
    static long number(const std::string& text) {
        const size_t at = text.find_first_of("0123456789");
        return at == std::string::npos ? -1 : std::strtol(text.c_str() + at, nullptr, 10);
    }

    void runRows(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.figure);
            run(row.action);
            for (const auto& read : row.reads) {
                SCOPED_TRACE(read.screen);
                run(read.open);
                for (const auto& sight : read.sights) {
                    EXPECT_EQ(seen(sight), sight.shown) << sight.in << " " << sight.text << "\n" << d.describe();
                }
                if (read.check) read.check();
                run(read.close);
                ASSERT_TRUE(d.sees("HomeViewController")) << d.describe();
                ASSERT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
            }
        }
    }
};

TEST_F(DemoWorldOnScreen, EachFigureIsOneOnEveryScreenAfterWhatChangesIt) {
    // Forty days and three hours after the fixtures' moment (2026-02-24 13:00 on the device).
    pf::Clock::advanceTo(pf::Clock::now() + 40 * 24 * 3600 + 3 * 3600);
    const std::string today = pf::DateFormatter::format(pf::Clock::now(), "MM月dd日");
    start({});
    // The member has a payment password (135790), kept by the service.
    harness::beginDemoSession(*demo);
    ASSERT_NE(demo->answer("member/saveinformation", {{"memberId", DemoService::kDemoMemberId}, {"paymentCode", "135790"}})
                  .body.find("\"1000\""),
              std::string::npos);
    run({"tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000", "type 请输入密码 abc123", "tap 登录", "wait 2",
         "tap meAccess", "wait 2", "dismiss", "back", "wait 1"});

    const long start = DemoService::kStartPoints;
    const std::vector<std::string> keypad{"wait 1", "tap 1", "tap 3", "tap 5", "tap 7", "tap 9", "tap 0", "wait 2"};
    auto with = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    // The screens, opened from the home pane and closed back to it.
    const std::vector<std::string> centre{"tap meAccess", "wait 2"}, leaveCentre{"back", "wait 1"};
    const std::vector<std::string> wallet{"swipe left", "wait 2"}, leaveWallet{"swipe right", "wait 1"};
    const std::vector<std::string> ownPage = with(centre, {"tap 我的星享册", "wait 2"});
    const std::vector<std::string> leaveOwnPage{"back", "wait 1", "back", "wait 1"};
    const std::vector<std::string> records = with(wallet, {"tap 积分明细", "wait 2"});
    const std::vector<std::string> leaveRecords = with({"back", "wait 1"}, leaveWallet);
    const std::vector<std::string> games{"swipe down", "wait 2"}, leaveGames{"swipe up", "wait 1"};
    const std::vector<std::string> draw = with(games, {"tap banner_games_2", "wait 2"});
    const std::vector<std::string> leaveDraw = with({"back", "wait 1"}, leaveGames);
    const std::vector<std::string> hall = with(games, {"tap game_home_image2", "wait 2"});
    const std::vector<std::string> waiting = with(centre, {"tap 我的订单", "wait 2"});
    const std::vector<std::string> leaveWaiting = with({"back", "wait 1"}, leaveCentre);

    auto levelRows = [this] {
        // The levels' table: a row a level, the experience it needs last.
        const auto texts = textsOf("levelsTable");
        std::map<long, long> needs;
        for (size_t i = 3; i + 2 < texts.size(); i += 3) needs[number(texts[i])] = number(texts[i + 2]);
        return needs;
    };
    auto linesAddUp = [this](const char* amountId) {
        return [this, amountId] {
            // Each line "￥N * M" adds N×M, a line "-￥N" takes N off; together the amount shown.
            long sum = 0;
            for (const auto& text : d.visibleTexts()) {
                const size_t times = text.find(" * ");
                if (pf::hasPrefix(text, "￥") && times != std::string::npos) sum += number(text) * number(text.substr(times));
                if (pf::hasPrefix(text, "-￥")) sum -= number(text);
            }
            const auto amount = d.find(amountId);
            ASSERT_NE(amount, nullptr) << d.describe();
            EXPECT_GT(sum, 0) << d.describe();
            EXPECT_EQ(sum, number(amount->displayText())) << d.describe();
        };
    };

    const std::vector<Row> rows = {
        {"level and experience: the level's need reached, the next one's not, the rest to go", {},
         {{"personal centre", centre, {{"levelBadge", "4"}}, leaveCentre},
          {"member level", with(centre, {"tap 我的权益", "wait 2"}), {{"levelBadge", "4"}}, with({"back", "wait 1"}, leaveCentre)},
          {"home page", ownPage, {{"等级", "4"}, {"经验值", "1280"}}, leaveOwnPage},
          {"experience and levels", with(ownPage, {"tap 经验值", "wait 2", "tap 等级权益", "wait 2"}),
           {{"integralLevel", "4"}}, with({"back", "wait 1", "back", "wait 1"}, leaveOwnPage),
           [&] {
               const auto needs = levelRows();
               ASSERT_TRUE(needs.count(4) && needs.count(5)) << d.describe();
               EXPECT_LE(needs.at(4), 1280);
               EXPECT_GT(needs.at(5), 1280);
               EXPECT_EQ(needs.at(5) - 1280, 720);
           }},
          {"experience", with(ownPage, {"tap 经验值", "wait 2"}),
           {{"", "已获取1280经验积分"}, {"", "距升下一级还差 720 经验积分"}, {"integralLevel", "4"}},
           with({"back", "wait 1"}, leaveOwnPage)}}},
        {"medals: three, the same on both walls and the home page", {},
         {{"home page", ownPage,
           {{kPicture, "ttjl_small"}, {kPicture, "xed_small"}, {kPicture, "zjmj_small"}, {kPicture, "sjmx_graysmall"},
            {kPicture, "yhby_graysmall"}},
           leaveOwnPage},
          {"the home page's wall", with(ownPage, {"tap 勋章1", "wait 2"}),
           {{"", "已收集了 3 枚勋章"}, {kPicture, "xieerduo"}, {kPicture, "zhongjiangmiji"}, {kPicture, "shejiaomingxin1"}},
           with({"back", "wait 1"}, leaveOwnPage)},
          {"my medals", {"push open medal 1", "wait 3", "dismiss"},
           {{"", "已收集了 3 枚勋章"}, {kPicture, "xieerduo"}, {kPicture, "zhongjiangmiji"}, {kPicture, "shejiaomingxin1"}},
           {"back", "wait 1"}}}},
        {"sex: changed on the profile",
         with(centre, {"tap 我的信息", "wait 2", "tap 性别", "wait 1", "alert 男", "wait 2", "back", "wait 1", "back", "wait 1"}),
         {{"profile", with(centre, {"tap 我的信息", "wait 2"}), {{"", "男"}}, with({"back", "wait 1"}, leaveCentre)},
          {"home page", ownPage, {{"", "♂"}, {"", "♀", false}}, leaveOwnPage}}},
        {"follows and fans: 小王 followed back",
         with(ownPage, {"tap 粉丝数", "wait 2", "tap 小王", "wait 2", "tap 关注", "wait 2", "back", "wait 1", "back", "wait 1",
                        "back", "wait 1", "back", "wait 1"}),
         {{"home page", ownPage, {{"关注数", "13"}, {"粉丝数", "5"}}, leaveOwnPage},
          {"follows", with(ownPage, {"tap 关注数", "wait 2", "swipe up", "wait 2", "swipe up", "wait 2"}),
           {{"friendRow12", "小王"}, {"", "friendRow13", false}}, with({"back", "wait 1"}, leaveOwnPage)},
          {"fans", with(ownPage, {"tap 粉丝数", "wait 2"}), {{"", "friendRow4"}, {"", "friendRow5", false}},
           with({"back", "wait 1"}, leaveOwnPage)},
          {"小王's page", with(ownPage, {"tap 粉丝数", "wait 2", "tap 小王", "wait 2"}), {{"粉丝数", "24"}, {"", "取消关注"}},
           with({"back", "wait 1", "back", "wait 1"}, leaveOwnPage)}}},
        {"a draw's participations: three joined",
         with(draw, {"tap lotteryPlus", "wait 1", "tap lotteryPlus", "wait 1", "tap 立即参与", "wait 1", "tap 确定", "wait 3",
                     "alert 取消", "wait 1", "back", "wait 1", "swipe up", "wait 1"}),
         {{"the draw", draw, {{"", "剩余77人次"}, {"", "您参与了:  3人次"}}, leaveDraw},
          {"the hall", hall, {{"", "剩余: 77人次"}, {"", "您参与人次: 3人次"}}, leaveDraw},
          {"the records running", with(hall, {"tap 中奖查询", "wait 2", "tap 进行中", "wait 2"}),
           {{"", "剩余: 77人次"}, {"", "您参与人次: 3人次"}, {"", "本期您参与人次: 0人次", false}},
           with({"back", "wait 1", "back", "wait 1"}, leaveGames)}}},
        {"points: 300 for the draw, 10000 topped up",
         with(wallet, {"tap 积分充值", "wait 2", "tap 现金充值", "wait 1", "clear rechargeAmount", "type rechargeAmount 20",
                       "tap 立即充值", "wait 2", "tap 支付宝", "wait 1", "tap 立即支付", "wait 1",
                       "open qorvanefromhtml://payresult:1000", "alert 确定", "wait 2", "swipe right", "wait 1"}),
         {{"home pane", {"wait 1"}, {{"scoreLabel", std::to_string(start - 300 + 10000)}}, {}},
          {"wallet", wallet, {{"", std::to_string(start - 300 + 10000) + "积分"}}, leaveWallet},
          {"personal centre", centre, {{"summaryTile0", std::to_string(start - 300 + 10000)}}, leaveCentre}}},
        {"points records: the exchange, the top-up and the join, today",
         with(centre, {"tap 员工福利", "wait 2", "tap 国际机票单程兑换券", "wait 1", "tap 立即兑换"}),
         {{"records", with(with(keypad, {"back", "wait 1", "back", "wait 1", "back", "wait 1"}), records),
           {{"", today},
            {"", "国际机票单程兑换券"},
            {"", "-3000"},
            {"", "积分充值"},
            {"", "+10000"},
            {"", "一元夺宝 智能运动手表"},
            {"", "-300"}},
           leaveRecords},
          {"wallet", wallet, {{"", std::to_string(start - 300 + 10000 - 3000) + "积分"}}, leaveWallet}}},
        {"cash and the orders awaiting payment: the one-way order paid from the wallet",
         with(waiting, {"tap 去支付 #1", "wait 2", "tap 更换", "wait 1", "tap 钱包支付", "wait 1", "tap 支付"}),
         {{"wallet", with(keypad, {"alert 确定", "wait 2", "back", "wait 1", "back", "wait 1", "back", "wait 1", "swipe left",
                                   "wait 2"}),
           {{"", "3760.00元"}}, leaveWallet},
          {"personal centre", centre, {{"summaryTile1", "3760"}, {"ordersBadge", "2"}}, leaveCentre},
          {"awaiting payment", waiting, {{"", "CZ3108"}, {"", "CA1501", false}, {"", "更多待支付机票订单", false}}, leaveWaiting}}},
        {"vouchers: a code bound", with(centre, {"tap summaryTile2", "wait 2", "type couponCodeField QVDEMO50", "tap 添加",
                                                 "wait 2", "alert 确定", "wait 1", "back", "wait 1", "back", "wait 1"}),
         {{"personal centre", centre, {{"summaryTile2", "3"}}, leaveCentre},
          {"vouchers", with(centre, {"tap summaryTile2", "wait 2"}), {}, with({"back", "wait 1"}, leaveCentre), [this] {
               const std::string screen = d.describe();
               size_t usable = 0;
               for (size_t at = screen.find("\"circle_use\""); at != std::string::npos; at = screen.find("\"circle_use\"", at + 1)) {
                   ++usable;
               }
               EXPECT_EQ(usable, 3u) << screen;
           }}}},
        {"an order's price lines add to its amount", {},
         {{"the round trip awaiting payment", with(waiting, {"tap CZ3108", "wait 2", "tap 明细", "wait 1"}), {}, 
           with({"back", "wait 1"}, leaveWaiting), linesAddUp("orderAmount")}}},
    };
    runRows(rows);
}

// On this stand-in phone the dialler prints the number it dials, as the browser prints its address.
TEST_F(DemoAgainstShell, TheDiallerPrintsTheNumberItDials) {
    start({});
    harness::logInAtDemo(*demo);
    run({"tap meAccess", "wait 2", "dismiss", "tap 意见反馈", "wait 2"});
    EXPECT_NE(run({"tap 联系我们"}).find("dialler: 400-820-8820\n"), std::string::npos) << out.str();
}

// Everything the points top-up by Alipay prints, as its demo script types it, names the demo
// service's pages by their path and never shows the service's key: the browser's line, the page's
// links, the log.
TEST_F(DemoAgainstShell, ThePointsTopUpByAlipayPrintsNoKey) {
    start({}, /*clear=*/false);
    shell->setServiceName("the demo service");
    const std::string base = demo->baseUrl();  // http://127.0.0.1:PORT/KEY/rest/
    const std::string host = base.substr(0, base.find('/', std::string("http://").size()) + 1);
    const std::string key = base.substr(host.size(), 32);
    std::ifstream script(fs::path(TestPaths::demoScriptsDir()) / "points-topup.qvs");
    std::string printed;
    for (std::string line; std::getline(script, line);) {
        line = pf::trim(line);
        if (line.empty() || line.front() == '#' || pf::hasPrefix(line, "shot ")) continue;
        out.str("");
        EXPECT_TRUE(shell->execute(line)) << line << "\n" << out.str();
        printed += out.str();
    }
    EXPECT_EQ(printed.find(key), std::string::npos) << printed;
    EXPECT_EQ(printed.find(host), std::string::npos) << printed;
    EXPECT_NE(printed.find("browser: /pay/alipay/goWapPay?orderNum="), std::string::npos) << printed;
    EXPECT_NE(printed.find(" on the demo service\n  link: qorvanefromhtml://payresult:1000 (支付完成，返回澜享汇)"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("POST /rest/wallet/integralTopUp"), std::string::npos) << printed;
}

// A service that takes the connections and never answers: the start and each command at the
// prompt wait for replies DemoShell::kInteractiveReplyWait seconds at most in all, then name what
// still waits and go on. What each waited is the shell's own count, on either clock; the time a
// command lets pass itself (`wait 2`, the steps of `dismiss`) is on the application's clock and
// not among it. How long these take in real seconds is the benchmark suite's (shell/silent-service).
TEST(DemoAgainstASilentService, TheStartAndEachCommandWaitForRepliesAtMostTheReplyWaitInAll) {
    const harness::SilentService silent;
    ASSERT_TRUE(silent.listens());
    const std::string base = silent.baseUrl();

    const std::vector<std::string> commands = {"dismiss", "tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000",
                                               "tap 登录", "wait 2"};
    for (const bool virtualClock : {true, false}) {
        SCOPED_TRACE(virtualClock ? "virtual clock" : "real clock");
        harness::ShellRun run(base, virtualClock);
        run.start();
        for (const auto& command : commands) run.type(command);
        const std::string printed = run.printed();
        EXPECT_EQ(printed.find("error:"), std::string::npos) << printed;
        // Each came back before the request's own time-out, and says what still waits.
        size_t said = 0;
        for (size_t at = printed.find("  still waiting for a reply: POST /rest/common/startup\n"); at != std::string::npos;
             at = printed.find("  still waiting for a reply: POST /rest/common/startup\n", at + 1)) {
            ++said;
        }
        EXPECT_EQ(said, commands.size() + 1) << printed;
        const auto& took = run.took();
        ASSERT_EQ(took.size(), commands.size() + 1);
        for (size_t i = 0; i < took.size(); ++i) {
            SCOPED_TRACE(i == 0 ? std::string("the start") : commands[i - 1]);
            // It waited for the silent reply, and all its waits drew on the one reply wait: a wait
            // for each reply on its own would count a whole wait more for every turn that waited.
            EXPECT_GT(took[i].waited, 0.5 * DemoShell::kInteractiveReplyWait);
            EXPECT_LT(took[i].waited, 2 * DemoShell::kInteractiveReplyWait);
        }
        EXPECT_GE(took.back().clock, 2.0) << "wait 2 lets 2 s pass";
    }
}

}  // namespace
