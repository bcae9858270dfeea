#pragma once
// CommunityRoutes: the community's screens that other features open (see Routes.h): a member's
// question lists, the question details, the companion post detail and the photo-post detail.
#include <memory>
#include <string>

namespace pf {
class ViewController;
}

namespace CommunityRoutes {

void registerRoutes();

// The home page of `memberId` (the member's own page when it is the logged-in member), opened
// from the community's lists; nullptr when the personal centre has not registered it.
std::shared_ptr<pf::ViewController> memberHomePage(const std::string& memberId);

}  // namespace CommunityRoutes
