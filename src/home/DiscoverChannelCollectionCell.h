#pragma once
// DiscoverChannelCollectionCell and ScoreCollectionCell: the two small collection cells the
// discover pages' rows fill (reuse identifiers "discoverChannel" and "ScoreCollectionCell"): a
// channel's picture above its title, and a tall picture (rounded corners of 5).
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class DiscoverChannelCollectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "discoverChannel";

    DiscoverChannelCollectionCell();
    std::shared_ptr<pf::Label> titleLabel;
    std::shared_ptr<pf::ImageView> imageView;

    void layoutSubviews() override;
    std::string typeName() const override { return "DiscoverChannelCollectionCell"; }
};

class ScoreCollectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "ScoreCollectionCell";

    ScoreCollectionCell();
    const std::shared_ptr<pf::ImageView>& imageView() const { return imageView_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ScoreCollectionCell"; }

private:
    std::shared_ptr<pf::ImageView> imageView_;
};
