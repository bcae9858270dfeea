#pragma once
// CommunityRoutes: the community's screens that other features open (see Routes.h): a member's
// question lists, the question details, the companion post detail and the photo-post detail.
namespace CommunityRoutes {

void registerRoutes();

}  // namespace CommunityRoutes
