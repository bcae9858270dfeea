#include "flight/pay/InlandTicketDetailInfo.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/ui/Label.h"

InlandTicketDetailInfo::InlandTicketDetailInfo() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    placeLabel_ = std::make_shared<pf::Label>();
    timeLabel_ = std::make_shared<pf::Label>();
    failedLabel_ = std::make_shared<pf::Label>();
    for (const auto& label : {placeLabel_, timeLabel_, failedLabel_}) contentView()->addSubview(label);
}

void InlandTicketDetailInfo::setOrderDate(std::optional<double> date) {
    orderDate_ = date;
    if (date) {
        failedDate_ = *date + kHoldSeconds;
        failedLabel_->setText("为保证出票,请在" + pf::DateFormatter("HH:mm").stringFromDate(*failedDate_) + "前完成支付");
    } else {
        failedDate_.reset();
        failedLabel_->setText("为保证出票,请在出票时限内完成支付");
    }
}

void InlandTicketDetailInfo::setCellData() {
    placeLabel_->setText(std::string(roundTrip ? "往返" : "单程") + "  " + departPlace + " - " + returnPlace);
    timeLabel_->setText(roundTrip ? "出发:" + departDate + "  返回:" + returnDate : "出发:" + departDate);
    const int step = DisplayHelpers::screenFontStep();
    placeLabel_->setTextColor(pf::Color::black());
    placeLabel_->setFont(pf::Font::system(15 + step));
    for (const auto& label : {timeLabel_, failedLabel_}) {
        label->setTextColor(pf::Color::white(0.4));
        label->setFont(pf::Font::system(14 + step));
    }
}

void InlandTicketDetailInfo::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    placeLabel_->setFrame({15, 0, w - 30, h / 3});
    timeLabel_->setFrame({15, h / 3, w - 30, h / 3});
    failedLabel_->setFrame({15, 2 * h / 3, w - 30, h / 3});
}
