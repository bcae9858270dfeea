#pragma once
// The home feature's screens that other folders open (see Router.h): each route with the struct
// of what it takes. The home feature registers them (HomeRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The channel pages pushed as screens of their own (SelectionViewController,
// GameHomeRootViewController, Discover_RootViewController); as panes of the root container they
// are made by the container.
struct Selection {
    bool isPushView = false;  // pushed: the navigation bar and a back button
};
QV_ROUTE_PARAMS(Selection, isPushView)
inline constexpr ScreenRoute<Selection> kSelection{"home/selection"};

struct GamesHome {
    bool isPushView = false;
};
QV_ROUTE_PARAMS(GamesHome, isPushView)
inline constexpr ScreenRoute<GamesHome> kGamesHome{"home/games"};

struct Discover {
    bool isPushView = false;
};
QV_ROUTE_PARAMS(Discover, isPushView)
inline constexpr ScreenRoute<Discover> kDiscover{"home/discover"};

// The discover page as a pushed screen (FindCompanyViewController).
inline constexpr ScreenRoute<NoParams> kFindCompany{"home/findCompany"};
// The all-services grid (TotalServeViewController): the wallet opens it.
inline constexpr ScreenRoute<NoParams> kTotalServe{"home/totalServe"};

// The home background picker (AlbumContentViewCon).
struct BackgroundPicker {
    std::string isTask{};  // the task code sent with the picture list ("" none)
};
QV_ROUTE_PARAMS(BackgroundPicker, isTask)
inline constexpr ScreenRoute<BackgroundPicker> kBackgroundPicker{"home/backgroundPicker"};

// A game's web page (GameWebController).
struct GameWeb {
    std::string title{};
    std::string url{};
};
QV_ROUTE_PARAMS(GameWeb, title, url)
inline constexpr ScreenRoute<GameWeb> kGameWeb{"home/gameWeb"};

// A banner's web page (BannerDetialWebViewController). The share fields are the banner's own,
// kept by the page.
struct BannerWeb {
    std::string title{};
    std::string url{};
    std::string shareType{};  // "" no share button
    std::string shareTitle{};
    std::string shareImg{};
    std::string shareDesc{};
    std::string shareUrl{};
};
QV_ROUTE_PARAMS(BannerWeb, title, url, shareType, shareTitle, shareImg, shareDesc, shareUrl)
inline constexpr ScreenRoute<BannerWeb> kBannerWeb{"home/bannerWeb"};

}  // namespace Routes
