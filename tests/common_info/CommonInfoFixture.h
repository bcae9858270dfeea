#pragma once
// The traveller and contact screens against the fake service: a fresh sandbox with the bundle's
// resources (pictures, the initial-letter table), the main base pointed at the fake service, a
// logged-in member "M100" and a navigation stack whose root is a plain screen standing for the
// booking form.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/ui/Image.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "support/FakeService.h"
#include "support/FrontAlert.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/Reply.h"

namespace commoninfo_test {

using harness::json;

using harness::merged;
using harness::okReply;
using harness::refusedReply;

// The alert or sheet in front: title, message and buttons ("" and none when nothing is shown).
using harness::Front;
using harness::frontAlert;

// A valid 18-digit identity number of someone born on `yyyymmdd` ("20210115"), with the three
// sequence digits `seq` (its last one is the sex digit: odd male, even female).
inline std::string identityNumber(const std::string& yyyymmdd, const std::string& seq = "123") {
    std::string first17 = "110101" + yyyymmdd + seq;
    static const int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (size_t i = 0; i < 17; ++i) sum += (first17[i] - '0') * kWeights[i];
    return first17 + "10X98765432"[sum % 11];
}

class CommonInfoTest : public ::testing::Test {
protected:
    static constexpr const char* kMemberId = "M100";

    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    harness::FakeService service;
    std::shared_ptr<BaseViewController> booking = std::make_shared<BaseViewController>();
    std::shared_ptr<BaseNavigationController> nav;

    void SetUp() override {
        savedBundle_ = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        AppSettings::shared().setMainBase(service.baseUrl());
        // The application's opaque bars: screens start below them.
        pf::NavigationBar::appearance().backgroundImage = pf::Image::withColor(pf::Color::white());
        harness::logIn(kMemberId);
        nav = std::make_shared<BaseNavigationController>(booking);
        d.showScreen(nav, false);
        d.pump(0);
    }
    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle_); }

    // Pushes a screen over the booking screen and lets it load and appear.
    void push(const std::shared_ptr<pf::ViewController>& screen) {
        nav->pushViewController(screen, false);
        d.pump(1);
    }
    std::shared_ptr<pf::ViewController> top() const { return nav->topViewController(); }

    // Presses a button of the front alert or sheet, then lets its action run.
    void press(const std::string& button) {
        ASSERT_TRUE(d.pressAlertButton(button)) << d.lastError();
        d.pump(0.5);
    }
    // Taps, then lets the result arrive.
    void tapAndWait(const std::string& text, double seconds = 1) {
        ASSERT_TRUE(d.tap(text)) << d.lastError() << "\n" << d.describe();
        d.pump(seconds);
    }
    // Puts a whole text into the field found by its placeholder in one change (as a paste), then
    // ends editing.
    bool paste(const std::string& placeholder, const std::string& text) {
        auto field = d.findAs<pf::TextField>(placeholder);
        if (!field) return false;
        bool ok = field->pasteText(text);
        field->resignFirstResponder();
        d.pump(0);
        return ok;
    }
    // Types into the field found by its placeholder and ends editing.
    bool typeIn(const std::string& placeholder, const std::string& text) {
        bool ok = d.typeInto(placeholder, text);
        if (!ok) ADD_FAILURE() << d.lastError() << "\n" << d.describe();
        if (auto w = pf::Window::keyWindow()) w->endEditing(true);
        d.pump(0);
        return ok;
    }

private:
    std::string savedBundle_;
};

}  // namespace commoninfo_test
