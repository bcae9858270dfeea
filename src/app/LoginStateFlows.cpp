#include "app/LoginStateFlows.h"

#include "app/KLCircleViewController.h"
#include "app/MenuViewController.h"
#include "core/GlobalUtils.h"
#include "core/QorvaneDatabase.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"

namespace LoginStateFlows {

namespace {

std::function<void()>& photoRemover() {
    static std::function<void()> remover;
    static const bool registered = [] {
        pf::registerReset([] { remover = nullptr; });
        return true;
    }();
    (void)registered;
    return remover;
}

}  // namespace

void setBackgroundPhotoRemover(std::function<void()> remover) { photoRemover() = std::move(remover); }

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
    if (!nav) return nullptr;
    for (const auto& vc : nav->viewControllers()) {
        auto menu = std::dynamic_pointer_cast<MenuViewController>(vc);
        if (!menu) continue;
        nav->popToViewController(menu, popAnimated);
        if (auto circle = menu->circleVC()) circle->setState(state, stateAnimated);
        return menu;
    }
    return nullptr;
}

void clearLoginState(const std::shared_ptr<void>& sender) {
    pf::Analytics::shared().event(kLogoutEvent);
    // The member's records, counters, flags and secrets; the keypad's counters stay.
    GlobalUtils::removeMemberScopedState();
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool("logintype", false);
    defaults.setBool("albumLoded", false);
    defaults.synchronize();
    if (auto& remover = photoRemover()) remover();
    QorvaneDatabase::sharedInstance()->deleteAllAlbums();
    pf::NotificationCenter::defaultCenter().post(kChangeHomeBgNotification, sender);
}

void onExitAction(const std::shared_ptr<pf::NavigationController>& nav, const std::shared_ptr<void>& sender) {
    clearLoginState(sender);
    returnToContainer(nav ? nav : mainNavigationController(), KLCircleViewController::kHome, false, false);
}

}  // namespace LoginStateFlows
