#pragma once
// DiscoverChannelCell: the discover pages' row of the four channel shortcuts "机票", "酒店", "出境游"
// and "免税品" (pictures "category1" to "category4"), each item W/4 wide and W/320 × 80 high (W the
// screen width; the shortcuts are as high as the row's collection, centred in the row). A tap calls
// the owner's block with the item's index; before a block is set a tap does nothing. Made with
// discoverChannelCell(), which wires the collection to the row.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "home/ChannelRowCell.h"

class DiscoverChannelCell : public ChannelRowCell {
public:
    using CallBack = std::function<void(long index)>;
    static constexpr const char* kIdentifier = "channelCell";
    static constexpr std::array<const char*, 4> kTitles = {"机票", "酒店", "出境游", "免税品"};
    static constexpr std::array<const char*, 4> kImages = {"category1", "category2", "category3", "category4"};

    static std::shared_ptr<DiscoverChannelCell> discoverChannelCell();
    DiscoverChannelCell();

    void setCallBackBlock(CallBack block) { callBackBlock_ = std::move(block); }
    // discover_change_cell_height: the collection's height.
    static double collectionHeight();

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "DiscoverChannelCell"; }

private:
    CallBack callBackBlock_;
};
