#pragma once
// The hotel result list of Beijing, opened through its route against the embedded demo service
// with the bundle's fixtures, on the one screen fixture; every route of the application is
// registered, so the screens it opens are the real ones.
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
#include "support/ScreenFixture.h"

class HotelDemoFixture : public harness::ScreenTest {
protected:
    DemoService demo{std::string(BuildPaths::resourcesDir()) + "/demo"};
    std::shared_ptr<HotelResultViewController> list;

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_FALSE(demo.start().empty());
        demo.applyTo(AppSettings::shared());  // the demo service answers in place of the fake one
        DemoService::applyPlaceSearch();
        AppRoutes::registerAll();
        list = std::dynamic_pointer_cast<HotelResultViewController>(
            Router::screen(Routes::kHotelResult, {.cityName = "北京", .cityCode = "PEK"}));
        ASSERT_TRUE(list);
        push(list);
    }
};
