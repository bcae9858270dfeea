#include "home/ChannelRowCell.h"

ChannelRowCell::ChannelRowCell(const std::string& identifier, pf::Size itemSize)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, identifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = itemSize;
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = {0, 10, 0, 10};
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->showsHorizontalScrollIndicator = false;
    contentView()->addSubview(collection_);
}

void ChannelRowCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    collection_->setFrame(contentView()->bounds());
}
