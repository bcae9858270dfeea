#pragma once
// BackBarItem: the way back of the notice, contact and menu screens: a 30 × 30 bar button showing
// "special_navbar_back" (also when pressed), labelled "返回", that pops its screen animated.
#include <memory>

namespace pf {
class BarButtonItem;
class ViewController;
}  // namespace pf

namespace BackBarItem {

inline constexpr const char* kImage = "special_navbar_back";

std::shared_ptr<pf::BarButtonItem> popping(const std::shared_ptr<pf::ViewController>& screen);

}  // namespace BackBarItem
