#include "community/companions/AssessRowBase.h"

#include "community/companions/AssessText.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

AssessRowBase::AssessRowBase(const char* reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    iconImage_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    iconImage_->clipsToBounds = true;
    contentView()->addSubview(iconImage_);
    iconButton_ = pf::Button::create();
    iconButton_->accessibilityLabel = "头像";
    contentView()->addSubview(iconButton_);
    nickLabel = std::make_shared<pf::Label>();
    nickLabel->setFont(AssessText::font(15));
    nickLabel->setTextColor(pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(nickLabel);
    sexBtn = pf::Button::create();
    sexBtn->titleLabel()->setFont(AssessText::font(14));
    sexBtn->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    sexBtn->layer().cornerRadius = 2;
    sexBtn->clipsToBounds = true;
    sexBtn->userInteractionEnabled = false;
    contentView()->addSubview(sexBtn);
    timeLabel = std::make_shared<pf::Label>();
    timeLabel->setFont(AssessText::font(12));
    timeLabel->setTextColor(pf::Color::lightGray());
    timeLabel->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(timeLabel);
    contentLabel = std::make_shared<pf::Label>();
    contentLabel->setFont(AssessText::font(15));
    contentLabel->setTextColor(pf::Color::rgb255(76, 76, 76));
    contentLabel->numberOfLines = 0;
    contentView()->addSubview(contentLabel);
}

void AssessRowBase::wireIcon(const std::shared_ptr<AssessRowBase>& self) {
    iconButton_->addTarget(self, &AssessRowBase::iconTapped, pf::ControlEvents::TouchUpInside);
}

void AssessRowBase::iconTapped() {
    if (iconClick) iconClick();
}

void AssessRowBase::setSexImage(const std::string& sex) {
    const bool man = !sex.empty() && Amounts::leadingInteger(sex) == 0;
    sexBtn->setImage(pf::Image::named(man ? "nan" : "nv"), pf::ControlState::Normal);
    sexBtn->backgroundColor = man ? pf::Color::rgb255(66, 193, 234) : pf::Color::rgb255(253, 55, 96);
}

void AssessRowBase::setMember(const std::string& headUrl, const std::string& name, long age, const std::string& time,
                              const std::string& content) {
    pf::ImageLoader::shared().setImage(iconImage_, headUrl, "set_news");
    nickLabel->setText(name);
    sexBtn->setTitle(pf::format("%ld岁", age), pf::ControlState::Normal);
    timeLabel->setText(time);
    contentLabel->setText(content);
    setNeedsLayout();
}

double AssessRowBase::contentBottom() const {
    const double top = 10 + AssessText::iconSide() + 8;
    return contentLabel->hidden ? top : contentLabel->frame().maxY();
}

void AssessRowBase::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double side = AssessText::iconSide();
    iconImage_->setFrame({10, 10, side, side});
    iconImage_->layer().cornerRadius = side / 2;
    iconButton_->setFrame(iconImage_->frame());
    const double nameWidth = std::min(pf::TextMetrics::current().widthOf(nickLabel->text(), nickLabel->font()) + 1,
                                      w - side - 170);
    nickLabel->setFrame({side + 20, 10, nameWidth, side});
    sexBtn->setFrame({nickLabel->frame().maxX() + 6, 10 + (side - 18) / 2, 50, 18});
    timeLabel->setFrame({w - 110, 10, 100, side});
    const double text = AssessText::height(contentLabel->text(), 15, w - 40);
    contentLabel->setFrame({20, 10 + side + 8, w - 40, text});
}
