// The program as a person uses it: the shell's commands against the whole application and the
// embedded demo service, and the demo scripts run by the built program itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <future>
#include <sstream>

#include "support/TestPaths.h"
#include "core/BuildPaths.h"
#include "app/AppDelegate.h"
#include "home/AlbumContentViewCon.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/RootRequests.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BuildPaths::resourcesDir()) / "demo";

// The application on the virtual clock against a demo service whose fixtures are a copy of the
// shipped ones less `without`.
class DemoAgainstShell : public ::testing::Test {
protected:
    pf::ScreenDriver driver{[] {
        pf::ScreenDriver::Options options;
        options.makeWindow = false;  // the application makes its own
        return options;
    }()};
    fs::path fixtures;
    std::unique_ptr<DemoService> demo;
    std::ostringstream out;
    std::unique_ptr<DemoShell> shell;

    const std::string savedBundle = pf::Sandbox::bundlePath();

    // A first start; `clear` dismisses what stands in front of the home pane.
    void start(const std::vector<std::string>& without, bool clear = true) {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // as the program does: the catalogue's images
        fixtures = fs::path(pf::Sandbox::home()) / "demo-fixtures";
        fs::copy(kFixtures, fixtures, fs::copy_options::recursive);
        for (const auto& path : without) fs::remove(fixtures / (path + ".json"));
        demo = std::make_unique<DemoService>(fixtures.string());
        ASSERT_FALSE(demo->start().empty());
        demo->applyTo(AppSettings::shared());
        shell = std::make_unique<DemoShell>(driver, out);
        pf::Application::shared().setDelegate(AppDelegate::create());
        pf::Application::shared().launch();
        driver.pump(0.5);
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

    void logIn() {
        run({"tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000", "type 请输入密码 abc123", "tap 登录",
             "wait 2"});
    }

    void TearDown() override {
        shell.reset();
        pf::Application::shared().terminate();
        if (demo) demo->stop();
        pf::Sandbox::setBundlePath(savedBundle);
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

TEST_F(DemoAgainstShell, LoggedInHomePaneShowsThePointsTheServiceHolds) {
    start({});
    logIn();
    EXPECT_TRUE(driver.sees(std::to_string(DemoService::kStartPoints))) << driver.describe();
    // Every request since the start is listed with its reply.
    std::string log = run({"log"});
    for (const char* sent : {"POST /rest/common/startup ", "POST /rest/common/queryUserAppVersion ",
                             "POST /rest/member/login ", " mobile=13800138000 type=0 sid= -> 200 1000 登录成功\n",
                             "POST /rest/score/queryScore "}) {
        EXPECT_NE(log.find(sent), std::string::npos) << sent << " in\n" << log;
    }
    EXPECT_EQ(log.find("abc123"), std::string::npos) << log;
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
    EXPECT_TRUE(driver.sees("澜享汇新版本已发布，欢迎体验。"));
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
        // The first visit after the login shows the registration card, which goes by itself.
        {{"tap meAccess", "dismiss"}, "PCMViewController", true},
        {{"tap scoreAccess"}, "PCMViewController", true},
        {{"tap 重要消息"}, "PCMNotificationCenterNewViewController", true},
    };
    bool loggedIn = false;
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.open.back());
        if (walk.loggedIn && !loggedIn) {
            logIn();
            loggedIn = true;
        }
        run(walk.open);
        run({"wait 1"});
        ASSERT_TRUE(driver.sees(walk.shows)) << driver.describe();
        std::string back = run({"back"});
        run({"wait 1"});
        EXPECT_FALSE(driver.sees(walk.shows)) << back << driver.describe();
        EXPECT_TRUE(driver.sees("HomeViewController")) << driver.describe();
        EXPECT_EQ(driver.coverOf(driver.find("HomeViewController")), nullptr) << driver.describe();
    }
    // On the home pane itself there is no way back. The discover pane's and the wallet's own bars
    // have their arrow back to the home pane; a pane without one is left by a swipe, which `back`
    // names.
    out.str("");
    EXPECT_FALSE(shell->execute("back"));
    EXPECT_NE(out.str().find("no way back on this screen"), std::string::npos) << out.str();
    run({"tap searchAccess", "wait 1"});
    ASSERT_TRUE(driver.sees("Discover_RootViewController")) << driver.describe();
    run({"back", "wait 1"});
    EXPECT_EQ(driver.coverOf(driver.find("HomeViewController")), nullptr) << driver.describe();
    run({"tap walletAccess", "wait 1"});
    ASSERT_TRUE(driver.sees("WalletViewController")) << driver.describe();
    run({"back", "wait 1"});
    EXPECT_EQ(driver.coverOf(driver.find("HomeViewController")), nullptr) << driver.describe();
    run({"tap communityAccess", "wait 1"});
    out.str("");
    EXPECT_FALSE(shell->execute("back"));
    EXPECT_NE(out.str().find("a person leaves it with a swipe (swipe left)"), std::string::npos) << out.str();
    run({"swipe left", "wait 1"});
    EXPECT_EQ(driver.coverOf(driver.find("HomeViewController")), nullptr) << driver.describe();
}

// ---- The built program ----

struct ProgramRun {
    int status = -1;
    std::string output;
    double seconds = 0;  // wall time
};

// Runs the built program with `arguments`, in `folder` when given. Its settings come from the
// arguments only (no QV_* variables); `userHome` becomes its HOME when given. The output is stdout
// and stderr together, or stdout alone.
ProgramRun runProgram(const std::string& arguments, const std::string& userHome = "", bool stdoutOnly = false,
                      const std::string& folder = "") {
    ProgramRun run;
    std::string command = folder.empty() ? "" : "cd '" + folder + "' && ";
    command += "env -u QV_HOME -u QV_KEYCHAIN -u QV_SERVICE_BASE -u QV_POINTS_BASE -u QV_OPEN_BASE "
                          "-u QV_CLIENT_CREDENTIAL ";
    if (!userHome.empty()) command += "HOME='" + userHome + "' ";
    command += std::string("'") + TestPaths::programPath() + "' " + arguments +
               (stdoutOnly ? " 2>/dev/null" : " 2>&1") + " </dev/null";
    auto started = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

fs::path writeScript(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << "\n";
    return path;
}

// The commands of the README's first session after the line holding `heading` (by default the
// session that logs in), as a person types them.
std::vector<std::string> readmeSession(const std::string& heading = "A session that logs in") {
    std::ifstream in(fs::path(TestPaths::sourceDir()) / "README.md");
    std::vector<std::string> commands;
    bool found = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (!found) {
            found = line.find(heading) != std::string::npos;
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
        } else if (inBlock && line.rfind("qorvane> ", 0) == 0) {
            commands.push_back(line.substr(9));
        }
    }
    return commands;
}

// Colours in the picture, up to `limit`.
size_t distinctColours(const pf::Bitmap& picture, size_t limit) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < picture.height; y += 3) {
        for (int x = 0; x < picture.width; x += 3) {
            uint32_t p = picture.pixel(x, y);
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
            if (seen.size() >= limit) return seen.size();
        }
    }
    return seen.size();
}

// The home pane's points label of the demo member, as `screen` prints it.
std::string memberPoints() { return "\"" + std::to_string(DemoService::kStartPoints) + "\" id=scoreLabel"; }

// What each road shows on the way, in the order it shows it (parts of the script's output).
const std::map<std::string, std::vector<std::string>>& roadSights() {
    static const std::map<std::string, std::vector<std::string>> sights{
        {"first-run", {memberPoints()}},
        {"flight-wallet",
         {"您还未设置钱包支付密码", "设置支付密码", "请输入钱包交易密码", "密码输入错误", "\"支付成功\"",
          "\"订单成功\"", "订单号:DEMO0001", "已付金额:"}},
        {"hotel-booking", {"\"订单成功\"", "\"已预订\"", "\"到店支付\"", "\"北京国贸大酒店\"", "地址:朝阳区建国门外大街1号",
                           "\"高级大床房\"", "\"无早餐\""}},
        {"hotel-orders", {"\"订单成功\"", "\"已支付\"", "您的支付好像出现了问题，请重新支付"}},
        {"hotel-prepay", {"请输入积分支付密码", "应付总额: ￥88", "\"订单支付\""}},
        // The member's balances on the wallet, the cash view's notice, the settings opened, and the
        // home pane showing the points after the login made on the wallet.
        {"wallet", {"\"150000积分\"", "\"相当于300.00元现金\"", "\"5000.00元\"", "\"多谢您的关注\"",
                    "\"积分支付使用设置\"", "\"150000\" id=scoreLabel"}},
        // The chat's answer, then the contacts showing it as 小澜's last message.
        {"message-centre", {"\"小明回答了您的问答#成都宽窄巷子值得去吗#\"", "\"小澜\"", "\"好的，明天见\"",
                            "\"收到，到时见！\"", "id=NotificationNewTableViewController", "\"收到，到时见！\""}},
        {"hotel-list",
         {"\"北京亦庄经济型酒店\"", "\"13家酒店\"", "\"北京王府井饭店\"", "\"4家酒店\"", "\"北京国贸大酒店\"", "\"1家酒店\""}},
        // The search, the liked and applied post, and the reloaded detail with the new comment.
        {"companions", {"\"#三亚 01月16日求约伴# 一起去三亚看海\"", "\"海边的风的约伴\"", "\"取消喜欢\"", "\"取消报名\"",
                        "\"  船几点开？\"", "\"全部评论(6)\"", "\"取消报名\""}},
        // The new post heading the square and the launched list, the agreed applicant, the
        // appraisals given and received, the closed post applied to.
        {"companion-mine", {"求约伴# 周末香山看红叶，下山吃涮肉\"", "求约伴# 周末香山看红叶，下山吃涮肉\"", "\"我的约伴\"",
                            "\"已同意\"", "\"系统默认好评\"", "\"约主很贴心，行程安排得好。\"", "\"已取消\""}},
    };
    return sights;
}

// Every script runs in the program from a fresh home; each checks that the texts of every screen
// it shoots read (the shell's shot stops the script when one does not).
TEST(DemoScripts, EachRunsInTheProgramShowsItsRoadAndItsPicturesRead) {
    pf::ScreenDriver driver;  // a temporary home for the runs
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(TestPaths::demoScriptsDir())) {
        if (entry.path().extension() == ".qvs") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());
    for (const auto& script : scripts) {
        const std::string road = script.stem().string();
        SCOPED_TRACE(road);
        fs::path home = fs::path(pf::Sandbox::home()) / road;
        fs::create_directories(home);
        fs::path picture = home.string() + ".png";
        // The script's shots go to the folder the program runs in.
        ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "' --shot '" +
                                        picture.string() + "'",
                                    "", false, home.string());
        ASSERT_EQ(run.status, 0) << run.output;
        auto drawn = pf::readPng(picture.string());
        ASSERT_TRUE(drawn) << run.output;
        EXPECT_EQ(drawn->width, 750);
        EXPECT_EQ(drawn->height, 1334);
        EXPECT_GT(distinctColours(*drawn, 16), 8u) << "a nearly uniform picture";
        // Each screen of the road is shot.
        std::ifstream lines(script);
        int shots = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("shot ", 0) != 0) continue;
            ++shots;
            EXPECT_TRUE(fs::exists(home / line.substr(5))) << line;
        }
        EXPECT_GE(shots, 2) << "a shot at each screen of the road";
        size_t from = 0;
        if (auto sights = roadSights().find(road); sights != roadSights().end()) {
            for (const auto& sight : sights->second) {
                const size_t at = run.output.find(sight, from);
                EXPECT_NE(at, std::string::npos) << sight << " after what came before, in\n" << run.output;
                if (at != std::string::npos) from = at;
            }
        }
        if (road == "flight-wallet") {
            // The order book in the program's home has the order paid, and the service that reads
            // it again refuses to take its payment a second time.
            DemoService again(kFixtures.string());
            again.keepStateIn((home / "demo-service.json").string());
            const auto answer = [&](const std::string& path, const std::map<std::string, std::string>& fields) {
                return pf::Value::parseJson(again.answer(path, fields).body).value_or(pf::Value());
            };
            pf::Value book = answer("commonOrder/orderList", {{"orderType", "1"}, {"orderStatus", "2"}, {"toPage", "0"}});
            ASSERT_FALSE(book["data"].empty());
            EXPECT_EQ(book["data"][0]["orderNum"].asString(), "DEMO0001");
            const std::string paid = book["data"][0]["payAmount"].asString();
            pf::Value refused = answer("wallet/addConsume", {{"consumeOrder", "DEMO0001"}, {"totalMoney", paid}});
            EXPECT_EQ(refused["result"]["msg"].asString(), DemoService::kPaidText);
            EXPECT_NE(answer(DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5000.00");
        }
    }
    // The device identifier and the login went to the keychain in the program's own home folder.
    EXPECT_FALSE(pf::FileManager::listDirectory((fs::path(pf::Sandbox::home()) / "first-run" / "keychain").string()).empty());
}

TEST(DemoScripts, ASettingsFileThatCannotBeReadStopsTheProgram) {
    pf::ScreenDriver driver;
    fs::path script = fs::path(pf::Sandbox::home()) / "quit.qvs";
    std::ofstream(script) << "quit\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path& settings)> make;
        const char* said;
    } cases[] = {
        {"not JSON", [](const fs::path& p) { std::ofstream(p) << "{\"serviceBase\": \"https://m"; }, "is not a JSON object"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }, "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path home = fs::path(pf::Sandbox::home()) / c.name;
        fs::create_directories(home);
        c.make(home / "settings.json");
        ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("embedded demo"), std::string::npos) << run.output;
    }
}

// A home folder left open to other users is narrowed to its owner at start; one that is no
// folder stops the program, which says why.
TEST(DemoScripts, AHomeOpenToOthersIsMadePrivateOrTheProgramStops) {
    pf::ScreenDriver driver;
    fs::path script = fs::path(pf::Sandbox::home()) / "quit.qvs";
    std::ofstream(script) << "quit\n";
    fs::path open = fs::path(pf::Sandbox::home()) / "open";
    fs::create_directories(open / "sandbox");
    fs::create_directories(open / "keychain");
    for (const auto& folder : {open, open / "sandbox", open / "keychain"}) {
        fs::permissions(folder, fs::perms::all);
    }
    ProgramRun run = runProgram("--home '" + open.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const auto& folder : {open, open / "sandbox", open / "keychain"}) {
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    }

    fs::path file = fs::path(pf::Sandbox::home()) / "a-file";
    std::ofstream(file) << "x";
    run = runProgram("--home '" + file.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(file.string() + " is not a folder"), std::string::npos) << run.output;
}

TEST(DemoScripts, ProgramStopsAtTheFirstCommandThatCannotBeDone) {
    pf::ScreenDriver driver;
    fs::path home = fs::path(pf::Sandbox::home()) / "run";
    fs::path script = fs::path(pf::Sandbox::home()) / "bad.qvs";
    std::ofstream(script) << "screen\ntap 不存在的按钮\nscreen\n";
    ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("error: no visible view shows \"不存在的按钮\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script stopped at line 2"), std::string::npos) << run.output;

    ProgramRun help = runProgram("--help", "", /*stdoutOnly=*/true);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: qorvane"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--points-service"), std::string::npos) << help.output;

    for (const char* arguments : {"--device 100x100", "--bogus", "--script"}) {
        SCOPED_TRACE(arguments);
        ProgramRun refused = runProgram(arguments);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.output.find("usage: qorvane"), std::string::npos) << refused.output;
    }
}

TEST(DemoScripts, DeviceSetsThePictureSize) {
    pf::ScreenDriver driver;
    fs::path home = fs::path(pf::Sandbox::home()) / "plus";
    fs::path script = fs::path(pf::Sandbox::home()) / "quit.qvs";
    fs::path picture = fs::path(pf::Sandbox::home()) / "plus.png";
    std::ofstream(script) << "quit\n";
    ProgramRun run = runProgram("--home '" + home.string() + "' --device 414x736 --script '" + script.string() +
                         "' --shot '" + picture.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    auto drawn = pf::readPng(picture.string());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, 1242);
    EXPECT_EQ(drawn->height, 2208);
}

// The README's own session, as a person runs it on a first start and on the later starts of a
// member who has not logged in yet (whatever stands in front of the home pane then: the start
// advert, then the version notice or the update prompt), at every screen size.
TEST(DemoScripts, TheReadmeSessionWorksOnEveryStartAtEveryScreenSize) {
    pf::ScreenDriver driver;  // a temporary folder for the runs
    const fs::path base = pf::Sandbox::home();
    auto session = readmeSession();
    ASSERT_GE(session.size(), 5u) << "the README's session";
    const fs::path readme = writeScript(base / "readme.qvs", session);
    // A start that leaves the guides and quits while the version notice is up; a start that only
    // answers the notice.
    const fs::path noticeUp = writeScript(base / "notice.qvs", {"swipe left", "swipe left", "swipe left",
                                                                "tap LaunchGuideEnter", "wait 1", "tap @10,300",
                                                                "tap @10,300", "wait 1", "screen"});
    const fs::path answerNotice = writeScript(base / "answer.qvs", {"wait 5", "alert 确定", "wait 1"});

    struct Start {
        std::string what;
        ProgramRun run;
        std::vector<std::string> shows;  // parts of its output
        bool session = false;            // the README's session: it ends on the member's points
    };
    auto program = [&](const std::string& device, const fs::path& home, const fs::path& script) {
        return runProgram("--device " + device + " --home '" + (base / device / home).string() + "' --script '" +
                          script.string() + "'");
    };
    // A first start on its own: how long a person waits for the member's points.
    ProgramRun timed = program("375x667", "first", readme);
    EXPECT_LT(timed.seconds, 6.0);
    auto startsAt = [&](const std::string& device) {
        fs::path second = base / device / "second", third = base / device / "third";
        std::vector<Start> starts;
        starts.push_back({"first start",
                          device == "375x667" ? timed : program(device, "first", readme),
                          {"left the launch guide", "pressed 确定"},
                          true});
        starts.push_back(
            {"a first start left at the notice", program(device, "second", noticeUp), {"澜享汇新版本已发布，欢迎体验。"}});
        fs::copy(second, third, fs::copy_options::recursive);
        starts.push_back(
            {"second start", program(device, "second", readme), {"for the start advert to go", "pressed 确定"}, true});
        starts.push_back({"a second start that answers the notice", program(device, "third", answerNotice), {}});
        starts.push_back({"third start",
                          program(device, "third", readme),
                          {"for the start advert to go", "closed the update prompt"},
                          true});
        return starts;
    };
    const std::vector<std::string> devices{"320x480", "320x568", "375x667", "414x736"};
    std::vector<std::future<std::vector<Start>>> running;
    for (const auto& device : devices) running.push_back(std::async(std::launch::async, startsAt, device));
    for (size_t i = 0; i < devices.size(); ++i) {
        for (const auto& start : running[i].get()) {
            SCOPED_TRACE(devices[i] + ", " + start.what);
            EXPECT_EQ(start.run.status, 0) << start.run.output;
            for (const auto& part : start.shows) EXPECT_NE(start.run.output.find(part), std::string::npos) << part;
            if (start.session) {
                EXPECT_NE(start.run.output.find(memberPoints()), std::string::npos) << start.run.output;
            }
        }
    }
}

// The README's two roads, from a fresh home, as a new user types them after the login: the flight
// paid from the wallet reaches the keypad once the payment password is set; the hotel with
// points asks to set one.
TEST(DemoScripts, TheReadmeRoadsReachTheKeypad) {
    pf::ScreenDriver driver;  // a temporary folder for the runs
    const fs::path base = pf::Sandbox::home();
    struct Road {
        const char* heading;
        std::vector<std::string> before;  // after the login
        const char* reached;
    };
    const Road roads[] = {
        {"### A flight, paid from the wallet", {}, "请输入钱包交易密码"},
        {"### A hotel, with points", {"dismiss"}, "去设置"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.heading);
        auto commands = readmeSession();
        commands.insert(commands.end(), road.before.begin(), road.before.end());
        const auto walk = readmeSession(road.heading);
        ASSERT_GE(walk.size(), 10u);
        commands.insert(commands.end(), walk.begin(), walk.end());
        commands.push_back("screen");
        ProgramRun run = runProgram("--home '" + (base / std::to_string(&road - roads)).string() + "' --script '" +
                                    writeScript(base / "road.qvs", commands).string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(road.reached), std::string::npos) << run.output;
    }
}

TEST(DemoScripts, TheHomeFolderHoldsEverythingAndDeletingItStartsAfresh) {
    pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
    const fs::path user = base / "user";  // the HOME of the runs
    fs::create_directories(user);
    const fs::path script = writeScript(base / "log.qvs", {"log"});
    // The device identifier the requests carry (kept in the keychain stand-in).
    auto deviceOf = [&](const fs::path& home) {
        ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "'", user.string());
        EXPECT_EQ(run.status, 0) << run.output;
        auto at = run.output.find("bi.ctoken=");
        return at == std::string::npos ? std::string() : run.output.substr(at + 10, run.output.find(' ', at) - at - 10);
    };
    const fs::path a = base / "a";
    std::string first = deviceOf(a);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(fs::is_directory(a / "sandbox" / "Library" / "Preferences"));
    EXPECT_TRUE(fs::is_directory(a / "keychain"));
    EXPECT_NE(deviceOf(base / "b"), first) << "each home its own device";
    // Wiping the application's home keeps the keychain, as a reinstall on a phone does.
    fs::remove_all(a / "sandbox");
    EXPECT_EQ(deviceOf(a), first);
    // Deleting the home folder is a fresh start.
    fs::remove_all(a);
    EXPECT_NE(deviceOf(a), first);
    EXPECT_FALSE(fs::exists(user / ".local")) << "nothing written outside the home folder";
}

TEST(DemoScripts, ServiceOptionsSetOnlyTheirOwnBase) {
    pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
    harness::FakeService service, pointsService;
    // What the program asks at start and around its root; only the login and the points matter.
    for (auto* each : {&service, &pointsService}) {
        each->notFound(harness::kRootRequests);
        each->notFound({"common/startup", "airport/searchAllAirPorts"});
    }
    std::ifstream login(kFixtures / "member" / "login.json");
    service.reply("member/login", pf::Value::parseJson(std::string(std::istreambuf_iterator<char>(login), {})).value());
    const fs::path script = writeScript(base / "readme.qvs", readmeSession());

    // --service: the main base only; the points request has no base to go to.
    ProgramRun run = runProgram("--home '" + (base / "one").string() + "' --service " + service.baseUrl() +
                                " --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(service.requestCount("member/login"), 1u) << run.output;
    EXPECT_EQ(service.requestCount("score/queryScore"), 0u);
    EXPECT_NE(run.output.find("no client credential is configured"), std::string::npos) << run.output;
    // --points-service names the points base.
    run = runProgram("--home '" + (base / "two").string() + "' --service " + service.baseUrl() +
                     " --points-service " + pointsService.baseUrl() + " --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_GE(pointsService.requestCount("score/queryScore"), 1u) << run.output;
    EXPECT_EQ(service.requestCount("score/queryScore"), 0u);
}

}  // namespace
