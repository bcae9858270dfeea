#pragma once
// HomeViewController: the home pane (centre pane 1 of the swipe container). This is the share
// of the home hub that the application core relies on: the forced-logout flow.
//
// From its set-up until it is released the pane observes "outOfLogin", "singlePointOfLogin" and
// "auroraNews". Each removes `usermemberid` ("outOfLogin" also `usertotalscore`), stores the
// reason "9998", "8000" or "9000" in NotificationManager's isTask and asks the application
// delegate to rebuild the root. A new home pane finishes the logout when it loads: "9998" wipes
// at once; "8000" and "9000" post "member/loginout" (`membe_no`, `mobile`, `dvId`) and wipe on
// "1000". The wipe is the logout sweep (LoginStateFlows::onExitAction) and, for "8000" and
// "9000", the alert "提示" / kOtherDeviceMessage / "确认" (tag 8000) whose button asks for the
// login sheet.
#include <memory>
#include <string>

#include "app/BaseViewController.h"

namespace pf {
struct Notification;
}

class HomeViewController : public BaseViewController {
public:
    static constexpr long kOtherDeviceAlertTag = 8000;

    HomeViewController();
    ~HomeViewController() override;

    void viewDidLoad() override;

    // Observers.
    void performOutOfLogin(const pf::Notification& n);
    void performSinglePointOfLogin(const pf::Notification& n);
    void performAuroraNews(const pf::Notification& n);
    // The logout request ("member/loginout"); wipes on "1000".
    void singlePointOfLogin();
    // The wipe: the logout sweep, then the alert for "8000" / "9000".
    void onExitAction();

    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;

    // Raises the login sheet over the home pane; a successful login pops the stack to its root.
    // The login subsystem provides the sheet; until then this only counts the requests.
    virtual void showLoginView();
    int loginViewRequests() const { return loginViewRequests_; }

    std::string typeName() const override { return "HomeViewController"; }

private:
    void forcedLogout(const char* reason, bool removeScore);
    void finishPendingLogout();

    int loginViewRequests_ = 0;
};
