#include "app/RootFlows.h"

#include "app/KLCircleViewController.h"
#include "app/MenuViewController.h"
#include "app/PCMNWE+App.h"
#include "core/GlobalUtils+Device.h"
#include "core/GlobalUtils+Member.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Window.h"

namespace RootFlows {

std::shared_ptr<RootPresenter> rootPresenter() {
    return std::dynamic_pointer_cast<RootPresenter>(pf::Application::shared().delegate());
}

bool rebuildRoot() {
    auto presenter = rootPresenter();
    if (!presenter) return false;
    presenter->showRootViewController();
    return true;
}

std::shared_ptr<pf::NavigationController> mainNavigationController() {
    auto windows = pf::Window::windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto nav = std::dynamic_pointer_cast<pf::NavigationController>((*it)->rootViewController())) return nav;
    }
    return nullptr;
}

std::shared_ptr<MenuViewController> returnToContainer(const std::shared_ptr<pf::NavigationController>& nav,
                                                      int state, bool popAnimated, bool stateAnimated) {
    auto menu = MenuViewController::menuOf(nav);
    if (!menu) return nullptr;
    nav->popToViewController(menu, popAnimated);
    if (auto circle = menu->circleVC()) circle->setState(state, stateAnimated);
    return menu;
}

void registerMachine() { PCMNWE::registerMachine(GlobalUtils::deviceIdentifier(), GlobalUtils::getMemberId()); }

}  // namespace RootFlows
