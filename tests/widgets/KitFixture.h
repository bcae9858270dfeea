#pragma once
// Fixture of the widget kit tests: the screen fixture of the harness (virtual clock, temporary
// sandbox, a 375 × 667 key window, the application's image catalogue) with a recording HTTP
// client, so that picture addresses are seen but never fetched.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RecordingHttpClient.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/ScreenFixture.h"

class KitFixture : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        http = std::make_shared<pf::RecordingHttpClient>();
        pf::HttpClient::setShared(http);
    }
    std::shared_ptr<pf::Window> window() const { return driver->window(); }
    void pump(double seconds = 0) { driver->pump(seconds); }
    // Addresses the recording client was asked for, in order.
    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> out;
        for (auto& c : http->calls()) out.push_back(c.url);
        return out;
    }

    pf::ScreenDriver* const driver = &d;
    std::shared_ptr<pf::RecordingHttpClient> http;
};
