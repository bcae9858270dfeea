#include "lottery/LotteryResultTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryRowViews.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

using LotteryRowViews::kTextLeft;
constexpr double kBadge = 50;

}  // namespace

LotteryResultTableViewCell::LotteryResultTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    const double W = DisplayHelpers::screenWidth();
    backView = std::make_shared<pf::View>(pf::Rect(0, 0, W, 10));
    contentView()->addSubview(backView);
    pf::View& content = *contentView();
    drawImageView = picture(content, pf::Rect(10, 10, 80, 80));
    gameNameLabel = label(content, "gameNameLabel", pf::Rect(kTextLeft, 10, W - 110, 20), LotteryDetailTexts::font(15));
    gameNameLabel->numberOfLines = 0;
    const pf::Font lines = LotteryDetailTexts::font(13);
    integralLabel = label(content, "integralLabel", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    gatherLabel = label(content, "gatherLabel", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    enddateLabel = label(content, "enddateLabel", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    label1 = label(content, "label1", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    label2 = label(content, "label2", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    label3 = label(content, "label3", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    label4 = label(content, "label4", pf::Rect(kTextLeft, 0, W - 110, 16), lines);
    imgView = std::make_shared<pf::ImageView>(pf::Rect(W - 10 - kBadge, 10, kBadge, kBadge));
    imgView->accessibilityIdentifier = "imgView";
    content.addSubview(imgView);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void LotteryResultTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect content = contentView()->bounds();
    backView->setFrame(pf::Rect(0, 0, content.width(), content.height()));
    const pf::Font font = gameNameLabel->font();
    const double width = gameNameLabel->frame().width();
    const double title = std::max(pf::TextMetrics::current().measure(gameNameLabel->attributedText(), font, width).height,
                                  pf::TextMetrics::current().measure("A", font).height);
    gameNameLabel->setFrame(pf::Rect(kTextLeft, 10, width, title));
    const double line = pf::TextMetrics::current().measure("A", LotteryDetailTexts::boldFont(13)).height;
    double y = gameNameLabel->frame().maxY() + 4;
    integralLabel->setFrame(pf::Rect(kTextLeft, y, width, line));
    y += line + margingatherLabel;
    for (const auto& detail : {gatherLabel, enddateLabel, label1, label2, label3, label4}) {
        detail->setFrame(pf::Rect(kTextLeft, y, width, line));
        y += line;
    }
    drawImageView->layer().cornerRadius = 9;
    drawImageView->clipsToBounds = true;
}
