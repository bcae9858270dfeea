#pragma once
// RootMenu: what the screens know of the application's root, the invisible menu at the bottom of
// the main navigation stack with its five-pane swipe container. The application's menu screen
// is a RootMenu; screens act on it through the root routes (RootRoutes.h).
#include <memory>

namespace pf {
class ViewController;
}

class RootMenu {
public:
    // The panes of the swipe container.
    enum Pane : int { kHome = 1, kCommunity = 2, kWallet = 3, kGames = 4, kDiscover = 5 };
    // User default: "YES" while the menu shows the container it has just built, "NO" once the
    // member moved on.
    static constexpr const char* kFirstLoadKey = "firstLoad";
    // Posted to ask for the version check.
    static constexpr const char* kVersionCheckNotification = "KgetUserAppVersion";

    virtual ~RootMenu() = default;
};
