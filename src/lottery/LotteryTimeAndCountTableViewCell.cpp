#include "lottery/LotteryTimeAndCountTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryListTexts.h"
#include "lottery/LotteryRowViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

using LotteryRowViews::kTextLeft;

std::shared_ptr<pf::Label> openTag(pf::View& parent, const std::string& text, double x) {
    auto label = LotteryRowViews::label(parent, text, pf::Rect(x, 0, 40, 16), LotteryDetailTexts::font(10), pf::Color::white());
    label->setText(text);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->backgroundColor = pf::Color::rgb255(253, 55, 96);
    label->layer().cornerRadius = 3;
    label->clipsToBounds = true;
    return label;
}

std::shared_ptr<pf::Label> field(pf::View& parent, const std::string& name, double x) {
    auto label = LotteryRowViews::label(parent, name, pf::Rect(x, 0, 30, 20), LotteryDetailTexts::boldFont(13),
                                        pf::Color::rgb255(253, 55, 96));
    label->setTextAlignment(pf::TextAlignment::Center);
    return label;
}

}  // namespace

LotteryTimeAndCountTableViewCell::LotteryTimeAndCountTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    pf::View& content = *contentView();
    const double W = DisplayHelpers::screenWidth();
    productImageView = picture(content, pf::Rect(10, 10, 80, 80));
    productTitle = label(content, "productTitle", pf::Rect(kTextLeft, 10, W - 115, 20), LotteryDetailTexts::font(14));
    productTitle->numberOfLines = 2;
    openLabel1 = openTag(content, "天天开", kTextLeft);
    openLabel2 = openTag(content, "到点开", kTextLeft + 46);
    leftToEndLabel = label(content, "leftToEndLabel", pf::Rect(kTextLeft, 0, 45, 20), LotteryDetailTexts::boldFont(12),
                           pf::Color::rgb255(163, 163, 163));
    leftToEndLabel->setText("距结束");
    hourLabel = field(content, "hourLabel", kTextLeft + 45);
    auto colon1 = label(content, ":", pf::Rect(kTextLeft + 75, 0, 6, 20), LotteryDetailTexts::boldFont(13));
    colon1->setText(":");
    mintureLabel = field(content, "mintureLabel", kTextLeft + 81);
    auto colon2 = label(content, ":", pf::Rect(kTextLeft + 111, 0, 6, 20), LotteryDetailTexts::boldFont(13));
    colon2->setText(":");
    secondLabel = field(content, "secondLabel", kTextLeft + 117);
    const double buttonWidth = W / 320 * 55;
    joinBtn = joinButton(content, "joinBtn", "点击参与", pf::Rect(W - 10 - buttonWidth, 0, buttonWidth, 24),
                         LotteryDetailTexts::font(13), 4);
    joinBtn->setBackgroundImage(pf::Image::named("redbg"), pf::ControlState::Normal);
    // The button is the row's own: it never outlives the row.
    joinBtn->addAction(
        [this](pf::Control& sender) {
            if (joinClick) joinClick(sender.tag);
        },
        pf::ControlEvents::TouchUpInside);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void LotteryTimeAndCountTableViewCell::updateTime(long elapsed) {
    const auto shown = LotteryListTexts::countdown(endTime, serverTime, elapsed);
    showTime(shown.hours, shown.minutes, shown.seconds);
}

void LotteryTimeAndCountTableViewCell::showTime(const std::string& hours, const std::string& minutes,
                                                const std::string& seconds) {
    hourLabel->setText(hours);
    mintureLabel->setText(minutes);
    secondLabel->setText(seconds);
}

void LotteryTimeAndCountTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    // The title takes one or two lines; the tags, the countdown and the button follow it.
    const pf::Font font = productTitle->font();
    const double width = productTitle->frame().width();
    const double line = pf::TextMetrics::current().measure("A", font).height;
    const double title = std::min(pf::TextMetrics::current().measure(productTitle->attributedText(), font, width).height,
                                  2 * line);
    productTitle->setFrame(pf::Rect(kTextLeft, 10, width, std::max(title, line)));
    const double tags = productTitle->frame().maxY() + 8;
    for (const auto& label : {openLabel1, openLabel2}) {
        pf::Rect f = label->frame();
        f.origin.y = tags;
        label->setFrame(f);
    }
    const double countdown = tags + 16 + 12;
    for (const auto& view : contentView()->subviews()) {
        if (view->accessibilityIdentifier == "leftToEndLabel" || view->accessibilityIdentifier == ":" ||
            view == hourLabel || view == mintureLabel || view == secondLabel) {
            pf::Rect f = view->frame();
            f.origin.y = countdown;
            view->setFrame(f);
        }
    }
    pf::Rect button = joinBtn->frame();
    button.origin.y = countdown - 2;
    joinBtn->setFrame(button);
}
