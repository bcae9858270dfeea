#include "core/Amounts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace Amounts {

namespace {

bool amountDigit(char c) { return c >= '0' && c <= '9'; }

long decimalScale(int decimals) {
    long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

}  // namespace

std::optional<long> read(const std::string& text, int decimals) {
    if (decimals < 0 || decimals > 6) return std::nullopt;
    const long limit = kCeiling * decimalScale(decimals);
    size_t i = 0;
    long value = 0;
    for (; i < text.size() && amountDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kCeiling) return std::nullopt;  // whole units past the ceiling already
    }
    if (i == 0) return std::nullopt;
    int kept = 0;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size()) return std::nullopt;
        for (++i; i < text.size(); ++i) {
            if (!amountDigit(text[i])) return std::nullopt;
            if (kept < decimals) {
                value = value * 10 + (text[i] - '0');
                ++kept;
            } else if (text[i] != '0') {
                return std::nullopt;
            }
        }
    }
    for (; kept < decimals; ++kept) value *= 10;
    if (value > limit) return std::nullopt;
    return value;
}

std::string sentText(const pf::Value& value) {
    if (value.isString()) return value.asString();
    if (value.isInt() || value.isDouble()) return value.toString();
    return {};
}

std::optional<long> readValue(const pf::Value& value, int decimals) { return read(sentText(value), decimals); }

std::optional<long> whole(const std::string& text) { return read(text, 0); }

std::optional<long> wholeOrZero(const std::string& text) { return text.empty() ? std::optional<long>(0) : whole(text); }

std::optional<long> deduction(const std::string& text) {
    return text.empty() ? std::optional<long>(0) : integerPart(text);
}

std::optional<long> debit(const std::string& text) {
    const auto amount = whole(text);
    return amount && *amount > 0 ? amount : std::nullopt;
}

std::optional<long> integerPart(const std::string& text) {
    const size_t point = text.find('.');
    if (point == std::string::npos) return whole(text);
    if (point + 1 == text.size()) return std::nullopt;
    for (size_t i = point + 1; i < text.size(); ++i) {
        if (!amountDigit(text[i])) return std::nullopt;
    }
    return whole(text.substr(0, point));
}

std::optional<long> integerDebit(const std::string& text) {
    const auto amount = integerPart(text);
    return amount && *amount > 0 ? amount : std::nullopt;
}

std::string shownAsPaid(const std::string& text, const std::string& otherwise) {
    if (const auto amount = integerPart(text)) return std::to_string(*amount);
    return realValue(text) > double(kCeiling) ? text : otherwise;
}

long leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Counted toward the sign, so that the smallest long is reached as well as the largest.
    constexpr long kMost = std::numeric_limits<long>::max(), kLeast = std::numeric_limits<long>::min();
    long value = 0;
    for (; i < text.size() && amountDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative ? value < (kLeast + digit) / 10 : value > (kMost - digit) / 10) return negative ? kLeast : kMost;
        value = value * 10 + (negative ? -digit : digit);
    }
    return value;
}

namespace {

// What of a text the float value is read from: its sign, the digits before and after the point,
// and the exponent (held at ±kExponentLimit, far past any value's reach).
struct RealText {
    bool negative = false;
    std::string_view whole, fraction;
    long exponent = 0;
    bool any() const { return !whole.empty() || !fraction.empty(); }
};
constexpr long kExponentLimit = 1'000'000'000;  // past any text's own digits

RealText realText(std::string_view text) {
    RealText r;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) r.negative = text[i++] == '-';
    size_t start = i;
    while (i < text.size() && amountDigit(text[i])) ++i;
    r.whole = text.substr(start, i - start);
    if (i < text.size() && text[i] == '.') {
        start = ++i;
        while (i < text.size() && amountDigit(text[i])) ++i;
        r.fraction = text.substr(start, i - start);
    }
    if (!r.any() || i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return r;
    size_t at = i + 1;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at >= text.size() || !amountDigit(text[at])) return r;  // "1e", "1e+": no exponent
    for (; at < text.size() && amountDigit(text[at]); ++at) r.exponent = std::min(r.exponent * 10 + (text[at] - '0'), kExponentLimit);
    if (negative) r.exponent = -r.exponent;
    return r;
}

// The value of such a text in a floating type, read once from its decimal digits.
template <class Real>
Real realOf(std::string_view text) {
    const RealText r = realText(text);
    if (!r.any()) return 0;
    std::string plain;
    plain.reserve(r.whole.size() + r.fraction.size() + 24);
    plain.append(r.whole.empty() ? std::string_view("0") : r.whole);
    if (!r.fraction.empty()) plain.append(".").append(r.fraction);
    plain.append("e").append(std::to_string(r.exponent));
    Real value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Past what the type holds, or too small for it: which, by where the first digit that is
        // not 0 falls.
        const size_t lead = r.whole.find_first_not_of('0');
        long magnitude = r.exponent;
        if (lead != std::string_view::npos) {
            magnitude += long(r.whole.size() - lead);
        } else {
            const size_t first = r.fraction.find_first_not_of('0');
            magnitude -= first == std::string_view::npos ? kExponentLimit : long(first);
        }
        value = magnitude > 0 ? std::numeric_limits<Real>::infinity() : 0;
    } else if (error != std::errc()) {
        value = 0;
    }
    return r.negative ? -value : value;
}

}  // namespace

double realValue(std::string_view text) { return realOf<double>(text); }

float floatValue(std::string_view text) { return realOf<float>(text); }

std::optional<long> realUnits(std::string_view text) {
    const RealText r = realText(text);
    if (!r.any()) return 0;
    // The digits with the point moved by the exponent and six places more: whole millionths.
    std::string digits(r.whole);
    digits.append(r.fraction);
    const long point = long(r.whole.size()) + r.exponent + kSentDecimals;  // digits before the point
    const size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos || point <= long(lead)) return 0;  // nothing of a millionth
    if (point - long(lead) > 18) return std::nullopt;               // past any ceiling a long holds
    long units = 0;
    for (long k = long(lead); k < point; ++k) units = units * 10 + (k < long(digits.size()) ? digits[size_t(k)] - '0' : 0);
    if (units > kCeiling * kSentUnit) return std::nullopt;
    return r.negative ? -units : units;
}

std::string integerText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i + 1 < text.size() && text[i] == '0' && amountDigit(text[i + 1])) ++i;
    size_t end = i;
    while (end < text.size() && amountDigit(text[end])) ++end;
    if (end == i || (end == i + 1 && text[i] == '0')) return "0";
    return (negative ? "-" : "") + std::string(text.substr(i, end - i));
}

std::string shownIntegerValue(std::string_view text) {
    std::string value = integerText(text);
    return value.front() == '-' ? std::string("0") : value;
}

long integerValue(const std::string& text) {
    const long value = leadingInteger(text);
    return value < 0 || value > kCeiling ? 0 : value;
}

long requiredValue(const std::string& text) {
    const long value = leadingInteger(text);
    return value < 0 ? 0 : std::min(value, kPastCeiling);
}

long signedIntegerValue(const std::string& text) {
    const long value = leadingInteger(text);
    return value > kCeiling ? 0 : std::max(value, -kPastCeiling);
}

double shownNumber(const std::string& text) {
    const auto whole = integerPart(text);
    if (!whole) return 0;
    const size_t point = text.find('.');
    if (point == std::string::npos) return double(*whole);
    // The fraction by its digits, so that no locale or exponent reading enters.
    double fraction = 0, scale = 1;
    for (size_t i = point + 1; i < text.size() && scale > 1e-12; ++i) {
        scale /= 10;
        fraction += (text[i] - '0') * scale;
    }
    return double(*whole) + fraction;
}

std::optional<long> readSigned(const std::string& text) {
    const bool minus = !text.empty() && text.front() == '-';
    const auto amount = read(minus ? text.substr(1) : text, kSentDecimals);
    if (!amount || (minus && *amount == 0)) return std::nullopt;
    return minus ? -*amount : *amount;
}

std::string finiteText(const std::string& text) { return readSigned(text) ? text : std::string(); }

long clampedSum(long a, long b) {
    long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<long>::max() : std::numeric_limits<long>::min();
}

long clampedDifference(long a, long b) {
    long difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
}

long clampedProduct(long a, long b) {
    long product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
}

std::optional<long> product(long a, long b, long c) {
    if (a < 0 || b < 0 || c < 0) return std::nullopt;
    long ab = 0, abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc) || abc > kCeiling) return std::nullopt;
    return abc;
}

bool payable(long amount) { return amount >= 0 && amount <= kCeiling; }

bool payable(const std::string& text) { return debit(text).has_value(); }

bool belowZero(const std::string& text) { return readSigned(text).value_or(0) < 0; }

bool anyBelowZero(const pf::Value& form, std::initializer_list<std::string_view> names) {
    for (const auto& [key, value] : form.dict()) {
        const size_t dot = key.rfind('.');
        const std::string_view name = dot == std::string::npos ? std::string_view(key) : std::string_view(key).substr(dot + 1);
        for (std::string_view amount : names) {
            if (name == amount && belowZero(sentText(value))) return true;
        }
    }
    return false;
}

}  // namespace Amounts

namespace {

AmountText& amountField(void* field) { return *static_cast<AmountText*>(field); }
const AmountText& amountField(const void* field) { return *static_cast<const AmountText*>(field); }

}  // namespace

const ZqvFieldType AmountText::qvFieldType{
    [](void* f, const pf::Value& v) { amountField(f) = Amounts::sentText(v); },
    nullptr,
    [](const void* f, bool complete) {
        const std::string& text = amountField(f);
        return complete || !text.empty() ? pf::Value(text) : pf::Value();
    },
    [](void* to, const void* from) { amountField(to) = amountField(from); },
};
