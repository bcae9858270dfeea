#pragma once
// Chinese characters to their Mandarin reading in Latin letters, for sorting and searching
// names: lower case, without tone marks, one syllable per character separated by spaces
// ("北京" → "bei jing"). Other text passes through (Latin letters lower-cased).
// A character with several readings gets the most common one.
#include <string>
#include <string_view>

namespace pf {

std::string toPinyin(std::string_view text);
// The first letter of each syllable or word ("北京" → "bj", "重庆abc" → "cqa").
std::string pinyinInitials(std::string_view text);

}  // namespace pf
