#pragma once
// The service client against the fake service: the screen fixture of the harness (temporary home
// and keychain, virtual clock, Shanghai zone, the 375 × 667 phone with its key window, the bases
// pointed at the fake service) with a fixed credential.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FakeService.h"
#include "support/ReplyRecorder.h"
#include "core/AppSettings.h"
#include "core/ZqvNetAPIClient.h"
#include "widgets/ScreenServicePresenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/automation/ScreenDriver.h"
#include "support/ScreenFixture.h"

inline constexpr const char* kTestCredential = "0123456789ABCDEF0123456789ABCDEF";

using harness::Outcome;

class ClientTest : public harness::ScreenTest {
protected:
    pf::ScreenDriver& driver = d;
    harness::FakeService& fake = service;

    void SetUp() override {
        ScreenTest::SetUp();
        AppSettings::shared().setClientCredential(kTestCredential);
        ScreenServicePresenter::install();  // the 3005 alert and the upload busy text, as the application shows them
    }

    static ZqvNetAPIClient::Handler recordInto(const std::shared_ptr<Outcome>& out) { return harness::recordInto(out); }

    // Posts `dict` to the path under the fake service's base and lets `seconds` pass.
    Outcome post(const std::string& path, const pf::Value& dict, double seconds = 0) {
        auto out = std::make_shared<Outcome>();
        ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + path, dict, recordInto(out));
        driver.pump(seconds);
        return *out;
    }
};
