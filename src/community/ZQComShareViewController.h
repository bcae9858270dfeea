#pragma once
// ZQComShareViewController: the photo-feed tab of the community tab bar. When the tab is
// selected and reloadData is set, the owner sets noRefresh = NO and runs it.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class KTBTabBarController;

class ZQComShareViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void backHome() override;
    bool noRefresh = true;
    bool isFocus = false;
    std::function<void()> reloadData;
    std::weak_ptr<KTBTabBarController> weakLastVC;
    std::string typeName() const override { return "ZQComShareViewController"; }
};
