#include "home/RYPhotoCollectionViewCell.h"

#include "core/SharedSelf.h"
#include "home/RYPhotoModel.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kThumbInset = 1.5;
constexpr double kProgressHeight = 5;

// A record's cached thumbnail. The built-in pictures are the application's own: when no
// thumbnail file was written for one (a resource picture has nothing to encode), its picture of
// that name stands in.
std::shared_ptr<pf::Image> cachedThumbnail(const RYPhotoModel& record) {
    if (auto image = record.readSmallImageFromCache()) return image;
    return record.type == RYPhotoModel::kBuiltIn ? pf::Image::named(record.smallBgUrl) : nullptr;
}

}  // namespace

RYPhotoCollectionViewCell::RYPhotoCollectionViewCell() {
    accessibilityIdentifier = "backgroundPhoto";
    auto selected = std::make_shared<pf::View>();
    selected->backgroundColor = pf::Color::red();
    setSelectedBackgroundView(selected);
    smallBgImage_ = std::make_shared<pf::ImageView>();
    smallBgImage_->clipsToBounds = true;
    smallBgImage_->contentMode = pf::ContentMode::ScaleAspectFill;
    contentView()->addSubview(smallBgImage_);
    downLoadImage_ = std::make_shared<pf::ImageView>(pf::Image::named(kBadge));
    contentView()->addSubview(downLoadImage_);
    progressBGView_ = std::make_shared<pf::View>();
    progressBGView_->alpha = 0.6;
    progressBGView_->backgroundColor = pf::Color::rgb255(221, 221, 221);
    progressBGView_->layer().cornerRadius = 2.5;
    progressBGView_->hidden = true;
    smallBgImage_->addSubview(progressBGView_);
    progressView_ = std::make_shared<pf::View>();
    progressView_->backgroundColor = pf::Color::rgb255(66, 193, 234);
    progressView_->layer().cornerRadius = 2.5;
    progressView_->hidden = true;
    smallBgImage_->addSubview(progressView_);
    bigImageView_ = std::make_shared<pf::ImageView>();
}

void RYPhotoCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    smallBgImage_->setFrame(b.insetBy(kThumbInset, kThumbInset));
    const pf::Size badge = downLoadImage_->image() ? downLoadImage_->image()->size() : pf::Size{};
    downLoadImage_->setFrame({(b.width() - badge.width) / 2, b.height() - 10 - badge.height, badge.width, badge.height});
}

void RYPhotoCollectionViewCell::setPhotoSource(std::shared_ptr<RYPhotoModel> record) {
    photoSource_ = std::move(record);
    if (!photoSource_) return;
    if (photoSource_->type == RYPhotoModel::kService && !photoSource_->isAtLocal) {
        pf::ImageLoader::shared().setImage(smallBgImage_, photoSource_->smallBgUrl, kPlaceholder);
    } else {
        pf::ImageLoader::shared().cancel(smallBgImage_);
        smallBgImage_->setImage(cachedThumbnail(*photoSource_));
    }
    downLoadImage_->hidden = photoSource_->isAtLocal;
}

void RYPhotoCollectionViewCell::showProgress(double fraction) {
    const pf::Size thumb = smallBgImage_->bounds().size;
    const double badge = downLoadImage_->frame().height();
    const double y = thumb.height - 15 - badge;
    progressBGView_->setFrame({5, y, thumb.width - 10, kProgressHeight});
    progressView_->setFrame({5, y, fraction * (thumb.width - 15) + 5, kProgressHeight});
}

void RYPhotoCollectionViewCell::getBagImageFormNetWork() {
    auto record = photoSource_;
    if (!record || record->type != RYPhotoModel::kService || record->isAtLocal) return;
    progressBGView_->hidden = false;
    if (!progressView_->superview()) smallBgImage_->addSubview(progressView_);
    progressView_->hidden = false;
    progressView_->alpha = 1;
    showProgress(0);
    std::weak_ptr<RYPhotoCollectionViewCell> weak = sharedSelf(this);
    pf::ImageLoader::shared().setImage(
        bigImageView_, record->bigBgUrl, kPlaceholder,
        [weak](double fraction) {
            if (auto cell = weak.lock()) cell->showProgress(fraction);
        },
        [weak, record](const pf::ImageLoadResult& result) {
            // A failed download changes nothing.
            if (!result.image) return;
            if (auto cell = weak.lock()) cell->downloaded(record, result.image);
        });
}

void RYPhotoCollectionViewCell::downloaded(const std::shared_ptr<RYPhotoModel>& record,
                                          const std::shared_ptr<pf::Image>& picture) {
    progressBGView_->hidden = true;
    std::weak_ptr<pf::View> bar = progressView_;
    pf::animate(
        1.5, [bar] {
            if (auto v = bar.lock()) v->alpha = 0.1;
        },
        [bar](bool) {
            if (auto v = bar.lock()) v->removeFromSuperview();
        });
    if (needImageModelBlock_) {
        // The thumbnail on screen, unless the cell shows another record by now.
        auto thumbnail = photoSource_ == record ? smallBgImage_->image() : nullptr;
        if (!thumbnail) thumbnail = pf::ImageLoader::shared().cachedImage(record->smallBgUrl);
        record->setSmallBgImage(thumbnail);
        record->setBigBgImage(picture);
        record->isCurrentBg = false;
        record->type = RYPhotoModel::kService;
        record->isAtLocal = true;
        needImageModelBlock_(record);
    }
    if (photoSource_ == record) downLoadImage_->hidden = true;
}
