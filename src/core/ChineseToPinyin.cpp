#include "core/ChineseToPinyin.h"

#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Strings.h"

std::optional<std::string> ChineseToPinyin::pinyinFromChiniseString(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string out;
    for (const auto& c : pf::codePoints(text)) {
        if (c.value < 0x80) {
            out += char(c.value);
            continue;
        }
        if (!pf::isHanCharacter(c.value)) continue;
        std::string syllable = pf::toPinyin(std::string_view(text).substr(c.offset, c.length));
        bool letters = !syllable.empty();
        for (char ch : syllable) letters = letters && ch >= 'a' && ch <= 'z';
        if (letters) out += pf::toUpper(syllable);
    }
    return out;
}
