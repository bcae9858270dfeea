#pragma once
// WeekSelectionCell: the handpicked page's row of weekly picks, a horizontal collection of
// product pictures (W·220/320 × W·90/320, corner radius 5, over "amusement_banner" until the
// product's `pic` arrives). A tap sends the tapped product to the delegate. W is the screen
// width. Made with weekSelectionCell(), which wires the collection to the cell.
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelRowCell.h"
#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
}
class ComProductModel;

class WeekSelectionCellDelegate {
public:
    virtual ~WeekSelectionCellDelegate() = default;
    virtual void weekSelectionDateModel(const std::shared_ptr<ComProductModel>& model) {}
};

// One weekly pick: its picture.
class WeekSubSelectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "WeekSubSelectionCell";
    static constexpr const char* kPlaceholder = "amusement_banner";

    WeekSubSelectionCell();
    // Stores the product and loads its picture.
    void setModel(std::shared_ptr<ComProductModel> model);
    const std::shared_ptr<ComProductModel>& model() const { return model_; }
    std::string typeName() const override { return "WeekSubSelectionCell"; }

private:
    std::shared_ptr<pf::ImageView> imgView_;
    std::shared_ptr<ComProductModel> model_;
};

class WeekSelectionCell : public ChannelRowCell {
public:
    static constexpr const char* kIdentifier = "WeekSelectionCell";

    static std::shared_ptr<WeekSelectionCell> weekSelectionCell();
    WeekSelectionCell();

    // Stores the list and reloads the collection.
    void setArr(std::vector<std::shared_ptr<ComProductModel>> arr);
    const std::vector<std::shared_ptr<ComProductModel>>& arr() const { return arr_; }
    void setDelegate(std::weak_ptr<WeekSelectionCellDelegate> delegate) { delegate_ = std::move(delegate); }

    // Collection.
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "WeekSelectionCell"; }

private:
    std::vector<std::shared_ptr<ComProductModel>> arr_;
    std::weak_ptr<WeekSelectionCellDelegate> delegate_;
};
