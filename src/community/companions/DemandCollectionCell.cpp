#include "community/companions/DemandCollectionCell.h"

#include "platform/lists/CollectionView.h"
#include "platform/ui/Label.h"

void DemandCollectionCell::registerIn(pf::CollectionView& collectionView) {
    collectionView.registerClass(kReuseIdentifier, [] { return std::make_shared<DemandCollectionCell>(); });
}

DemandCollectionCell::DemandCollectionCell() {
    demand_label_ = std::make_shared<pf::Label>();
    demand_label_->setFont(pf::Font::system(14));
    demand_label_->setTextAlignment(pf::TextAlignment::Center);
    demand_label_->clipsToBounds = true;
    demand_label_->layer().cornerRadius = 3;
    demand_label_->layer().borderColor = pf::Color::lightGray();
    contentView()->addSubview(demand_label_);
    setCollectionCellState(false);
}

void DemandCollectionCell::setCollectionCellState(bool chosen) {
    demand_label_->backgroundColor = chosen ? pf::Color::rgb255(253, 55, 96) : pf::Color::white();
    demand_label_->layer().borderWidth = chosen ? 0 : 1;
    demand_label_->setTextColor(chosen ? pf::Color::white() : pf::Color::rgb255(105, 105, 105));
}

void DemandCollectionCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    demand_label_->setFrame(contentView()->bounds());
}
