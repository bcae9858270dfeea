#pragma once
// Small text helpers shared by the text inputs.
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"

namespace pf {

// The characters (Unicode code points) of UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> splitCharacters(std::string_view text);
// UTF-16 range of the last character (two units for a surrogate pair); {0, 0} when empty.
Range lastCharacterRange(std::string_view text);
// UTF-16 range of the character that ends at UTF-16 offset `end` (two units for a surrogate
// pair); {end, 0} when there is none before it. An offset past the text means its end.
Range characterRangeBefore(std::string_view text, size_t end);
// `text` in a view's font and text colour (as its plain-text setter and typing produce it).
AttributedString styledText(const std::string& text, const Font& font, const Color& color);

}  // namespace pf
