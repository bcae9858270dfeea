#pragma once
// RYPhotoCollectionViewCell: one picture of the background picker's grid: its thumbnail (inset
// 1.5 points, red behind it while selected) and, for a service picture not yet on the device,
// the download badge "downLoad_bg". getBagImageFormNetWork downloads such a picture's large
// version, showing a bar over the thumbnail as it goes; once it is there the record keeps both
// pictures (type 1, on the device, not in use) and goes to the download block.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/CollectionViewCell.h"

namespace pf {
class Image;
class ImageView;
}  // namespace pf
class RYPhotoModel;

class RYPhotoCollectionViewCell : public pf::CollectionViewCell {
public:
    using NeedImageModelBlock = std::function<void(const std::shared_ptr<RYPhotoModel>& model)>;
    static constexpr const char* kIdentifier = "collectionCell";
    static constexpr const char* kBadge = "downLoad_bg";
    static constexpr const char* kPlaceholder = "pleaseHolder512pt_@2x";

    RYPhotoCollectionViewCell();

    // Shows a record: a service picture not on the device loads its thumbnail from the service,
    // any other record shows its cached thumbnail; the badge shows while the record is not on
    // the device.
    void setPhotoSource(std::shared_ptr<RYPhotoModel> record);
    // The block called with the record once its large picture is downloaded.
    void sendimageModeloperator(NeedImageModelBlock block) { needImageModelBlock_ = std::move(block); }
    // Downloads the large picture of a service record that is not on the device (nothing else).
    void getBagImageFormNetWork();

    void layoutSubviews() override;
    std::string typeName() const override { return "RYPhotoCollectionViewCell"; }

private:
    void showProgress(double fraction);
    void downloaded(const std::shared_ptr<RYPhotoModel>& record, const std::shared_ptr<pf::Image>& picture);

    std::shared_ptr<RYPhotoModel> photoSource_;
    NeedImageModelBlock needImageModelBlock_;
    std::shared_ptr<pf::ImageView> smallBgImage_;
    std::shared_ptr<pf::ImageView> downLoadImage_;
    std::shared_ptr<pf::View> progressBGView_;
    std::shared_ptr<pf::View> progressView_;
    std::shared_ptr<pf::ImageView> bigImageView_;  // the large download's target, never on screen
};
