#include "app/AppRoutes.h"

#include "account/AccountRoutes.h"
#include "flight/FlightRoutes.h"
#include "friends/FriendsRoutes.h"
#include "home/HomeRoutes.h"
#include "hotel/HotelRoutes.h"
#include "lottery/LotteryRoutes.h"
#include "app/KLCircleViewController.h"
#include "app/MenuViewController.h"
#include "app/RootFlows.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/AppScreens.h"
#include "home/GameHomeRootViewController.h"
#include "home/HomeViewController.h"
#include "common_info/CommonInfoRoutes.h"
#include "community/CommunityRoutes.h"
#include "messages/MessagesRoutes.h"
#include "orders/OrdersRoutes.h"
#include "personal/PersonalRoutes.h"
#include "points/PointsRoutes.h"
#include "redenvelope/RedEnvelopeRoutes.h"
#include "wallet/WalletRoutes.h"
#include "platform/controllers/NavigationController.h"

namespace {

// The navigation stack the asking screen is in, else the main one.
std::shared_ptr<pf::NavigationController> stackOf(const std::shared_ptr<pf::ViewController>& from) {
    if (from) {
        if (auto nav = from->navigationController()) return nav;
    }
    return RootFlows::mainNavigationController();
}

std::shared_ptr<MenuViewController> menuOf(const std::shared_ptr<pf::ViewController>& from) {
    return MenuViewController::menuOf(stackOf(from));
}

}  // namespace

namespace AppRoutes {

void registerRootRoutes() {
    Router::registerAction(Routes::kPane, [](const Routes::Pane& pane, const auto& from, auto) {
        auto menu = menuOf(from);
        auto circle = menu ? menu->circleVC() : nullptr;
        if (!circle) return;
        if (pane.reload) {
            circle->swipeTo(pane.state);
        } else {
            circle->setState(pane.state, pane.animated);
        }
    });
    Router::registerAction(Routes::kPopToMenu, [](const Routes::PopToMenu& pop, const auto& from, auto) {
        auto nav = from ? from->navigationController() : nullptr;
        auto menu = menuOf(from);
        if (nav && menu) nav->popToViewController(menu, pop.animated);
    });
    Router::registerAction(Routes::kReturnToContainer,
                           [](const Routes::ReturnToContainer& back, const auto& from, auto) {
                               RootFlows::returnToContainer(stackOf(from), back.state, back.popAnimated,
                                                            back.stateAnimated);
                           });
    Router::registerAction(Routes::kHomePaneAppear, [](const NoParams&, const auto& from, auto) {
        auto menu = menuOf(from);
        auto circle = menu ? menu->circleVC() : nullptr;
        if (auto home = circle ? circle->centerViewController() : nullptr) home->viewWillAppear(false);
    });
    Router::registerAction(Routes::kWalletLogin, [](const NoParams&, const auto& from, auto) {
        auto menu = menuOf(from);
        auto circle = menu ? menu->circleVC() : nullptr;
        if (!circle) return;
        if (auto home = circle->centerViewController()) home->walletLogin();
        if (auto games = circle->topVC()) games->walletLogin();
    });
    Router::registerAction(Routes::kRebuildRoot, [](const NoParams&, const auto&, auto) { RootFlows::rebuildRoot(); });
    Router::registerAction(Routes::kRegisterMachine,
                           [](const NoParams&, const auto&, auto) { RootFlows::registerMachine(); });
    Router::registerScreen(Routes::kCommunityTabBar, [](const Routes::CommunityTabBar& tabs) {
        auto community = KLCircleViewController::makeCommunityTabBar();
        community->setSelectedIndex(tabs.selectedIndex);
        return community;
    });
}

void registerAll() {
    registerRootRoutes();
    AccountRoutes::registerRoutes();
    MessagesRoutes::registerRoutes();
    CommunityRoutes::registerRoutes();
    PersonalRoutes::registerRoutes();
    HomeRoutes::registerRoutes();
    FlightRoutes::registerRoutes();
    OrdersRoutes::registerRoutes();
    HotelRoutes::registerRoutes();
    PointsRoutes::registerRoutes();
    WalletRoutes::registerRoutes();
    LotteryRoutes::registerRoutes();
    RedEnvelopeRoutes::registerRoutes();
    FriendsRoutes::registerRoutes();
    CommonInfoRoutes::registerRoutes();
}

}  // namespace AppRoutes
