#pragma once
// ViewController: manages one screen: its view (loaded on first use), the appearance
// callbacks, its place among parent and child controllers, and modal presentation.
//
// Ownership: a parent holds its children, a presenter holds what it presents, a controller
// holds its view; every link back (parent, presenter, the view's controller) is weak.
//
// Appearance callbacks come in pairs (will…/did…) and never twice in a row for the same
// direction: a controller is Disappeared, Appearing, Appeared or Disappearing.
//
// Transitions (navigation push/pop, modal present/dismiss) finish after 0.35 s of clock time
// when animated and at the end of the current turn of the run loop when not. A new
// transition asked of a container while one runs first completes the running one (its
// did… callbacks and completion run at once), then starts: transitions apply in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Responder.h"
#include "platform/ui/View.h"

namespace pf {

class NavigationController;
class TabBarController;
class Timer;

enum class RectEdge : unsigned { None = 0, Top = 1, Left = 2, Bottom = 4, Right = 8, All = 15 };
constexpr RectEdge operator|(RectEdge a, RectEdge b) { return RectEdge(unsigned(a) | unsigned(b)); }
constexpr bool hasEdge(RectEdge set, RectEdge e) { return (unsigned(set) & unsigned(e)) != 0; }

enum class InterfaceOrientationMask : unsigned {
    Portrait = 1u << 1,
    LandscapeLeft = 1u << 4,
    LandscapeRight = 1u << 3,
    PortraitUpsideDown = 1u << 2,
    All = 30,
};

enum class StatusBarStyle { Default, LightContent };

enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };

// FullScreen hides the presenter (its view leaves the window and it gets the disappear
// callbacks); the Over… styles keep the presenter on screen under the presented view.
enum class ModalPresentationStyle { FullScreen, OverFullScreen, OverCurrentContext, Custom };
enum class ModalTransitionStyle { CoverVertical, FlipHorizontal, CrossDissolve };

class ViewController : public Responder, public std::enable_shared_from_this<ViewController> {
public:
    // Clock seconds an animated transition lasts.
    static constexpr double kTransitionDuration = 0.35;

    ViewController();
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // ---- View.
    // The view; on first use loadView() then viewDidLoad() run.
    std::shared_ptr<View> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded() { view(); }
    // Replaces the view (from loadView or later).
    void setView(std::shared_ptr<View> view);

    // ---- Lifecycle, overridden by screens (the base versions do nothing but loadView).
    // Default: a plain view the size of the screen.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    // Around every layout pass of the view (the run loop lays out after each turn).
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void didReceiveMemoryWarning() {}

    // ---- Appearance, as containers drive it. Callbacks are sent once per change and passed
    // on to childrenForAppearance() (parent first).
    AppearanceState appearanceState() const { return appearance_; }
    bool isAppeared() const { return appearance_ == AppearanceState::Appeared; }
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // The children whose appearance follows this controller's: by default the children whose
    // views are inside this controller's view.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;

    // ---- Title and bar items. Setting the title also sets the navigation item's title and
    // the tab bar item's title.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    const std::shared_ptr<NavigationItem>& navigationItem();
    const std::shared_ptr<TabBarItem>& tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);

    // ---- Containment.
    std::shared_ptr<ViewController> parentViewController() const;
    // The nearest navigation / tab bar controller among the ancestors.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
    // Adds a child (calls its willMoveToParentViewController(this)); the caller adds the
    // child's view and then calls child->didMoveToParentViewController(this).
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    // Removes this controller from its parent (calls didMoveToParentViewController(nullptr)).
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(ViewController* parent) {}
    virtual void didMoveToParentViewController(ViewController* parent) {}
    bool isMovingToParentViewController() const { return movingTo_; }
    bool isMovingFromParentViewController() const { return movingFrom_; }

    // ---- Modal presentation. The presenter is the outermost container of this controller.
    // Presenting while the presenter already presents something is refused (a warning is
    // printed and the completion is not called). Dismissing from the presenter dismisses
    // what it presents (and everything presented above it); dismissing from the presented
    // controller (or a child of it) asks its presenter.
    void presentViewController(const std::shared_ptr<ViewController>& vc, bool animated,
                               std::function<void()> completion = {});
    void dismissViewController(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const;
    std::shared_ptr<ViewController> presentingViewController() const;
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::CoverVertical;
    bool definesPresentationContext = false;

    // ---- Layout preferences (read by the containers).
    bool hidesBottomBarWhenPushed = false;
    RectEdge edgesForExtendedLayout = RectEdge::All;
    bool extendedLayoutIncludesOpaqueBars = false;
    bool automaticallyAdjustsScrollViewInsets = true;
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual InterfaceOrientationMask supportedInterfaceOrientations() const {
        return InterfaceOrientationMask::Portrait;
    }
    virtual bool shouldAutorotate() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() {}

    // The responder after a controller: its view's superview, else its parent.
    Responder* nextResponder() const override;

    // Name of the kind of screen, for tests and the shell.
    virtual std::string typeName() const { return "ViewController"; }

    // Finishes any transition this controller runs (navigation or modal) at once.
    virtual void finishTransitions();

protected:
    // A transition of this controller: finish() runs once, after the clock time or at the
    // end of the turn (or at once through finishPendingTransition()).
    void startTransition(bool animated, std::function<void()> finish);
    bool hasPendingTransition() const { return pendingFinish_ != nullptr; }
    void finishPendingTransition();
    // Links a child without the will/did calls (containers call those themselves).
    void linkChild(const std::shared_ptr<ViewController>& child);
    void unlinkChild(ViewController* child);
    void setMoving(bool to, bool from) { movingTo_ = to, movingFrom_ = from; }
    // The outermost container of this controller (this when it has no parent).
    ViewController* rootAncestor();

private:
    friend class NavigationController;
    friend class TabBarController;
    friend class ViewLayoutHook;

    void sendAppearance(bool will, bool appearing, bool animated);
    void dismissPresented(bool animated, std::function<void()> completion);

    std::shared_ptr<View> view_;
    bool loadingView_ = false;
    std::string title_;
    std::shared_ptr<NavigationItem> navItem_;
    std::shared_ptr<TabBarItem> tabItem_;

    ViewController* parent_ = nullptr;  // cleared by the parent when it lets go
    std::vector<std::shared_ptr<ViewController>> children_;
    // Children taken out that keep this parent until their transition ends.
    std::vector<std::weak_ptr<ViewController>> leaving_;
    bool movingTo_ = false, movingFrom_ = false;

    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    bool beingPresented_ = false, beingDismissed_ = false;
    // The presenter's view, taken off the window during a full-screen presentation.
    std::weak_ptr<View> hiddenViewParent_;
    size_t hiddenViewIndex_ = 0;

    AppearanceState appearance_ = AppearanceState::Disappeared;
    bool appearanceAnimated_ = false;

    std::shared_ptr<std::function<void()>> pendingFinish_;
    std::shared_ptr<Timer> pendingTimer_;
};

}  // namespace pf
