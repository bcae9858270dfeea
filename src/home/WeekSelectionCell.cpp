#include "home/WeekSelectionCell.h"

#include "core/ComProductModel.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

WeekSubSelectionCell::WeekSubSelectionCell() {
    accessibilityIdentifier = "product";
    imgView_ = std::make_shared<pf::ImageView>(
        pf::Rect(0, 5, DisplayHelpers::widthScale(220), DisplayHelpers::widthScale(90)));
    imgView_->layer().cornerRadius = 5;
    imgView_->layer().masksToBounds = true;
    imgView_->clipsToBounds = true;
    contentView()->addSubview(imgView_);
}

void WeekSubSelectionCell::setModel(std::shared_ptr<ComProductModel> model) {
    model_ = std::move(model);
    pf::ImageLoader::shared().setImage(imgView_, model_ ? model_->pic : std::string(), kPlaceholder);
}

std::shared_ptr<WeekSelectionCell> WeekSelectionCell::weekSelectionCell() {
    return wired(std::make_shared<WeekSelectionCell>());
}

WeekSelectionCell::WeekSelectionCell()
    : ChannelRowCell(kIdentifier, {DisplayHelpers::widthScale(220), DisplayHelpers::widthScale(90) + 10}) {
    collection_->registerClass<WeekSubSelectionCell>(WeekSubSelectionCell::kIdentifier);
}

void WeekSelectionCell::setArr(std::vector<std::shared_ptr<ComProductModel>> arr) {
    arr_ = std::move(arr);
    collection_->reloadData();
}

long WeekSelectionCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(arr_.size()); }

std::shared_ptr<pf::CollectionViewCell> WeekSelectionCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                  const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<WeekSubSelectionCell>(
        collectionView.dequeueReusableCell(WeekSubSelectionCell::kIdentifier, indexPath));
    cell->setModel(arr_[size_t(indexPath.row)]);
    return cell;
}

void WeekSelectionCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    auto delegate = delegate_.lock();
    if (delegate && size_t(indexPath.row) < arr_.size()) delegate->weekSelectionDateModel(arr_[size_t(indexPath.row)]);
}
