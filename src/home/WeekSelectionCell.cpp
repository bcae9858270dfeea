#include "home/WeekSelectionCell.h"

#include "core/ComProductModel.h"
#include "core/SharedSelf.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

WeekSubSelectionCell::WeekSubSelectionCell() {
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
    auto cell = std::make_shared<WeekSelectionCell>();
    auto self = sharedSelf(cell.get());
    cell->collection_->setDataSource(self);
    cell->collection_->setDelegate(self);
    return cell;
}

WeekSelectionCell::WeekSelectionCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = {0, 10, 0, 10};
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->showsHorizontalScrollIndicator = false;
    collection_->registerClass<WeekSubSelectionCell>(WeekSubSelectionCell::kIdentifier);
    contentView()->addSubview(collection_);
}

void WeekSelectionCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    collection_->setFrame(contentView()->bounds());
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

pf::Size WeekSelectionCell::sizeForItemAtIndexPath(pf::CollectionView&, pf::CollectionViewFlowLayout&,
                                                   const pf::IndexPath&) {
    return {DisplayHelpers::widthScale(220), DisplayHelpers::widthScale(90) + 10};
}

void WeekSelectionCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    auto delegate = delegate_.lock();
    if (delegate && size_t(indexPath.row) < arr_.size()) delegate->weekSelectionDateModel(arr_[size_t(indexPath.row)]);
}
