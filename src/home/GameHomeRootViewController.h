#pragma once
// GameHomeRootViewController: the games home (top pane 4 of the swipe container). The
// application core only asks it to reload; the games subsystem fills in the page. It is also
// pushed as a page of its own (isPushView).
#include <string>

#include "base/BaseViewController.h"

class GameHomeRootViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    // Reloads the banner header.
    void requestGameHomeData();
    int reloadCount() const { return reloads_; }
    // Set by the creator of a pushed games page, before its view loads.
    bool isPushView = false;
    std::string typeName() const override { return "GameHomeRootViewController"; }

private:
    int reloads_ = 0;
};
