#include "core/Amounts.h"

#include <algorithm>
#include <limits>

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
    const auto amount = integerPart(text);
    return amount ? std::to_string(*amount) : otherwise;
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
