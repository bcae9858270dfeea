#include "hotel/PointsPayTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

PointsPayTableViewCell::PointsPayTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto label = [this](double size, pf::Color colour) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size));
        l->setTextColor(colour);
        contentView()->addSubview(l);
        return l;
    };
    title_ = label(12 + k, pf::Color::rgb255(153, 153, 153));
    name_ = label(13 + k, pf::Color::rgb255(51, 51, 51));
    certifityAndNum_ = label(13 + k, pf::Color::rgb255(102, 102, 102));
    rooms_ = label(13 + k, pf::Color::rgb255(102, 102, 102));
    priceAndNum_ = label(13 + k, pf::Color::rgb255(253, 55, 96));
    rooms_->setTextAlignment(pf::TextAlignment::Right);
    priceAndNum_->setTextAlignment(pf::TextAlignment::Right);
}

void PointsPayTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    title_->setFrame(pf::Rect(10, 0, 60, h));
    const double x = 75;
    const double width = (w - x - 10) * 0.6;
    name_->setFrame(pf::Rect(x, 0, width, h / 2));
    certifityAndNum_->setFrame(pf::Rect(x, h / 2, width, h / 2));
    rooms_->setFrame(pf::Rect(x + width, 0, w - 10 - x - width, h / 2));
    priceAndNum_->setFrame(pf::Rect(x + width, h / 2, w - 10 - x - width, h / 2));
}
