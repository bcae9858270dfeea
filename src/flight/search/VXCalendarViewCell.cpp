#include "flight/search/VXCalendarViewCell.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

void drawCalendarCellLine(pf::DrawContext& ctx, const pf::Color& color, double x1, double y1, double x2, double y2,
                          double lineWidth) {
    ctx.drawLine({x1, y1 - lineWidth / 2}, {x2, y2 - lineWidth / 2}, color, lineWidth);
}

VXCalendarViewCell::VXCalendarViewCell() {
    backgroundColor = pf::Color::white();
    contentView()->backgroundColor = pf::Color::clear();
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::system(14));
    titleLabel_->setTextColor(pf::Color::black());
    titleLabel_->highlightedTextColor = pf::Color::white();
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->userInteractionEnabled = false;
    contentView()->addSubview(titleLabel_);
    holidayLabel_ = std::make_shared<pf::Label>();
    holidayLabel_->setFont(pf::Font::system(10));
    holidayLabel_->setTextAlignment(pf::TextAlignment::Center);
    holidayLabel_->userInteractionEnabled = false;
    contentView()->addSubview(holidayLabel_);
    bargainPriceIcon_ = std::make_shared<pf::ImageView>();
    bargainPriceIcon_->setImage(pf::Image::named(kCornerIcon));
    bargainPriceIcon_->hidden = true;
    contentView()->addSubview(bargainPriceIcon_);
    auto pressed = std::make_shared<pf::View>();
    pressed->backgroundColor = pf::Color::rgb255(0, 165, 229);
    setSelectedBackgroundView(pressed);
}

void VXCalendarViewCell::setEnabled(bool enabled) {
    enabled_ = enabled;
    backgroundColor = enabled ? pf::Color::white() : pf::Color::white(0.96);
    titleLabel_->setTextColor(enabled ? pf::Color::black() : pf::Color::lightGray());
}

void VXCalendarViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    titleLabel_->setFrame({0, -2, w, h});
    holidayLabel_->setFrame({0, 0.6 * h, w, 0.4 * h});
    bargainPriceIcon_->setFrame({w - 13, h - 13, 13, 13});
}

void VXCalendarViewCell::draw(pf::DrawContext& ctx) const {
    const double t = 1 / pf::Screen::main().scale();
    const double w = bounds().width(), h = bounds().height();
    drawCalendarCellLine(ctx, separatorColor, 0, h, w, h, t);
}

std::string VXCalendarViewCell::displayText() const { return titleLabel_->text(); }
