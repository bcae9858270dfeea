#pragma once
// ZQQuestionImageCell: the photo cell of the question composer's strip and of the question
// headers (reuse identifier "ZQQuestionImageCell"): the picture `photo_image` fills the cell and
// clips what it shows to its bounds.
#include <memory>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class CollectionView;
class ImageView;
}  // namespace pf

class ZQQuestionImageCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQQuestionImageCell";

    static void registerIn(pf::CollectionView& collectionView);
    ZQQuestionImageCell();

    const std::shared_ptr<pf::ImageView>& photo_image() const { return photo_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQQuestionImageCell"; }

private:
    std::shared_ptr<pf::ImageView> photo_;
};
