#include "platform/foundation/Pinyin.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace pf {
namespace {

std::mutex gPinyinMutex;

icu::Transliterator* transliterator() {
    // Built once (it is costly); a transliterator is not safe for concurrent use, so calls are serialized.
    static std::unique_ptr<icu::Transliterator> t = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> tr(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) tr.reset();
        return tr;
    }();
    return t.get();
}

}  // namespace

std::string toPinyin(std::string_view text) {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    {
        std::lock_guard<std::mutex> lock(gPinyinMutex);
        if (auto* t = transliterator()) t->transliterate(u);
    }
    u.toLower();
    std::string raw, out;
    u.toUTF8String(raw);
    // One space between syllables, none at the ends.
    bool space = false;
    for (char c : raw) {
        if (c == ' ' || c == '\t' || c == '\n') {
            space = !out.empty();
        } else {
            if (space) out += ' ';
            space = false;
            out += c;
        }
    }
    return out;
}

std::string pinyinInitials(std::string_view text) {
    std::string out;
    bool atStart = true;
    for (char c : toPinyin(text)) {
        if (c == ' ') {
            atStart = true;
        } else if (atStart) {
            out += c;
            atStart = false;
        }
    }
    return out;
}

}  // namespace pf
