#include "core/ChineseToPinyin.h"

#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Strings.h"

namespace {

// The Chinese ideograph blocks (unified, extension A, compatibility, extensions B and later).
bool isHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F) || c == 0x3007;
}

// Decodes one UTF-8 character at `i`, moving `i` past it; U+FFFD for a broken sequence.
char32_t nextCharacter(const std::string& s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cont = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    i += size_t(extra) + 1;
    return c;
}

}  // namespace

std::optional<std::string> ChineseToPinyin::pinyinFromChiniseString(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        char32_t c = nextCharacter(text, i);
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        if (!isHan(c)) continue;
        std::string syllable = pf::toPinyin(std::string_view(text).substr(start, i - start));
        bool letters = !syllable.empty();
        for (char ch : syllable) letters = letters && ch >= 'a' && ch <= 'z';
        if (letters) out += pf::toUpper(syllable);
    }
    return out;
}
