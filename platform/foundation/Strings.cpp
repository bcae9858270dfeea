#include "platform/foundation/Strings.h"

#include <unicode/uscript.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdarg>

namespace pf {

std::u16string toUtf16(std::string_view s) {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(u.getBuffer()), size_t(u.length()));
}

std::string fromUtf16(std::u16string_view s) {
    icu::UnicodeString u(s.data(), int32_t(s.size()));
    std::string out;
    u.toUTF8String(out);
    return out;
}

size_t utf16Length(std::string_view s) { return toUtf16(s).size(); }

std::vector<CodePoint> codePoints(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const int32_t length = int32_t(std::min<size_t>(s.size(), INT32_MAX));
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        out.push_back({c < 0 ? char32_t(0xFFFD) : char32_t(c), size_t(start), size_t(i - start)});
    }
    return out;
}

std::string utf8(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buffer, n, UChar32(c));
    return std::string(reinterpret_cast<const char*>(buffer), size_t(n));
}

bool isHanCharacter(char32_t c) {
    UErrorCode error = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &error) == USCRIPT_HAN && U_SUCCESS(error);
}

std::string substring(std::string_view s, size_t location, size_t length) {
    auto u = toUtf16(s);
    if (location >= u.size()) return {};
    length = std::min(length, u.size() - location);
    return fromUtf16(std::u16string_view(u).substr(location, length));
}

std::string substringFrom(std::string_view s, size_t location) { return substring(s, location, size_t(-1)); }
std::string substringTo(std::string_view s, size_t location) { return substring(s, 0, location); }

std::string replaceRange(std::string_view s, Range r, std::string_view with) {
    auto u = toUtf16(s);
    if (r.location > u.size()) r.location = u.size();
    r.length = std::min(r.length, u.size() - r.location);
    u.replace(r.location, r.length, toUtf16(with));
    return fromUtf16(u);
}

Range rangeOf(std::string_view s, std::string_view needle) {
    if (needle.empty()) return {Range::NotFound, 0};
    auto u = toUtf16(s);
    auto n = toUtf16(needle);
    auto pos = u.find(n);
    if (pos == std::u16string::npos) return {Range::NotFound, 0};
    return {pos, n.size()};
}

namespace {
bool isSpaceOrNewline(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
           c == 0xA0 || c == 0x2028 || c == 0x2029 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}
bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A); }

template <class Pred>
std::string trimWith(std::string_view s, Pred pred) {
    auto u = toUtf16(s);
    size_t b = 0, e = u.size();
    while (b < e && pred(u[b])) ++b;
    while (e > b && pred(u[e - 1])) --e;
    return fromUtf16(std::u16string_view(u).substr(b, e - b));
}
}  // namespace

std::string_view utf8Prefix(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    size_t end = maxBytes;
    // Back up over continuation bytes (10xxxxxx) to the first byte of the character cut through.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

std::string visibleText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c == '\n') out += "\\n";
            else if (c == '\r') out += "\\r";
            else if (c == '\t') out += "\\t";
            else if (c < 0x20 || c == 0x7F) out += format("\\x%02x", c);
            else out += char(c);
            ++i;
            continue;
        }
        // A whole UTF-8 character: its length from the lead byte, its continuation bytes checked.
        const size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        bool whole = length > 0 && i + length <= s.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out += format("\\x%02x", c);
            ++i;
            continue;
        }
        char32_t code = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // The C1 controls, the line and paragraph separators (a new line to a terminal that reads
        // Unicode), and the marks that turn the direction of what follows (a line read backwards,
        // a command shown as another).
        const bool control = (code >= 0x80 && code < 0xA0) || code == 0x061C || code == 0x200E || code == 0x200F ||
                             code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
                             (code >= 0x2066 && code <= 0x2069);
        if (control) {
            out += format("\\u%04x", unsigned(code));
        } else {
            out.append(s.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string trim(std::string_view s) { return trimWith(s, isSpaceOrNewline); }
std::string trimWhitespace(std::string_view s) { return trimWith(s, isSpace); }

std::string toUpper(std::string_view s) {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    std::string out;
    u.toUpper().toUTF8String(out);
    return out;
}

std::string toLower(std::string_view s) {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    std::string out;
    u.toLower().toUTF8String(out);
    return out;
}

std::vector<std::string> components(std::string_view s, std::string_view separator) {
    std::vector<std::string> out;
    if (separator.empty()) {
        out.emplace_back(s);
        return out;
    }
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(separator, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, pos - start));
        start = pos + separator.size();
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(from, start);
        if (pos == std::string_view::npos) {
            out += s.substr(start);
            return out;
        }
        out += s.substr(start, pos - start);
        out += to;
        start = pos + from.size();
    }
}

bool hasPrefix(std::string_view s, std::string_view p) { return !p.empty() && s.substr(0, p.size()) == p; }
bool hasSuffix(std::string_view s, std::string_view p) {
    return !p.empty() && s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool contains(std::string_view s, std::string_view n) { return !n.empty() && s.find(n) != std::string_view::npos; }

int compareCaseInsensitive(std::string_view a, std::string_view b) {
    // ASCII text (every key the service client signs) folds to its lower case: compared byte by
    // byte without building Unicode strings. Anything else goes through the full case folding.
    size_t n = std::min(a.size(), b.size());
    bool ascii = true;
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80) {
            ascii = false;
            break;
        }
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca + 32);
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb + 32);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (ascii) {
        std::string_view rest = a.size() > n ? a.substr(n) : b.substr(n);
        for (char c : rest) {
            if (static_cast<unsigned char>(c) & 0x80) ascii = false;
        }
        if (ascii) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    auto ua = icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), int32_t(a.size())));
    auto ub = icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), int32_t(b.size())));
    int r = ua.caseCompare(ub, U_FOLD_CASE_DEFAULT);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    int n = vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out;
    if (n > 0) {
        out.resize(size_t(n) + 1);
        vsnprintf(out.data(), out.size(), fmt, ap2);
        out.resize(size_t(n));
    }
    va_end(ap2);
    return out;
}

}  // namespace pf
