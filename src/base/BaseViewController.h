#pragma once
// BaseViewController: base of the application's screens.
//
// Loading the view (subclasses call the base first in load, appear, disappear and memory
// warning): a 20 × 20 left bar button "special_navbar_back" that calls backHome(), the
// navigation controller's swipe-back switched off, a white background, no right item; and,
// when the network is unreachable while the stack holds a screen other than the root menu, the
// alert "网络连接链接异常，请检查网络设置" / "确定". Appearing shows the navigation bar when the
// screen was opened from a push (isFromNotification).
//
// Requests: the screen's service requests go into requests() (a RequestScope), so that a screen
// that is gone receives no reply, shows nothing and stores nothing (see core/ServiceRequest.h).
//
// Alert helpers: the screen is the alert's delegate and keeps the block per alert, for as long as
// that alert lives; a tap on any of its buttons runs its block once with the button's index about
// 0.3 s later (a one-shot timer), while the screen is alive. An alert asked for while the same one
// shows is answered with it: its block runs with the index of the button tapped on the one shown.
// A block never runs for another alert's tap. A subclass that overrides clickedButtonAtIndex
// replaces this behaviour.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ViewController.h"

class BaseViewController : public pf::ViewController, public pf::AlertViewDelegate {
public:
    using ButtonEvent = std::function<void(long index)>;

    static constexpr const char* kBackImage = "special_navbar_back";
    static constexpr const char* kNoNetworkMessage = "网络连接链接异常，请检查网络设置";
    // Delay between a tap on an alert button and its block.
    static constexpr double kAlertEventDelay = 0.3;

    BaseViewController();
    ~BaseViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The back button: pops this screen, animated. Overrides may do their own work first.
    virtual void backHome();

    // "提示" / message / "确认", no callback.
    void customAlert(const std::string& message);
    // The message in the error overlay (the cross icon).
    void customMBP(const std::string& message);

    // Button 0 is the cancel title, then the titles of buttonArray. The block (may be empty) runs
    // with the tapped index.
    std::shared_ptr<pf::AlertView> showAlertViewWithTitle(const std::string& title, const std::string& message,
                                                          const std::vector<std::string>& buttonArray,
                                                          const std::string& cancelButton, ButtonEvent buttonEvent);
    // Buttons: the titles of otherButtonTitles, then the cancel title (the last index). With no
    // other titles and no block the alert has the single cancel button.
    std::shared_ptr<pf::AlertView> showAlertViewWithTitle(const std::string& title, const std::string& message,
                                                          const std::string& cancelButtonTitle,
                                                          const std::vector<std::string>& otherButtonTitles,
                                                          ButtonEvent buttonClick);

    // pf::AlertViewDelegate: schedules the alert's block with the index.
    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;

    // The screen's requests; pending ones are cancelled when the screen goes.
    RequestScope& requests() { return requests_; }

    // Marks a screen opened from a push: its navigation bar is shown on every appearance.
    void setIsFromNotification(bool value) { isFromNotification_ = value; }

    // Stores the status-bar flag; a change asks for the status-bar appearance again (fade).
    void setStatusBarHiden(bool hidden);
    bool statusBarHiden() const { return statusBarHidden_; }
    bool prefersStatusBarHidden() const override { return statusBarHidden_; }

    std::string typeName() const override { return "BaseViewController"; }

protected:
    // The screen as an alert delegate (weak link for the alerts).
    std::weak_ptr<pf::AlertViewDelegate> weakAlertDelegate();

private:
    std::shared_ptr<pf::AlertView> showKeptAlert(std::shared_ptr<pf::AlertView> alert, ButtonEvent event);

    bool isFromNotification_ = false;
    bool statusBarHidden_ = false;
    struct KeptEvent {
        std::weak_ptr<pf::AlertView> alert;
        ButtonEvent event;
    };
    std::vector<KeptEvent> alertEvents_;
    RequestScope requests_;
};
