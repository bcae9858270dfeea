#pragma once
// HUProductsPecommended: the handpicked channel's recommended-products row, a horizontal
// collection whose pictures are HUProductsPecommendedCollectionViewCell, registered under
// "productsItem". No page shows it yet: it holds no products. Made with huProductsPecommended().
#include <memory>
#include <string>

#include "home/ChannelRowCell.h"

class HUProductsPecommended : public ChannelRowCell {
public:
    static constexpr const char* kIdentifier = "HUProductsPecommended";
    static constexpr const char* kItemIdentifier = "productsItem";

    static std::shared_ptr<HUProductsPecommended> huProductsPecommended();
    HUProductsPecommended();

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override { return 0; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HUProductsPecommended"; }
};
