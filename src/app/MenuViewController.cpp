#include "app/MenuViewController.h"

#include <vector>

#include "account/CLLockVC.h"
#include "account/PCMTouchLockSetViewController.h"
#include "app/KLCircleViewController.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "core/SecurityDetails.h"
#include "core/ZQVNetworkHelper.h"
#include "home/HomeViewController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/UserDefaults.h"

namespace {

// "KgetUserAppVersion" after an unlocked start-up lock goes out once per process.
ProcessValue<bool> versionCheckPosted;

// The menus that have joined a navigation stack, each at its bottom.
ProcessValue<std::vector<std::weak_ptr<MenuViewController>>> stackedMenus;

}  // namespace

MenuViewController::MenuViewController() = default;
MenuViewController::~MenuViewController() = default;

std::shared_ptr<MenuViewController> MenuViewController::menuOf(const std::shared_ptr<pf::NavigationController>& nav) {
    if (!nav) return nullptr;
    for (const auto& weak : *stackedMenus) {
        auto menu = weak.lock();
        if (menu && menu->navigationController() == nav) return menu;
    }
    return nullptr;
}

void MenuViewController::willMoveToParentViewController(pf::ViewController* parent) {
    pf::ViewController::willMoveToParentViewController(parent);
    if (!parent) return;
    std::erase_if(*stackedMenus, [this](const auto& weak) { return weak.expired() || weak.lock().get() == this; });
    stackedMenus->push_back(sharedSelf(this));
}

void MenuViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kFirstLoadKey, "YES");
    defaults.synchronize();

    home_ = std::make_shared<HomeViewController>();
    home_->view()->setFrame(view()->frame());
    circleVC_ = std::make_shared<KLCircleViewController>(home_);
    // The panes load here, outside the stack, so none of them shows the no-network alert.
    circleVC_->loadViewIfNeeded();

    if (!ZQVNetworkHelper::isConnectedToNetwork()) pf::AlertView::create("", kNoNetworkMessage, {}, "确定")->show();

    // Once per root; the fresh reply decides the start-up lock.
    std::weak_ptr<MenuViewController> weak = sharedSelf(this);
    SecurityDetails::fetchForLoggedInMember([weak](const pf::Value& data) {
        if (auto menu = weak.lock()) menu->securityDetailsArrived(data);
    });
}

void MenuViewController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void MenuViewController::viewDidAppear(bool animated) {
    pf::ViewController::viewDidAppear(animated);
    auto nav = navigationController();
    if (!nav || nav->topViewController().get() != this) return;
    // The container goes back on top each time the stack returns to the menu.
    nav->pushViewController(circleVC_, false);
    if (auto pending = std::move(pending_)) {
        pending_.reset();
        nav->pushViewController(pending, true);
    }
    containerUp_ = true;
    showStartupLockWhenUp();
}

void MenuViewController::setPendingViewController(std::shared_ptr<pf::ViewController> vc) {
    pending_ = std::move(vc);
}

bool MenuViewController::wantsStartupLock(const pf::Value& data) {
    const pf::Value& pattern = data["gesturesPassword"];
    const pf::Value& isGesture = data["isGesture"];
    const bool switchedOn = (isGesture.isString() || isGesture.isNumber()) && isGesture.toString() == "0";
    return pattern.isString() && !pattern.asString().empty() && switchedOn &&
           pf::UserDefaults::standard().boolForKey("logintype");
}

void MenuViewController::securityDetailsArrived(const pf::Value& data) {
    if (lockDecided_) return;
    lockDecided_ = true;
    lockDue_ = wantsStartupLock(data);
    showStartupLockWhenUp();
}

// The lock goes over the container: a reply that comes before the first appearance waits for it.
void MenuViewController::showStartupLockWhenUp() {
    if (!lockDue_ || !containerUp_) return;
    lockDue_ = false;
    showStartupLock();
}

void MenuViewController::showStartupLock() {
    auto self = sharedSelf(this);
    std::weak_ptr<MenuViewController> weak = self;
    CLLockVC::showVerifyLockVCInVC(
        self,
        [weak] {
            auto menu = weak.lock();
            auto nav = menu ? menu->navigationController() : nullptr;
            if (!nav) return;
            nav->setNavigationBarHidden(false, false);
            auto& defaults = pf::UserDefaults::standard();
            defaults.setBool("forgetTouchLock", true);
            defaults.synchronize();
            auto reset = std::make_shared<PCMTouchLockSetViewController>();
            reset->setTitle("重置手势密码");
            nav->pushViewController(reset, true);
        },
        [weak](CLLockVC& lock, const std::string&) {
            if (auto nav = lock.navigationController()) nav->popViewController(false);
            if (!*versionCheckPosted) {
                *versionCheckPosted = true;
                pf::NotificationCenter::defaultCenter().post(kVersionCheckNotification);
            }
        });
}
