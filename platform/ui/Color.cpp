#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pf {

std::optional<Color> Color::fromHexString(const std::string& in) {
    std::string s = in;
    if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) s = s.substr(2);
    else if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6) return std::nullopt;
    for (char c : s) {
        if (!isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return hex(uint32_t(std::strtoul(s.c_str(), nullptr, 16)));
}

std::string Color::describe() const {
    auto c = [](double v) { return int(v * 255 + 0.5); };
    char buf[16];
    if (a >= 1) snprintf(buf, sizeof buf, "#%02X%02X%02X", c(r), c(g), c(b));
    else snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c(r), c(g), c(b), c(a));
    return buf;
}

double Color::luminance() const {
    auto linear = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

Color Color::over(const Color& below) const {
    double k = std::clamp(a, 0.0, 1.0);
    return {r * k + below.r * (1 - k), g * k + below.g * (1 - k), b * k + below.b * (1 - k), 1};
}

double contrastRatio(const Color& a, const Color& b) {
    double la = a.luminance(), lb = b.luminance();
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace pf
