#pragma once
// The application's own screens that the features open (see Router.h). The application registers
// them (AppRoutes::registerRootRoutes).
#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// A new community tab bar (约伴, 问答, 炫炫, 我的 with the member's own page), made as the swipe
// container makes its own, showing one tab.
struct CommunityTabBar {
    long selectedIndex = 0;  // 0 约伴, 1 问答, 2 炫炫, 3 我的
};
QV_ROUTE_PARAMS(CommunityTabBar, selectedIndex)
inline constexpr ScreenRoute<CommunityTabBar> kCommunityTabBar{"root/communityTabBar"};

}  // namespace Routes
