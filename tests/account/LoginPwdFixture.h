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
#include "AccountScreenTest.h"
#include "support/FrontAlert.h"

namespace loginpwd_test {

using harness::json;

// The root menu without its panes: only its type matters to the screens.
class StubMenu : public MenuViewController {
public:
    void viewDidLoad() override {}
    void viewWillAppear(bool) override {}
    void viewDidAppear(bool) override {}
};

class LoginPwdTest : public account_test::AccountScreenTest {
protected:
    static constexpr const char* kMemberId = "1001";
    static constexpr const char* kMobile = "13800138000";
    static constexpr const char* kOldPassword = "oldpwd1";

    void SetUp() override {
        AccountScreenTest::SetUp();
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

    size_t requestCount(const std::string& path) const { return service.requests(path).size(); }
};

}  // namespace loginpwd_test
