#include "flight/order/FlightMoneyTitleViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

FlightMoneyTitleViewCell::FlightMoneyTitleViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    // The white texts lie on the header picture, never on the white sheet.
    backgroundColor = pf::Color::clear();
    setBackgroundView(std::make_shared<pf::ImageView>(pf::Image::named(kBackgroundImage)));
    const int step = DisplayHelpers::screenFontStep();
    placeLabel_ = std::make_shared<pf::Label>();
    placeLabel_->setFont(pf::Font::system(16 + step));
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(pf::Font::system(11 + step));
    failedLabel_ = std::make_shared<pf::Label>();
    failedLabel_->setFont(pf::Font::system(11 + step));
    for (const auto& label : {placeLabel_, timeLabel_, failedLabel_}) {
        label->setTextColor(pf::Color::white());
        contentView()->addSubview(label);
    }
}

void FlightMoneyTitleViewCell::setOrderDate(std::optional<double> date) {
    orderDate_ = date;
    failedLabel_->setText(kNotice);
    setCellData();
}

void FlightMoneyTitleViewCell::setCellData() {
    placeLabel_->setText(std::string(roundTrip ? "往返" : "单程") + "  " + departPlace + " - " + returnPlace);
    timeLabel_->setText(roundTrip ? "出发:" + departDate + "  返回:" + returnDate : "出发:" + departDate);
}

void FlightMoneyTitleViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    placeLabel_->setFrame({15, 0, w - 30, h / 2});
    timeLabel_->setFrame({15, h / 2, w - 30, h / 4});
    failedLabel_->setFrame({15, 3 * h / 4, w - 30, h / 4});
}
