#pragma once
// Discover_RootViewController: the discover pane (bottom pane 5 of the swipe container), made
// with the plain initialiser. The application core only asks it to reload. Of its channel
// shortcuts only "机票" is in place: it reports "discover_btnType" and "flight_home" and opens
// the flight search form.
#include <string>

#include "base/BaseViewController.h"

class Discover_RootViewController : public BaseViewController {
public:
    static constexpr const char* kFlightTitle = "机票";

    void viewDidLoad() override;
    // Reloads banners and recommendations.
    void requestDiscoverData();
    int reloadCount() const { return reloads_; }
    // The "机票" shortcut.
    void openFlightSearch();
    bool isPushView = false;
    std::string typeName() const override { return "Discover_RootViewController"; }

private:
    int reloads_ = 0;
};
