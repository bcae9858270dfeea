#include "app/FeatureHooks.h"

#include "app/AppDelegate.h"
#include "core/GlobalUtils+Lookups.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/GlobalUtils+FlightSearch.h"
#include "home/AlbumContentViewCon.h"

namespace FeatureHooks {

void install() {
    GlobalUtils::updateLookups([](GlobalUtils::Lookups& lookups) { GlobalUtils::installAirportLookups(lookups); });
    AppDelegate::setAirportListLoader([] { CityListTableViewController::getFlightCityListForAppDelegate(); });
    AppDelegate::setHomeBackgroundHandler(AlbumContentViewCon::getHomeBgimageWithUrl);
}

}  // namespace FeatureHooks
