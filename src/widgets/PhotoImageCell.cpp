#include "widgets/PhotoImageCell.h"

#include "platform/lists/CollectionView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<PhotoImageCell> PhotoImageCell::create() {
    auto cell = std::make_shared<PhotoImageCell>();
    cell->medal_->addTarget(cell, &PhotoImageCell::cornerTapped, pf::ControlEvents::TouchUpInside);
    return cell;
}

void PhotoImageCell::registerIn(pf::CollectionView& collectionView) {
    collectionView.registerClass(kReuseIdentifier, [] { return PhotoImageCell::create(); });
}

PhotoImageCell::PhotoImageCell() {
    accessibilityIdentifier = "photo";
    photo_ = std::make_shared<pf::ImageView>();
    photo_->contentMode = pf::ContentMode::ScaleAspectFill;
    photo_->clipsToBounds = true;
    contentView()->addSubview(photo_);
    medal_ = std::make_shared<pf::Button>();
    medal_->setImage(pf::Image::named(kCornerImage), pf::ControlState::Normal);
    contentView()->addSubview(medal_);
}

void PhotoImageCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    pf::Rect b = contentView()->bounds();
    photo_->setFrame(b);
    medal_->setFrame(pf::Rect(b.width() - kCornerSize, 0, kCornerSize, kCornerSize));
}

void PhotoImageCell::cornerTapped() {
    if (auto d = delegate()) d->dealCancleImageIndex(medal_->tag);
}
