#pragma once
// The one screen fixture: what every screen test starts from, so that a folder's own fixture keeps
// only what is its own (its routes, its scripted replies, its openers).
//
// - the driver (virtual clock, temporary home and keychain, the device of the options, a key
//   window), made first: it resets the process;
// - the fake service, with the main, points and open bases pointed at it, and no network address
//   of the device's own (the requests that name one send none);
// - the bundle's resources (pictures, plists, the database seed), restored at the end;
// - the application's opaque navigation bars (screens start below them), unless asked otherwise;
// - a navigation stack whose root is a plain screen standing for the opener (`opener`, `nav`);
// - the logged-in member when the test asks (`logIn`, the harness's one login).
//
//   class WalletTest : public harness::ScreenTest {
//   protected:
//       void SetUp() override {
//           ScreenTest::SetUp();
//           WalletRoutes::registerRoutes();
//           service.reply("score/queryScore", harness::okReply(R"({"usable_score":"1250"})"));
//       }
//   };
//   TEST_F(WalletTest, ...) { logIn(); push(std::make_shared<WalletViewController>()); ... }
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"
#include "support/FakeService.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/Reply.h"

namespace harness {

class ScreenTest : public ::testing::Test {
public:
    struct Options {
        pf::ScreenDriver::Options driver;
        bool opaqueBars = true;  // the application's bars (a background picture): screens start below them
    };

protected:
    ScreenTest() : ScreenTest(Options{}) {}
    explicit ScreenTest(const Options& options) : d(options.driver), options_(options) {}
    explicit ScreenTest(const pf::ScreenDriver::Options& driver) : ScreenTest(Options{driver}) {}

    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    FakeService service;
    std::shared_ptr<BaseViewController> opener = std::make_shared<BaseViewController>();
    std::shared_ptr<BaseNavigationController> nav;

    void SetUp() override {
        savedBundle_ = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        AppSettings::shared().setMainBase(service.baseUrl());
        AppSettings::shared().setPointsBase(service.baseUrl());
        AppSettings::shared().setOpenBase(service.baseUrl());
        pf::NetworkInterfaces::setAddresses({});
        if (options_.opaqueBars) {
            pf::NavigationBar::appearance().backgroundImage = pf::Image::withColor(pf::Color::white());
        }
        nav = std::make_shared<BaseNavigationController>(opener);
        d.showScreen(nav, false);
        d.pump(0);
    }
    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle_); }

    // The harness's one login (member "M100" unless named).
    static void logIn(const std::string& memberId = "M100", const pf::Value& more = pf::Value()) {
        harness::logIn(memberId, more);
    }
    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

    // Pushes a screen over the opener and lets it load and appear (and its first replies arrive).
    void push(const std::shared_ptr<pf::ViewController>& screen, double seconds = 1) {
        nav->pushViewController(screen, false);
        d.pump(seconds);
    }
    // The screen on top of the stack.
    std::shared_ptr<pf::ViewController> top() const { return nav->topViewController(); }
    template <class T>
    std::shared_ptr<T> topAs() const {
        return std::dynamic_pointer_cast<T>(top());
    }
    // The alert or sheet in front, if any.
    static std::shared_ptr<pf::ShownAlert> alert() { return pf::ShownAlert::front(); }

    // Taps, then lets what the tap asked for arrive; fails the test when the tap cannot be made.
    void tapAndWait(const std::string& text, double seconds = 1) {
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    // Presses a button of the front alert or sheet, then lets its action run.
    void press(const std::string& button, double seconds = 0.5) {
        ASSERT_TRUE(d.pressAlertButton(button)) << d.lastError();
        d.pump(seconds);
    }

private:
    Options options_;
    std::string savedBundle_;
};

}  // namespace harness
