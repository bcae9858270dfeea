#pragma once
// NavigationController: a stack of screens with a navigation bar. Pushing and popping run
// the appearance callbacks in the phone's order:
//   push:  new viewDidLoad (first time), old viewWillDisappear, new viewWillAppear,
//          delegate willShow, … transition …, old viewDidDisappear, new viewDidAppear,
//          delegate didShow;
//   pop:   the mirror (the top disappears, the one below appears).
// Pop-to drops every screen above the target; only the top and the target get callbacks.
// The stack (viewControllers) changes at once; the did… callbacks come when the transition
// ends (see ViewController for timing). An operation asked while a transition runs first
// completes that transition, then applies: operations apply in the order they were asked.
// Callbacks are only sent while the navigation controller itself is on screen.
#include <memory>
#include <vector>

#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/ViewController.h"

namespace pf {

class NavigationController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShowViewController(NavigationController& nav, ViewController& vc, bool animated) {}
    virtual void didShowViewController(NavigationController& nav, ViewController& vc, bool animated) {}
};

class NavigationController : public ViewController {
public:
    using List = std::vector<std::shared_ptr<ViewController>>;

    NavigationController();
    explicit NavigationController(std::shared_ptr<ViewController> root);
    ~NavigationController() override;

    // The stack, root first.
    const List& viewControllers() const { return childViewControllers(); }
    void setViewControllers(List list, bool animated = false);
    std::shared_ptr<ViewController> topViewController() const;
    // The top screen, or what it (or this controller) presents modally.
    std::shared_ptr<ViewController> visibleViewController() const;

    // Pushing a controller already in a stack (or with another parent) is refused.
    virtual void pushViewController(const std::shared_ptr<ViewController>& vc, bool animated);
    // The popped controller (nullptr at the root).
    virtual std::shared_ptr<ViewController> popViewController(bool animated);
    // The popped controllers, bottom first (empty when vc is not in the stack or on top).
    List popToViewController(const std::shared_ptr<ViewController>& vc, bool animated);
    List popToRootViewController(bool animated);

    // The bar.
    const std::shared_ptr<NavigationBar>& navigationBar() const { return bar_; }
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    bool toolbarHidden = true;
    // Swipe-from-the-edge to go back (stored; the app's base navigation turns it off).
    bool interactivePopGestureEnabled = true;

    std::weak_ptr<NavigationControllerDelegate> delegate;

    // True when some screen above the root asks for the tab bar to be hidden.
    bool hidesBottomBar() const;
    // Frame of a stacked screen's view in this controller's view.
    Rect contentFrameFor(const ViewController& vc) const;
    void layoutContent();

    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;
    InterfaceOrientationMask supportedInterfaceOrientations() const override;
    std::string typeName() const override { return "NavigationController"; }

private:
    void changeStack(List next, bool animated);
    void refreshBar();

    std::shared_ptr<NavigationBar> bar_;
    bool barHidden_ = false;
};

}  // namespace pf
