#include "widgets/RivoRadialProgressActivityIndicator.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "core/DisplayHelpers.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kRadialPictureInset = 4;
constexpr double kTextGap = 8;
constexpr double kTextWidth = 80;
constexpr double kRadialSpinSeconds = 1.0;

}  // namespace

RivoRadialProgressActivityIndicator::RivoRadialProgressActivityIndicator(const pf::Rect& frame) : pf::View(frame) {
    ring_ = std::make_shared<pf::View>();
    ring_->layer().borderWidth = 2;
    ring_->layer().borderColor = pf::Color::rgb255(240, 60, 70);
    addSubview(ring_);
    picture_ = std::make_shared<pf::ImageView>(pf::Image::named(kPictureImage));
    picture_->contentMode = pf::ContentMode::ScaleAspectFit;
    addSubview(picture_);
    label_ = std::make_shared<pf::Label>();
    label_->setFont(pf::Font::system(12 + DisplayHelpers::fontStepForScreen()));
    label_->setTextColor(pf::Color::rgb255(139, 139, 139));
    label_->setTextAlignment(pf::TextAlignment::Left);
    label_->setText(kPullText);
    addSubview(label_);
}

RivoRadialProgressActivityIndicator::~RivoRadialProgressActivityIndicator() {
    if (auto sv = scrollView_.lock()) {
        sv->observableContentOffset().removeObserver(offsetToken_);
        sv->observableDragging().removeObserver(draggingToken_);
    }
}

bool RivoRadialProgressActivityIndicator::isAnimating() const {
    return pf::animationForKey(*ring_, kSpinKey) != nullptr;
}

void RivoRadialProgressActivityIndicator::setSize(pf::Size size) {
    ringSize_ = size;
    setNeedsLayout();
}

void RivoRadialProgressActivityIndicator::setBorderColor(const pf::Color& color) { ring_->layer().borderColor = color; }
void RivoRadialProgressActivityIndicator::setBorderWidth(double width) { ring_->layer().borderWidth = width; }

void RivoRadialProgressActivityIndicator::layoutSubviews() {
    const pf::Rect b = bounds();
    pf::Rect ring((b.width() - ringSize_.width) / 2, (b.height() - ringSize_.height) / 2, ringSize_.width,
                  ringSize_.height);
    ring_->setFrame(ring);
    ring_->layer().cornerRadius = std::min(ringSize_.width, ringSize_.height) / 2;
    picture_->setFrame({ring.x() + kRadialPictureInset, ring.y() + kRadialPictureInset,
                        std::max(0.0, ring.width() - 2 * kRadialPictureInset), std::max(0.0, ring.height() - 2 * kRadialPictureInset)});
    label_->setFrame({ring.maxX() + kTextGap, 0, kTextWidth, b.height()});
}

void RivoRadialProgressActivityIndicator::setState(State state) {
    state_ = state;
    switch (state) {
        case Triggered:
            label_->setText(kReleaseText);
            break;
        case Loading:
            label_->setText(kLoadingText);
            break;
        default:
            label_->setText(kPullText);
            break;
    }
    const bool spin = state == Loading;
    if (spin && !isAnimating()) {
        pf::addAnimation(ring_, kSpinKey,
                         {"transform.rotation.z", {0, 2 * std::numbers::pi}, kRadialSpinSeconds,
                          std::numeric_limits<double>::infinity()});
    } else if (!spin && isAnimating()) {
        pf::removeAnimation(*ring_, kSpinKey);
    }
}

void RivoRadialProgressActivityIndicator::attach(const std::shared_ptr<pf::ScrollView>& scrollView) {
    scrollView_ = scrollView;
    std::weak_ptr<void> owner = weak_from_this();
    // The observers run only while the indicator is alive (the owner), so `this` is safe.
    offsetToken_ = scrollView->observableContentOffset().observe(
        owner, [this](const pf::Point&, const pf::Point&) { contentOffsetChanged(); });
    draggingToken_ = scrollView->observableDragging().observe(owner, [this](const bool& was, const bool& now) {
        if (was && !now) draggingEnded();
    });
    scrollView->insertSubview(shared_from_this(), 0);
}

void RivoRadialProgressActivityIndicator::contentOffsetChanged() {
    auto sv = scrollView_.lock();
    if (!sv || hidden) return;
    if (frame().width() != sv->bounds().width()) setFrame({0, -kHeight, sv->bounds().width(), kHeight});
    if (state_ == Loading || !sv->isDragging()) return;
    const double pulled = -sv->contentInset().top - sv->contentOffset().y;
    if (pulled <= 0) {
        if (state_ == Pulling || state_ == Triggered) setState(Idle);
        return;
    }
    State next = pulled >= kHeight ? Triggered : Pulling;
    if (next != state_) setState(next);
}

void RivoRadialProgressActivityIndicator::draggingEnded() {
    if (hidden) return;
    if (state_ == Triggered) {
        startLoading(false);
    } else if (state_ == Pulling) {
        setState(Idle);
    }
}

void RivoRadialProgressActivityIndicator::triggerRefresh() {
    if (state_ != Loading) startLoading(true);
}

void RivoRadialProgressActivityIndicator::startLoading(bool fromCode) {
    auto sv = scrollView_.lock();
    if (!sv) return;
    setState(Loading);
    if (!insetAdded_) {
        insetAdded_ = true;
        pf::EdgeInsets inset = sv->contentInset();
        inset.top += kHeight;
        sv->setContentInset(inset);
    }
    // On a release the list springs back to the new top by itself; from code it is moved there.
    if (fromCode && !sv->isDragging()) sv->setContentOffset({sv->contentOffset().x, -sv->contentInset().top});
    if (handler_) {
        auto keep = shared_from_this();
        auto handler = handler_;  // the handler may replace itself
        handler();
    }
}

void RivoRadialProgressActivityIndicator::stopAnimation() {
    if (state_ != Loading) return;
    setState(Stopped);
    auto sv = scrollView_.lock();
    if (!sv || !insetAdded_) return;
    insetAdded_ = false;
    std::weak_ptr<pf::ScrollView> weak = sv;
    pf::animate(kInsetAnimation, [weak] {
        auto list = weak.lock();
        if (!list) return;
        pf::EdgeInsets inset = list->contentInset();
        inset.top -= kHeight;
        list->setContentInset(inset);
        if (!list->isDragging() && list->contentOffset().y < -inset.top) {
            list->setContentOffset({list->contentOffset().x, -inset.top});
        }
    });
}

namespace PullToRefresh {

std::shared_ptr<RivoRadialProgressActivityIndicator> addPullToRefreshActionHandler(
    const std::shared_ptr<pf::ScrollView>& scrollView, RivoRadialProgressActivityIndicator::Handler handler) {
    if (!scrollView) return nullptr;
    auto indicator = pullToRefreshView(*scrollView);
    if (!indicator) {
        indicator = std::make_shared<RivoRadialProgressActivityIndicator>(
            pf::Rect(0, -RivoRadialProgressActivityIndicator::kHeight, scrollView->bounds().width(),
                     RivoRadialProgressActivityIndicator::kHeight));
        indicator->attach(scrollView);
    }
    indicator->setHandler(std::move(handler));
    return indicator;
}

std::shared_ptr<RivoRadialProgressActivityIndicator> pullToRefreshView(const pf::ScrollView& scrollView) {
    for (const auto& v : scrollView.subviews()) {
        if (auto indicator = std::dynamic_pointer_cast<RivoRadialProgressActivityIndicator>(v)) return indicator;
    }
    return nullptr;
}

void triggerPullToRefresh(pf::ScrollView& scrollView) {
    if (auto indicator = pullToRefreshView(scrollView)) indicator->triggerRefresh();
}

void stopRefreshAnimation(pf::ScrollView& scrollView) {
    if (auto indicator = pullToRefreshView(scrollView)) indicator->stopAnimation();
}

}  // namespace PullToRefresh
