#include "platform/controllers/ViewController.h"

#include <algorithm>
#include <cstdio>

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/TabBarController.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Window.h"

namespace pf {
namespace {

void controllerLayoutHook(Responder* r, bool willLayout) {
    auto* vc = dynamic_cast<ViewController*>(r);
    if (!vc) return;
    if (willLayout) {
        vc->viewWillLayoutSubviews();
    } else {
        vc->viewDidLayoutSubviews();
    }
}

void warn(const char* what, const ViewController& vc) {
    std::fprintf(stderr, "Warning: %s (%s)\n", what, vc.typeName().c_str());
}

}  // namespace

ViewController::ViewController() {
    static const bool installed = (View::setControllerLayoutHook(&controllerLayoutHook), true);
    (void)installed;
}

ViewController::~ViewController() {
    if (pendingTimer_) pendingTimer_->invalidate();
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    for (auto& c : children_) {
        if (c->parent_ == this) c->parent_ = nullptr;
    }
    for (auto& w : leaving_) {
        if (auto c = w.lock(); c && c->parent_ == this) c->parent_ = nullptr;
    }
}

// ---- View

std::shared_ptr<View> ViewController::view() {
    if (!view_ && !loadingView_) {
        auto keep = weak_from_this().lock();
        loadingView_ = true;
        loadView();
        if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    if (view_ == view) return;
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    view_ = std::move(view);
    if (view_) view_->setViewController(this);
}

void ViewController::loadView() { setView(std::make_shared<View>(Screen::main().bounds())); }

// ---- Appearance

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    auto keep = weak_from_this().lock();
    if (appearing) {
        if (appearance_ == AppearanceState::Appearing || appearance_ == AppearanceState::Appeared) return;
        view();
        appearance_ = AppearanceState::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == AppearanceState::Disappearing || appearance_ == AppearanceState::Disappeared) return;
        appearance_ = AppearanceState::Disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (auto& c : childrenForAppearance()) c->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    auto keep = weak_from_this().lock();
    bool animated = appearanceAnimated_;
    if (appearance_ == AppearanceState::Appearing) {
        appearance_ = AppearanceState::Appeared;
        viewDidAppear(animated);
    } else if (appearance_ == AppearanceState::Disappearing) {
        appearance_ = AppearanceState::Disappeared;
        viewDidDisappear(animated);
    } else {
        return;
    }
    for (auto& c : childrenForAppearance()) c->endAppearanceTransition();
}

std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<ViewController>> out;
    if (!view_) return out;
    for (auto& c : children_) {
        if (c->view_ && c->view_->isDescendantOf(view_.get())) out.push_back(c);
    }
    return out;
}

// ---- Title and items

void ViewController::setTitle(const std::string& title) {
    title_ = title;
    navigationItem()->setTitle(title);
    tabBarItem()->setTitle(title);
}

const std::shared_ptr<NavigationItem>& ViewController::navigationItem() {
    if (!navItem_) navItem_ = std::make_shared<NavigationItem>(title_);
    return navItem_;
}

const std::shared_ptr<TabBarItem>& ViewController::tabBarItem() {
    if (!tabItem_) {
        tabItem_ = std::make_shared<TabBarItem>();
        tabItem_->setTitle(title_);
    }
    return tabItem_;
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
    tabItem_ = std::move(item);
    if (auto tab = std::dynamic_pointer_cast<TabBarController>(parentViewController())) tab->refreshTabBar();
}

// ---- Containment

std::shared_ptr<ViewController> ViewController::parentViewController() const {
    return parent_ ? parent_->weak_from_this().lock() : nullptr;
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<NavigationController*>(p)) {
            return std::static_pointer_cast<NavigationController>(p->weak_from_this().lock());
        }
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (ViewController* p = parent_; p; p = p->parent_) {
        if (dynamic_cast<TabBarController*>(p)) {
            return std::static_pointer_cast<TabBarController>(p->weak_from_this().lock());
        }
    }
    return nullptr;
}

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this || child->parent_ == this) return;
    if (child->parent_) child->removeFromParentViewController();
    child->willMoveToParentViewController(this);
    linkChild(child);
}

void ViewController::removeFromParentViewController() {
    if (!parent_) return;
    auto keep = weak_from_this().lock();
    parent_->unlinkChild(this);
    didMoveToParentViewController(nullptr);
}

void ViewController::linkChild(const std::shared_ptr<ViewController>& child) {
    if (std::find(children_.begin(), children_.end(), child) == children_.end()) children_.push_back(child);
    child->parent_ = this;
}

void ViewController::unlinkChild(ViewController* child) {
    if (child->parent_ == this) child->parent_ = nullptr;
    std::erase_if(children_, [child](const std::shared_ptr<ViewController>& c) { return c.get() == child; });
}

ViewController* ViewController::rootAncestor() {
    ViewController* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Responder* ViewController::nextResponder() const {
    if (view_ && view_->superviewPtr()) return view_->superviewPtr();
    return parent_;
}

// ---- Transitions

void ViewController::startTransition(bool animated, std::function<void()> finish) {
    finishTransitions();
    auto fn = std::make_shared<std::function<void()>>(std::move(finish));
    std::weak_ptr<ViewController> weak = weak_from_this();
    if (weak.expired()) {  // not owned by a shared_ptr: nothing could finish it later
        (*fn)();
        return;
    }
    pendingFinish_ = fn;
    std::weak_ptr<std::function<void()>> weakFn = fn;
    pendingTimer_ = Timer::scheduled(
        animated ? kTransitionDuration : 0, false,
        [weak, weakFn](Timer&) {
            auto self = weak.lock();
            auto f = weakFn.lock();
            if (self && f && self->pendingFinish_ == f) self->finishPendingTransition();
        },
        RunLoopMode::Common);
}

void ViewController::finishPendingTransition() {
    if (!pendingFinish_) return;
    auto keep = weak_from_this().lock();
    auto fn = std::move(pendingFinish_);
    pendingFinish_.reset();
    if (pendingTimer_) {
        pendingTimer_->invalidate();
        pendingTimer_.reset();
    }
    (*fn)();
}

void ViewController::finishTransitions() {
    // A finishing transition may start another (a screen pushing from viewDidAppear);
    // those finish too, up to a sane bound.
    for (int guard = 0; pendingFinish_ && guard < 64; ++guard) finishPendingTransition();
}

// ---- Modal presentation

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    const ViewController* r = this;
    while (r->parent_) r = r->parent_;
    return r->presented_;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    const ViewController* r = this;
    while (r->parent_) r = r->parent_;
    return r->presenting_.lock();
}

void ViewController::presentViewController(const std::shared_ptr<ViewController>& vc, bool animated,
                                           std::function<void()> completion) {
    ViewController* presenter = rootAncestor();
    auto keep = presenter->weak_from_this().lock();
    if (!vc || !keep) return;
    presenter->finishTransitions();
    if (presenter->presented_) {
        warn("attempt to present a controller on one that is already presenting", *vc);
        return;
    }
    if (vc->parent_ || !vc->presenting_.expired() || vc.get() == presenter) {
        warn("attempt to present a controller that is already shown", *vc);
        return;
    }
    vc->finishTransitions();
    presenter->presented_ = vc;
    vc->presenting_ = keep;
    vc->beingPresented_ = true;
    std::shared_ptr<View> shown = vc->view();
    bool fullScreen = vc->modalPresentationStyle == ModalPresentationStyle::FullScreen;
    Window* window = presenter->view_ ? presenter->view_->window() : nullptr;

    if (fullScreen) presenter->beginAppearanceTransition(false, animated);
    vc->beginAppearanceTransition(true, animated);
    if (window) {
        shown->setFrame(window->bounds());
        window->addSubview(shown);
    }
    presenter->startTransition(animated, [presenter, vc, fullScreen, completion = std::move(completion)] {
        vc->beingPresented_ = false;
        vc->endAppearanceTransition();
        if (fullScreen) {
            presenter->endAppearanceTransition();
            // The presenter's view leaves the window while it is covered.
            if (auto& v = presenter->view_; v && v->window() && presenter->presented_ == vc) {
                auto parent = v->superview();
                auto& subs = parent->subviews();
                presenter->hiddenViewIndex_ = size_t(std::find(subs.begin(), subs.end(), v) - subs.begin());
                presenter->hiddenViewParent_ = parent;
                v->removeFromSuperview();
            }
        }
        if (completion) completion();
    });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    ViewController* root = rootAncestor();
    auto keep = root->weak_from_this().lock();
    if (root->presented_) {
        root->dismissPresented(animated, std::move(completion));
    } else if (auto presenter = root->presenting_.lock()) {
        presenter->dismissPresented(animated, std::move(completion));
    }
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
    auto keep = weak_from_this().lock();
    finishTransitions();
    if (!presented_) return;
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto c = presented_; c; c = c->presented_) chain.push_back(c);
    for (auto& c : chain) {
        c->finishTransitions();
        c->beingDismissed_ = true;
    }
    auto top = chain.back();
    bool fullScreen = presented_->modalPresentationStyle == ModalPresentationStyle::FullScreen;

    top->beginAppearanceTransition(false, animated);
    if (fullScreen) {
        // The presenter's view comes back where it was, under the presented views.
        if (auto parent = hiddenViewParent_.lock(); parent && view_ && !view_->superviewPtr()) {
            parent->insertSubview(view_, std::min(hiddenViewIndex_, parent->subviews().size()));
        }
        hiddenViewParent_.reset();
        beginAppearanceTransition(true, animated);
    }
    startTransition(animated, [this, chain, fullScreen, completion = std::move(completion)] {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto& c = *it;
            if (c->view_) c->view_->removeFromSuperview();
            c->presented_.reset();
            c->presenting_.reset();
            c->beingDismissed_ = false;
        }
        presented_.reset();
        chain.back()->endAppearanceTransition();
        if (fullScreen) endAppearanceTransition();
        if (completion) completion();
    });
}

}  // namespace pf
