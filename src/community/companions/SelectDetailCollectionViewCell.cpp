#include "community/companions/SelectDetailCollectionViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/ImageView.h"

SelectDetailCollectionViewCell::SelectDetailCollectionViewCell() {
    accessibilityIdentifier = "avatar";
    icon_ = std::make_shared<pf::ImageView>();
    icon_->contentMode = pf::ContentMode::ScaleAspectFill;
    icon_->clipsToBounds = true;
    contentView()->addSubview(icon_);
}

void SelectDetailCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    // The avatar is a circle of the cell's width at its top.
    const double side = DisplayHelpers::widthScale(30);
    icon_->setFrame({0, 0, side, side});
    icon_->layer().cornerRadius = DisplayHelpers::widthScale(15);
}
