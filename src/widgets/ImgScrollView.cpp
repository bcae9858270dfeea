#include "core/SharedSelf.h"
#include "widgets/ImgScrollView.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/PictureAddress.h"

std::shared_ptr<ImgScrollView> ImgScrollView::create(const pf::Rect& frame) {
    auto page = std::make_shared<ImgScrollView>(frame);
    page->setUp();
    return page;
}

ImgScrollView::ImgScrollView(const pf::Rect& frame) : ScrollView(frame) {
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    bouncesZoom = true;
    backgroundColor = pf::Color::clear();
    minimumZoomScale = 1;
    maximumZoomScale = 1;

    pf::Rect page(0, 0, frame.width(), frame.height());
    container_ = std::make_shared<pf::View>(page);
    container_->clipsToBounds = true;
    addSubview(container_);
    imageView_ = std::make_shared<pf::ImageView>(page);
    imageView_->clipsToBounds = true;
    imageView_->contentMode = pf::ContentMode::ScaleAspectFit;
    container_->addSubview(imageView_);

    progress_ = std::make_shared<pf::ProgressView>(pf::Rect(page.width() / 4, page.height() / 2, page.width() / 2, 2));
    progress_->hidden = true;
    progress_->progressTintColor = pf::Color::white();
    imageView_->addSubview(progress_);
}

ImgScrollView::~ImgScrollView() = default;

void ImgScrollView::setUp() {
    auto self = sharedSelf(this);
    setDelegate(self);
    std::weak_ptr<ImgScrollView> weak = self;
    auto doubleTap = std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer& g) {
        if (auto s = weak.lock()) s->doubleTapped(g.locationIn(s->imageView_.get()));
    });
    doubleTap->numberOfTapsRequired = 2;
    auto singleTap = std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->singleTapped();
    });
    singleTap->requireToFail(doubleTap);
    addGestureRecognizer(singleTap);
    addGestureRecognizer(doubleTap);
}

void ImgScrollView::resetZoom() {
    setZoomScale(1);
    maximumZoomScale = 1;
}

void ImgScrollView::setImage(const std::shared_ptr<pf::Image>& image) {
    resetZoom();
    pf::ImageLoader::shared().cancel(imageView_);
    progress_->hidden = true;
    imageView_->setImage(image);
    if (image) maximumZoomScale = kMaximumZoom;
    layoutImage();
}

void ImgScrollView::setImage(const pf::Value& entry, const std::string& defaultImageName) {
    setImage(entry, defaultImageName.empty() ? nullptr : pf::Image::named(defaultImageName));
}

void ImgScrollView::setImage(const pf::Value& entry, std::shared_ptr<pf::Image> defaultImage) {
    resetZoom();
    std::string address = entry.isDict() ? entry["photoUrl"].asString() : entry.asString();
    highPriority_ = current_;
    if (!PictureAddress::isAddress(address)) {
        pf::ImageLoader::shared().cancel(imageView_);
        progress_->hidden = true;
        imageView_->setImage(defaultImage);
        layoutImage();
        return;
    }
    progress_->setProgress(0);
    progress_->hidden = false;
    std::weak_ptr<ImgScrollView> weak = sharedSelf(this);
    pf::ImageLoader::shared().setImage(
        imageView_, PictureAddress::normalised(address), std::move(defaultImage),
        [weak](double fraction) {
            if (auto s = weak.lock()) s->progress_->setProgress(fraction);
        },
        [weak](const pf::ImageLoadResult& result) {
            auto s = weak.lock();
            if (!s) return;
            s->progress_->setProgress(1);
            s->progress_->hidden = true;
            if (result.image) s->maximumZoomScale = kMaximumZoom;
            s->layoutImage();
        });
    layoutImage();
}

pf::Rect ImgScrollView::fittedImageRect() const {
    pf::Size page = bounds().size;
    auto image = imageView_->image();
    if (!image || image->size().width <= 0 || image->size().height <= 0) return pf::Rect(0, 0, page.width, page.height);
    double h = page.width * image->size().height / image->size().width;
    return pf::Rect(0, 0, page.width, h);
}

void ImgScrollView::layoutImage() {
    setZoomScale(1);
    pf::Rect fitted = fittedImageRect();
    container_->setTransform(pf::AffineTransform::identity());
    container_->setFrame(pf::Rect(0, 0, fitted.width(), fitted.height()));
    imageView_->setFrame(fitted);
    imageView_->contentMode = pf::ContentMode::ScaleAspectFit;
    progress_->setFrame(pf::Rect(fitted.width() / 4, fitted.height() / 2, fitted.width() / 2, 2));
    setContentSize(fitted.size);
    setContentOffset({0, 0});
    centreContainer();
}

void ImgScrollView::centreContainer() {
    pf::Size page = bounds().size;
    pf::Size content = contentSize();
    pf::Point c{content.width / 2, content.height / 2};
    if (content.width < page.width) c.x += (page.width - content.width) / 2;
    if (content.height < page.height) c.y += (page.height - content.height) / 2;
    container_->setCenter(c);
}

void ImgScrollView::rechangeInitRdct() {
    progress_->hidden = true;
    pf::ImageLoader::shared().cancel(imageView_);
    setZoomScale(1);
    imageView_->contentMode = pf::ContentMode::ScaleAspectFill;
    container_->setTransform(pf::AffineTransform::identity());
    container_->setFrame(bounds());
    imageView_->setFrame(container_->convertRectFrom(startRect_, nullptr));
}

std::shared_ptr<pf::View> ImgScrollView::viewForZoomingInScrollView(pf::ScrollView&) { return container_; }

void ImgScrollView::scrollViewDidZoom(pf::ScrollView&) { centreContainer(); }

void ImgScrollView::singleTapped() {
    auto keep = shared_from_this();
    if (auto d = tapDelegate_.lock()) d->tapImageViewTappedWithObject(*this);
}

void ImgScrollView::doubleTapped(pf::Point p) {
    if (zoomScale() > 1) {
        setZoomScale(1, true);
        return;
    }
    double w = bounds().width() / maximumZoomScale, h = bounds().height() / maximumZoomScale;
    zoomToRect(pf::Rect(p.x - w / 2, p.y - h / 2, w, h), true);
}
