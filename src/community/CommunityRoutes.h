#pragma once
// CommunityRoutes: registers the community's screens that other folders open
// (base/screens/CommunityScreens.h): a member's question and companion lists, the question,
// companion-post and photo-post details, a member's photo posts and the trend messages.

namespace CommunityRoutes {

void registerRoutes();

}  // namespace CommunityRoutes
