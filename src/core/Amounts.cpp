#include "core/Amounts.h"

#include <cmath>
#include <cstdlib>

namespace Amounts {

std::string finiteText(const std::string& text) {
    return std::isfinite(std::strtod(text.c_str(), nullptr)) ? text : std::string();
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
