#include "platform/controllers/NavigationController.h"

#include <algorithm>
#include <cstdio>

#include "platform/controllers/Application.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/TabBar.h"
#include "platform/controllers/TabBarController.h"

namespace pf {
namespace {

bool contains(const NavigationController::List& list, const ViewController* vc) {
    return std::any_of(list.begin(), list.end(), [vc](const auto& c) { return c.get() == vc; });
}

// The navigation controller's own view: lays out the bar and the stacked views.
class NavigationView : public View {
public:
    using View::View;
    void layoutSubviews() override {
        if (auto* nav = dynamic_cast<NavigationController*>(viewController())) nav->layoutContent();
    }
    std::string typeName() const override { return "NavigationView"; }
};

}  // namespace

NavigationController::NavigationController() {
    Rect screen = Screen::main().bounds();
    bar_ = std::make_shared<NavigationBar>(
        Rect(0, NavigationBar::kStatusBarHeight, screen.width(), NavigationBar::kHeight));
}

NavigationController::NavigationController(std::shared_ptr<ViewController> root) : NavigationController() {
    if (!root || root->parentViewController()) return;
    root->willMoveToParentViewController(this);
    linkChild(root);
    root->didMoveToParentViewController(this);
    refreshBar();
}

NavigationController::~NavigationController() { bar_->onBack = nullptr; }

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    const auto& s = viewControllers();
    return s.empty() ? nullptr : s.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto p = presentedViewController()) {
        while (p->presentedViewController()) p = p->presentedViewController();
        return p;
    }
    return topViewController();
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& vc, bool animated) {
    finishTransitions();
    if (!vc || vc->parentViewController() || vc.get() == this || vc->presentingViewController()) {
        std::fprintf(stderr, "Warning: pushing a controller that is already shown is not supported\n");
        return;
    }
    List next = viewControllers();
    next.push_back(vc);
    changeStack(std::move(next), animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    finishTransitions();
    if (viewControllers().size() < 2) return nullptr;
    auto popped = viewControllers().back();
    List next = viewControllers();
    next.pop_back();
    changeStack(std::move(next), animated);
    return popped;
}

NavigationController::List NavigationController::popToViewController(const std::shared_ptr<ViewController>& vc,
                                                                        bool animated) {
    finishTransitions();
    const auto& s = viewControllers();
    auto it = std::find(s.begin(), s.end(), vc);
    if (it == s.end() || it + 1 == s.end()) return {};
    List popped(it + 1, s.end());
    List next(s.begin(), it + 1);
    changeStack(std::move(next), animated);
    return popped;
}

NavigationController::List NavigationController::popToRootViewController(bool animated) {
    finishTransitions();
    if (viewControllers().empty()) return {};
    return popToViewController(viewControllers().front(), animated);
}

void NavigationController::setViewControllers(List list, bool animated) {
    finishTransitions();
    List next;
    for (auto& vc : list) {
        if (!vc || contains(next, vc.get()) || vc.get() == this) continue;
        auto parent = vc->parentViewController();
        if (parent && parent.get() != this) {
            std::fprintf(stderr, "Warning: a controller with another parent was left out of the stack\n");
            continue;
        }
        next.push_back(vc);
    }
    changeStack(std::move(next), animated);
}

void NavigationController::changeStack(List next, bool animated) {
    auto keep = weak_from_this().lock();
    List old = viewControllers();
    auto from = old.empty() ? nullptr : old.back();
    auto to = next.empty() ? nullptr : next.back();
    List removed, added;
    for (auto& c : old) {
        if (!contains(next, c.get())) removed.push_back(c);
    }
    for (auto& c : next) {
        if (!contains(old, c.get())) added.push_back(c);
    }
    bool topChanged = from != to;
    bool onScreen = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;

    // The stack changes at once; the removed controllers keep their parent until the end.
    for (auto& c : added) {
        c->willMoveToParentViewController(this);
        c->setMoving(true, false);
    }
    for (auto& c : removed) {
        c->willMoveToParentViewController(nullptr);
        c->setMoving(false, true);
    }
    children_ = next;
    for (auto& c : added) c->parent_ = this;
    for (auto& c : removed) leaving_.push_back(c);

    if (isViewLoaded() && to) to->view();
    if (topChanged && onScreen) {
        if (from) from->beginAppearanceTransition(false, animated);
        if (to) to->beginAppearanceTransition(true, animated);
    }
    auto del = delegate.lock();
    if (del && to && topChanged) del->willShowViewController(*this, *to, animated);
    if (isViewLoaded() && to && topChanged) {
        auto v = to->view();
        v->setFrame(contentFrameFor(*to));
        // A pop shows the new top under the leaving one; a push slides it in above.
        if (from && from->isViewLoaded() && from->view_->superviewPtr() == view_.get() && !contains(added, to.get())) {
            view_->insertSubviewBelow(v, from->view_);
        } else {
            view_->insertSubviewBelow(v, bar_);
        }
    }
    refreshBar();
    if (auto tab = tabBarController()) tab->updateTabBarVisibility();

    auto finish = [this, from, to, removed, added, topChanged, onScreen, animated] {
        if (topChanged && from && from->view_ && from->view_->superviewPtr() == view_.get()) {
            from->view_->removeFromSuperview();
        }
        for (auto& c : removed) {
            if (c->parent_ == this) c->parent_ = nullptr;
        }
        std::erase_if(leaving_, [](const std::weak_ptr<ViewController>& w) {
            auto c = w.lock();
            return !c || !c->parent_;
        });
        if (topChanged && onScreen) {
            if (from) from->endAppearanceTransition();
            if (to) to->endAppearanceTransition();
        } else if (from && from->appearanceState() == AppearanceState::Disappearing) {
            from->endAppearanceTransition();
        }
        for (auto& c : added) {
            c->setMoving(false, false);
            c->didMoveToParentViewController(this);
        }
        for (auto& c : removed) {
            c->setMoving(false, false);
            c->didMoveToParentViewController(nullptr);
        }
        auto del = delegate.lock();
        if (del && to && topChanged) del->didShowViewController(*this, *to, animated);
    };
    if (topChanged && onScreen) {
        startTransition(animated, std::move(finish));
    } else {
        finish();
    }
}

void NavigationController::refreshBar() {
    const auto& s = viewControllers();
    std::shared_ptr<NavigationItem> top = s.empty() ? nullptr : s.back()->navigationItem();
    std::shared_ptr<NavigationItem> back = s.size() < 2 ? nullptr : s[s.size() - 2]->navigationItem();
    if (!bar_->onBack) {
        std::weak_ptr<ViewController> weak = weak_from_this();
        if (!weak.expired()) {
            bar_->onBack = [weak] {
                auto nav = std::static_pointer_cast<NavigationController>(weak.lock());
                if (nav) nav->popViewController(true);
            };
        }
    }
    bar_->setItems(top, back);
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    bar_->hidden = hidden;
    if (isViewLoaded()) layoutContent();
}

bool NavigationController::hidesBottomBar() const {
    const auto& s = viewControllers();
    return std::any_of(s.size() > 1 ? s.begin() + 1 : s.end(), s.end(),
                       [](const auto& c) { return c->hidesBottomBarWhenPushed; });
}

Rect NavigationController::contentFrameFor(const ViewController& vc) const {
    Rect b = view_ ? view_->bounds() : Screen::main().bounds();
    double top = 0, bottom = 0;
    if (!barHidden_) {
        bool underBar = hasEdge(vc.edgesForExtendedLayout, RectEdge::Top) &&
                        (bar_->isTranslucent() || vc.extendedLayoutIncludesOpaqueBars);
        if (!underBar) top = bar_->frame().maxY();
    }
    if (auto tab = tabBarController(); tab && tab->selectedViewController().get() == this && !hidesBottomBar() &&
                                       !tab->tabBar()->hidden) {
        bool underTab = hasEdge(vc.edgesForExtendedLayout, RectEdge::Bottom) &&
                        (tab->tabBar()->translucent || vc.extendedLayoutIncludesOpaqueBars);
        if (!underTab) bottom = TabBar::kHeight;
    }
    return Rect(0, top, b.width(), std::max(0.0, b.height() - top - bottom));
}

void NavigationController::layoutContent() {
    if (!view_) return;
    double w = view_->bounds().width();
    bool statusBarHidden = Application::shared().statusBarHidden;
    if (auto top = topViewController()) statusBarHidden = statusBarHidden || top->prefersStatusBarHidden();
    bar_->setFrame(Rect(0, statusBarHidden ? 0 : NavigationBar::kStatusBarHeight, w, NavigationBar::kHeight));
    bar_->layoutSubviews();
    for (auto& sub : view_->subviews()) {
        auto* vc = dynamic_cast<ViewController*>(sub->viewController());
        if (vc && vc->parentViewController().get() == this) sub->setFrame(contentFrameFor(*vc));
    }
}

void NavigationController::loadView() {
    auto v = std::make_shared<NavigationView>(Screen::main().bounds());
    setView(v);
    if (auto top = topViewController()) {
        auto tv = top->view();
        tv->setFrame(contentFrameFor(*top));
        v->addSubview(tv);
    }
    v->addSubview(bar_);
    bar_->hidden = barHidden_;
    layoutContent();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    if (auto top = topViewController()) return {top};
    return {};
}

InterfaceOrientationMask NavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : InterfaceOrientationMask::Portrait;
}

}  // namespace pf
