#include "platform/draw/Amounts.h"

#include <cstdint>
#include <vector>

#include "platform/foundation/Strings.h"

namespace pf {

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isAnyDigit(char32_t c) { return isDigit(c) || (c >= U'\uFF10' && c <= U'\uFF19'); }
bool isBlankCharacter(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000'; }
bool isCurrencySign(char32_t c) { return c == U'\uFFE5' || c == U'\u00A5'; }
bool isSign(char32_t c) { return c == U'+' || c == U'-' || c == U'\u2212'; }

// The unit that begins at `at` ("元" or "积分"), as its length in code points; 0 when none does.
size_t unitAt(const std::vector<char32_t>& c, size_t at) {
    if (at < c.size() && c[at] == U'元') return 1;
    if (at + 1 < c.size() && c[at] == U'积' && c[at + 1] == U'分') return 2;
    return 0;
}

// Which code points of `c` belong to an amount or to a unit that is the whole text.
std::vector<bool> amountParts(const std::vector<char32_t>& c) {
    std::vector<bool> part(c.size(), false);
    // The whole text, blanks aside.
    size_t begin = 0, end = c.size();
    while (begin < end && isBlankCharacter(c[begin])) ++begin;
    while (end > begin && isBlankCharacter(c[end - 1])) --end;
    // A unit on its own.
    if ((end - begin == 1 && (c[begin] == U'元' || isCurrencySign(c[begin]))) ||
        (end - begin == 2 && unitAt(c, begin) == 2)) {
        for (size_t k = begin; k < end; ++k) part[k] = true;
        return part;
    }
    // Each figure, and the amount around it.
    for (size_t i = begin; i < end;) {
        if (!isDigit(c[i])) {
            ++i;
            continue;
        }
        size_t figureEnd = i + 1;
        while (figureEnd < end && (isDigit(c[figureEnd]) || ((c[figureEnd] == U'.' || c[figureEnd] == U',') &&
                                                              figureEnd + 1 < end && isDigit(c[figureEnd + 1])))) {
            ++figureEnd;
        }
        // Before it: a sign, blanks and a currency sign, and a sign before that.
        size_t from = i;
        if (from > begin && isSign(c[from - 1])) --from;
        size_t k = from;
        while (k > begin && isBlankCharacter(c[k - 1])) --k;
        bool currency = false;
        if (k > begin && isCurrencySign(c[k - 1])) {
            currency = true;
            from = k - 1;
            if (from > begin && isSign(c[from - 1])) --from;
        }
        // After it: blanks and a unit.
        size_t to = figureEnd;
        k = figureEnd;
        while (k < end && isBlankCharacter(c[k])) ++k;
        const size_t unitLength = unitAt(c, k);
        if (unitLength > 0) to = k + unitLength;
        const bool whole = from == begin && figureEnd == end;
        if (currency || unitLength > 0 || whole) {
            for (size_t j = from; j < to; ++j) part[j] = true;
        }
        i = figureEnd;
    }
    return part;
}

}  // namespace

bool cutsAFigure(std::string_view text, size_t from, size_t to) {
    // The code points, and the UTF-16 index each begins at.
    std::vector<char32_t> c;
    std::vector<size_t> unit;
    size_t at16 = 0;
    for (const auto& cp : codePoints(text)) {
        c.push_back(cp.value);
        unit.push_back(at16);
        at16 += cp.value > 0xFFFF ? 2 : 1;
    }
    const std::vector<bool> part = amountParts(c);
    for (size_t k = 0; k < c.size(); ++k) {
        if (unit[k] < from || unit[k] >= to || isBlankCharacter(c[k])) continue;
        if (isAnyDigit(c[k]) || part[k]) return true;
    }
    return false;
}

}  // namespace pf
