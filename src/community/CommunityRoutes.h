#pragma once
// CommunityRoutes: the community's screens that other features open.
namespace CommunityRoutes {

void registerRoutes();

}  // namespace CommunityRoutes
