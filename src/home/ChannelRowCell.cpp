#include "home/ChannelRowCell.h"

ChannelRowCell::ChannelRowCell(const std::string& identifier, pf::Size itemSize, double gap)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, identifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = itemSize;
    layout->minimumLineSpacing = gap;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = {0, gap, 0, gap};
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(collection_);
}

void ChannelRowCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    collection_->setFrame(contentView()->bounds());
}
