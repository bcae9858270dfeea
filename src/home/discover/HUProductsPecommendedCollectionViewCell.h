#pragma once
// HUProductsPecommendedCollectionViewCell: one picture of the handpicked channel's
// recommended-products row (HUProductsPecommended): a picture view filling the cell.
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
}

class HUProductsPecommendedCollectionViewCell : public pf::CollectionViewCell {
public:
    HUProductsPecommendedCollectionViewCell();
    const std::shared_ptr<pf::ImageView>& imageView() const { return imageView_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HUProductsPecommendedCollectionViewCell"; }

private:
    std::shared_ptr<pf::ImageView> imageView_;
};
