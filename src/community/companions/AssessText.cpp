#include "community/companions/AssessText.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/TextMetrics.h"

pf::Font AssessText::font(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

double AssessText::height(const std::string& text, double base, double width) {
    return pf::TextMetrics::current().measure(text, font(base), width).height;
}

double AssessText::iconSide() { return DisplayHelpers::widthScale(32); }

pf::AttributedString AssessText::assTitleWithType(long score) {
    pf::TextAttributes colour;
    switch (score) {
        case 1:
            colour.foregroundColor = pf::Color::rgb255(253, 55, 96);
            return pf::AttributedString("好评", colour);
        case 0:
            colour.foregroundColor = pf::Color::rgb255(254, 175, 43);
            return pf::AttributedString("中评", colour);
        case -1:
            colour.foregroundColor = pf::Color::rgb255(204, 51, 0);
            return pf::AttributedString("差评", colour);
        default:
            return {};
    }
}

std::string AssessText::dealDateWithString(const std::string& time) {
    const size_t length = pf::utf16Length(time);
    if (length < 19) return time;
    return pf::substring(time, 5, length - 8);
}
