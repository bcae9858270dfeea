#pragma once
// ChineseToPinyin: names to upper-case pinyin for sorting and search ("北京" → "BEIJING").
#include <optional>
#include <string>

class ChineseToPinyin {
public:
    // The Mandarin pinyin of each Chinese character in upper-case Latin letters, syllables
    // joined without separators; ASCII characters kept as they are; any other character
    // (punctuation, letters of other scripts, emoji) dropped. nullopt for an empty text.
    static std::optional<std::string> pinyinFromChiniseString(const std::string& text);
};
