#pragma once
// FriendsRoutes: the invite-friends screen, a member's follows and fans and the member's intimate
// and invited friends (see base/screens/FriendsScreens.h).
namespace FriendsRoutes {

void registerRoutes();

}  // namespace FriendsRoutes
