#pragma once
// The application delegate on the one screen fixture, and a counter of notifications.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Json.h"
#include "app/AppDelegate.h"
#include "core/AppSettings.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "support/Reply.h"
#include "support/RootRequests.h"
#include "support/ScreenFixture.h"

// Counts posts of the named notifications while alive.
class PostCounter {
public:
    explicit PostCounter(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            counts_[name] = 0;
            pf::NotificationCenter::defaultCenter().addObserver(
                this, name, [this, name](const pf::Notification&) { ++counts_[name]; });
        }
    }
    ~PostCounter() { pf::NotificationCenter::defaultCenter().removeObserver(this); }
    int operator[](const std::string& name) const { return counts_.at(name); }

private:
    std::map<std::string, int> counts_;
};

using harness::json;

// The application delegate on the one screen fixture: the application launched makes its own
// window, in front of the fixture's.
class ShellTest : public harness::ScreenTest {
protected:
    std::shared_ptr<AppDelegate> app;

    void SetUp() override {
        ScreenTest::SetUp();
        // Every launch asks for the start-up information, and the root for its own; a test that
        // reads an answer scripts it.
        service.notFound(harness::kRootRequests);
        service.notFound({"common/startup"});
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
    }

    // Installs a fresh delegate and launches; `firstLaunch` leaves `isFirstLaunch` unset.
    void launch(bool firstLaunch = false) {
        if (!firstLaunch) defaults().setBool(AppDelegate::kFirstLaunchKey, true);
        app = AppDelegate::create();
        pf::Application::shared().setDelegate(app);
        pf::Application::shared().launch();
    }

    // A "common/startup" reply whose first item holds `item`.
    static pf::Value startupReply(const std::string& item) { return harness::reply("1000", "[" + item + "]"); }
};
