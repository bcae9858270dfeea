#include "home/DiscoverChannelCollectionCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kChannelTitleHeight = 20;

}  // namespace

DiscoverChannelCollectionCell::DiscoverChannelCollectionCell() {
    imageView = std::make_shared<pf::ImageView>();
    imageView->contentMode = pf::ContentMode::ScaleAspectFit;
    titleLabel = std::make_shared<pf::Label>();
    titleLabel->setFont(pf::Font::system(12));
    titleLabel->setTextAlignment(pf::TextAlignment::Center);
    titleLabel->setTextColor(pf::Color::rgb255(77, 77, 77));
    contentView()->addSubview(imageView);
    contentView()->addSubview(titleLabel);
}

void DiscoverChannelCollectionCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    imageView->setFrame({0, 0, b.width(), b.height() - kChannelTitleHeight});
    titleLabel->setFrame({0, b.height() - kChannelTitleHeight, b.width(), kChannelTitleHeight});
}

ScoreCollectionCell::ScoreCollectionCell() {
    accessibilityIdentifier = "product";
    imageView_ = std::make_shared<pf::ImageView>();
    imageView_->layer().cornerRadius = 5;
    imageView_->layer().masksToBounds = true;
    imageView_->clipsToBounds = true;
    contentView()->addSubview(imageView_);
}

void ScoreCollectionCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    imageView_->setFrame(contentView()->bounds());
}
