#pragma once
// Strings with the phone's semantics. Text is held as UTF-8 std::string everywhere; lengths,
// indexes and ranges are counted in UTF-16 code units, as the phone's strings count them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct Range {
    size_t location = 0;
    size_t length = 0;
    bool operator==(const Range&) const = default;
    static constexpr size_t NotFound = size_t(-1);
    bool found() const { return location != NotFound; }
};

size_t utf16Length(std::string_view s);

// One code point of UTF-8 text and where it lies (bytes). A broken sequence reads as one
// U+FFFD per byte that cannot start a character.
struct CodePoint {
    char32_t value;
    size_t offset;
    size_t length;
};
std::vector<CodePoint> codePoints(std::string_view s);
// A code point as UTF-8 (nothing for a value that is not a code point).
std::string utf8(char32_t c);
// A Han (Chinese) character, by its Unicode script.
bool isHanCharacter(char32_t c);
std::u16string toUtf16(std::string_view s);
std::string fromUtf16(std::u16string_view s);

// Substring by UTF-16 range (clamped to the string; never reads past its end).
std::string substring(std::string_view s, size_t location, size_t length);
std::string substringFrom(std::string_view s, size_t location);
std::string substringTo(std::string_view s, size_t location);
std::string replaceRange(std::string_view s, Range r, std::string_view with);
// UTF-16 range of the first occurrence of `needle`, or {NotFound, 0}.
Range rangeOf(std::string_view s, std::string_view needle);

// The longest start of `s` of at most `maxBytes` bytes that ends between two UTF-8 characters.
std::string_view utf8Prefix(std::string_view s, size_t maxBytes);

// `s` safe to print on a terminal: control characters (C0, DEL, C1), the line and paragraph
// separators (U+2028/9), the direction marks and overrides (U+061C, U+200E/F, U+202A–E,
// U+2066–9) and bytes that are not
// UTF-8 written as visible escapes ("\n", "\r", "\t", "\x1b", "\u009b"); everything else
// as it is.
std::string visibleText(std::string_view s);

std::string trim(std::string_view s);               // white space and newlines at both ends
std::string trimWhitespace(std::string_view s);     // spaces and tabs only
std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);
std::vector<std::string> components(std::string_view s, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
bool hasPrefix(std::string_view s, std::string_view prefix);
bool hasSuffix(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view needle);
// Case-insensitive ordering as the phone's caseInsensitiveCompare: < 0, 0, > 0.
int compareCaseInsensitive(std::string_view a, std::string_view b);
// printf-style formatting of application texts ("%ld分钟前").
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace pf
