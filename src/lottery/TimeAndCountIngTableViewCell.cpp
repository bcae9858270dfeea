#include "lottery/TimeAndCountIngTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryListTexts.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryRowViews.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

using LotteryRowViews::kTextLeft;
constexpr double kCountdownLeft = kTextLeft + 45;

}  // namespace

TimeAndCountIngTableViewCell::TimeAndCountIngTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    pf::View& content = *contentView();
    const double W = DisplayHelpers::screenWidth();
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    const double buttonWidth = W / 320 * 55;
    productImageView = picture(content, pf::Rect(10, 10, 80, 80));
    productTitle = label(content, "productTitle", pf::Rect(kTextLeft, 10, W - 115, 20), LotteryDetailTexts::font(14));
    productTitle->numberOfLines = 0;
    auto caption = label(content, "距结束", pf::Rect(kTextLeft, 0, 45, 20), LotteryDetailTexts::boldFont(12),
                         pf::Color::rgb255(163, 163, 163));
    caption->setText("距结束");
    for (auto* field : {&hourlabel, &minuteLabel, &secondLabel}) {
        *field = label(content, field == &hourlabel ? "hourlabel" : field == &minuteLabel ? "minuteLabel" : "secondLabel",
                       pf::Rect(0, 0, 30, 20), LotteryDetailTexts::boldFont(13), pf::Color::rgb255(253, 55, 96));
        (*field)->setTextAlignment(pf::TextAlignment::Center);
    }
    allneedLabel = label(content, "allneedLabel", pf::Rect(kTextLeft, 0, W - 115, 16), LotteryDetailTexts::font(12), grey);
    lastlabel = label(content, "lastlabel", pf::Rect(kTextLeft, 0, W - 115, 16), LotteryDetailTexts::font(12), grey);
    yourjoinLabel = label(content, "yourjoinLabel", pf::Rect(kTextLeft, 0, W - 115, 16), LotteryDetailTexts::font(12), grey);
    joinBtn = joinButton(content, "joinBtn", "追加", pf::Rect(W - 10 - buttonWidth, 0, buttonWidth, 24),
                         LotteryDetailTexts::font(12), 4);
    // The button is the row's own: it never outlives the row.
    joinBtn->addAction(
        [this](pf::Control& sender) {
            if (joinClick) joinClick(sender.tag);
        },
        pf::ControlEvents::TouchUpInside);
    processView = std::make_shared<pf::View>(pf::Rect(kTextLeft, 0, W - kTextLeft - 20 - buttonWidth, 5));
    processView->layer().cornerRadius = 2.5;
    processView->clipsToBounds = true;
    content.addSubview(processView);

    // The countdown's place on the screen modes; the track spans the bar.
    const pf::Size mode = pf::Screen::main().currentModeSize();
    if (W == 320 || (mode.width == 640 && mode.height == 1136)) end_left_ = -5;
    if (mode.width == 1242 && mode.height == 2208) end_left_ = 10;
    bgLayer = LotteryRowViews::addTrack(*processView, 1.5);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void TimeAndCountIngTableViewCell::updateTime(long elapsed) {
    const auto shown = LotteryListTexts::countdown(endTime, serverTime, elapsed);
    hourlabel->setText(shown.hours);
    minuteLabel->setText(shown.minutes);
    secondLabel->setText(shown.seconds);
}

void TimeAndCountIngTableViewCell::setProcess(double fraction) { bgLayer->setProcess(fraction); }

void TimeAndCountIngTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Font font = productTitle->font();
    const double width = productTitle->frame().width();
    const double title = std::max(pf::TextMetrics::current().measure(productTitle->attributedText(), font, width).height,
                                  pf::TextMetrics::current().measure("A", font).height);
    productTitle->setFrame(pf::Rect(kTextLeft, 10, width, title));
    const double countdown = productTitle->frame().maxY() + 6;
    double x = kCountdownLeft + end_left_;
    for (const auto& view : contentView()->subviews()) {
        if (view->accessibilityIdentifier == "距结束") view->setFrame(pf::Rect(kTextLeft, countdown, 45, 20));
    }
    for (const auto& field : {hourlabel, minuteLabel, secondLabel}) {
        field->setFrame(pf::Rect(x, countdown, 30, 20));
        x += 34;
    }
    double y = countdown + 24;
    for (const auto& line : {allneedLabel, lastlabel, yourjoinLabel}) {
        pf::Rect f = line->frame();
        f.origin.y = y;
        line->setFrame(f);
        y += 16;
    }
    pf::Rect bar = processView->frame();
    bar.origin.y = y + 6;
    processView->setFrame(bar);
    pf::Rect button = joinBtn->frame();
    button.origin.y = bar.midY() - button.height() / 2;
    joinBtn->setFrame(button);
}
