#pragma once
// The login and registration sheets against the fake service: the screen fixture of the harness
// with the application's routes; the sheets are raised over the screen by their routes, as any
// screen raises them, and go over the window's root view.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoutes.h"
#include "base/Contracts.h"
#include "core/AppSettings.h"
#include "core/PCMAccountModel.h"
#include "platform/controllers/AlertView.h"
#include "AccountScreenTest.h"
#include "support/FrontAlert.h"
#include "support/RootRequests.h"

class LoginSheetTest : public account_test::AccountScreenTest {
protected:
    LoginSheetTest() = default;
    explicit LoginSheetTest(const pf::ScreenDriver::Options& driver) : AccountScreenTest(driver) {}

    std::shared_ptr<BaseViewController>& screen = opener;

    void SetUp() override {
        AccountScreenTest::SetUp();
        service.notFound(harness::kRootRequests);  // a login, and the root menu it returns to
        AppRoutes::registerAll();  // the sheets, and the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        d.pump(1);
    }

    static pf::Value json(const std::string& text) { return harness::json(text); }
    static std::string text(const std::string& key) { return defaults().objectForKey(key).toString(); }

    // The message of the only alert shown, "" when none or several are shown.
    static std::string alertMessage() {
        auto alerts = pf::AlertView::visibleAlerts();
        return alerts.size() == 1 ? alerts[0]->message() : std::string();
    }

    // A screen size of its own.
    static pf::ScreenDriver::Options device(pf::DeviceProfile profile) {
        pf::ScreenDriver::Options options;
        options.device = profile;
        return options;
    }
    // The view of type `typeName` holding the view `text` finds (nullptr when none).
    std::shared_ptr<pf::View> holder(const std::string& text, const std::string& typeName) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (v->typeName() == typeName) return v;
        }
        return nullptr;
    }
};
