#pragma once
// Fixture of the widget kit tests: a fresh driver (virtual clock, temporary sandbox, a
// 375 × 667 key window), the application's image catalogue, and a recording HTTP client so
// that picture addresses are seen but never fetched.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/BuildPaths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RecordingHttpClient.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<pf::ScreenDriver>();
        savedBundle = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        http = std::make_shared<pf::RecordingHttpClient>();
        pf::HttpClient::setShared(http);
    }
    void TearDown() override {
        driver.reset();
        pf::Sandbox::setBundlePath(savedBundle);
    }
    std::shared_ptr<pf::Window> window() const { return driver->window(); }
    void pump(double seconds = 0) { driver->pump(seconds); }
    // Addresses the recording client was asked for, in order.
    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> out;
        for (auto& c : http->calls()) out.push_back(c.url);
        return out;
    }

    std::unique_ptr<pf::ScreenDriver> driver;
    std::shared_ptr<pf::RecordingHttpClient> http;
    std::string savedBundle;
};
