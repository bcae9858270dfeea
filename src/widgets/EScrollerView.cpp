#include "core/SharedSelf.h"
#include "widgets/EScrollerView.h"

#include <cmath>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/PictureAddress.h"

namespace {

void fill(const std::shared_ptr<pf::ImageView>& view, const std::string& entry) {
    if (EScrollerView::isAddress(entry)) {
        pf::ImageLoader::shared().setImage(view, PictureAddress::normalised(entry), EScrollerView::kPlaceholderImage);
    } else {
        view->setImage(pf::Image::named(entry));
    }
}

}  // namespace

std::shared_ptr<EScrollerView> EScrollerView::create(const pf::Rect& frame, const std::vector<std::string>& images) {
    auto view = std::make_shared<EScrollerView>(frame, images);
    view->setUp();
    return view;
}

EScrollerView::EScrollerView(const pf::Rect& frame, std::vector<std::string> images)
    : View(frame), images_(std::move(images)) {
    clipsToBounds = true;
    scrollView_ = std::make_shared<pf::ScrollView>(bounds());
    scrollView_->pagingEnabled = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->scrollsToTop = false;
    scrollView_->scrollEnabled = wraps();
    addSubview(scrollView_);

    size_t n = images_.size();
    if (n == 0) {
        auto page = std::make_shared<pf::ImageView>();
        page->setImage(pf::Image::named(kPlaceholderImage));
        pages_.push_back(page);
    } else if (n == 1) {
        pages_.push_back(std::make_shared<pf::ImageView>());
        fill(pages_[0], images_[0]);
    } else {
        // last, 0, 1, …, n-1, first
        for (size_t k = 0; k < n + 2; ++k) {
            auto page = std::make_shared<pf::ImageView>();
            fill(page, images_[(k + n - 1) % n]);
            pages_.push_back(page);
        }
    }
    for (auto& page : pages_) {
        page->clipsToBounds = true;
        scrollView_->addSubview(page);
    }

    pageControl_ = std::make_shared<pf::PageControl>();
    pageControl_->setNumberOfPages(long(n));
    pageControl_->setCurrentPage(0);
    pageControl_->hidden = n <= 1;
    pageControl_->userInteractionEnabled = false;  // taps anywhere on the banner open it
    pageControl_->pageIndicatorTintColor = pf::Color::white();
    pageControl_->currentPageIndicatorTintColor = pf::Color::rgb255(253, 55, 96);
    addSubview(pageControl_);
    layoutPages();
}

EScrollerView::~EScrollerView() { disarmTimer(); }

void EScrollerView::setUp() {
    auto self = sharedSelf(this);
    std::weak_ptr<EScrollerView> weak = self;
    scrollView_->setDelegate(self);
    auto tap = std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapped();
    });
    scrollView_->addGestureRecognizer(tap);
    // A tap on the carousel opens the page it stands on: the shell finds it by this id.
    scrollView_->accessibilityIdentifier = "banners";
}

bool EScrollerView::isAddress(const std::string& entry) { return PictureAddress::isAddress(entry); }

bool EScrollerView::isTimerArmed() const { return timer_ && timer_->isValid(); }

void EScrollerView::setFrame(const pf::Rect& frame) {
    View::setFrame(frame);
    layoutPages();
}

void EScrollerView::layoutSubviews() {
    if (scrollView_->frame().size != bounds().size) layoutPages();
}

void EScrollerView::layoutPages() {
    if (!scrollView_) return;  // the base constructor sets the frame before the parts exist
    pf::Size size = bounds().size;
    scrollView_->setFrame(pf::Rect(0, 0, size.width, size.height));
    for (size_t k = 0; k < pages_.size(); ++k) {
        pages_[k]->setFrame(pf::Rect(double(k) * size.width, 0, size.width, size.height));
    }
    scrollView_->setContentSize({double(pages_.size()) * size.width, size.height});
    double page = wraps() ? double(current_ + 1) : 0;
    scrollView_->setContentOffset({page * size.width, 0});
    pageControl_->setFrame(pf::Rect(0, size.height - kPageControlHeight, size.width, kPageControlHeight));
}

void EScrollerView::showNextPage() {
    double w = bounds().width();
    if (!wraps() || w <= 0) return;
    scrollView_->setContentOffset({double(current_ + 2) * w, 0}, true);
}

void EScrollerView::pageDidSettle() {
    double w = bounds().width();
    if (!wraps() || w <= 0) return;
    size_t n = images_.size();
    long page = std::lround(scrollView_->contentOffset().x / w);
    if (page <= 0) {
        page = long(n);
        scrollView_->setContentOffset({double(page) * w, 0});
    } else if (page >= long(n) + 1) {
        page = 1;
        scrollView_->setContentOffset({w, 0});
    }
    current_ = size_t(page - 1);
    pageControl_->setCurrentPage(long(current_));
}

void EScrollerView::didMoveToWindow() {
    if (window()) {
        armTimer();
    } else {
        disarmTimer();
    }
}

void EScrollerView::armTimer() {
    if (!wraps() || isTimerArmed() || !window()) return;
    timer_ = pf::Timer::scheduled(kAutoScrollInterval, true,
                                  sharedSelf(this),
                                  &EScrollerView::timerFired);
}

void EScrollerView::timerFired(pf::Timer&) { showNextPage(); }

void EScrollerView::disarmTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void EScrollerView::tapped() {
    if (images_.empty()) return;
    if (auto d = delegate()) d->EScrollerViewDidClicked(current_);
}

void EScrollerView::scrollViewWillBeginDragging(pf::ScrollView&) {
    if (isTimerArmed()) timer_->setFireDate(pf::Clock::kDistantFuture);
}

void EScrollerView::scrollViewDidEndDragging(pf::ScrollView&, bool decelerate) {
    if (isTimerArmed()) timer_->setFireDate(pf::Clock::now() + kAutoScrollInterval);
    if (!decelerate) pageDidSettle();
}

void EScrollerView::scrollViewDidEndDecelerating(pf::ScrollView&) { pageDidSettle(); }

void EScrollerView::scrollViewDidEndScrollingAnimation(pf::ScrollView&) { pageDidSettle(); }
