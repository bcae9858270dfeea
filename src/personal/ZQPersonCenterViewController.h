#pragma once
// ZQPersonCenterViewController: a member's public home page; the fourth community tab "我的"
// shows the member's own page (isSelfHomePage). The personal-centre subsystem fills it in.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class KTBTabBarController;

class ZQPersonCenterViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void backHome() override;
    bool isSelfHomePage = false;
    bool isFromPCM = false;
    std::string memberId;
    // Run by the community tab bar's owner on every selection of the tab, when set.
    std::function<void()> reloadData;
    std::weak_ptr<KTBTabBarController> weakLastVC;
    std::string typeName() const override { return "ZQPersonCenterViewController"; }
};
