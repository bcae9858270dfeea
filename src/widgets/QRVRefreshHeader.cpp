#include "widgets/QRVRefreshHeader.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Dispatch.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kLogoSide = 30;
constexpr double kLogoGap = 8;

}  // namespace

QRVRefreshHeader::QRVRefreshHeader(const pf::Rect& frame) : QRVRefreshControl(frame) {
    logo_ = std::make_shared<pf::ImageView>(pf::Image::named(kLogoImage));
    logo_->contentMode = pf::ContentMode::ScaleAspectFit;
    addSubview(logo_);
    label_->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    label_->setTextColor(pf::Color::rgb255(139, 139, 139));
    label_->setTextAlignment(pf::TextAlignment::Left);
}

std::shared_ptr<QRVRefreshHeader> QRVRefreshHeader::create(const std::shared_ptr<pf::ScrollView>& scrollView) {
    std::shared_ptr<QRVRefreshHeader> header(
        new QRVRefreshHeader(pf::Rect(0, -kHeight, scrollView->bounds().width(), kHeight)));
    header->attachTo(scrollView);
    scrollView->insertSubview(header, 0);
    return header;
}

std::string QRVRefreshHeader::textForState(State state) const {
    switch (state) {
        case Pulling:
            return kReleaseText;
        case WillRefresh:
        case Refreshing:
            return kLoadingText;
        default:
            return kPullText;
    }
}

void QRVRefreshHeader::layoutSubviews() {
    // The logo and the text side by side, centred as a group.
    const pf::Rect b = bounds();
    pf::Size text = label_->sizeThatFits({0, 0});
    double group = kLogoSide + kLogoGap + text.width;
    double x = (b.width() - group) / 2;
    logo_->setFrame({x, (b.height() - kLogoSide) / 2, kLogoSide, kLogoSide});
    label_->setFrame({x + kLogoSide + kLogoGap, 0, text.width, b.height()});
}

void QRVRefreshHeader::scrollViewContentOffsetDidChange(pf::ScrollView& sv) {
    // Follows the list's width.
    if (frame().width() != sv.bounds().width()) setFrame({0, -kHeight, sv.bounds().width(), kHeight});
    if (!sv.isDragging() || (state() != Idle && state() != Pulling)) return;
    const double threshold = -sv.contentInset().top - kHeight;
    State next = sv.contentOffset().y < threshold ? Pulling : Idle;
    if (next != state()) setState(next);
}

void QRVRefreshHeader::scrollViewDraggingDidEnd(pf::ScrollView&) {
    if (state() == Pulling) startRefreshing(false);
}

void QRVRefreshHeader::begainRefreshing() {
    if (!hidden && state() == Refreshing && endPending_) {
        startRefreshing(true);
        return;
    }
    QRVRefreshControl::begainRefreshing();
}

void QRVRefreshHeader::startRefreshing(bool fromCode) {
    QRVRefreshControl::startRefreshing(fromCode);
    endPending_ = false;
    ++endGeneration_;
    auto sv = scrollView();
    if (!sv) return;
    std::weak_ptr<pf::ScrollView> weak = sv;
    const bool addInset = !insetAdded_;
    insetAdded_ = true;
    // On a release the list springs back to the new top by itself; from code it is moved there.
    pf::animate(kInsetAnimation, [weak, addInset, fromCode] {
        auto list = weak.lock();
        if (!list) return;
        pf::EdgeInsets inset = list->contentInset();
        if (addInset) {
            inset.top += kHeight;
            list->setContentInset(inset);
        }
        if (fromCode && !list->isDragging()) list->setContentOffset({list->contentOffset().x, -inset.top});
    });
}

void QRVRefreshHeader::endRefreshing() {
    if (state() == WillRefresh) {
        setState(Idle);
        return;
    }
    if (state() != Refreshing || endPending_) return;
    cancelPendingAction();
    endPending_ = true;
    unsigned gen = endGeneration_;
    std::weak_ptr<pf::View> weak = weak_from_this();
    pf::dispatchAfter(kEndDelay, [weak, gen] {
        if (auto self = weak.lock()) static_cast<QRVRefreshHeader*>(self.get())->finishEnding(gen);
    });
}

void QRVRefreshHeader::finishEnding(unsigned gen) {
    if (gen != endGeneration_ || !endPending_) return;
    endPending_ = false;
    setState(Idle);
    auto sv = scrollView();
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
