#include "platform/ui/TextUtil.h"

#include <algorithm>

namespace pf {

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& c : codePoints(text)) out.emplace_back(text.substr(c.offset, c.length));
    return out;
}

Range lastCharacterRange(std::string_view text) {
    return characterRangeBefore(text, Range::NotFound);
}

Range characterRangeBefore(std::string_view text, size_t end) {
    auto u = toUtf16(text);
    const size_t n = std::min(end, u.size());
    if (n == 0) return {0, 0};
    if (n >= 2 && u[n - 1] >= 0xDC00 && u[n - 1] <= 0xDFFF && u[n - 2] >= 0xD800 && u[n - 2] <= 0xDBFF)
        return {n - 2, 2};
    return {n - 1, 1};
}

AttributedString styledText(const std::string& text, const Font& font, const Color& color) {
    TextAttributes a;
    a.font = font;
    a.foregroundColor = color;
    return AttributedString(text, a);
}

}  // namespace pf
