#pragma once
// BannerPushManager: the banner router. It turns a tapped banner into the screen it opens, not
// yet pushed (the caller pushes it). The table gives each target as a route of Routes.h with its
// parameters; the screen is what the route's owner makes of them.
//
// clickTo "APP", by bannerType:
//   "A", "120" hotel search home          "F", "110" flight search
//   "111" one-way flight list from `remark` (two city codes joined by ","), `departure`,
//         `arrival` and `startDate` ("yyyy-MM-dd HH:mm:ss"), with the airports' names; the
//         flight search when `remark` lacks two codes or the date does not read
//   "121" hotel result list: city `cityName`, code `remark`, today and tomorrow, other text ""
//   "122" with a `title` the hotel detail of hotel `remark`, today and tomorrow; else the
//         hotel search home
//   "L", "211" treasure-draw detail, "231" happy-draw detail, with `productCode` as the game id
//   "100", "200", "300" discover pane, games pane, handpicked page, pushed (isPushView)
//   "210", "230" lottery hall of game type 0 and 1
//   "220" the slot game shipped with the application, titled "时来运转", for the member
//   "240" feedback list              "400" wallet (isPushView)
//   "401" top-up (recharge type 0, back to the caller), "402" top-up (recharge type 0)
//   "403" red envelopes              "510" invite friends (opened from the channels)
//   "531" message centre             "801" newer message centre, loading while it fetches
//   "701" … "704" a new community tab bar on tab 0 … 3
//   any other type: no screen.
// Any other clickTo: the banner web page at `productUrl` (white space around it removed) titled
// `bannerName`, keeping the banner's share fields. A share-bonus page (the address holds
// "share/BonusContent") gets "dvType=IOS" added to its query and the share type "11" or "12"
// when the address ends in "0" or "1".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Router.h"

#include "platform/foundation/Value.h"

namespace pf {
class ViewController;
}
class AdvertModels;

// A screen to open: a typed screen route with its parameters (its struct described by its
// QV_ROUTE_PARAMS, as a value), the analytics event reported when it is made ("" for none), and
// how the screen is made.
struct RouteTarget {
    template <class Params>
    RouteTarget(const ScreenRoute<Params>& typed, const Params& values, std::string event = "")
        : route(typed.name), params(describe(values)), event(std::move(event)) {
        make = [typed, values] { return Router::screen(typed, values); };
    }
    std::string route;
    pf::Value params;
    std::string event;
    std::function<std::shared_ptr<pf::ViewController>()> make;
};

namespace BannerPushManager {

inline constexpr const char* kSlotGameTitle = "时来运转";
inline constexpr const char* kSlotGameFile = "slotGame/index.html";
inline constexpr const char* kBonusContentPath = "share/BonusContent";

// The screen the banner opens; nullptr when none.
std::shared_ptr<pf::ViewController> createBannerPushControllerWithModel(const std::shared_ptr<AdvertModels>& model);
// The route the banner opens; nullopt when none.
std::optional<RouteTarget> targetForModel(const AdvertModels& model);
// Makes the target's screen and reports its event; nullptr when none or the route made none.
std::shared_ptr<pf::ViewController> screenForTarget(const std::optional<RouteTarget>& target);

// The address with "dvType=IOS" added to its query (after "&" when it has one, else after "?").
std::string appendDeviceType(const std::string& url);
// The share type of an annual-bonus page by its address's last character: "0" "11", "1" "12",
// else none ("").
std::string bonusShareType(const std::string& url);
// The address of the slot game shipped with the application, for a member id.
std::string slotGameAddress(const std::string& memberId);
// The file address of the slot game without its query.
std::string slotGameFileAddress();

}  // namespace BannerPushManager
