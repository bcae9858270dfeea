#include "home/HUProductsPecommended.h"

#include "home/ChannelLayout.h"
#include "home/discover/HUProductsPecommendedCollectionViewCell.h"
#include "platform/lists/CollectionView.h"

std::shared_ptr<HUProductsPecommended> HUProductsPecommended::huProductsPecommended() {
    return wired(std::make_shared<HUProductsPecommended>());
}

HUProductsPecommended::HUProductsPecommended() : ChannelRowCell(kIdentifier, ChannelLayout::tilePictureSize()) {
    collection_->registerClass<HUProductsPecommendedCollectionViewCell>(kItemIdentifier);
}

std::shared_ptr<pf::CollectionViewCell> HUProductsPecommended::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                     const pf::IndexPath& indexPath) {
    return collectionView.dequeueReusableCell(kItemIdentifier, indexPath);
}
