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
#include "DemoAgainstShell.h"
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

// What a new member sees first says what it is, at every screen size: each page of the launch
// guide, its button, the home pane's two guide pictures and the version notice are found by what
// they show, and each passes the shot's checks (no control that nothing finds, no stand-in drawn
// with its name).
class FirstStartAtEachSize : public DemoAgainstShell, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    FirstStartAtEachSize() : DemoAgainstShell(pf::ScreenDriver::Options{.device = GetParam()}) {}
};

TEST_P(FirstStartAtEachSize, EachCoverSaysWhatItIsAndIsTappedByIt) {
    start({}, /*clear=*/false);
    const std::string shot = "shot " + (fs::path(pf::Sandbox::home()) / "first-start.png").string();
    const char* const pages[] = {"欢迎来到澜享汇", "机票酒店，积分抵现", "抽奖红包，乐享积分", "旅行社区，结伴同游"};
    for (const char* page : pages) {
        if (page != pages[0]) run({"swipe left"});
        EXPECT_TRUE(d.sees(page)) << d.describe();
        run({shot});
    }
    EXPECT_NE(run({"tap 立即体验"}).find("id=LaunchGuideEnter"), std::string::npos) << out.str();
    run({"wait 1", shot});
    run({"tap 轻点图标，直达各项服务", shot});
    run({"tap 上下左右滑动，切换页面", "wait 1", shot});
    EXPECT_TRUE(d.sees("澜享汇新版本已发布，欢迎体验。")) << d.describe();
    run({"alert 确定", "wait 1", shot});
    EXPECT_NE(run({"tap 登录"}).find("tapped Button \"登录\" id=loginBtn"), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstStartAtEachSize,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen320x568,
                                           pf::DeviceProfile::Screen375x667, pf::DeviceProfile::Screen414x736),
                         [](const ::testing::TestParamInfo<pf::DeviceProfile>& info) {
                             switch (info.param) {
                                 case pf::DeviceProfile::Screen320x480: return std::string("s320x480");
                                 case pf::DeviceProfile::Screen320x568: return std::string("s320x568");
                                 case pf::DeviceProfile::Screen375x667: return std::string("s375x667");
                                 case pf::DeviceProfile::Screen414x736: return std::string("s414x736");
                             }
                             return std::string("other");
                         });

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
// not among it. The count is of real seconds, which a loaded machine stretches: the test holds
// that each waited for the silent reply at all; that the waits drew on the one reply wait, at most
// twice it in all, and how long these take in real seconds, is the benchmark suite's
// (shell/silent-service, `silent-reply-wait-s`).
TEST(DemoAgainstASilentService, TheStartAndEachCommandWaitForTheSilentReplyThenSayWhatWaits) {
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
            // It waited for the silent reply.
            EXPECT_GT(took[i].waited, 0.5 * DemoShell::kInteractiveReplyWait);
        }
        EXPECT_GE(took.back().clock, 2.0) << "wait 2 lets 2 s pass";
    }
}

}  // namespace
