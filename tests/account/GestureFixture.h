#pragma once
// Gesture-lock screens against the fake service: the screen fixture of the harness with the
// application's routes, a logged-in member (mobile "13800138000", login password "abc123"), and a
// finger that draws patterns on the grid of the front lock screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/CLLockItemView.h"
#include "account/CLLockLabel.h"
#include "account/CLLockVC.h"
#include "account/CLLockView.h"
#include "app/AppRoutes.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/ui/Touch.h"
#include "support/RootRequests.h"
#include "support/ScreenFixture.h"
#include "support/ViewTree.h"

class GestureTest : public harness::ScreenTest {
protected:
    GestureTest() = default;
    explicit GestureTest(const Options& options) : ScreenTest(options) {}

    std::shared_ptr<BaseViewController>& home = opener;

    static constexpr const char* kMobile = "13800138000";
    static constexpr const char* kPassword = "abc123";
    static constexpr const char* kConnectionError = "连接异常，请检查您的网络或稍后再试";

    static pf::Value json(const std::string& text) { return harness::json(text); }

    void SetUp() override {
        ScreenTest::SetUp();
        service.notFound(harness::kRootRequests);  // a login, and the root menu it returns to
        AppRoutes::registerAll();  // the sheets, the gesture screens and the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        logIn("M1", pf::Value::makeDict({{"pwd", StringCommon::md5(kPassword)}}));
        service.reply("member/saveinformation", harness::reply("1000", "", "成功"));
        d.pump(1);
    }

    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& vc : nav->viewControllers()) names.push_back(vc->typeName());
        return names;
    }
    std::shared_ptr<CLLockVC> topLock() const { return topAs<CLLockVC>(); }
    // The message of the front lock screen.
    std::string labelText() const {
        auto lock = topLock();
        return lock ? lock->label()->text() : std::string();
    }
    // Whether the lock screen's message shows in the warning colour.
    bool labelWarns() const {
        auto lock = topLock();
        return lock && lock->label()->textColor() == CLLockLabel::warnColor();
    }
    static void keepPattern(const std::string& pattern) {
        GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, StringCommon::md5(pattern));
    }
    static std::string keptDigest() { return GlobalUtils::secretForKey(GlobalUtils::kGesturePwdKey).value_or(""); }

    // Dot `index` of the front lock screen's grid (its dots are tagged 0 to 8, row by row).
    std::shared_ptr<CLLockItemView> dot(int index) const {
        if (!harness::found(topLock(), "the lock screen")) return nullptr;
        for (const auto& v : topLock()->lockView()->subviews()) {
            auto item = std::dynamic_pointer_cast<CLLockItemView>(v);
            if (item && item->tag == index) return item;
        }
        return nullptr;
    }
    // The window point of the centre of dot `index` of the front lock screen's grid.
    pf::Point dotCentre(int index) const {
        if (!harness::found(topLock(), "the lock screen")) return {};
        auto grid = topLock()->lockView();
        grid->window()->layoutIfNeeded();
        const auto item = dot(index);
        if (!harness::found(item, "dot " + std::to_string(index))) return {};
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
};
