#include "platform/ui/Color.h"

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

}  // namespace pf
