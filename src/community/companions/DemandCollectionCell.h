#pragma once
// DemandCollectionCell: an option chip (reuse identifier "DemandCollectionCell"): the label
// `demand_label` fills the cell, its corners rounded by 3. Chosen: the accent colour with white
// text and no border; not chosen: white with a light-grey 1-point border and (105, 105, 105)
// text.
#include <memory>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class CollectionView;
class Label;
}  // namespace pf

class DemandCollectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "DemandCollectionCell";
    static void registerIn(pf::CollectionView& collectionView);
    DemandCollectionCell();

    const std::shared_ptr<pf::Label>& demand_label() const { return demand_label_; }
    // setCollectionCellStateWithBool:
    void setCollectionCellState(bool chosen);

    void layoutSubviews() override;
    std::string typeName() const override { return "DemandCollectionCell"; }

private:
    std::shared_ptr<pf::Label> demand_label_;
};
