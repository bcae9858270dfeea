#include "platform/foundation/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace pf {
namespace {

// Compiled patterns, kept: the validators use a handful of patterns over and over. A compiled
// pattern is immutable and may be shared across threads (each use makes its own matcher). The
// cache is bounded; a pattern that does not compile is remembered as such.
constexpr size_t kMaxCachedPatterns = 128;

std::shared_ptr<const icu::RegexPattern> compile(const std::string& pattern) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const icu::RegexPattern>> cache;
    {
        std::lock_guard lock(mutex);
        if (auto it = cache.find(pattern); it != cache.end()) return it->second;
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError pe;
    auto upattern = icu::UnicodeString::fromUTF8(pattern);
    std::shared_ptr<const icu::RegexPattern> p(icu::RegexPattern::compile(upattern, 0, pe, status));
    if (U_FAILURE(status)) p.reset();
    std::lock_guard lock(mutex);
    if (cache.size() >= kMaxCachedPatterns) cache.clear();
    cache.emplace(pattern, p);
    return p;
}

std::string utf8(const icu::UnicodeString& u) {
    std::string s;
    u.toUTF8String(s);
    return s;
}

RegexMatch current(icu::RegexMatcher& m) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch r;
    r.text = utf8(m.group(status));
    int32_t start = m.start(status), end = m.end(status);
    r.range = Range{size_t(start), size_t(end - start)};
    for (int32_t g = 1; g <= m.groupCount(); ++g) {
        UErrorCode gs = U_ZERO_ERROR;
        r.groups.push_back(m.start(g, gs) < 0 ? std::string() : utf8(m.group(g, gs)));
    }
    return r;
}

}  // namespace

bool Regex::isValid(const std::string& pattern) { return compile(pattern) != nullptr; }

bool Regex::matches(const std::string& pattern, const std::string& text) {
    auto p = compile(pattern);
    if (!p) return false;
    UErrorCode status = U_ZERO_ERROR;
    auto u = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> m(p->matcher(u, status));
    if (U_FAILURE(status)) return false;
    bool ok = m->matches(status);
    return U_SUCCESS(status) && ok;
}

std::optional<RegexMatch> Regex::search(const std::string& pattern, const std::string& text) {
    auto p = compile(pattern);
    if (!p) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    auto u = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> m(p->matcher(u, status));
    if (U_FAILURE(status) || !m->find(status) || U_FAILURE(status)) return std::nullopt;
    return current(*m);
}

std::vector<RegexMatch> Regex::searchAll(const std::string& pattern, const std::string& text) {
    std::vector<RegexMatch> out;
    auto p = compile(pattern);
    if (!p) return out;
    UErrorCode status = U_ZERO_ERROR;
    auto u = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> m(p->matcher(u, status));
    if (U_FAILURE(status)) return out;
    while (m->find(status) && U_SUCCESS(status)) out.push_back(current(*m));
    return out;
}

std::string Regex::replaceAll(const std::string& pattern, const std::string& text, const std::string& replacement) {
    auto p = compile(pattern);
    if (!p) return text;
    UErrorCode status = U_ZERO_ERROR;
    auto u = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> m(p->matcher(u, status));
    if (U_FAILURE(status)) return text;
    icu::UnicodeString out = m->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
    // A replacement naming a group the pattern lacks fails: the text stays as it was.
    if (U_FAILURE(status)) return text;
    return utf8(out);
}

}  // namespace pf
