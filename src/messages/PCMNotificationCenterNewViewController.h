#pragma once
// PCMNotificationCenterNewViewController: the newer message centre, pushed by the home pane's messages button. The message
// subsystem fills in the page; isRefresh (set before the push) makes it show its loading view
// while it fetches. It reads the messenger settings the home pane stores (systemNickName,
// oneselfNickName, messageTitle, portraitUrl, arrayCount).
#include <string>

#include "base/BaseViewController.h"

class PCMNotificationCenterNewViewController : public BaseViewController {
public:
    static constexpr const char* kDefaultTitle = "我的御用信使";

    void viewDidLoad() override;
    // Shows the navigation bar, titled with the messenger's name (user default `messageTitle`,
    // else kDefaultTitle).
    void viewWillAppear(bool animated) override;
    // The back item pops the centre, not animated.
    void backHome() override;
    void setIsRefresh(bool refresh) { isRefresh_ = refresh; }
    bool isRefresh() const { return isRefresh_; }
    std::string typeName() const override { return "PCMNotificationCenterNewViewController"; }

private:
    bool isRefresh_ = false;
};
