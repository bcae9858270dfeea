#pragma once
// The login-password screens against the fake service: a fresh sandbox, the main base pointed at
// the fake service, a logged-in member (id "1001", mobile "13800138000", login password
// "oldpwd1") and a navigation stack whose root stands for the root menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRoutes.h"
#include "support/Json.h"
#include "core/BuildPaths.h"
#include "base/BaseNavigationController.h"
#include "app/MenuViewController.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/StringCommon.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"

namespace loginpwd_test {

using harness::json;

// The root menu without its panes: only its type matters to the screens.
class StubMenu : public MenuViewController {
public:
    void viewDidLoad() override {}
    void viewWillAppear(bool) override {}
    void viewDidAppear(bool) override {}
};

class LoginPwdTest : public ::testing::Test {
protected:
    static constexpr const char* kMemberId = "1001";
    static constexpr const char* kMobile = "13800138000";
    static constexpr const char* kOldPassword = "oldpwd1";

    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    harness::FakeService service;
    std::shared_ptr<BaseNavigationController> nav;

    void SetUp() override {
        savedBundle_ = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // the notices' icons come from the catalogue
        AppSettings::shared().setMainBase(service.baseUrl());
        AppRoutes::registerAll();  // the sheets, and the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        harness::logIn(kMemberId, pf::Value::makeDict({{"pwd", StringCommon::md5(kOldPassword)}}));
        nav = std::make_shared<BaseNavigationController>(std::make_shared<StubMenu>());
        d.showScreen(nav, false);
        d.pump(0);
    }

    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle_); }

    void push(const std::shared_ptr<pf::ViewController>& screen) {
        nav->pushViewController(screen, false);
        d.pump(0);
    }

    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (auto& vc : nav->viewControllers()) names.push_back(vc->typeName());
        return names;
    }

    // The message of the front-most alert, "" when none is shown.
    static std::string alertMessage() {
        auto alerts = pf::AlertView::visibleAlerts();
        return alerts.empty() ? std::string() : alerts.back()->message();
    }

    // The text of the front-most notice shown with the error (true) or success (false) icon.
    std::shared_ptr<ProgressOverlay> notice(const std::string& text) const {
        auto overlay = d.findAs<ProgressOverlay>(text);
        if (!overlay) {
            for (auto& v : d.findAll(text)) {
                for (auto p = v->superview(); p && !overlay; p = p->superview()) {
                    overlay = std::dynamic_pointer_cast<ProgressOverlay>(p);
                }
                if (overlay) break;
            }
        }
        return overlay;
    }
    bool seesError(const std::string& text) const {
        auto o = notice(text);
        return o && o->icon() && o->icon()->name() == ProgressOverlayPCM::kErrorIcon;
    }
    bool seesSuccess(const std::string& text) const {
        auto o = notice(text);
        return o && o->icon() && o->icon()->name() == ProgressOverlayPCM::kSuccessIcon;
    }

    size_t requestCount(const std::string& path) const { return service.requests(path).size(); }

private:
    std::string savedBundle_;
};

}  // namespace loginpwd_test
