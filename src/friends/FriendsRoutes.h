#pragma once
// FriendsRoutes: the invite-friends screen and a member's follows and fans (see Routes.h).
namespace FriendsRoutes {

void registerRoutes();

}  // namespace FriendsRoutes
