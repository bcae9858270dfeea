#pragma once
// The root's typed action routes (see Router.h): what a screen asks of the application's root,
// the invisible menu at the bottom of the main navigation stack and its five-pane container. The
// application registers them (AppRoutes::registerRootRoutes); any screen performs them with its
// parameters and itself as the asking screen:
//
//   Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, sharedSelf(this));
//
// Nothing comes back from them (their outcome is NoParams); those without parameters take
// NoParams too:
//
//   Router::perform(Routes::kRebuildRoot, {}, nullptr);
#include "base/RootMenu.h"
#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// Shows a pane of the swipe container of the asking screen's menu (of the main stack when no
// screen asks).
struct Pane {
    RootMenu::Pane state = RootMenu::kHome;
    bool animated = true;
    bool reload = false;  // the pane reloads its data first, as a swipe does
};
QV_ROUTE_PARAMS(Pane, state, animated, reload)
inline constexpr ActionRoute<Pane, NoParams> kPane{"root/pane"};

// Pops the asking screen's navigation stack to its menu.
struct PopToMenu {
    bool animated = false;
};
QV_ROUTE_PARAMS(PopToMenu, animated)
inline constexpr ActionRoute<PopToMenu, NoParams> kPopToMenu{"root/popToMenu"};

// Pops the asking screen's stack (the main stack when none asks) to its menu and turns the
// container to `state`.
struct ReturnToContainer {
    RootMenu::Pane state = RootMenu::kHome;
    bool popAnimated = false;
    bool stateAnimated = false;
};
QV_ROUTE_PARAMS(ReturnToContainer, state, popAnimated, stateAnimated)
inline constexpr ActionRoute<ReturnToContainer, NoParams> kReturnToContainer{"root/returnToContainer"};

// Runs the home pane's appearance again (without animation), so that it shows the member after a
// login made from another pane.
inline constexpr ActionRoute<NoParams, NoParams> kHomePaneAppear{"root/homePaneAppear"};
// After a login made on the wallet: the home pane and the games pane of the asking screen's menu
// show the member's points again (their walletLogin).
inline constexpr ActionRoute<NoParams, NoParams> kWalletLogin{"root/walletLogin"};
// Builds a new root (navigation controller over a new menu) after a forced logout.
inline constexpr ActionRoute<NoParams, NoParams> kRebuildRoot{"root/rebuild"};
// Registers the device with the service ("telephony/registerMachine") after a login.
inline constexpr ActionRoute<NoParams, NoParams> kRegisterMachine{"root/registerMachine"};

}  // namespace Routes
