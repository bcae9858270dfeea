#pragma once
// RootFlows: what the login-state flows need of the application's root: a new root after a forced
// logout, the main navigation stack, the way back from any screen to the swipe container, and the
// device's registration after a login. The root routes (AppRoutes) are made of these.
//
// The application delegate implements RootPresenter.
#include <memory>

namespace pf {
class NavigationController;
}  // namespace pf

class MenuViewController;

// What the root flows need of the application delegate.
class RootPresenter {
public:
    virtual ~RootPresenter() = default;
    // Builds a new root (navigation controller over a new menu) as the window's root.
    virtual void showRootViewController() = 0;
};

namespace RootFlows {

// The application delegate as RootPresenter, nullptr when it is not one.
std::shared_ptr<RootPresenter> rootPresenter();
// Asks the application delegate to rebuild the root; false when there is no RootPresenter.
bool rebuildRoot();
// The application's main navigation stack: the root view controller of the first window whose
// root is a navigation controller (front-most window first); nullptr when none.
std::shared_ptr<pf::NavigationController> mainNavigationController();
// Pops `nav` to its menu (MenuViewController::menuOf) and turns that menu's container to `state`;
// the menu pushes its container again when it appears. Returns the menu (nullptr when the
// stack holds none; then nothing changes).
std::shared_ptr<MenuViewController> returnToContainer(const std::shared_ptr<pf::NavigationController>& nav,
                                                      int state, bool popAnimated, bool stateAnimated);
// Registers the device with the service ("telephony/registerMachine": the device identifier and
// the member logged in, if any): after the push registration and after a login
// (Routes::kRegisterMachine).
void registerMachine();

}  // namespace RootFlows
