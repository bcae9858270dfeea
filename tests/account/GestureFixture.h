#pragma once
// Gesture-lock screens against the fake service: a logged-in member (mobile "13800138000", login
// password "abc123"), a base screen in a navigation controller, and a finger that draws patterns
// on the grid of the front lock screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRoutes.h"
#include "support/Json.h"
#include "core/BuildPaths.h"
#include "account/CLLockLabel.h"
#include "account/CLLockVC.h"
#include "account/CLLockView.h"
#include "account/CLLockItemView.h"
#include "base/BaseViewController.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "support/RootRequests.h"

class GestureTest : public ::testing::Test {
protected:
    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    harness::FakeService service;
    std::shared_ptr<BaseViewController> home;

    static constexpr const char* kMobile = "13800138000";
    static constexpr const char* kPassword = "abc123";
    static constexpr const char* kConnectionError = "连接异常，请检查您的网络或稍后再试";

    static pf::Value json(const std::string& text) { return harness::json(text); }
    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

    void SetUp() override {
        savedBundle_ = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // the notices' icons come from the catalogue
        AppSettings::shared().setMainBase(service.baseUrl());
        service.notFound(harness::kRootRequests);  // a login, and the root menu it returns to
        AppRoutes::registerAll();  // the sheets, and the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        harness::logIn("M1", pf::Value::makeDict({{"pwd", StringCommon::md5(kPassword)}}));
        service.reply("member/saveinformation", harness::reply("1000", "", "成功"));
        home = std::make_shared<BaseViewController>();
        d.showScreen(home);
        d.pump(1);
    }

    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle_); }

    std::shared_ptr<pf::NavigationController> nav() const {
        return std::dynamic_pointer_cast<pf::NavigationController>(d.window()->rootViewController());
    }
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& vc : nav()->viewControllers()) names.push_back(vc->typeName());
        return names;
    }
    std::shared_ptr<CLLockVC> topLock() const { return std::dynamic_pointer_cast<CLLockVC>(nav()->topViewController()); }
    std::string labelText() const {
        auto lock = topLock();
        return lock ? lock->label()->text() : std::string();
    }
    static void keepPattern(const std::string& pattern) {
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, StringCommon::md5(pattern));
    }
    static std::string keptDigest() { return GlobalUtils::secretForKey(GlobalUtils::kGesturePwdKey).value_or(""); }

    // The window point of the centre of dot `index` of the front lock screen's grid.
    pf::Point dotCentre(int index) const {
        auto grid = topLock()->lockView();
        grid->window()->layoutIfNeeded();
        const auto& item = grid->items()[size_t(index)];
        pf::Rect f = item->frame();
        return grid->convertPointTo({f.x() + f.width() / 2, f.y() + f.height() / 2}, nullptr);
    }

    std::shared_ptr<pf::Touch> touchDown(pf::Point p) {
        auto t = std::make_shared<pf::Touch>();
        t->phase = pf::TouchPhase::Began;
        t->windowLocation = t->previousWindowLocation = p;
        d.window()->sendTouch(t);
        return t;
    }
    void touchStep(const std::shared_ptr<pf::Touch>& t, pf::TouchPhase phase, pf::Point p) {
        t->phase = phase;
        t->previousWindowLocation = t->windowLocation;
        t->windowLocation = p;
        d.window()->sendTouch(t);
    }

    // Draws through the centres of the dots named by `dots`, with `samples` move samples on each
    // segment (1: only at the dots, as a fast stroke), then lifts the finger and lets the loop run.
    void draw(const std::string& dots, int samples = 6) {
        pf::Point prev = dotCentre(dots[0] - '0');
        auto t = touchDown(prev);
        for (size_t i = 1; i < dots.size(); ++i) {
            pf::Point next = dotCentre(dots[i] - '0');
            for (int s = 1; s <= samples; ++s) {
                double f = double(s) / samples;
                touchStep(t, pf::TouchPhase::Moved, {prev.x + (next.x - prev.x) * f, prev.y + (next.y - prev.y) * f});
            }
            prev = next;
        }
        touchStep(t, pf::TouchPhase::Ended, prev);
        d.pump(0);
    }

private:
    std::string savedBundle_;
};
