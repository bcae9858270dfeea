#include "flight/order/FlightMoneyTitleViewCell.h"

#include "platform/ui/Label.h"

FlightMoneyTitleViewCell::FlightMoneyTitleViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    tripLabel_ = std::make_shared<pf::Label>();
    tripLabel_->setFont(pf::Font::boldSystem(15));
    dateLabel_ = std::make_shared<pf::Label>();
    dateLabel_->setFont(pf::Font::system(12));
    contentView()->addSubview(tripLabel_);
    contentView()->addSubview(dateLabel_);
}

void FlightMoneyTitleViewCell::setCellData() {
    tripLabel_->setText(std::string(roundTrip ? "往返" : "单程") + "  " + departPlace + " - " + returnPlace);
    dateLabel_->setText(roundTrip ? "出发:" + departDate + "  返回:" + returnDate : "出发:" + departDate);
}

void FlightMoneyTitleViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    tripLabel_->setFrame({15, 0, w - 30, h / 2});
    dateLabel_->setFrame({15, h / 2, w - 30, h / 2});
}
