#include "flight/order/NewWriteOrderCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> segmentLabel(const pf::Font& font, pf::TextAlignment alignment,
                                        const pf::Color& color = pf::Color::rgb255(76, 76, 76)) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextAlignment(alignment);
    label->setTextColor(color);
    return label;
}

}  // namespace

void NewWriteOrderDashedLine::draw(pf::DrawContext& ctx) const {
    const pf::Rect b = bounds();
    const double w = b.width();
    const double h = b.height();
    const pf::Color grey = pf::Color::white(0.59);
    const double length = std::hypot(w - 1, h - 1);
    if (length <= 0) return;
    const double dx = (w - 1) / length;
    const double dy = (h - 1) / length;
    for (double t = 0; t < length; t += 2) {
        const double end = std::min(t + 1, length);
        ctx.drawLine({1 + dx * t, 1 + dy * t}, {1 + dx * end, 1 + dy * end}, grey, 1);
    }
}

std::shared_ptr<NewWriteOrderCell> NewWriteOrderCell::newWriteOrderCell() {
    auto cell = std::make_shared<NewWriteOrderCell>();
    cell->buttonRule_->addTarget(cell, &NewWriteOrderCell::ruleBtnClick, pf::ControlEvents::TouchUpInside);
    return cell;
}

NewWriteOrderCell::NewWriteOrderCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    const int s = DisplayHelpers::screenFontStep();
    const pf::Color blue = pf::Color::rgb255(66, 193, 234);
    backgroundColor = pf::Color::white();
    flihgtNo_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Left);
    arriveTime_ = segmentLabel(pf::Font::boldSystem(20 + s), pf::TextAlignment::Left, pf::Color::rgb255(26, 26, 26));
    leftTime_ = segmentLabel(pf::Font::boldSystem(20 + s), pf::TextAlignment::Right, pf::Color::rgb255(26, 26, 26));
    leftAirPort_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Left);
    arriveAirport_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Right);
    leftDate_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Center, blue);
    leftOrReturn_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Center, blue);
    flightStyle_ = segmentLabel(pf::Font::system(12 + s), pf::TextAlignment::Left);
    goOrBackImage_ = std::make_shared<pf::ImageView>();
    companyIcon_ = std::make_shared<pf::ImageView>();
    planeImage_ = std::make_shared<pf::ImageView>(pf::Image::named("flight_line"));
    buttonRule_ = pf::Button::create();
    buttonRule_->setTitle(kRuleTitle, pf::ControlState::Normal);
    buttonRule_->setTitleColor(blue, pf::ControlState::Normal);
    buttonRule_->titleLabel()->setFont(pf::Font::system(12 + s));
    line_imageview_ = std::make_shared<NewWriteOrderDashedLine>();
    auto content = contentView();
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             goOrBackImage_, companyIcon_, flihgtNo_, arriveTime_, planeImage_, leftTime_, leftAirPort_,
             leftDate_, leftOrReturn_, arriveAirport_, line_imageview_, buttonRule_}) {
        content->addSubview(v);
    }
}

void NewWriteOrderCell::ruleBtnClick() {
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->newWriteOrderCell(*this, *buttonRule_);
}

void NewWriteOrderCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double top = 20 + titleCenterConstraint + 10;  // the flight line block
    goOrBackImage_->setFrame({10, 8, 36, 18});
    companyIcon_->setFrame({15, top, 16, 16});
    flihgtNo_->setFrame({36, top, w - 46, 16});
    arriveTime_->setFrame({15, top + 26, 80, 28});
    leftTime_->setFrame({w - 95, top + 26, 80, 28});
    planeImage_->setFrame({w / 2 - 30, top + 34, 60, 10});
    leftDate_->setFrame({w / 2 - 50, top + 18, 100, 16});
    leftOrReturn_->setFrame({w / 2 - 50, top + 44, 100, 16});
    leftAirPort_->setFrame({15, top + 56, w / 2 - 40, 16});
    arriveAirport_->setFrame({w / 2 + 25, top + 56, w / 2 - 40, 16});
    line_imageview_->setFrame({10, kHeight - 36, w - 20, 1});
    buttonRule_->setFrame({w - 110, kHeight - 32, 100, 26});
}
