#pragma once
// The login and registration sheets against the fake service: a fresh sandbox, the main base
// pointed at the fake service, a plain screen as the window's root (the sheets' host).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoutes.h"
#include "support/Json.h"
#include "core/BuildPaths.h"
#include "base/BaseViewController.h"
#include "core/AppSettings.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/RootRequests.h"
#include "widgets/ProgressOverlay.h"

class LoginSheetTest : public ::testing::Test {
protected:
    pf::ScreenDriver d;
    harness::FakeService service;
    std::shared_ptr<BaseViewController> screen = std::make_shared<BaseViewController>();

    void SetUp() override {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // the notices' icons come from the catalogue
        AppSettings::shared().setMainBase(service.baseUrl());
        service.notFound(harness::kRootRequests);  // a login, and the root menu it returns to
        AppRoutes::registerAll();  // the sheets, and the way back to the menu
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        d.showScreen(screen);
        d.pump(1);
    }

    static pf::Value json(const std::string& text) { return harness::json(text); }
    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }
    static std::string text(const std::string& key) { return defaults().objectForKey(key).toString(); }

    // The message of the only alert shown, "" when none or several are shown.
    static std::string alertMessage() {
        auto alerts = pf::AlertView::visibleAlerts();
        return alerts.size() == 1 ? alerts[0]->message() : std::string();
    }

    // The icon name of the overlay that shows `text`; "" when none shows it.
    std::string noticeIcon(const std::string& text) const {
        auto view = d.find(text);
        for (auto v = view; v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return overlay->icon() ? overlay->icon()->name() : std::string("(none)");
            }
        }
        return "";
    }
};
