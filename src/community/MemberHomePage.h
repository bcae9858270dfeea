#pragma once
// The home page of a member, as the community's lists, details and comments open it from an
// avatar (personal/homePage).
#include <memory>
#include <string>

namespace pf {
class ViewController;
}

// The home page of `memberId`: the member's own page when it is the logged-in member, else that
// member's, its back button popping; nullptr when the personal centre has not registered it.
std::shared_ptr<pf::ViewController> memberHomePage(const std::string& memberId);
