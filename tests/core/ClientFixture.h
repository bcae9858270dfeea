#pragma once
// The service client against the fake service: a fresh sandbox (Driver: temporary home and
// keychain, virtual clock, Shanghai zone, the 375 × 667 phone with its key window), the main base
// pointed at the fake service and a fixed credential.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FakeService.h"
#include "core/AppSettings.h"
#include "core/ZqvNetAPIClient.h"
#include "widgets/ScreenServicePresenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/automation/ScreenDriver.h"

inline constexpr const char* kTestCredential = "0123456789ABCDEF0123456789ABCDEF";

// What came back from one request.
struct Outcome {
    int successes = 0;
    int failures = 0;
    bool onMainThread = true;
    pf::Value reply;
    ServiceReply decoded;
    NetError error;
    double at = 0;  // clock time of the callback
};

class ClientTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    harness::FakeService fake;

    void SetUp() override {
        AppSettings::shared().setMainBase(fake.baseUrl());
        AppSettings::shared().setClientCredential(kTestCredential);
        ScreenServicePresenter::install();  // the 3005 alert and the upload busy text, as the application shows them
    }

    // A handler that notes what came back: a reply (accepted, refused or handled: `reply` is the
    // reply's body, an empty dictionary when the client handled it) or a failure.
    static ZqvNetAPIClient::Handler recordInto(const std::shared_ptr<Outcome>& out) {
        return [out](const ServiceReply& reply) {
            if (reply.failed()) {
                ++out->failures;
                out->error = reply.error;
            } else {
                ++out->successes;
                out->reply = reply.body;
                out->decoded = reply;
            }
            out->at = pf::Clock::now();
            out->onMainThread = out->onMainThread && pf::RunLoop::main().isMainThread();
        };
    }

    // Posts `dict` to the path under the fake service's base and lets `seconds` pass.
    Outcome post(const std::string& path, const pf::Value& dict, double seconds = 0) {
        auto out = std::make_shared<Outcome>();
        ZqvNetAPIClient::postRequestWithUrl(fake.baseUrl() + path, dict, recordInto(out));
        driver.pump(seconds);
        return *out;
    }
};
