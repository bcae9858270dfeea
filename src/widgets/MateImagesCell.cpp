#include "widgets/MateImagesCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

void MateImagesCell::registerIn(pf::CollectionView& collectionView, const char* identifier) {
    collectionView.registerClass(identifier, [] { return std::make_shared<MateImagesCell>(); });
}

MateImagesCell::MateImagesCell() {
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
