#include "lottery/LotteryDrawTableCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryRowViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kPicture = 80;
using LotteryRowViews::kTextLeft;
constexpr double kLineHeight = 5;

}  // namespace

LotteryDrawTableCell::LotteryDrawTableCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    pf::View& content = *contentView();
    const double W = DisplayHelpers::screenWidth();
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    drawImageView = picture(content, pf::Rect(10, 10, kPicture, kPicture));
    gameNameLabel = label(content, "gameNameLabel", pf::Rect(kTextLeft, 10, W - 115, 20), LotteryDetailTexts::font(14));
    gameNameLabel->numberOfLines = 2;
    integralLabel = label(content, "integralLabel", pf::Rect(kTextLeft, 30, W - 115, 16), LotteryDetailTexts::font(12), grey);
    gatherLabel = label(content, "gatherLabel", pf::Rect(kTextLeft, 46, W - 115, 16), LotteryDetailTexts::font(12));
    endDateLabel = label(content, "endDateLabel", pf::Rect(kTextLeft, 62, W - 115, 16), LotteryDetailTexts::font(12));
    const double buttonWidth = W / 320 * 55;
    luckButton = joinButton(content, "luckButton", "点击参与", pf::Rect(W - 10 - buttonWidth, 60, buttonWidth, 24),
                            LotteryDetailTexts::font(12), 4);
    // The button is the row's own: it never outlives the row.
    luckButton->addAction([this](pf::Control&) { luckDrawClick(); }, pf::ControlEvents::TouchUpInside);
    line_view = std::make_shared<pf::View>(pf::Rect(kTextLeft, 84, W - kTextLeft - 20 - buttonWidth, kLineHeight));
    line_view->layer().cornerRadius = 2.5;
    line_view->clipsToBounds = true;
    content.addSubview(line_view);
    imgView = std::make_shared<pf::ImageView>(pf::Rect(W - 50, 0, 40, 40));
    content.addSubview(imgView);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void LotteryDrawTableCell::addTrack(double radius) {
    if (track_) return;
    track_ = LotteryRowViews::addTrack(*line_view, radius);
}

void LotteryDrawTableCell::setProcess(double fraction) {
    if (track_) track_->setProcess(fraction);
}

void LotteryDrawTableCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    // The name takes one or two lines; the detail lines, the track and the button follow it.
    const pf::Font nameFont = gameNameLabel->font();
    const double width = gameNameLabel->frame().width();
    const double line = pf::TextMetrics::current().measure("A", nameFont).height;
    const double name = std::min(pf::TextMetrics::current().measure(gameNameLabel->attributedText(), nameFont, width).height,
                                 2 * line);
    gameNameLabel->setFrame(pf::Rect(kTextLeft, 10, width, std::max(name, line)));
    double y = gameNameLabel->frame().maxY() + 4;
    for (const auto& detail : {integralLabel, gatherLabel, endDateLabel}) {
        detail->setFrame(pf::Rect(kTextLeft, y, width, 16));
        y += 16;
    }
    pf::Rect lineFrame = line_view->frame();
    lineFrame.origin.y = y + 6;
    line_view->setFrame(lineFrame);
    pf::Rect button = luckButton->frame();
    button.origin.y = lineFrame.midY() - button.height() / 2;
    luckButton->setFrame(button);
}

void LotteryDrawTableCell::luckDrawClick() {
    if (auto target = delegate.lock()) target->luckDrawClick(*luckButton);
}
