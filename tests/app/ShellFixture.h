#pragma once
// The application delegate against the fake service: a fresh sandbox (Driver), the main base
// pointed at the fake service, and helpers to launch the application and count notifications.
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
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/Reply.h"
#include "support/RootRequests.h"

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

class ShellTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    harness::FakeService service;
    std::shared_ptr<AppDelegate> app;

    void SetUp() override {
        AppSettings::shared().setMainBase(service.baseUrl());
        // Every launch asks for the start-up information, and the root for its own; a test that
        // reads an answer scripts it.
        service.notFound(harness::kRootRequests);
        service.notFound({AppDelegate::kStartupPath});
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
    }

    static pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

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
