#pragma once
// Small helpers every screen uses to turn stored and received values into what is shown.
#include <string>

#include "platform/foundation/Value.h"

namespace DisplayHelpers {

// "Empty" in the application's sense: nil, the null marker, or a text, array or dictionary
// of length 0. Numbers and booleans are never empty. Reply codes are tested with it before
// they are compared with "1000".
bool isEmptyValue(const pf::Value& value);

// Points and amounts for display: "0" for an empty value; otherwise its text in which every
// occurrence of the first of "(null)", "<null>", "null" that it contains becomes "0".
std::string zeroIfNullText(const pf::Value& value);

// The step added to base font sizes so that texts follow the screen, from the main screen's
// height h in points and the system version v:
//   h < 600: -1 (v >= 9) / 0;  600 <= h < 700: +1 / +2;  700 <= h < 800: +2 / +3;  h >= 800: -1 / 0.
int fontStepForScreen();
// The same step under the name some screens use.
inline int screenFontStep() { return fontStepForScreen(); }

// A layout size of the 320-point design scaled to the screen width.
double widthScale(double size);
// The main screen's width in points.
double screenWidth();

// A mobile number with its 4th to 7th characters replaced by "****" ("138****5678"). A number
// shorter than seven characters is shown as it is.
std::string maskedMobile(const std::string& mobile);
// A member in a list: the name, or, when it is empty, the masked mobile number.
std::string memberDisplayName(const std::string& name, const std::string& mobile);

// Relative time of a "yyyy-MM-dd HH:mm:ss" text against Clock::now(): on the same day
// "刚刚" (under 60 s), "%ld分钟前" (under 3600 s), else "%ld小时前"; on any other day
// "yyyy-MM-dd"; "" for a text that cannot be read.
std::string relativeTime(const std::string& createTime);

// The thumbnail address of a picture: "_small" before the extension of the address's last
// path component ("…/a.jpg" → "…/a_small.jpg"); an address without extension is returned
// as it is.
std::string thumbnailAddress(const std::string& address);

}  // namespace DisplayHelpers
