#pragma once
// CommunityRoutes: the community's detail screens that other features open (see Routes.h): the
// question details, the companion post detail and the photo-post detail.
namespace CommunityRoutes {

void registerRoutes();

}  // namespace CommunityRoutes
