#include "core/SharedSelf.h"
#include "base/KTBTabBarController.h"

#include "base/RootMenu.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/NotificationManager.h"
#include "platform/controllers/NavigationController.h"

KTBTabBarController::KTBTabBarController() : tabBar_(std::make_shared<pf::TabBar>()) {}

KTBTabBarController::~KTBTabBarController() {
    if (tabBar_) tabBar_->onTap = nullptr;
}

void KTBTabBarController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    contentView_ = std::make_shared<pf::View>(view()->bounds());
    view()->addSubview(contentView_);
    view()->addSubview(tabBar_);
    std::weak_ptr<KTBTabBarController> weak = sharedSelf(this);
    tabBar_->onTap = [weak](size_t index) {
        if (auto self = weak.lock()) self->didSelectItemAtIndex(long(index));
    };
    viewDidLayoutSubviews();
    showSelected();
}

void KTBTabBarController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    pf::Rect b = view()->bounds();
    tabBar_->setFrame({0, b.height() - kTabBarHeight, b.width(), kTabBarHeight});
    if (contentView_) contentView_->setFrame({0, 0, b.width(), b.height() - kTabBarHeight});
    if (auto vc = selectedViewController(); vc && vc->isViewLoaded() && contentView_) {
        vc->view()->setFrame(contentView_->bounds());
    }
}

void KTBTabBarController::setViewControllers(List list) {
    for (auto& vc : list_) {
        if (vc->isViewLoaded()) vc->view()->removeFromSuperview();
        vc->removeFromParentViewController();
    }
    list_.clear();
    std::vector<std::shared_ptr<pf::TabBarItem>> items;
    for (auto& vc : list) {
        if (!vc) continue;
        addChildViewController(vc);
        vc->didMoveToParentViewController(this);
        items.push_back(vc->tabBarItem());
        list_.push_back(vc);
    }
    tabBar_->setItems(std::move(items));
    selected_ = -1;
    if (!list_.empty()) setSelectedIndex(0);
}

std::shared_ptr<pf::ViewController> KTBTabBarController::selectedViewController() const {
    return selected_ >= 0 && size_t(selected_) < list_.size() ? list_[size_t(selected_)] : nullptr;
}

void KTBTabBarController::setSelectedIndex(long index) {
    if (index < 0 || size_t(index) >= list_.size()) return;
    auto old = selectedViewController();
    auto next = list_[size_t(index)];
    selected_ = index;
    tabBar_->setSelectedIndex(index);
    if (old == next) return;
    bool onScreen = isAppeared();
    if (onScreen && old) old->beginAppearanceTransition(false, false);
    if (old && old->isViewLoaded()) old->view()->removeFromSuperview();
    showSelected();
    if (onScreen) {
        next->beginAppearanceTransition(true, false);
        if (old) old->endAppearanceTransition();
        next->endAppearanceTransition();
    }
}

void KTBTabBarController::showSelected() {
    auto vc = selectedViewController();
    if (!vc || !contentView_) return;
    auto v = vc->view();
    v->setFrame(contentView_->bounds());
    if (v->superviewPtr() != contentView_.get()) contentView_->addSubview(v);
}

void KTBTabBarController::didSelectItemAtIndex(long index) {
    if (index < 0 || size_t(index) >= list_.size()) return;
    setSelectedIndex(index);
    if (auto d = delegate.lock()) d->didSelectViewController(*this, *list_[size_t(index)]);
}

void KTBTabBarController::pushViewController(const std::shared_ptr<pf::ViewController>& vc) {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(vc, true);
}

void KTBTabBarController::gestureTap() {
    auto manager = NotificationManager::shareManager();
    if (manager->isTask() && *manager->isTask() == "medal") {
        manager->setIsTask(std::string());
        if (auto nav = navigationController()) nav->popViewController(true);
        return;
    }
    Router::perform(Routes::kPane, {.state = RootMenu::kHome, .animated = true}, shared_from_this());
}

std::vector<std::shared_ptr<pf::ViewController>> KTBTabBarController::childrenForAppearance() const {
    if (auto vc = selectedViewController(); vc && vc->isViewLoaded()) return {vc};
    return {};
}

namespace KTBTabBarControllerItem {

std::shared_ptr<KTBTabBarController> ktb_tabBarController(const pf::ViewController& vc) {
    for (auto p = const_cast<pf::ViewController&>(vc).shared_from_this(); p; p = p->parentViewController()) {
        if (auto tab = std::dynamic_pointer_cast<KTBTabBarController>(p)) return tab;
    }
    return nullptr;
}

}  // namespace KTBTabBarControllerItem
