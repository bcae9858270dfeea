#include "platform/ui/TextUtil.h"

namespace pf {

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& c : codePoints(text)) out.emplace_back(text.substr(c.offset, c.length));
    return out;
}

Range lastCharacterRange(std::string_view text) {
    auto u = toUtf16(text);
    if (u.empty()) return {0, 0};
    size_t n = u.size();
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
