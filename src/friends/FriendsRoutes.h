#pragma once
// FriendsRoutes: the invite-friends screen (see Routes.h).
namespace FriendsRoutes {

void registerRoutes();

}  // namespace FriendsRoutes
