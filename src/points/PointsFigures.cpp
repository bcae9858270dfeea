#include "points/PointsFigures.h"

#include "core/Amounts.h"

namespace PointsFigures {

std::string shown(const std::string& figure) {
    std::string text = Amounts::integerText(figure);
    return text.front() == '-' ? std::string("0") : text;
}

std::string negated(const std::string& shown) { return shown == "0" ? shown : "-" + shown; }

}  // namespace PointsFigures
