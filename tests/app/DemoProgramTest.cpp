// The program as a person uses it: the shell's commands against the whole application and the
// embedded demo service, and the demo scripts run by the built program itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/TestPaths.h"
#include "core/BuildPaths.h"
#include "app/AppDelegate.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/automation/ScreenDriver.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(BuildPaths::resourcesDir()) / "demo";

// The steps of a first start up to the home pane: the launch guide, the home pane's own guide
// and the version notice.
const char* kFirstStart[] = {"swipe left", "swipe left", "swipe left", "tap LaunchGuideEnter", "wait 1",
                             "tap 16",     "tap 26new",  "wait 1",     "alert 确定"};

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

    void start(const std::vector<std::string>& without) {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // as the program does: the catalogue's images
        fixtures = fs::path(pf::Sandbox::home()) / "demo-fixtures";
        fs::copy(kFixtures, fixtures, fs::copy_options::recursive);
        for (const auto& path : without) fs::remove(fixtures / (path + ".json"));
        demo = std::make_unique<DemoService>(fixtures.string());
        ASSERT_FALSE(demo->start().empty());
        demo->applyTo(AppSettings::shared());
        pf::Application::shared().setDelegate(AppDelegate::create());
        pf::Application::shared().launch();
        driver.pump(0.5);
        shell = std::make_unique<DemoShell>(driver, out);
        for (const char* step : kFirstStart) ASSERT_TRUE(shell->execute(step)) << step << "\n" << out.str();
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
        {"tap 登录", true, ""},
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
    for (const char* line : {"tap 登录", "wait 1", "type 请输入澜享汇/澜宾会注册手机号 13800138000", "type 请输入密码 abc123",
                             "tap 登录", "wait 2"}) {
        ASSERT_TRUE(shell->execute(line)) << line << "\n" << out.str();
    }
    EXPECT_TRUE(driver.sees("12000")) << driver.describe();
    ASSERT_TRUE(shell->execute("tap 重要消息"));  // the pane answers taps after the login
}

// ---- The built program ----

struct ProgramRun {
    int status = -1;
    std::string output;
};

// The program's keychain: inside the test's temporary home, never the machine user's own.
fs::path programKeychain() { return fs::path(pf::Sandbox::home()) / "keychain"; }

ProgramRun runProgram(const std::string& arguments) {
    ProgramRun run;
    std::string command = "QV_KEYCHAIN='" + programKeychain().string() + "' '" + TestPaths::programPath() + "' " +
                          arguments + " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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

TEST(DemoScripts, EachRunsInTheProgramAndLeavesAPicture) {
    pf::ScreenDriver driver;  // a temporary home for the runs
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(TestPaths::demoScriptsDir())) {
        if (entry.path().extension() == ".qvs") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        fs::path home = fs::path(pf::Sandbox::home()) / script.stem();
        fs::path picture = home.string() + ".png";
        ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "' --shot '" +
                             picture.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        auto drawn = pf::readPng(picture.string());
        ASSERT_TRUE(drawn) << run.output;
        EXPECT_EQ(drawn->width, 750);
        EXPECT_EQ(drawn->height, 1334);
        EXPECT_GT(distinctColours(*drawn, 16), 8u) << "a nearly uniform picture";
        if (script.stem() == "first-run") {
            // The script ends on the home pane of the logged-in demo member.
            EXPECT_NE(run.output.find("\"12000\" id=scoreLabel"), std::string::npos) << run.output;
        }
    }
    // The device identifier and the login went to the keychain in the temporary home.
    EXPECT_FALSE(pf::FileManager::listDirectory(programKeychain().string()).empty());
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

TEST(DemoScripts, ProgramStopsAtTheFirstCommandThatCannotBeDone) {
    pf::ScreenDriver driver;
    fs::path home = fs::path(pf::Sandbox::home()) / "run";
    fs::path script = fs::path(pf::Sandbox::home()) / "bad.qvs";
    std::ofstream(script) << "screen\ntap 不存在的按钮\nscreen\n";
    ProgramRun run = runProgram("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("error: no visible view shows \"不存在的按钮\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script stopped at line 2"), std::string::npos) << run.output;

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

}  // namespace
