#include "home/discover/DiscoverChannelCell.h"

#include "core/DisplayHelpers.h"
#include "home/DiscoverChannelCollectionCell.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

std::shared_ptr<DiscoverChannelCell> DiscoverChannelCell::discoverChannelCell() {
    return wired(std::make_shared<DiscoverChannelCell>());
}

double DiscoverChannelCell::collectionHeight() { return DisplayHelpers::widthScale(80); }

DiscoverChannelCell::DiscoverChannelCell()
    : ChannelRowCell(kIdentifier, {DisplayHelpers::screenWidth() / 4, collectionHeight()}, 0) {
    collection_->scrollEnabled = false;
    collection_->registerClass<DiscoverChannelCollectionCell>(DiscoverChannelCollectionCell::kIdentifier);
}

void DiscoverChannelCell::layoutSubviews() {
    ChannelRowCell::layoutSubviews();
    const pf::Rect row = contentView()->bounds();
    const double height = collectionHeight();
    collection_->setFrame({0, (row.height() - height) / 2, row.width(), height});
}

long DiscoverChannelCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(kTitles.size()); }

std::shared_ptr<pf::CollectionViewCell> DiscoverChannelCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                    const pf::IndexPath& indexPath) {
    auto item = std::static_pointer_cast<DiscoverChannelCollectionCell>(
        collectionView.dequeueReusableCell(DiscoverChannelCollectionCell::kIdentifier, indexPath));
    item->titleLabel->setText(kTitles[size_t(indexPath.row)]);
    item->imageView->setImage(pf::Image::named(kImages[size_t(indexPath.row)]));
    return item;
}

void DiscoverChannelCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (callBackBlock_) callBackBlock_(indexPath.row);
}
