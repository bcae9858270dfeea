#include "platform/controllers/TabBarController.h"

#include <algorithm>

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"

namespace pf {
namespace {

class TabBarControllerView : public View {
public:
    using View::View;
    void layoutSubviews() override {
        if (auto* tab = dynamic_cast<TabBarController*>(viewController())) tab->layoutContent();
    }
    std::string typeName() const override { return "TabBarControllerView"; }
};

}  // namespace

TabBarController::TabBarController() {
    Rect screen = Screen::main().bounds();
    bar_ = std::make_shared<TabBar>(Rect(0, screen.height() - TabBar::kHeight, screen.width(), TabBar::kHeight));
}

TabBarController::~TabBarController() { bar_->onTap = nullptr; }

void TabBarController::setViewControllers(List list, bool) {
    auto keep = weak_from_this().lock();
    auto oldSelected = selectedViewController();
    List old = viewControllers();
    List next;
    for (auto& vc : list) {
        if (!vc || vc.get() == this || std::find(next.begin(), next.end(), vc) != next.end()) continue;
        auto parent = vc->parentViewController();
        if (parent && parent.get() != this) continue;
        next.push_back(vc);
    }
    bool onScreen = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
    // Screens that leave.
    for (auto& c : old) {
        if (std::find(next.begin(), next.end(), c) != next.end()) continue;
        c->willMoveToParentViewController(nullptr);
        if (c == oldSelected && onScreen) c->beginAppearanceTransition(false, false);
        if (c->isViewLoaded() && c->view_->superviewPtr() == view_.get()) c->view_->removeFromSuperview();
        unlinkChild(c.get());
        if (c == oldSelected && onScreen) c->endAppearanceTransition();
        c->didMoveToParentViewController(nullptr);
    }
    // Screens that arrive.
    for (auto& c : next) {
        if (std::find(old.begin(), old.end(), c) != old.end()) continue;
        c->willMoveToParentViewController(this);
        linkChild(c);
        c->didMoveToParentViewController(this);
    }
    children_ = next;
    // Keep the selected screen when it stays; else the same index (or the first).
    long index = -1;
    if (auto it = std::find(next.begin(), next.end(), oldSelected); oldSelected && it != next.end()) {
        index = selected_ = long(it - next.begin());
    } else {
        if (!next.empty()) index = (selected_ >= 0 && selected_ < long(next.size())) ? selected_ : 0;
        selected_ = -1;
    }
    refreshTabBar();
    select(index);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    const auto& s = viewControllers();
    return (selected_ >= 0 && selected_ < long(s.size())) ? s[size_t(selected_)] : nullptr;
}

void TabBarController::setSelectedIndex(long index) {
    if (index < 0 || index >= long(viewControllers().size())) return;
    select(index);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& vc) {
    const auto& s = viewControllers();
    auto it = std::find(s.begin(), s.end(), vc);
    if (it != s.end()) select(long(it - s.begin()));
}

void TabBarController::tapTab(size_t index) {
    auto keep = weak_from_this().lock();
    const auto& s = viewControllers();
    if (index >= s.size()) return;
    auto vc = s[index];
    auto del = delegate.lock();
    if (del && !del->shouldSelectViewController(*this, *vc)) return;
    if (long(index) == selected_) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(vc)) nav->popToRootViewController(true);
    } else {
        select(long(index));
    }
    if (del) del->didSelectViewController(*this, *vc);
}

void TabBarController::select(long index) {
    auto keep = weak_from_this().lock();
    const auto& s = viewControllers();
    auto from = selectedViewController();
    auto to = (index >= 0 && index < long(s.size())) ? s[size_t(index)] : nullptr;
    selected_ = to ? index : -1;
    bar_->setSelectedIndex(selected_);
    if (from == to) {
        updateTabBarVisibility();
        return;
    }
    bool onScreen = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
    if (to && isViewLoaded()) to->view();
    if (onScreen) {
        if (from) from->beginAppearanceTransition(false, false);
        if (to) to->beginAppearanceTransition(true, false);
    }
    if (isViewLoaded()) {
        if (from && from->isViewLoaded() && from->view_->superviewPtr() == view_.get()) {
            from->view_->removeFromSuperview();
        }
        if (to) view_->insertSubviewBelow(to->view(), bar_);
    }
    updateTabBarVisibility();
    if (onScreen) {
        if (from) from->endAppearanceTransition();
        if (to) to->endAppearanceTransition();
    }
}

void TabBarController::refreshTabBar() {
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (auto& c : viewControllers()) items.push_back(c->tabBarItem());
    if (!bar_->onTap) {
        std::weak_ptr<ViewController> weak = weak_from_this();
        bar_->onTap = [weak](size_t i) {
            if (auto tab = std::static_pointer_cast<TabBarController>(weak.lock())) tab->tapTab(i);
        };
    }
    bar_->setItems(std::move(items));
    bar_->setSelectedIndex(selected_);
}

void TabBarController::updateTabBarVisibility() {
    auto nav = std::dynamic_pointer_cast<NavigationController>(selectedViewController());
    bar_->hidden = nav && nav->hidesBottomBar();
    if (isViewLoaded()) layoutContent();
}

Rect TabBarController::selectedFrame() const {
    Rect b = view_->bounds();
    auto vc = selectedViewController();
    bool fullHeight = bar_->hidden || !vc || dynamic_cast<NavigationController*>(vc.get()) ||
                      (hasEdge(vc->edgesForExtendedLayout, RectEdge::Bottom) &&
                       (bar_->translucent || vc->extendedLayoutIncludesOpaqueBars));
    return fullHeight ? b : Rect(0, 0, b.width(), std::max(0.0, b.height() - TabBar::kHeight));
}

void TabBarController::layoutContent() {
    if (!view_) return;
    Rect b = view_->bounds();
    bar_->setFrame(Rect(0, b.height() - TabBar::kHeight, b.width(), TabBar::kHeight));
    bar_->layoutSubviews();
    if (auto vc = selectedViewController(); vc && vc->isViewLoaded()) {
        vc->view_->setFrame(selectedFrame());
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(vc)) nav->layoutContent();
    }
}

void TabBarController::loadView() {
    auto v = std::make_shared<TabBarControllerView>(Screen::main().bounds());
    setView(v);
    if (auto vc = selectedViewController()) v->addSubview(vc->view());
    v->addSubview(bar_);
    updateTabBarVisibility();
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    if (auto vc = selectedViewController()) return {vc};
    return {};
}

}  // namespace pf
