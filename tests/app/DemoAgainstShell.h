#pragma once
// The program's shell driving the whole application against the embedded demo service, in the
// test's own process: the application on the virtual clock, its demo service answering from a copy
// of the shipped fixtures (less those a test leaves out), and the shell's commands.
//
//   start({"member/sendValidaMsg"});   // a first start, the path left without data
//   run({"tap 登录", "wait 1"});        // each command must succeed; the last one's output
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DemoLogin.h"
#include "app/AppDelegate.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/GlobalUtils+Member.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Sandbox.h"
#include "support/ScreenFixture.h"

// The application makes its own window, in front of the fixture's.
class DemoAgainstShell : public harness::ScreenTest {
protected:
    std::filesystem::path fixtures;
    std::unique_ptr<DemoService> demo;
    std::ostringstream out;
    std::unique_ptr<DemoShell> shell;

    DemoAgainstShell() = default;
    explicit DemoAgainstShell(const pf::ScreenDriver::Options& options) : ScreenTest(options) {}

    // A first start; `clear` dismisses what stands in front of the home pane.
    void start(const std::vector<std::string>& without, bool clear = true) {
        namespace fs = std::filesystem;
        fixtures = fs::path(pf::Sandbox::home()) / "demo-fixtures";
        fs::copy(fs::path(BuildPaths::resourcesDir()) / "demo", fixtures, fs::copy_options::recursive);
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
