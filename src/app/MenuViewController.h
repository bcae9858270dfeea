#pragma once
// MenuViewController: the invisible root of the main navigation stack.
//
// Loading its view stores `firstLoad` = "YES", creates the home pane (HomeViewController) and
// builds the five-pane container (KLCircleViewController) with it in the centre. Every time the
// menu appears it hides the navigation bar and pushes the container (not animated), then the
// screen a tapped push asked for; so popping the stack to the menu returns to the container.
//
// Loading its view also fetches the logged-in member's security details ("member/detailsSecurity",
// once per root; the reply is stored whatever becomes of the menu). Start-up lock: when that
// fresh reply holds a non-empty `gesturesPassword` with `isGesture` "0" and `logintype` is YES,
// the menu shows the gesture lock in verify mode over the container (once the container is up).
// What is stored from earlier replies does not decide, and no reply (logged out, refused,
// failed, or for a member who is no longer logged in) shows no lock. Forgetting the pattern
// shows the bar, stores `forgetTouchLock` = YES and pushes the gesture reset screen; a verified
// pattern pops the lock (not animated) and, once per process, posts "KgetUserAppVersion".
//
// Screens reach the container through the root routes (base/RootRoutes.h), which act on the menu
// of the asking screen's stack: each menu names itself when it joins a stack (menuOf).
#include <memory>
#include <string>

#include "base/RootMenu.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Value.h"

class KLCircleViewController;
class HomeViewController;
namespace pf {
class NavigationController;
}

class MenuViewController : public pf::ViewController, public RootMenu {
public:
    static constexpr const char* kNoNetworkMessage = "网络连接链接异常，请检查网络设置";

    MenuViewController();
    ~MenuViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void willMoveToParentViewController(pf::ViewController* parent) override;

    // The five-pane container (made when the view loads).
    std::shared_ptr<KLCircleViewController> circleVC() const { return circleVC_; }

    // A screen a tapped push opened: pushed (animated) after the container on the next
    // appearance, then forgotten.
    void setPendingViewController(std::shared_ptr<pf::ViewController> vc);

    std::string typeName() const override { return "MenuViewController"; }

    // Whether the security details of a start-up reply (`data`) ask for the lock.
    static bool wantsStartupLock(const pf::Value& data);
    // The menu in `nav`'s stack; nullptr when there is none.
    static std::shared_ptr<MenuViewController> menuOf(const std::shared_ptr<pf::NavigationController>& nav);

private:
    void securityDetailsArrived(const pf::Value& data);
    void showStartupLockWhenUp();
    void showStartupLock();

    std::shared_ptr<HomeViewController> home_;
    std::shared_ptr<KLCircleViewController> circleVC_;
    std::shared_ptr<pf::ViewController> pending_;
    bool containerUp_ = false;   // the container was pushed once
    bool lockDecided_ = false;   // the first accepted reply decided
    bool lockDue_ = false;       // decided for the lock, not shown yet
};
