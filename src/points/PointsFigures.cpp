#include "points/PointsFigures.h"

#include "core/Amounts.h"

namespace PointsFigures {

std::string shown(const std::string& figure) {
    std::string text = Amounts::integerText(figure);
    return text.front() == '-' ? std::string("0") : text;
}

std::string negated(const std::string& shown) { return shown == "0" ? shown : "-" + shown; }

std::string twice(const std::string& shown) {
    std::string result(shown.size(), '0');
    int carry = 0;
    for (size_t i = shown.size(); i-- > 0;) {
        const int digit = (shown[i] - '0') * 2 + carry;
        result[i] = char('0' + digit % 10);
        carry = digit / 10;
    }
    return carry ? "1" + result : result;
}

}  // namespace PointsFigures
