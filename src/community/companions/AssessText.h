#pragma once
// What the appraisal screens show of an appraisal and how they measure it.
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"

namespace AssessText {

// The system font of `base` plus the screen's font step.
pf::Font font(double base);
// The height of `text` in font(base) within `width`.
double height(const std::string& text, double base, double width);
// The side of an appraisal row's avatar: W / 320 × 32.
double iconSide();

// The score's title in its colour: 1 "好评" (253, 55, 96), 0 "中评" (254, 175, 43), -1 "差评"
// (204, 51, 0); empty for any other score.
pf::AttributedString assTitleWithType(long score);
// A time of 19 characters or more without its first 5 and last 3 ("2016-01-07 11:10:00" →
// "01-07 11:10"); a shorter text unchanged.
std::string dealDateWithString(const std::string& time);

}  // namespace AssessText
