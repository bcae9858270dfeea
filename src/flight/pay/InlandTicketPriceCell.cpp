#include "flight/pay/InlandTicketPriceCell.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

InlandTicketPriceCell::InlandTicketPriceCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    backgroundColor = pf::Color::clear();
    setBackgroundView(std::make_shared<pf::ImageView>(pf::Image::named("hotelbg1")));
    totalPriceLabel_ = std::make_shared<pf::Label>();
    detailLabel_ = std::make_shared<pf::Label>();
    detailLabel_->setText("明细");
    detailLabel_->setTextColor(pf::Color::rgb255(255, 55, 96));
    detailLabel_->setFont(pf::Font::system(14));
    detailLabel_->setTextAlignment(pf::TextAlignment::Right);
    arrowImgView_ = std::make_shared<pf::ImageView>();
    contentView()->addSubview(totalPriceLabel_);
    contentView()->addSubview(detailLabel_);
    contentView()->addSubview(arrowImgView_);
}

void InlandTicketPriceCell::setTotalPrice(const std::string& text) {
    totalPrice_ = text;
    pf::TextAttributes prefix;
    prefix.font = pf::Font::system(16);
    prefix.foregroundColor = pf::Color::black();
    pf::AttributedString line(std::string(kPrefix) + text, prefix);
    const size_t start = pf::utf16Length(kPrefix);
    line.addForegroundColor(pf::Color::rgb255(66, 193, 234), {start, line.length() - start});
    line.addFont(pf::Font::system(17), {start, line.length() - start});
    totalPriceLabel_->setAttributedText(line);
}

void InlandTicketPriceCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    totalPriceLabel_->setFrame({15, 0, w - 120, h});
    detailLabel_->setFrame({w - 105, 0, 70, h});
    arrowImgView_->setFrame({w - 30, (h - 10) / 2, 15, 10});
}
