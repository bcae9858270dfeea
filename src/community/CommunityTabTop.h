#pragma once
// The top of a community tab: the white 64-point bar with its grey search box (the placeholder
// centred with the search icon 5 points to its left; a tap runs `search`) and the 40 × 40 back
// button "home_arrow_left" at (W − 50, 19) (a tap runs `back`); and the round publish button at
// the bottom right (side W × 36 / 320, "edit_sign_button"). The questions tab and the companions
// square share them.
#include <functional>
#include <memory>
#include <string>

namespace pf {
class Button;
class View;
}  // namespace pf

namespace CommunityTabTop {

inline constexpr double kHeight = 64;
inline constexpr const char* kSearchIcon = "searchbar_textfield_search_icon";
inline constexpr const char* kBackImage = "home_arrow_left";
inline constexpr const char* kPublishImage = "edit_sign_button";

std::shared_ptr<pf::View> searchBar(const std::string& placeholder, std::function<void()> search,
                                    std::function<void()> back, bool hidden = false);
std::shared_ptr<pf::Button> publishButton(std::function<void()> publish);

}  // namespace CommunityTabTop
