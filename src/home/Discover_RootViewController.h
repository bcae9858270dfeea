#pragma once
// Discover_RootViewController: the discover pane (bottom pane 5 of the swipe container), made
// with the plain initialiser. The application core only asks it to reload.
#include <string>

#include "base/BaseViewController.h"

class Discover_RootViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    // Reloads banners and recommendations.
    void requestDiscoverData();
    int reloadCount() const { return reloads_; }
    bool isPushView = false;
    std::string typeName() const override { return "Discover_RootViewController"; }

private:
    int reloads_ = 0;
};
