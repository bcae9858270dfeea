#include "hotel/detail/PointsPayModel.h"

#include <cstdio>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Value.h"

void PointsPayModel::setRoomType(const std::string& value) { roomType_ = "(" + value + ")"; }

void PointsPayModel::setPrice(const std::string& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%0.1f", double(Amounts::floatValue(value)));
    price_ = text;
}

void PointsPayModel::setTruePayPoints(const std::string& points) {
    truePayPoints_ = points;
    char cash[64];
    std::snprintf(cash, sizeof cash, "（抵现金%ld）", Amounts::integerValue(points) / 500);
    const std::string lead = "应付积分：";
    pf::AttributedString text(lead + points + cash);
    const size_t leadLength = 5;
    const size_t total = text.length();
    text.addForegroundColor(pf::Color::rgb255(70, 191, 234), pf::Range{leadLength, total - leadLength});
    const size_t cashLength = pf::AttributedString(cash).length();
    text.addFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()),
                 pf::Range{total - cashLength, cashLength});
    truePayPointsString_ = text;
}
