#include "redenvelope/RedEnvelopeAmounts.h"

#include <cstdio>

#include "core/Amounts.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

namespace {

// Far above every limit of the forms (1,000,000 points), far below overflow once multiplied by a
// count of 100 and by 500.
constexpr int64_t kCeiling = int64_t(1) << 40;

size_t units(const std::string& text) { return pf::utf16Length(text); }

pf::TextAttributes note(double size) {
    pf::TextAttributes a;
    a.font = pf::Font::system(size);
    a.foregroundColor = pf::Color::rgb255(102, 102, 102);
    return a;
}

}  // namespace

int64_t RedEnvelopeAmounts::hundredths(const std::string& text) {
    int64_t whole = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (whole < kCeiling) whole = whole * 10 + (text[i] - '0');
    }
    int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        int places = 0;
        for (++i; places < 2 && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++places) {
            fraction = fraction * 10 + (text[i] - '0');
        }
        if (places == 1) fraction *= 10;
    }
    return whole * 100 + fraction;
}

int64_t RedEnvelopeAmounts::claimedShares(const std::string& count, const std::string& remaining) {
    return Amounts::clampedDifference(Amounts::leadingInteger(count), Amounts::leadingInteger(remaining));
}

bool RedEnvelopeAmounts::morePages(long page, const std::string& totalPages) {
    // page + 1 < total: within range for any total, as page is a count of pages asked.
    return page + 1 < Amounts::leadingInteger(totalPages);
}

std::string RedEnvelopeAmounts::decimalText(int64_t hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const int64_t cents = hundredths % 100;
    if (cents == 0) return text;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02lld", static_cast<long long>(cents));
    std::string fraction(digits);
    if (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

bool RedEnvelopeAmounts::hasMoreThanTwoDecimals(const std::string& text) {
    const size_t dot = text.find('.');
    return dot != std::string::npos && text.size() - dot - 1 > 2;
}

std::string RedEnvelopeAmounts::yuanOfPoints(int64_t points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(points) / double(kPointsPerYuan));
    return text;
}

std::string RedEnvelopeAmounts::edited(const std::string& text, size_t location, size_t length,
                                       const std::string& replacement) {
    const std::u16string wide = pf::toUtf16(text);
    if (location > wide.size()) location = wide.size();
    if (length > wide.size() - location) length = wide.size() - location;
    std::u16string changed = wide.substr(0, location) + pf::toUtf16(replacement) + wide.substr(location + length);
    return pf::fromUtf16(changed);
}

std::string RedEnvelopeAmounts::shownPoints(const std::string& text) { return text.empty() ? "0" : text; }

pf::AttributedString RedEnvelopeAmounts::pointsWorth(const std::string& pointsText, double figureSize,
                                                     double unitSize, double noteSize) {
    const std::string yuan = yuanOfPoints(Amounts::integerValue(pointsText));
    pf::AttributedString text(pointsText + "积分约值" + yuan + "元");
    const size_t figure = units(pointsText);
    text.addFont(pf::Font::system(figureSize), {0, figure});
    text.addFont(pf::Font::system(unitSize), {figure, 2});
    text.setAttributes(note(noteSize), {figure + 2, 2});
    text.addFont(pf::Font::system(unitSize), {figure + 4, units(yuan) + 1});
    return text;
}

pf::AttributedString RedEnvelopeAmounts::yuanWorth(const std::string& yuanText, int64_t points, double figureSize,
                                                   double unitSize, double noteSize) {
    const std::string figureText = std::to_string(points);
    pf::AttributedString text(yuanText + "元约值" + figureText + "积分");
    const size_t yuan = units(yuanText) + 1;
    text.addFont(pf::Font::system(unitSize), {0, yuan});
    text.setAttributes(note(noteSize), {yuan, 2});
    text.addFont(pf::Font::system(figureSize), {yuan + 2, units(figureText)});
    text.addFont(pf::Font::system(unitSize), {yuan + 2 + units(figureText), 2});
    return text;
}
