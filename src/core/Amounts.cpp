#include "core/Amounts.h"

#include <cmath>
#include <cstdlib>

namespace Amounts {

std::string finiteText(const std::string& text) {
    return std::isfinite(std::strtod(text.c_str(), nullptr)) ? text : std::string();
}

std::optional<long> whole(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value < 0 || value > double(kCeiling)) return std::nullopt;
    return long(value);
}

std::optional<long> product(long a, long b, long c) {
    if (a < 0 || b < 0 || c < 0) return std::nullopt;
    long ab = 0, abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc) || abc > kCeiling) return std::nullopt;
    return abc;
}

bool payable(long amount) { return amount >= 0 && amount <= kCeiling; }

bool payable(const std::string& text) {
    if (text.find_first_not_of(" ") == std::string::npos) return true;
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) && value >= 0 && value <= double(kCeiling);
}

bool belowZero(const std::string& text) { return pf::Value(text).toDouble() < 0; }

bool anyBelowZero(const pf::Value& form, std::initializer_list<std::string_view> names) {
    for (const auto& [key, value] : form.dict()) {
        const size_t dot = key.rfind('.');
        const std::string_view name = dot == std::string::npos ? std::string_view(key) : std::string_view(key).substr(dot + 1);
        for (std::string_view amount : names) {
            if (name == amount && value.toDouble() < 0) return true;
        }
    }
    return false;
}

}  // namespace Amounts
