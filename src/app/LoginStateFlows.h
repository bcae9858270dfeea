#pragma once
// Login-state flows of the application core: the logout sweep, the forced-logout plumbing and
// the way back from any screen to the swipe container.
//
// The application delegate implements RootPresenter; the home pane asks it to rebuild the root
// after a forced logout (through LoginStateFlows::rebuildRoot()).
#include <functional>
#include <memory>
#include <string>

namespace pf {
class NavigationController;
class ViewController;
}  // namespace pf
class MenuViewController;

// What the home pane needs of the application delegate.
class RootPresenter {
public:
    virtual ~RootPresenter() = default;
    // Builds a new root (navigation controller over a new menu) as the window's root.
    virtual void showRootViewController() = 0;
};

namespace LoginStateFlows {

inline constexpr const char* kLogoutEvent = "login_setting_loginOut";
inline constexpr const char* kChangeHomeBgNotification = "changeHomeBgFromLocal";
inline constexpr const char* kAuroraNews = "auroraNews";
inline constexpr const char* kLogoutPath = "member/loginout";
inline constexpr const char* kOtherDeviceMessage =
    "你的账号在另一台移动设备上登录。若非本人操作，你的登录密码可能已经泄漏，请及时修改密码";
// Pending reasons kept in NotificationManager's isTask.
inline constexpr const char* kReasonExpired = "9998";      // "outOfLogin"
inline constexpr const char* kReasonOtherDevice = "8000";  // "singlePointOfLogin"
inline constexpr const char* kReasonPush = "9000";         // "auroraNews"

// The application delegate as RootPresenter, nullptr when it is not one.
std::shared_ptr<RootPresenter> rootPresenter();
// Asks the application delegate to rebuild the root; false when there is no RootPresenter.
bool rebuildRoot();

// The application's main navigation stack: the root view controller of the first window whose
// root is a navigation controller (front-most window first); nullptr when none.
std::shared_ptr<pf::NavigationController> mainNavigationController();

// Pops `nav` to its first MenuViewController and turns that menu's container to `state`;
// the menu pushes its container again when it appears. Returns the menu (nullptr when the
// stack holds none; then nothing changes).
std::shared_ptr<MenuViewController> returnToContainer(const std::shared_ptr<pf::NavigationController>& nav,
                                                      int state, bool popAnimated, bool stateAnimated);

// The logout sweep without navigation: analytics "login_setting_loginOut"; every member-scoped
// key and secret removed (the payment keypad's "time", "frequency", "countdown" kept);
// `logintype` and `albumLoded` := NO; background pictures and the album table emptied;
// "changeHomeBgFromLocal" posted (with `sender` as object).
void clearLoginState(const std::shared_ptr<void>& sender = nullptr);

// Logout (the application delegate's onExitAction): clearLoginState, then the stack of `nav`
// (the main stack when nullptr) returns to its menu with the container on pane 1, not animated.
void onExitAction(const std::shared_ptr<pf::NavigationController>& nav = nullptr,
                  const std::shared_ptr<void>& sender = nullptr);

// The hook that deletes the local background pictures (the album feature installs it).
void setBackgroundPhotoRemover(std::function<void()> remover);

}  // namespace LoginStateFlows
