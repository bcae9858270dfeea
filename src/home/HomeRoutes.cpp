#include "home/HomeRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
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
    Router::registerScreen(Routes::kSelection, [](const pf::Value& params) {
        auto page = std::make_shared<SelectionViewController>();
        page->isPushView = params["isPushView"].toBool();
        return page;
    });
    Router::registerScreen(Routes::kGamesHome, [](const pf::Value& params) {
        auto page = std::make_shared<GameHomeRootViewController>();
        page->isPushView = params["isPushView"].toBool();
        return page;
    });
    Router::registerScreen(Routes::kDiscover, [](const pf::Value& params) {
        auto page = std::make_shared<Discover_RootViewController>();
        page->isPushView = params["isPushView"].toBool();
        return page;
    });
    Router::registerScreen(Routes::kFindCompany, [](const pf::Value&) { return std::make_shared<FindCompanyViewController>(); });
    Router::registerScreen(Routes::kTotalServe, [](const pf::Value&) { return std::make_shared<TotalServeViewController>(); });
    Router::registerScreen(Routes::kBackgroundPicker, [](const pf::Value& params) {
        auto picker = std::make_shared<AlbumContentViewCon>();
        picker->isTask = params["isTask"].toString();
        return picker;
    });
    Router::registerScreen(Routes::kGameWeb, [](const pf::Value& params) {
        auto page = std::make_shared<GameWebController>();
        page->setGameTitle(params["title"].toString());
        page->setGameDetialUrl(params["url"].toString());
        return page;
    });
    Router::registerScreen(Routes::kBannerWeb, [](const pf::Value& params) {
        auto page = std::make_shared<BannerDetialWebViewController>();
        page->setBannerDetialUrl(params["url"].toString());
        page->setBannerTitle(params["title"].toString());
        page->setShareType(params["shareType"].toString());
        page->shareTitle = params["shareTitle"].toString();
        page->shareImg = params["shareImg"].toString();
        page->shareDesc = params["shareDesc"].toString();
        page->shareUrl = params["shareUrl"].toString();
        return page;
    });
}

}  // namespace HomeRoutes
