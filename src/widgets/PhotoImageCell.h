#pragma once
// PhotoImageCell: the shared photo thumbnail cell (reuse identifier "PhotoImageCell"): the
// picture `photo_image` fills the cell, and the corner button `medal_button` (20 × 20 at the
// top right, picture "photo_delete") reports its tag to the delegate. Screens that only show
// photos hide the button.
#include <memory>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class Button;
class CollectionView;
class ImageView;
}  // namespace pf

class PhotoImageCellDelegate {
public:
    virtual ~PhotoImageCellDelegate() = default;
    // The corner button's tag (the photo's index, set by the screen).
    virtual void dealCancleImageIndex(long index) = 0;
};

class PhotoImageCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "PhotoImageCell";
    static constexpr const char* kCornerImage = "photo_delete";
    static constexpr double kCornerSize = 20;

    static std::shared_ptr<PhotoImageCell> create();
    // Registers the cell with `collectionView` under kReuseIdentifier.
    static void registerIn(pf::CollectionView& collectionView);
    PhotoImageCell();

    const std::shared_ptr<pf::ImageView>& photo_image() const { return photo_; }
    const std::shared_ptr<pf::Button>& medal_button() const { return medal_; }
    void setDelegate(std::weak_ptr<PhotoImageCellDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<PhotoImageCellDelegate> delegate() const { return delegate_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "PhotoImageCell"; }

private:
    void cornerTapped();

    std::shared_ptr<pf::ImageView> photo_;
    std::shared_ptr<pf::Button> medal_;
    std::weak_ptr<PhotoImageCellDelegate> delegate_;
};
