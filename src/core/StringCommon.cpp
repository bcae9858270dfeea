#include "core/StringCommon.h"

#include <algorithm>

#include "platform/foundation/Crypto.h"
#include "platform/ui/TextMetrics.h"

namespace StringCommon {

std::string md5(const std::string& text) { return pf::md5Hex(text); }

pf::Size sizeForFont(const std::string& text, const std::optional<pf::Font>& font, pf::Size maxSize,
                     pf::LineBreakMode mode) {
    pf::Font f = font.value_or(pf::Font::system(12));
    pf::Size size = pf::TextMetrics::current().measure(text, f, maxSize.width, 0, mode);
    size.height = std::min(size.height, maxSize.height);
    return size;
}

double widthForFont(const std::string& text, const pf::Font& font) {
    return pf::TextMetrics::current().widthOf(text, font);
}

}  // namespace StringCommon
