#include "home/SelectionCell.h"

#include "core/SharedSelf.h"
#include "home/ChannelLayout.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace {

// The tile's picture view inside a plain collection cell.
constexpr long kTilePictureTag = 100;

}  // namespace

template <class Cell>
std::shared_ptr<Cell> SelectionCell::wired(std::shared_ptr<Cell> cell) {
    auto self = sharedSelf(static_cast<SelectionCell*>(cell.get()));
    cell->collection_->setDataSource(self);
    cell->collection_->setDelegate(self);
    return cell;
}

std::shared_ptr<SelectionCell> SelectionCell::selectionCell() { return wired(std::make_shared<SelectionCell>()); }

std::shared_ptr<BrandsSelectionCell> BrandsSelectionCell::brandsSelectionCell() {
    return wired(std::make_shared<BrandsSelectionCell>());
}

SelectionCell::SelectionCell(const char* identifier, const char* itemIdentifier, double cornerRadius)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, identifier),
      itemIdentifier_(itemIdentifier),
      cornerRadius_(cornerRadius) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    const pf::Size picture = ChannelLayout::tilePictureSize();
    layout->itemSize = {picture.width, ChannelLayout::tileRowHeight()};
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 0;
    layout->sectionInset = {0, 10, 0, 10};
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->showsHorizontalScrollIndicator = false;
    const double radius = cornerRadius_;
    collection_->registerClass(itemIdentifier_, [picture, radius] {
        auto item = std::make_shared<pf::CollectionViewCell>(pf::Rect(0, 0, picture.width, picture.height + 10));
        auto view = std::make_shared<pf::ImageView>(pf::Rect(0, 5, picture.width, picture.height));
        view->tag = kTilePictureTag;
        view->layer().cornerRadius = radius;
        view->layer().masksToBounds = radius > 0;
        view->clipsToBounds = radius > 0;
        item->contentView()->addSubview(view);
        return item;
    });
    contentView()->addSubview(collection_);
}

void SelectionCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    collection_->setFrame(contentView()->bounds());
}

long SelectionCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(arr_.size()); }

std::shared_ptr<pf::CollectionViewCell> SelectionCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                              const pf::IndexPath& indexPath) {
    auto item = collectionView.dequeueReusableCell(itemIdentifier_, indexPath);
    if (auto view = std::dynamic_pointer_cast<pf::ImageView>(item->viewWithTag(kTilePictureTag))) {
        view->setImage(pf::Image::named(arr_[size_t(indexPath.row)]));
    }
    return item;
}

void SelectionCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (callBackBlock_) callBackBlock_(indexPath.row);
}
