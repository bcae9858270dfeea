#pragma once
// The login-password screens against the fake service: the screen fixture of the harness with the
// application's routes, a logged-in member (id "1001", mobile "13800138000", login password
// "oldpwd1") and the root menu at the bottom of the stack. The screens are read through what they
// show: fields by their placeholders, buttons by their titles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRoutes.h"
#include "app/MenuViewController.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/StringCommon.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/FrontAlert.h"
#include "support/ScreenFixture.h"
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

class LoginPwdTest : public harness::ScreenTest {
protected:
    static constexpr const char* kMemberId = "1001";
    static constexpr const char* kMobile = "13800138000";
    static constexpr const char* kOldPassword = "oldpwd1";

    void SetUp() override {
        ScreenTest::SetUp();
        AppRoutes::registerAll();  // the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        logIn(kMemberId, pf::Value::makeDict({{"pwd", StringCommon::md5(kOldPassword)}}));
        nav->setViewControllers({std::make_shared<StubMenu>()}, false);
        d.pump(0);
    }

    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (auto& vc : nav->viewControllers()) names.push_back(vc->typeName());
        return names;
    }

    // The message of the front alert, "" when none is shown.
    static std::string alertMessage() { return harness::frontAlert().message; }

    // The field shown with `placeholder` (nullptr when none is visible) and its text.
    std::shared_ptr<pf::TextField> field(const std::string& placeholder) const {
        return d.findAs<pf::TextField>(placeholder);
    }
    std::string fieldText(const std::string& placeholder) const {
        auto f = field(placeholder);
        return f ? f->text() : "(no field)";
    }
    // The button showing `title` (nullptr when none is visible).
    std::shared_ptr<pf::Button> button(const std::string& title) const { return d.findAs<pf::Button>(title); }
    bool enabled(const std::string& title) const {
        auto b = button(title);
        return b && b->isEnabled();
    }
    // Puts `text` into the field found by its placeholder after emptying it, as a person does.
    void retype(const std::string& placeholder, const std::string& text) {
        ASSERT_TRUE(d.clear(placeholder)) << d.lastError();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(placeholder, text)) << d.lastError();
        }
    }

    // The text of the notice in front shown with the error (true) or success (false) icon.
    std::shared_ptr<ProgressOverlay> notice(const std::string& text) const {
        for (auto& v : d.findAll(text)) {
            for (auto p = v; p; p = p->superview()) {
                if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(p)) return overlay;
            }
        }
        return nullptr;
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
};

}  // namespace loginpwd_test
