#pragma once
// The traveller and contact screens against the fake service: the screen fixture of the harness
// with a logged-in member "M100"; the plain screen at the root stands for the booking form.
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
#include "support/ScreenFixture.h"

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

class CommonInfoTest : public harness::ScreenTest {
protected:
    static constexpr const char* kMemberId = "M100";

    // The plain screen at the root stands for the booking form.
    std::shared_ptr<BaseViewController>& booking = opener;

    void SetUp() override {
        ScreenTest::SetUp();
        logIn(kMemberId);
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
};

}  // namespace commoninfo_test
