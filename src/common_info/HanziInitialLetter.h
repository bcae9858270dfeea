#pragma once
// hanziInitialLetter: the initial letter of a Chinese character's Mandarin reading, from the
// bundle's table "pinyin/hanzi_initials.txt" (one lower-case letter for each character from
// U+4E00 to U+9FA5; only a to z without i, u and v occur). For any other character (or while
// the bundle has no table) the low eight bits of its code, taken as a character, so ASCII
// letters and digits stand for themselves.
#include <string>

namespace HanziInitials {

inline constexpr const char* kTableResource = "pinyin/hanzi_initials.txt";
inline constexpr char32_t kFirst = 0x4E00;
inline constexpr char32_t kLast = 0x9FA5;

}  // namespace HanziInitials

char hanziInitialLetter(char32_t character);
