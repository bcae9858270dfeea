#include "core/IntegerTexts.h"

#include <algorithm>

namespace IntegerTexts {

namespace {

// A value as its sign and its digits (no leading zeros; "0" for nothing).
struct Signed {
    bool negative = false;
    std::string digits = "0";
};

Signed split(const std::string& text) {
    Signed value;
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return value;
    value.negative = negative;
    value.digits = std::move(digits);
    return value;
}

std::string written(const Signed& value) {
    return (value.negative && value.digits != "0" ? "-" : "") + value.digits;
}

// -1, 0 or 1 as the magnitude `a` is below, equal to or above `b`.
int compareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

std::string addDigits(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int digit = x + y + carry;
        out.push_back(char('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a − b for a magnitude `a` at least `b`.
std::string subtractDigits(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int digit = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = digit < 0 ? 1 : 0;
        out.push_back(char('0' + digit + 10 * borrow));
    }
    while (out.size() > 1 && out.back() == '0') out.pop_back();
    std::reverse(out.begin(), out.end());
    return out;
}

Signed add(const Signed& a, const Signed& b) {
    if (a.negative == b.negative) return {a.negative, addDigits(a.digits, b.digits)};
    const int order = compareDigits(a.digits, b.digits);
    if (order == 0) return {};
    return order > 0 ? Signed{a.negative, subtractDigits(a.digits, b.digits)}
                     : Signed{b.negative, subtractDigits(b.digits, a.digits)};
}

}  // namespace

std::string sum(const std::string& a, const std::string& b) { return written(add(split(a), split(b))); }

std::string difference(const std::string& a, const std::string& b) {
    Signed taken = split(b);
    taken.negative = !taken.negative;
    return written(add(split(a), taken));
}

std::string product(const std::string& a, unsigned long factor) {
    const Signed value = split(a);
    std::string out = "0", doubled = value.digits;  // a × 2^k for each bit k of the factor
    for (; factor; factor >>= 1) {
        if (factor & 1) out = addDigits(out, doubled);
        doubled = addDigits(doubled, doubled);
    }
    out.erase(0, std::min(out.find_first_not_of('0'), out.size() - 1));
    return written({value.negative, out});
}

bool positive(const std::string& a) {
    const Signed value = split(a);
    return !value.negative && value.digits != "0";
}

}  // namespace IntegerTexts
