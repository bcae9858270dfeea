#include "community/companions/SelectTimeCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

std::shared_ptr<SelectTimeCell> SelectTimeCell::create() {
    auto cell = std::make_shared<SelectTimeCell>();
    std::weak_ptr<SelectTimeCell> weak = cell;
    cell->start_time_label_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto c = weak.lock()) c->report(kDate);
    }));
    cell->start_hour_abel_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto c = weak.lock()) c->report(kTime);
    }));
    return cell;
}

SelectTimeCell::SelectTimeCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    for (auto* label : {&start_time_label_, &start_hour_abel_}) {
        *label = std::make_shared<pf::Label>();
        (*label)->setFont(pf::Font::system(15));
        (*label)->setTextColor(pf::Color::rgb255(76, 76, 76));
        (*label)->userInteractionEnabled = true;
        contentView()->addSubview(*label);
    }
    start_time_label_->accessibilityIdentifier = "mateDate";
    start_hour_abel_->accessibilityIdentifier = "mateTime";
}

void SelectTimeCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    start_time_label_->setFrame({15, 0, b.width() / 2 - 15, b.height()});
    start_hour_abel_->setFrame({b.width() / 2, 0, b.width() / 2 - 15, b.height()});
}

void SelectTimeCell::report(long which) {
    if (selectTimeWithStartAndReturn) selectTimeWithStartAndReturn(which);
}
