#include <gtest/gtest.h>

#include "core/ZQVMapHelper.h"
#include "core/ZQVNetworkHelper.h"
#include "platform/controllers/Reachability.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"

namespace {

class ZQVMapHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::Sandbox::useTemporaryHome();
        pf::Keychain::useTemporaryDirectory();
        pf::RunLoop::main().adoptCurrentThread();
    }
    void TearDown() override { pf::resetAll(); }

    pf::LocationService& service() { return pf::LocationService::shared(); }
    pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }
};

}  // namespace

TEST(ZQVMapHelperConversion, KnownPointsInChina) {
    // WGS-84 → GCJ-02 pairs published with the conversion.
    struct Case {
        const char* city;
        pf::Coordinate wgs, gcj;
    } cases[] = {
        {"Shanghai", {31.1774276, 121.5272106}, {31.17530398364597, 121.531541859215}},
        {"Shenzhen", {22.543847, 113.912316}, {22.540796131694766, 113.9171764808363}},
        {"Beijing", {39.911954, 116.377817}, {39.91334545536069, 116.38404722455657}},
    };
    for (const auto& c : cases) {
        pf::Coordinate gcj = ZQVMapHelper::wgs84ToGcj02(c.wgs);
        EXPECT_NEAR(gcj.latitude, c.gcj.latitude, 1e-9) << c.city;
        EXPECT_NEAR(gcj.longitude, c.gcj.longitude, 1e-9) << c.city;
        pf::Coordinate back = ZQVMapHelper::gcj02ToWgs84(c.gcj);
        EXPECT_NEAR(back.latitude, c.wgs.latitude, 1e-8) << c.city;
        EXPECT_NEAR(back.longitude, c.wgs.longitude, 1e-8) << c.city;
    }
}

TEST(ZQVMapHelperConversion, OutsideChinaUnchanged) {
    for (pf::Coordinate p : {pf::Coordinate{35.6812, 139.7671}, pf::Coordinate{51.5072, -0.1276},
                             pf::Coordinate{-33.8688, 151.2093}, pf::Coordinate{56.0, 116.0}}) {
        EXPECT_EQ(ZQVMapHelper::wgs84ToGcj02(p), p);
        EXPECT_EQ(ZQVMapHelper::gcj02ToWgs84(p), p);
    }
}

TEST(ZQVMapHelperConversion, CityNameDropsOnlyATrailingShi) {
    struct Case {
        const char* locality;
        const char* province;
        const char* city;
    } cases[] = {{"北京市", "北京市", "北京"}, {"香港", "", "香港"},       {"", "上海市", "上海"},
                 {"Paris", "Île-de-France", "Paris"}, {"市", "", ""},    {"", "", ""},
                 {"市中区", "", "市中区"}};
    for (const auto& c : cases) {
        pf::Placemark placemark;
        placemark.locality = c.locality;
        placemark.administrativeArea = c.province;
        EXPECT_EQ(ZQVMapHelper::cityNameOfPlacemark(placemark), c.city) << c.locality;
    }
}

TEST_F(ZQVMapHelperTest, FirstFixGivesTheCityAndPositionsAreSavedInGcj02) {
    pf::Placemark placemark;
    placemark.locality = "北京市";
    service().setReverseGeocodeResult(placemark);
    service().setPosition(39.911954, 116.377817);

    auto helper = ZQVMapHelper::sharedInstance();
    EXPECT_EQ(ZQVMapHelper::sharedInstance(), helper);
    pf::RunLoop::main().pump(0);

    EXPECT_EQ(defaults().stringForKey("currentCity"), "北京");
    EXPECT_EQ(defaults().stringForKey("latitude"), "39.913345");
    EXPECT_EQ(defaults().stringForKey("longitude"), "116.384047");
    // Only the first fix is geocoded; the city manager stops, the position manager goes on.
    EXPECT_EQ(service().reverseGeocodeQueries().size(), 1u);
    EXPECT_EQ(service().updatingManagers(), 1);

    placemark.locality = "上海市";
    service().setReverseGeocodeResult(placemark);
    service().setPosition(31.1774276, 121.5272106);
    pf::RunLoop::main().pump(0);
    EXPECT_EQ(defaults().stringForKey("currentCity"), "北京");
    EXPECT_EQ(defaults().stringForKey("latitude"), "31.175304");
    EXPECT_EQ(service().reverseGeocodeQueries().size(), 1u);
}

TEST_F(ZQVMapHelperTest, NegativeCoordinatesAreNotSavedAndRefusalDoesNotSpin) {
    service().setPosition(-33.8688, 151.2093);
    ZQVMapHelper::sharedInstance();
    pf::RunLoop::main().pump(0);
    EXPECT_TRUE(defaults().objectForKey("latitude").isNil());
    EXPECT_TRUE(defaults().objectForKey("longitude").isNil());

    EXPECT_TRUE(defaults().objectForKey("currentCity").isNil());  // nothing geocoded
    EXPECT_EQ(service().updatingManagers(), 1);  // the city manager is done; the position manager goes on

    // A refusal stops the updates (rather than failing again and again) …
    service().setAuthorizationStatus(pf::AuthorizationStatus::Denied);
    pf::RunLoop::main().pump(1);
    EXPECT_EQ(service().updatingManagers(), 0);
    // … and a new authorisation starts them again.
    service().setAuthorizationStatus(pf::AuthorizationStatus::AuthorizedWhenInUse);
    pf::RunLoop::main().pump(1);
    EXPECT_EQ(service().updatingManagers(), 1);
    service().setPosition(39.911954, 116.377817);
    pf::RunLoop::main().pump(1);
    EXPECT_EQ(defaults().stringForKey("latitude"), "39.913345");
}

TEST_F(ZQVMapHelperTest, NetworkHelperFollowsReachability) {
    EXPECT_TRUE(ZQVNetworkHelper::isConnectedToNetwork());
    pf::Reachability::shared()->setReachable(false);
    EXPECT_FALSE(ZQVNetworkHelper::isConnectedToNetwork());
    pf::Reachability::shared()->setStatus(pf::NetworkStatus::ReachableViaWWAN);
    EXPECT_TRUE(ZQVNetworkHelper::isConnectedToNetwork());
}
