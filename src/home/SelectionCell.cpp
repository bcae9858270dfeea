#include "home/SelectionCell.h"

#include "home/ChannelLayout.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace {

// The tile's picture view inside a plain collection cell.
constexpr long kTilePictureTag = 100;

}  // namespace

std::shared_ptr<SelectionCell> SelectionCell::selectionCell() { return wired(std::make_shared<SelectionCell>()); }

std::shared_ptr<BrandsSelectionCell> BrandsSelectionCell::brandsSelectionCell() {
    return wired(std::make_shared<BrandsSelectionCell>());
}

SelectionCell::SelectionCell(const char* identifier, const char* itemIdentifier, double cornerRadius)
    : ChannelRowCell(identifier, {ChannelLayout::tilePictureSize().width, ChannelLayout::tileRowHeight()}),
      itemIdentifier_(itemIdentifier) {
    const pf::Size picture = ChannelLayout::tilePictureSize();
    collection_->registerClass(itemIdentifier_, [picture, cornerRadius] {
        auto item = std::make_shared<pf::CollectionViewCell>(pf::Rect(0, 0, picture.width, picture.height + 10));
        item->accessibilityIdentifier = "product";
        auto view = std::make_shared<pf::ImageView>(pf::Rect(0, 5, picture.width, picture.height));
        view->tag = kTilePictureTag;
        view->layer().cornerRadius = cornerRadius;
        view->layer().masksToBounds = cornerRadius > 0;
        view->clipsToBounds = cornerRadius > 0;
        item->contentView()->addSubview(view);
        return item;
    });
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
