#include "base/BaseNavigationController.h"

BaseNavigationController::BaseNavigationController() { interactivePopGestureEnabled = false; }

BaseNavigationController::BaseNavigationController(std::shared_ptr<pf::ViewController> root)
    : pf::NavigationController(std::move(root)) {
    interactivePopGestureEnabled = false;
}

void BaseNavigationController::pushViewController(const std::shared_ptr<pf::ViewController>& vc, bool animated) {
    if (vc && !viewControllers().empty()) vc->hidesBottomBarWhenPushed = true;
    pf::NavigationController::pushViewController(vc, animated);
}
