#include "flight/search/VXCalendarHeaderView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

VXCalendarHeaderView::VXCalendarHeaderView() {
    backgroundColor = pf::Color::clear();
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::system(16));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    addSubview(titleLabel_);
    leftButton_ = pf::Button::create();
    leftButton_->setImage(pf::Image::named("greenLeftArrow"), pf::ControlState::Normal);
    leftButton_->hidden = true;
    addSubview(leftButton_);
    rightButton_ = pf::Button::create();
    rightButton_->setImage(pf::Image::named("greenRightArrow"), pf::ControlState::Normal);
    rightButton_->hidden = true;
    addSubview(rightButton_);
}

void VXCalendarHeaderView::layoutSubviews() {
    const pf::Rect b = bounds();
    titleLabel_->setFrame(b);
    leftButton_->setFrame({0, 0, 100, b.height()});
    rightButton_->setFrame({b.width() - 100, 0, 100, b.height()});
}
