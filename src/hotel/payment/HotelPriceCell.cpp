#include "hotel/payment/HotelPriceCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<HotelPriceCell> HotelPriceCell::hotelPriceCellWithTableView(pf::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<HotelPriceCell>(tableView.dequeueReusableCell(kIdentifier));
    return cell ? cell : std::make_shared<HotelPriceCell>();
}

HotelPriceCell::HotelPriceCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    auto total = std::make_shared<pf::Label>();
    contentView()->addSubview(total);
    totalPriceLabel_ = total;
    auto hint = std::make_shared<pf::Label>();
    const pf::Font hintFont = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    hint->setFont(hintFont);
    hint->setTextColor(pf::Color::rgb255(240, 60, 70));
    hint->setText(kHint);
    contentView()->addSubview(hint);
    detailLabel_ = hint;
    auto arrow = std::make_shared<pf::ImageView>();
    contentView()->addSubview(arrow);
    arrowImgView_ = arrow;
    detailLabelWidth_ = pf::TextMetrics::current().measure(kHint, hintFont).width;
    backgroundColor = pf::Color::clear();
    auto background = std::make_shared<pf::ImageView>(pf::Image::named("hotelbg1"));
    setBackgroundView(background);
}

void HotelPriceCell::setTotalPrice(const std::string& text) {
    totalPrice_ = text;
    pf::TextAttributes prefixStyle;
    prefixStyle.font = pf::Font::system(16);
    prefixStyle.foregroundColor = pf::Color::black();
    pf::TextAttributes amountStyle;
    amountStyle.font = pf::Font::system(17);
    amountStyle.foregroundColor = pf::Color::rgb255(66, 193, 234);
    pf::AttributedString shown(kPrefix, prefixStyle);
    shown.append(pf::AttributedString(text, amountStyle));
    if (auto label = totalPriceLabel()) label->setAttributedText(shown);
    setNeedsLayout();
}

void HotelPriceCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    auto arrow = arrowImgView();
    auto hint = detailLabel();
    auto total = totalPriceLabel();
    if (!arrow || !hint || !total) return;
    arrow->setFrame(pf::Rect(w - h - 8, 0, h, h));
    hint->setFrame(pf::Rect(arrow->frame().x() - detailLabelWidth_, 0, detailLabelWidth_, h));
    total->setFrame(pf::Rect(8, 0, hint->frame().x() - 8, h));
}
