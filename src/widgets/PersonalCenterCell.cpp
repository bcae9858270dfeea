#include "widgets/PersonalCenterCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kIconSide = 24, kInset = 15, kCellGap = 12, kBadgeHeight = 20, kBadgeRight = 30;
const pf::Color kBadgeColour = pf::Color::rgb255(253, 55, 96);

}  // namespace

PersonalCenterCell::PersonalCenterCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const int step = DisplayHelpers::fontStepForScreen();
    titleImage_ = std::make_shared<pf::ImageView>();
    nameLabel_ = std::make_shared<pf::Label>();
    nameLabel_->setFont(pf::Font::system(16 + step));
    numberLabel_ = std::make_shared<pf::Label>();
    numberLabel_->setFont(pf::Font::system(14 + step));
    numberLabel_->setTextColor(pf::Color::white());
    numberLabel_->setTextAlignment(pf::TextAlignment::Center);
    numberLabel_->backgroundColor = kBadgeColour;
    numberLabel_->layer().cornerRadius = 2;
    numberLabel_->clipsToBounds = true;
    numberLabel_->hidden = true;
    for (const auto& v : {std::static_pointer_cast<pf::View>(titleImage_), std::static_pointer_cast<pf::View>(nameLabel_),
                          std::static_pointer_cast<pf::View>(numberLabel_)}) {
        contentView()->addSubview(v);
    }
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::hex(0xc8c7cc);
    addSubview(lineView_);
}

void PersonalCenterCell::setNumberLabelTextWithNSString(const std::string& text) {
    if (text == "0") {
        numberLabel_->hidden = true;
        return;
    }
    numberLabel_->hidden = false;
    numberLabel_->setText(text);
    const pf::Size size = pf::TextMetrics::current().measure(text, numberLabel_->font(), 200);
    const double height = std::min(30.0, size.height);
    badgeWidth_ = size.width < height ? height : size.width + 4;
    setNeedsLayout();
}

void PersonalCenterCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    titleImage_->setFrame({kInset, (b.height() - kIconSide) / 2, kIconSide, kIconSide});
    numberLabel_->setFrame({b.width() - kBadgeRight - badgeWidth_, (b.height() - kBadgeHeight) / 2, badgeWidth_, kBadgeHeight});
    const double nameX = kInset + kIconSide + kCellGap;
    nameLabel_->setFrame({nameX, 0, std::max(0.0, numberLabel_->frame().x() - nameX - kCellGap), b.height()});
    const double pixel = 1 / pf::Screen::main().scale();
    lineView_->setFrame({12, bounds().height() - pixel, bounds().width() - 12, pixel});
}
