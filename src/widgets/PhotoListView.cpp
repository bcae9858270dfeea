#include "core/SharedSelf.h"
#include "widgets/PhotoListView.h"

#include <cmath>

#include "platform/controllers/Device.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/PictureAddress.h"

std::shared_ptr<PhotoListView> PhotoListView::create(const pf::Rect& frame) {
    auto view = std::make_shared<PhotoListView>(frame);
    view->setUp();
    return view;
}

std::shared_ptr<PhotoListView> PhotoListView::photoListView() {
    return create(pf::Device::current().screenBounds());
}

PhotoListView::PhotoListView(const pf::Rect& frame) : View(frame) {
    backgroundColor = pf::Color::clear();
    pf::Rect b = bounds();
    mask_ = std::make_shared<pf::View>(b);
    mask_->backgroundColor = pf::Color::black();
    mask_->alpha = 0;
    addSubview(mask_);
    scroller_ = std::make_shared<pf::ScrollView>(b);
    scroller_->pagingEnabled = true;
    scroller_->showsHorizontalScrollIndicator = false;
    scroller_->showsVerticalScrollIndicator = false;
    scroller_->backgroundColor = pf::Color::clear();
    addSubview(scroller_);
    counter_ = std::make_shared<pf::Label>(pf::Rect(0, 30, b.width(), 20));
    counter_->setText("0/0");
    counter_->setTextColor(pf::Color::white());
    counter_->setFont(pf::Font::system(15));
    counter_->setTextAlignment(pf::TextAlignment::Center);
    addSubview(counter_);
}

PhotoListView::~PhotoListView() = default;

void PhotoListView::setUp() {
    scroller_->setDelegate(sharedSelf(this));
}

PhotoListView::OpenAction PhotoListView::clickCollectionViewCellAction() {
    auto self = sharedSelf(this);
    return [self](const std::shared_ptr<pf::CollectionView>& collectionView, const pf::IndexPath& indexPath,
                  const pf::Value& photos) { self->open(collectionView, indexPath, photos); };
}

std::string PhotoListView::pictureAddress(const pf::Value& photo) {
    if (photo.isString()) return photo.asString();
    if (!photo.isDict()) return {};
    for (const char* key : {"bigpicPath", "photoUrl"}) {
        const std::string& address = photo[key].asString();
        if (PictureAddress::isAddress(address)) return address;
    }
    for (const auto& [key, value] : photo.dict()) {
        if (value.isString() && PictureAddress::isPictureAddress(value.asString())) return value.asString();
    }
    return {};
}

std::string PhotoListView::fullSizeAddress(const pf::Value& photo) {
    std::string address = pictureAddress(photo);
    if (address.empty()) return {};
    return PictureAddress::normalised(pf::replaceAll(address, "_small", ""));
}

void PhotoListView::open(const std::shared_ptr<pf::CollectionView>& collectionView, const pf::IndexPath& indexPath,
                         const pf::Value& photos) {
    long count = long(photos.size());
    long index = indexPath.item();
    if (open_ || !photos.isArray() || index < 0 || index >= count) return;
    auto key = pf::Window::keyWindow();
    if (!key) return;
    auto self = sharedSelf(this);
    key->addSubview(self);
    open_ = true;

    // The thumbnail the picture grows from.
    std::shared_ptr<pf::ImageView> thumbnail;
    if (collectionView) {
        if (auto cell = collectionView->cellForItemAtIndexPath(indexPath)) {
            thumbnail = std::dynamic_pointer_cast<pf::ImageView>(cell->viewWithTag(kThumbnailTag));
        }
    }

    for (auto& page : pages_) page->removeFromSuperview();
    pages_.clear();
    pf::Size size = bounds().size;
    for (long i = 0; i < count; ++i) {
        auto page = ImgScrollView::create(pf::Rect(double(i) * size.width, 0, size.width, size.height));
        page->setI_delegate(self);
        page->setIsCurrentIndex(i == index);
        scroller_->addSubview(page);
        pages_.push_back(page);
    }
    scroller_->setContentSize({double(count) * size.width, size.height});
    showPage(index);
    for (long i = 0; i < count; ++i) {
        pages_[size_t(i)]->setImage(pf::Value(fullSizeAddress(photos[size_t(i)])), "");
    }

    auto page = pages_[size_t(index)];
    if (thumbnail && thumbnail->window()) {
        pf::Rect start = thumbnail->convertRectTo(thumbnail->bounds(), nullptr);
        page->setContentWithFrame(start);
        if (!page->imageView()->image()) page->imageView()->setImage(thumbnail->image());
        page->imageView()->setFrame(page->imageContainerView()->convertRectFrom(start, nullptr));
        mask_->alpha = 0;
        pf::animate(kAnimationDuration, [self, page] {
            page->layoutImage();
            self->mask_->alpha = 1;
        });
    } else {
        mask_->alpha = 1;
        alpha = 0;
        pf::animate(kAnimationDuration, [self] { self->alpha = 1; });
    }
}

void PhotoListView::showPage(long index) {
    current_ = index;
    scroller_->setContentOffset({double(index) * bounds().width(), 0});
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setIsCurrentIndex(long(i) == index);
    counter_->setText(pf::format("%li/%li", index + 1, long(pages_.size())));
}

void PhotoListView::close() {
    if (!open_) return;
    open_ = false;
    auto self = sharedSelf(this);
    std::shared_ptr<ImgScrollView> page =
        current_ >= 0 && size_t(current_) < pages_.size() ? pages_[size_t(current_)] : nullptr;
    bool back = page && !page->contentFrame().isEmpty();
    if (back) page->rechangeInitRdct();
    pf::animate(
        kAnimationDuration,
        [self, back] {
            self->mask_->alpha = 0;
            if (!back) self->alpha = 0;
        },
        [self](bool) {
            if (!self->open_) self->removeFromSuperview();
        });
}

void PhotoListView::scrollViewDidEndDecelerating(pf::ScrollView& scrollView) {
    double w = bounds().width();
    if (w <= 0 || pages_.empty()) return;
    long index = std::lround(scrollView.contentOffset().x / w);
    index = std::clamp(index, 0L, long(pages_.size()) - 1);
    if (index != current_) {
        current_ = index;
        for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setIsCurrentIndex(long(i) == index);
        counter_->setText(pf::format("%li/%li", index + 1, long(pages_.size())));
    }
}

void PhotoListView::scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) {
    if (!decelerate) scrollViewDidEndDecelerating(scrollView);
}

void PhotoListView::tapImageViewTappedWithObject(ImgScrollView&) { close(); }
