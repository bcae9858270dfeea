#pragma once
// SelectDetailCollectionViewCell: one round avatar of a post's likers, applicants or partners
// (reuse identifier "SelectDetailCollectionViewCell"). `nameString` is the avatar address of the
// member shown; the owner loads the picture into `icon_image`.
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
}

class SelectDetailCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SelectDetailCollectionViewCell";
    SelectDetailCollectionViewCell();

    const std::shared_ptr<pf::ImageView>& icon_image() const { return icon_; }
    std::string nameString;

    void layoutSubviews() override;
    std::string typeName() const override { return "SelectDetailCollectionViewCell"; }

private:
    std::shared_ptr<pf::ImageView> icon_;
};
