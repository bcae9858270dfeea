#include "community/companions/TravelExplainCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

TravelExplainCell::TravelExplainCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    travelTipTextView_ = std::make_shared<pf::TextView>();
    travelTipTextView_->setFont(pf::Font::system(15));
    travelTipTextView_->setTextColor(pf::Color::rgb255(76, 76, 76));
    travelTipTextView_->accessibilityIdentifier = "tripExplain";
    contentView()->addSubview(travelTipTextView_);
    wordCountLabel_ = std::make_shared<pf::Label>();
    wordCountLabel_->setFont(pf::Font::system(12));
    wordCountLabel_->setTextColor(pf::Color::rgb255(105, 105, 105));
    wordCountLabel_->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(wordCountLabel_);
}

void TravelExplainCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    travelTipTextView_->setFrame({10, 5, b.width() - 20, b.height() - 30});
    wordCountLabel_->setFrame({10, b.height() - 22, b.width() - 20, 18});
}
