#include "widgets/QRVRefreshFooter.h"

#include <limits>
#include <numbers>

#include "core/DisplayHelpers.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kRingGap = 8;
constexpr double kPictureInset = 4;
constexpr double kSpinSeconds = 1.0;

}  // namespace

QRVRefreshFooter::QRVRefreshFooter(const pf::Rect& frame) : QRVRefreshControl(frame) {
    ring_ = std::make_shared<pf::View>(pf::Rect(0, 0, kRingSide, kRingSide));
    ring_->layer().cornerRadius = kRingSide / 2;
    ring_->layer().borderWidth = 1.5;
    ring_->layer().borderColor = pf::Color::rgb255(240, 60, 70);
    ring_->userInteractionEnabled = false;
    picture_ = std::make_shared<pf::ImageView>(pf::Image::named(kRingImage));
    picture_->contentMode = pf::ContentMode::ScaleAspectFit;
    picture_->userInteractionEnabled = false;
    addSubview(ring_);
    addSubview(picture_);
    label_->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    label_->setTextColor(pf::Color::rgb255(139, 139, 139));
    label_->setTextAlignment(pf::TextAlignment::Left);
    label_->userInteractionEnabled = false;
}

std::shared_ptr<QRVRefreshFooter> QRVRefreshFooter::create(const std::shared_ptr<pf::ScrollView>& scrollView) {
    std::shared_ptr<QRVRefreshFooter> footer(new QRVRefreshFooter(pf::Rect(0, 0, scrollView->bounds().width(), kHeight)));
    footer->attachTo(scrollView);
    std::weak_ptr<pf::View> weak = footer;
    footer->addAction(
        [weak](pf::Control&) {
            if (auto self = weak.lock()) static_cast<QRVRefreshFooter*>(self.get())->tapped();
        },
        pf::ControlEvents::TouchUpInside);
    pf::EdgeInsets inset = scrollView->contentInset();
    inset.bottom += kHeight;
    scrollView->setContentInset(inset);
    footer->placeUnderContent(*scrollView);
    scrollView->addSubview(footer);
    return footer;
}

std::string QRVRefreshFooter::textForState(State state) const {
    switch (state) {
        case WillRefresh:
        case Refreshing:
            return kLoadingText;
        case NoMoreData:
            return kNoMoreDataText;
        default:
            return kIdleText;
    }
}

void QRVRefreshFooter::stateDidChange(State) {
    const bool spin = isRefreshing();
    if (spin == isSpinning()) return;
    if (spin) {
        pf::addAnimation(ring_, kSpinKey,
                         {"transform.rotation.z", {0, 2 * std::numbers::pi}, kSpinSeconds,
                          std::numeric_limits<double>::infinity()});
    } else {
        pf::removeAnimation(*ring_, kSpinKey);
    }
    setNeedsLayout();
}

bool QRVRefreshFooter::isSpinning() const { return pf::animationForKey(*ring_, kSpinKey) != nullptr; }

void QRVRefreshFooter::layoutSubviews() {
    // The ring and the text side by side, centred as a group.
    const pf::Rect b = bounds();
    pf::Size text = label_->sizeThatFits({0, 0});
    double group = kRingSide + kRingGap + text.width;
    double x = (b.width() - group) / 2;
    pf::Rect ring(x, (b.height() - kRingSide) / 2, kRingSide, kRingSide);
    ring_->setFrame(ring);
    picture_->setFrame({ring.x() + kPictureInset, ring.y() + kPictureInset, kRingSide - 2 * kPictureInset,
                        kRingSide - 2 * kPictureInset});
    label_->setFrame({x + kRingSide + kRingGap, 0, text.width, b.height()});
}

void QRVRefreshFooter::placeUnderContent(pf::ScrollView& sv) {
    setFrame({0, sv.contentSize().height, sv.bounds().width(), kHeight});
}

void QRVRefreshFooter::scrollViewContentSizeDidChange(pf::ScrollView& sv) { placeUnderContent(sv); }

void QRVRefreshFooter::scrollViewContentOffsetDidChange(pf::ScrollView& sv) {
    if (!sv.isDragging() || (state() != Idle && state() != Pulling)) return;
    State next = sv.contentOffset().y > sv.maximumContentOffset().y ? Pulling : Idle;
    if (next != state()) setState(next);
}

void QRVRefreshFooter::scrollViewDraggingDidEnd(pf::ScrollView&) {
    if (state() == Pulling) startRefreshing(false);
}

void QRVRefreshFooter::tapped() {
    if (!hidden && state() == Idle) startRefreshing(false);
}

void QRVRefreshFooter::begainRefreshing() {
    if (state() == NoMoreData) return;
    QRVRefreshControl::begainRefreshing();
}

void QRVRefreshFooter::endRefreshing() {
    if (!isRefreshing() && state() != Pulling) return;
    cancelPendingAction();
    setState(Idle);
}

void QRVRefreshFooter::endRefreshingWithMoreData(bool moreData) {
    cancelPendingAction();
    setState(moreData ? Idle : NoMoreData);
}

void QRVRefreshFooter::setHidden(bool h) {
    if (h == hidden) return;
    hidden = h;
    auto sv = scrollView();
    if (!sv) return;
    pf::EdgeInsets inset = sv->contentInset();
    inset.bottom += h ? -kHeight : kHeight;
    sv->setContentInset(inset);
    if (!h) placeUnderContent(*sv);
}
