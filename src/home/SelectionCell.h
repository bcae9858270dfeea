#pragma once
// SelectionCell and BrandsSelectionCell: the handpicked page's rows of recommendation and brand
// tiles, a horizontal collection of application pictures named by the owner's list, each
// (W − 40)/3 wide and 0.6 as wide as high (the recommendation tiles with rounded corners of 3,
// the brand tiles square-cornered). A tap calls the owner's block with the tapped index; the
// owner decides what it does. setArr only stores the list: the owner sets it before the table
// lays the row out. Made with selectionCell() / brandsSelectionCell().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelRowCell.h"

class SelectionCell : public ChannelRowCell {
public:
    using CallBack = std::function<void(long index)>;
    static constexpr const char* kIdentifier = "SelectionCell";
    static constexpr const char* kItemIdentifier = "selectionCollectionCell";

    static std::shared_ptr<SelectionCell> selectionCell();
    SelectionCell() : SelectionCell(kIdentifier, kItemIdentifier, 3) {}

    void setArr(std::vector<std::string> arr) { arr_ = std::move(arr); }
    const std::vector<std::string>& arr() const { return arr_; }
    void setCallBackBlock(CallBack block) { callBackBlock_ = std::move(block); }

    // Collection.
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "SelectionCell"; }

protected:
    SelectionCell(const char* identifier, const char* itemIdentifier, double cornerRadius);

private:
    std::string itemIdentifier_;
    std::vector<std::string> arr_;
    CallBack callBackBlock_;
};

class BrandsSelectionCell : public SelectionCell {
public:
    static constexpr const char* kIdentifier = "BrandsSelectionCell";
    static constexpr const char* kItemIdentifier = "brandsCollectionCell";

    static std::shared_ptr<BrandsSelectionCell> brandsSelectionCell();
    BrandsSelectionCell() : SelectionCell(kIdentifier, kItemIdentifier, 0) {}
    std::string typeName() const override { return "BrandsSelectionCell"; }
};
