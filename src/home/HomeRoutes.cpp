#include "home/HomeRoutes.h"

#include "base/Router.h"
#include "base/screens/HomeScreens.h"
#include "home/AlbumContentViewCon.h"
#include "home/BannerDetialWebViewController.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/discover/FindCompanyViewController.h"
#include "home/discover/TotalServeViewController.h"
#include "home/GameHomeRootViewController.h"
#include "home/GameWebController.h"
#include "home/SelectionViewController.h"

namespace HomeRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kSelection, [](const Routes::Selection& params) {
        auto page = std::make_shared<SelectionViewController>();
        page->isPushView = params.isPushView;
        return page;
    });
    Router::registerScreen(Routes::kGamesHome, [](const Routes::GamesHome& params) {
        auto page = std::make_shared<GameHomeRootViewController>();
        page->isPushView = params.isPushView;
        return page;
    });
    Router::registerScreen(Routes::kDiscover, [](const Routes::Discover& params) {
        auto page = std::make_shared<Discover_RootViewController>();
        page->isPushView = params.isPushView;
        return page;
    });
    Router::registerScreen(Routes::kFindCompany, [](const NoParams&) { return std::make_shared<FindCompanyViewController>(); });
    Router::registerScreen(Routes::kTotalServe, [](const NoParams&) { return std::make_shared<TotalServeViewController>(); });
    Router::registerScreen(Routes::kBackgroundPicker, [](const Routes::BackgroundPicker& params) {
        auto picker = std::make_shared<AlbumContentViewCon>();
        picker->isTask = params.isTask;
        return picker;
    });
    Router::registerScreen(Routes::kGameWeb,
                           [](const Routes::GameWeb& params) { return std::make_shared<GameWebController>(params); });
    Router::registerScreen(Routes::kBannerWeb, [](const Routes::BannerWeb& params) {
        return std::make_shared<BannerDetialWebViewController>(params);
    });
}

}  // namespace HomeRoutes
