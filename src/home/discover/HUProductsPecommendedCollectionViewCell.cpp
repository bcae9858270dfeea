#include "home/discover/HUProductsPecommendedCollectionViewCell.h"

#include "platform/ui/ImageView.h"

HUProductsPecommendedCollectionViewCell::HUProductsPecommendedCollectionViewCell() {
    imageView_ = std::make_shared<pf::ImageView>();
    contentView()->addSubview(imageView_);
}

void HUProductsPecommendedCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    imageView_->setFrame(contentView()->bounds());
}
