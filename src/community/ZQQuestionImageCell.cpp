#include "community/ZQQuestionImageCell.h"

#include "platform/lists/CollectionView.h"
#include "platform/ui/ImageView.h"

void ZQQuestionImageCell::registerIn(pf::CollectionView& collectionView) {
    collectionView.registerClass(kReuseIdentifier, [] { return std::make_shared<ZQQuestionImageCell>(); });
}

ZQQuestionImageCell::ZQQuestionImageCell() {
    accessibilityIdentifier = "photo";
    photo_ = std::make_shared<pf::ImageView>();
    photo_->contentMode = pf::ContentMode::ScaleAspectFill;
    photo_->clipsToBounds = true;
    contentView()->addSubview(photo_);
}

void ZQQuestionImageCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    photo_->setFrame(contentView()->bounds());
}
