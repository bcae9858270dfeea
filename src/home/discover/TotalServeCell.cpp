#include "home/discover/TotalServeCell.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kServeTitleHeight = 20;

}  // namespace

TotalServeCollectionViewCell::TotalServeCollectionViewCell() {
    image_ = std::make_shared<pf::ImageView>();
    image_->contentMode = pf::ContentMode::ScaleAspectFit;
    title_ = std::make_shared<pf::Label>();
    title_->setFont(pf::Font::system(14));
    title_->setTextColor(pf::Color::rgb255(128, 128, 128));
    title_->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(image_);
    contentView()->addSubview(title_);
}

void TotalServeCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    image_->setFrame({0, 5, b.width(), b.height() - kServeTitleHeight - 10});
    title_->setFrame({0, b.height() - kServeTitleHeight - 2, b.width(), kServeTitleHeight});
}

std::shared_ptr<TotalServeCell> TotalServeCell::ReturnTotalServeCell() {
    auto cell = std::make_shared<TotalServeCell>();
    cell->collection_->setDataSource(std::static_pointer_cast<pf::CollectionViewDataSource>(cell));
    cell->collection_->setDelegate(std::static_pointer_cast<pf::CollectionViewDelegate>(cell));
    return cell;
}

pf::Size TotalServeCell::itemSize() {
    const double W = DisplayHelpers::screenWidth();
    return {(W - 20) / 4, DisplayHelpers::widthScale(60) + 15};
}

TotalServeCell::TotalServeCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    titleLabel_ = std::make_shared<pf::Label>();
    contentView()->addSubview(titleLabel_);
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->itemSize = itemSize();
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->scrollEnabled = false;
    collection_->registerClass<TotalServeCollectionViewCell>(TotalServeCollectionViewCell::kIdentifier);
    contentView()->addSubview(collection_);
}

void TotalServeCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    titleLabel_->setFrame({10, 0, b.width() - 20, kTitleHeight});
    collection_->setFrame({10, kTitleHeight, b.width() - 20, b.height() - kTitleHeight});
}

void TotalServeCell::setTotalServeArray(std::vector<std::string> titles) {
    titleServeArray_ = std::move(titles);
    collection_->reloadData();
}

void TotalServeCell::setImageArray(std::vector<std::string> images) {
    imageArray_ = std::move(images);
    collection_->reloadData();
}

long TotalServeCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(titleServeArray_.size()); }

std::shared_ptr<pf::CollectionViewCell> TotalServeCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                              const pf::IndexPath& indexPath) {
    auto item = std::static_pointer_cast<TotalServeCollectionViewCell>(
        collectionView.dequeueReusableCell(TotalServeCollectionViewCell::kIdentifier, indexPath));
    const size_t i = size_t(indexPath.row);
    item->title_image()->setImage(i < imageArray_.size() ? pf::Image::named(imageArray_[i]) : nullptr);
    item->titleLabel()->setText(titleServeArray_[i]);
    return item;
}

void TotalServeCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (auto d = delegate_.lock()) d->prama(pf::format("%li%li", titleSec_, long(indexPath.row)));
}
