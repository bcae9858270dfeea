#include "widgets/MateImagesCell.h"

#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

void MateImagesCell::registerIn(pf::CollectionView& collectionView, const char* identifier) {
    collectionView.registerClass(identifier, [] { return std::make_shared<MateImagesCell>(); });
}

std::shared_ptr<pf::CollectionView> MateImagesCell::thumbnailStrip(double side) {
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = {side, side};
    layout->minimumLineSpacing = 5;
    auto strip = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    strip->backgroundColor = pf::Color::white();
    registerIn(*strip);
    return strip;
}

void MateImagesCell::showThumbnail(const std::string& address) {
    number_->hidden = true;
    pf::ImageLoader::shared().setImage(image_, address, ImageCommon::imageWithColor(pf::Color::hex(0xe5e5e5)));
}

MateImagesCell::MateImagesCell() {
    accessibilityIdentifier = "photo";
    image_ = std::make_shared<pf::ImageView>();
    image_->tag = kImageTag;
    image_->contentMode = pf::ContentMode::ScaleAspectFill;
    image_->clipsToBounds = true;
    contentView()->addSubview(image_);
    number_ = std::make_shared<pf::Label>();
    number_->backgroundColor = pf::Color::rgb255(253, 55, 96, 0.5);
    const pf::Font font = pf::Font::system(11 + DisplayHelpers::fontStepForScreen());
    number_->setFont(font);
    number_->setTextColor(pf::Color::white());
    number_->setTextAlignment(pf::TextAlignment::Center);
    labelHeight_ = pf::TextMetrics::current().lineHeight(font) + 6;
    contentView()->addSubview(number_);
}

void MateImagesCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    image_->setFrame(b);
    number_->setFrame({0, b.height() - labelHeight_, b.width(), labelHeight_});
}
