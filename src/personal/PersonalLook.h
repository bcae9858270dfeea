#pragma once
// What the personal centre's screens share of their look: the font step, the row arrow and the
// red of their buttons and figures.
#include "core/DisplayHelpers.h"
#include "platform/ui/Color.h"

namespace PersonalLook {

inline constexpr const char* kArrow = "me_home_grey_arrow";

inline int step() { return DisplayHelpers::screenFontStep(); }
inline pf::Color red() { return pf::Color::rgb255(240, 60, 70); }

}  // namespace PersonalLook
