#pragma once
// Regular expressions in the phone's (ICU) dialect, in which the application's validators are
// written. An invalid pattern never throws: it matches nothing and replaces nothing.
// Ranges are in UTF-16 code units, like every string range of the platform.
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Strings.h"

namespace pf {

struct RegexMatch {
    std::string text;                 // the whole match
    Range range;                      // where it is in the searched text
    std::vector<std::string> groups;  // capture groups 1...n; empty text for a group that took no part
};

class Regex {
public:
    // The whole text must match ("SELF MATCHES pattern").
    static bool matches(const std::string& pattern, const std::string& text);
    // The first match anywhere in the text.
    static std::optional<RegexMatch> search(const std::string& pattern, const std::string& text);
    static std::vector<RegexMatch> searchAll(const std::string& pattern, const std::string& text);
    // `replacement` may name groups as $1...$9.
    static std::string replaceAll(const std::string& pattern, const std::string& text, const std::string& replacement);
    static bool isValid(const std::string& pattern);
};

}  // namespace pf
