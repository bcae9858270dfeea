#pragma once
// The views of the medal wall's grid.
//
// ZqvMedalCollectionViewCell: a medal's tile: its artwork (lit or locked) over its name.
// ZqvMedalLatCollectionViewCell: the closing ninth tile ("更多勋章 敬请期待"); it takes no taps.
// ZqvHeaderCollectionReusableView: the header, screen-wide and half as high: the pictures, the
// count ("已收集了 %@ 枚勋章", the count in red 22) and what is left ("还有 %d 枚待收集", its
// number likewise, or "更多勋章敬请期待" at eight), and the grey mask that fades in down the
// header, one eighth shorter for each medal collected (gone at eight).
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class ZqvMedalCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZqvMedalCollectionViewCell";
    ZqvMedalCollectionViewCell();
    void setMedal(const std::string& artwork, const std::string& name);
    void layoutSubviews() override;
    std::string typeName() const override { return "ZqvMedalCollectionViewCell"; }

private:
    std::shared_ptr<pf::ImageView> bgImage_;
    std::shared_ptr<pf::Label> titleLabel_;
};

class ZqvMedalLatCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZqvMedalLatCollectionViewCell";
    ZqvMedalLatCollectionViewCell();
    void layoutSubviews() override;
    std::string typeName() const override { return "ZqvMedalLatCollectionViewCell"; }

private:
    std::shared_ptr<pf::Label> titleLabel_;
};

class ZqvHeaderCollectionReusableView : public pf::CollectionReusableView {
public:
    static constexpr const char* kReuseIdentifier = "ZqvHeaderCollectionReusableView";
    static constexpr const char* kHeaderId = "medalHeader";
    static constexpr const char* kMaskId = "medalMask";
    static constexpr long kSlots = 8;

    ZqvHeaderCollectionReusableView();
    // The medals collected, as the count's text.
    void setMedalCount(const std::string& count);
    std::string typeName() const override { return "ZqvHeaderCollectionReusableView"; }

private:
    std::shared_ptr<pf::Label> medalCount_;
    std::shared_ptr<pf::Label> medalLabel_;
    std::shared_ptr<pf::View> mengBanview_;
};
