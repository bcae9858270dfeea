#pragma once
// The hotel result list of Beijing, opened through its route against the embedded demo service
// with the bundle's fixtures; every route of the application is registered, so the screens it
// opens are the real ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppRoutes.h"
#include "app/DemoService.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "hotel/HotelResultViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/NetworkInterfaces.h"

class HotelDemoFixture : public ::testing::Test {
protected:
    pf::ScreenDriver d;  // first: it resets the process and makes the sandbox
    DemoService demo{std::string(BuildPaths::resourcesDir()) + "/demo"};
    std::string savedBundle;
    std::shared_ptr<HotelResultViewController> list;

    void SetUp() override {
        savedBundle = pf::Sandbox::bundlePath();
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        ASSERT_FALSE(demo.start().empty());
        demo.applyTo(AppSettings::shared());
        DemoService::applyPlaceSearch();
        pf::NetworkInterfaces::setAddresses({});
        AppRoutes::registerAll();
        list = std::dynamic_pointer_cast<HotelResultViewController>(
            Router::screen(Routes::kHotelResult, {.cityName = "北京", .cityCode = "PEK"}));
        ASSERT_TRUE(list);
        d.showScreen(list);
        d.pump(1);
    }
    void TearDown() override { pf::Sandbox::setBundlePath(savedBundle); }
};
