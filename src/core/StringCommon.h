#pragma once
// Text helpers used across the application.
#include <optional>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/AttributedString.h"

namespace StringCommon {

// MD5 of the text's UTF-8 bytes as 32 upper-case hexadecimal digits (the empty text has one too).
// This is the digest the device keeps of passwords and gesture patterns.
std::string md5(const std::string& text);

// Size of the text laid out in `font` (the 12-point system font when none is given) within
// `maxSize`, wrapping lines by `mode`.
pf::Size sizeForFont(const std::string& text, const std::optional<pf::Font>& font, pf::Size maxSize,
                     pf::LineBreakMode mode = pf::LineBreakMode::WordWrap);
// Width of the text on one unbounded line.
double widthForFont(const std::string& text, const pf::Font& font);

}  // namespace StringCommon
