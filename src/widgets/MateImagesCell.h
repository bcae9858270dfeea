#pragma once
// MateImagesCell: the small photo thumbnail of the community's picture strips and grids (the
// question rows, the photo posts, the companion posts, the chat pictures): the picture
// `mate_collection_image` fills the cell and carries the tag 1992, by which the full-screen
// photo browser finds it to zoom from; the count badge `number_label` lies across its bottom.
// The cell only styles the badge: background RGB(253,55,96) at alpha 0.5, system font 11 + the
// screen font step, as high as that font's line plus 6. Its users load the
// picture, shape the picture view and show or hide the badge; a hidden badge keeps its style.
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class CollectionView;
class ImageView;
class Label;
}  // namespace pf

class MateImagesCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "MateImagesCell";
    static constexpr long kImageTag = 1992;

    // Registers the cell with `collectionView` under `identifier`.
    static void registerIn(pf::CollectionView& collectionView, const char* identifier = kReuseIdentifier);
    // A row's strip of `side`-point square thumbnails side by side, 5 points apart, on white, with
    // the cell registered under kReuseIdentifier.
    static std::shared_ptr<pf::CollectionView> thumbnailStrip(double side);
    MateImagesCell();

    // Shows the picture at `address` without the badge, a plain grey (0xe5e5e5) until it comes.
    void showThumbnail(const std::string& address);

    const std::shared_ptr<pf::ImageView>& mate_collection_image() const { return image_; }
    const std::shared_ptr<pf::Label>& number_label() const { return number_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "MateImagesCell"; }

private:
    std::shared_ptr<pf::ImageView> image_;
    std::shared_ptr<pf::Label> number_;
    double labelHeight_ = 0;
};
