#pragma once
// Discover_RootViewController: the discover pane (bottom pane 5 of the swipe container), made
// with the plain initialiser. The application core only asks it to reload. Of its channel
// shortcuts only "机票" and "酒店" are in place: "机票" reports "discover_btnType" and
// "flight_home" and opens the flight search form; "酒店" opens the hotel list of a new search
// (the hotel search home is not built yet).
#include <string>

#include "base/BaseViewController.h"

class Discover_RootViewController : public BaseViewController {
public:
    static constexpr const char* kFlightTitle = "机票";
    static constexpr const char* kHotelTitle = "酒店";

    void viewDidLoad() override;
    // Reloads banners and recommendations.
    void requestDiscoverData();
    int reloadCount() const { return reloads_; }
    // The "机票" shortcut.
    void openFlightSearch();
    // The "酒店" shortcut.
    void openHotelSearch();
    bool isPushView = false;
    std::string typeName() const override { return "Discover_RootViewController"; }

private:
    int reloads_ = 0;
};
