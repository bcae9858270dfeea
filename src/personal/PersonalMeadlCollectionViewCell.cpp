#include "personal/PersonalMeadlCollectionViewCell.h"

#include "platform/ui/ImageView.h"

PersonalMeadlCollectionViewCell::PersonalMeadlCollectionViewCell() {
    backimage_ = std::make_shared<pf::ImageView>();
    backimage_->contentMode = pf::ContentMode::ScaleAspectFit;
    contentView()->addSubview(backimage_);
}

void PersonalMeadlCollectionViewCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    backimage_->setFrame(contentView()->bounds());
}
