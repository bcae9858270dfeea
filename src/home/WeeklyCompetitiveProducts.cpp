#include "home/WeeklyCompetitiveProducts.h"

#include "core/ComProductModel.h"
#include "core/StringCommon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kWeeklyPictureHeight = 100;

}  // namespace

WeeklyCompetitiveProductsCollectionCell::WeeklyCompetitiveProductsCollectionCell()
    : pf::CollectionViewCell(
          pf::Rect(0, 0, WeeklyCompetitiveProducts::kItemWidth, WeeklyCompetitiveProducts::kItemHeight)) {
    imageView_ = std::make_shared<pf::ImageView>();
    imageView_->layer().cornerRadius = 10;
    imageView_->layer().masksToBounds = true;
    imageView_->clipsToBounds = true;
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::system(kNameFontSize));
    titleLabel_->setTextColor(pf::Color::rgb255(77, 77, 77));
    titleLabel_->numberOfLines = 0;
    contentView()->addSubview(imageView_);
    contentView()->addSubview(titleLabel_);
}

void WeeklyCompetitiveProductsCollectionCell::setProduct(const ComProductModel& product) {
    pf::ImageLoader::shared().setImage(imageView_, product.pic, kPlaceholder);
    titleLabel_->setText(product.title);
    nameLabelHeight_ =
        StringCommon::sizeForFont(product.title, pf::Font::system(kNameFontSize), {kNameWidth, 1000}).height;
    setNeedsLayout();
}

void WeeklyCompetitiveProductsCollectionCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const double w = bounds().width();
    imageView_->setFrame({0, 0, w, kWeeklyPictureHeight});
    titleLabel_->setFrame({0, kWeeklyPictureHeight + 5, w, nameLabelHeight_});
}

std::shared_ptr<WeeklyCompetitiveProducts> WeeklyCompetitiveProducts::weeklyCompetitiveProducts() {
    return wired(std::make_shared<WeeklyCompetitiveProducts>());
}

WeeklyCompetitiveProducts::WeeklyCompetitiveProducts() : ChannelRowCell(kIdentifier, {kItemWidth, kItemHeight}) {
    collection_->registerClass<WeeklyCompetitiveProductsCollectionCell>(
        WeeklyCompetitiveProductsCollectionCell::kIdentifier);
}

void WeeklyCompetitiveProducts::setArr(std::vector<std::shared_ptr<ComProductModel>> arr) {
    arr_ = std::move(arr);
    collection_->reloadData();
}

long WeeklyCompetitiveProducts::numberOfItemsInSection(pf::CollectionView&, long) { return long(arr_.size()); }

std::shared_ptr<pf::CollectionViewCell> WeeklyCompetitiveProducts::cellForItemAtIndexPath(
    pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<WeeklyCompetitiveProductsCollectionCell>(
        collectionView.dequeueReusableCell(WeeklyCompetitiveProductsCollectionCell::kIdentifier, indexPath));
    if (const auto& product = arr_[size_t(indexPath.row)]) cell->setProduct(*product);
    return cell;
}

void WeeklyCompetitiveProducts::didSelectItemAtIndexPath(pf::CollectionView& collectionView,
                                                         const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (callBackBlock_) callBackBlock_(indexPath.row);
}
