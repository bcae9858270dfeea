#include "community/companions/PartnerRowHeights.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayHelpers.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font partnerRowBold() { return pf::Font::boldSystem(15 + DisplayHelpers::fontStepForScreen()); }
pf::Font partnerRowPlain() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }
double partnerRowLine(const pf::Font& font) { return pf::TextMetrics::current().lineHeight(font); }
double partnerRowText(const std::string& text, const pf::Font& font, double width) {
    return pf::TextMetrics::current().measure(text, font, width).height;
}

float squareRowLine(double base) {
    return float(pf::TextMetrics::current().lineHeight(pf::Font::system(base + DisplayHelpers::fontStepForScreen())));
}

}  // namespace

namespace PartnerRowHeights {

float searchMateRow(const ZQPartenerListModel& mate, bool last) {
    const float w = float(DisplayHelpers::screenWidth());
    float height = w * 32 / 320 + 60 + squareRowLine(12);
    pf::TextAttributes spaced;
    pf::ParagraphStyle paragraph;
    paragraph.lineSpacing = 4;
    spaced.paragraphStyle = paragraph;
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    const float heading = float(std::min(
        pf::TextMetrics::current().measure(pf::AttributedString(mate.headingText(), spaced), font, w - 90).height, 1000.0));
    height += std::min(heading, 6 * squareRowLine(14));
    height += squareRowLine(14);
    height += mate.hasPictures() ? (w - 130) / 3 : -10;
    if (last) height -= 10;
    return height;
}

double postRow(const ZQPartenerListModel& post, List list) {
    const double w = DisplayHelpers::screenWidth();
    const bool own = list != List::OtherInProgress;
    const pf::Font bold = partnerRowBold();
    const double title = partnerRowText(post.headingText(), bold, w - 20);
    const double ownExtra = own ? partnerRowLine(partnerRowPlain()) + 12 : 0;
    const double progress = title + 70 + partnerRowLine(bold) + ownExtra;
    const double ended = title + 100 + partnerRowLine(bold) + ownExtra;
    double assess = title + 50 + partnerRowLine(bold) + (own ? partnerRowLine(bold) - 10 : 0);
    if (assess >= 9 * partnerRowLine(bold)) {
        assess += 15;
    } else if (list == List::OtherInProgress) {
        assess += 8;
    }
    switch (post.state()) {
    case ZQPartenerListModel::State::Cancelled: return assess;
    case ZQPartenerListModel::State::Ongoing:
        return list == List::OwnLaunched ? progress + 10 : list == List::OwnAppliedOrLiked ? assess : progress - 10;
    case ZQPartenerListModel::State::Completed:
        return list == List::OwnLaunched ? progress + 10 : list == List::OwnAppliedOrLiked ? assess : ended;
    }
    return 0;
}

double participatedRow(const ZQHisMateEndModel& post) {
    if (post.appraiseCount() == 0) return 130;
    const double w = DisplayHelpers::screenWidth();
    const pf::Font plain = partnerRowPlain();
    double height = 90;
    for (const auto& appraisal : post.appraises.arr()) {
        height = std::floor(height + partnerRowText(appraisal["content"].toString(), plain, w - 30) + 28 + partnerRowLine(plain));
    }
    return height - 1;
}

}  // namespace PartnerRowHeights
