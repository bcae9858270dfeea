// What the program installs before it launches: the airport list load at the end of start-up
// and the application core's airport look-ups over the list it keeps.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/FeatureHooks.h"
#include "core/GlobalUtils+Lookups.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "home/RYArchive.h"
#include "platform/controllers/PhotoLibrary.h"

namespace {

constexpr const char* kDemoLikeAirports = R"({"result":{"code":"1000","msg":""},"data":[
    {"cityName":"北京","airportName":"首都机场","airportCode":"PEK","countryType":"D"},
    {"cityName":"上海","airportName":"虹桥机场","airportCode":"SHA","countryType":"D"}]})";

TEST_F(ShellTest, TheLaunchLoadsTheAirportListForTheLookUps) {
    service.reply(PCMNWE::kAirportsPath, json(kDemoLikeAirports));
    FeatureHooks::install();
    launch();
    d.pump(1);
    auto request = service.lastRequest(PCMNWE::kAirportsPath);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields["countryType"].asString(), "D");
    EXPECT_EQ(GlobalUtils::getAirportNameWithCode("SHA"), "虹桥机场");
    EXPECT_EQ(GlobalUtils::getCityNameWithCityCode("PEK"), "北京");
    EXPECT_TRUE(GlobalUtils::getAirportLoaction());

    // The next start finds the list kept and asks nothing.
    service.clearRequests();
    app.reset();
    launch();
    d.pump(1);
    EXPECT_EQ(service.requestCount(PCMNWE::kAirportsPath), 0u);
}

// The start-up reply's home background becomes the picture in use on a device where the member
// chose none.
TEST_F(ShellTest, TheStartUpBackgroundIsKeptAndUsed) {
    const auto png = pf::PhotoLibrary::plainPicture(6, 10, 10, 120, 200)->pngData();
    service.replyRaw("/pic/spring.jpg", 200, std::string(png.begin(), png.end()), "image/png");
    service.reply("common/startup", startupReply(R"({"bgImgUrl":")" + service.url("/pic/spring.jpg") + R"("})"));
    service.notFound({PCMNWE::kAirportsPath});  // the hooks' airport list, not read here
    FeatureHooks::install();
    launch();
    d.pump(3);
    auto current = RYArchive::getCurrentModalFromArchive();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->bigBgUrl, "spring");
    ASSERT_TRUE(RYArchive::getCurrentImageFromArchive());
    EXPECT_EQ(RYArchive::getCurrentImageFromArchive()->pixelHeight(), 10);
}

}  // namespace
