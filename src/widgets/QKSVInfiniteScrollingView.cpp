#include "widgets/QKSVInfiniteScrollingView.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kFooterSpinnerSide = 20;
constexpr double kSpinnerGap = 8;
constexpr double kSepLineHeight = 0.5;

}  // namespace

QKSVInfiniteScrollingView::QKSVInfiniteScrollingView(const pf::Rect& frame)
    : pf::View(frame), tipColor_(pf::Color::rgb255(139, 139, 139)) {
    strip_ = std::make_shared<pf::View>();
    strip_->backgroundColor = pf::Color::rgb255(239, 239, 239);
    addSubview(strip_);
    sepLine_ = std::make_shared<pf::View>();
    sepLine_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    sepLine_->hidden = true;
    addSubview(sepLine_);
    spinner_ = std::make_shared<pf::ActivityIndicatorView>(pf::ActivityIndicatorViewStyle::Gray);
    addSubview(spinner_);
}

QKSVInfiniteScrollingView::~QKSVInfiniteScrollingView() {
    if (auto sv = scrollView_.lock()) {
        sv->observableContentOffset().removeObserver(offsetToken_);
        sv->observableContentSize().removeObserver(sizeToken_);
        sv->observableDragging().removeObserver(draggingToken_);
    }
}

const std::shared_ptr<pf::Label>& QKSVInfiniteScrollingView::rightLabel() {
    if (!rightLabel_) {
        rightLabel_ = std::make_shared<pf::Label>();
        rightLabel_->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
        rightLabel_->setTextAlignment(pf::TextAlignment::Center);
        rightLabel_->setTextColor(tipColor_);
        addSubview(rightLabel_);
        setNeedsLayout();
    }
    return rightLabel_;
}

void QKSVInfiniteScrollingView::setTipcolor(const pf::Color& color) {
    tipColor_ = color;
    if (rightLabel_) rightLabel_->setTextColor(color);
}

void QKSVInfiniteScrollingView::setGrayColor(const pf::Color& color) { strip_->backgroundColor = color; }

void QKSVInfiniteScrollingView::setShowSepLine(bool show) { sepLine_->hidden = !show; }

void QKSVInfiniteScrollingView::setState(State state) {
    if (state == state_) {
        rightLabel()->hidden = !firstSOrN_;
        return;
    }
    const State previous = state_;
    state_ = state;
    switch (state) {
        case Stopped:
            spinner_->stopAnimating();
            if (!rightLabel_ || rightLabel_->hidden) backgroundColor = pf::Color::clear();
            break;
        case Triggered:
            if (noMoreData_) break;
            spinner_->startAnimating();
            backgroundColor = pf::Color::white();
            rightLabel()->hidden = false;
            rightLabel_->setText(tipMessage_);
            break;
        case Loading:
            if (previous == Triggered && enabled_ && shown_ && !noMoreData_ && handler_) {
                auto keep = shared_from_this();
                auto handler = handler_;  // the handler may replace itself
                handler();
            }
            break;
    }
    setNeedsLayout();
}

void QKSVInfiniteScrollingView::qkstopAnimating() { setState(Stopped); }

void QKSVInfiniteScrollingView::qkstopAnimatingWithMoreData(bool moreData) {
    noMoreData_ = !moreData;
    setState(Stopped);
    auto& label = rightLabel();
    if (noMoreData_) {
        label->hidden = false;
        label->setText(endTipString_);
    } else {
        label->setText(tipMessage_);
    }
    setNeedsLayout();
}

void QKSVInfiniteScrollingView::layoutSubviews() {
    const pf::Rect b = bounds();
    strip_->setFrame({0, 0, b.width(), kStripHeight});
    sepLine_->setFrame({0, kStripHeight, b.width(), kSepLineHeight});
    const double bodyHeight = b.height() - kStripHeight;
    double textWidth = 0;
    if (rightLabel_) {
        rightLabel_->setFrame({0, kStripHeight, b.width(), bodyHeight});
        textWidth = rightLabel_->hidden ? 0 : rightLabel_->sizeThatFits({b.width(), 0}).width;
    }
    spinner_->setFrame({(b.width() - textWidth) / 2 - kSpinnerGap - kFooterSpinnerSide,
                        kStripHeight + (bodyHeight - kFooterSpinnerSide) / 2, kFooterSpinnerSide, kFooterSpinnerSide});
}

void QKSVInfiniteScrollingView::attach(const std::shared_ptr<pf::ScrollView>& scrollView) {
    scrollView_ = scrollView;
    originalBottomInset_ = scrollView->contentInset().bottom;
    scrollView->addSubview(shared_from_this());
    hidden = true;
    setShown(true);
}

void QKSVInfiniteScrollingView::setShown(bool shown) {
    auto sv = scrollView_.lock();
    if (!sv || shown == shown_) return;
    shown_ = shown;
    pf::EdgeInsets inset = sv->contentInset();
    if (shown) {
        std::weak_ptr<void> owner = weak_from_this();
        // The observers run only while the footer is alive (the owner), so `this` is safe.
        offsetToken_ = sv->observableContentOffset().observe(owner, [this](const pf::Point&, const pf::Point&) {
            contentOffsetChanged();
        });
        sizeToken_ = sv->observableContentSize().observe(owner, [this](const pf::Size&, const pf::Size&) {
            placeUnderContent();
        });
        draggingToken_ = sv->observableDragging().observe(owner, [this](const bool& was, const bool& now) {
            if (was && !now) draggingEnded();
        });
        inset.bottom = originalBottomInset_ + kHeight;
        hidden = false;
        placeUnderContent();
    } else {
        sv->observableContentOffset().removeObserver(offsetToken_);
        sv->observableContentSize().removeObserver(sizeToken_);
        sv->observableDragging().removeObserver(draggingToken_);
        inset.bottom = originalBottomInset_;
        hidden = true;
    }
    sv->setContentInset(inset);
}

void QKSVInfiniteScrollingView::placeUnderContent() {
    if (auto sv = scrollView_.lock()) setFrame({0, sv->contentSize().height, sv->bounds().width(), kHeight});
}

double QKSVInfiniteScrollingView::triggerOffset() const {
    auto sv = scrollView_.lock();
    if (!sv) return 0;
    // The end of the content reaches the bottom of the view (never above the resting top).
    return std::max(sv->contentSize().height + originalBottomInset_ - sv->bounds().height(), -sv->contentInset().top);
}

void QKSVInfiniteScrollingView::contentOffsetChanged() {
    auto sv = scrollView_.lock();
    if (!sv || !enabled_ || noMoreData_ || state_ == Loading) return;
    const double y = sv->contentOffset().y;
    const double threshold = triggerOffset();
    if (!sv->isDragging() && state_ == Triggered) {
        setState(Loading);
    } else if (sv->isDragging() && state_ == Stopped && y > threshold) {
        setState(Triggered);
    } else if (state_ == Triggered && y < threshold) {
        setState(Stopped);
    }
}

void QKSVInfiniteScrollingView::draggingEnded() {
    if (enabled_ && !noMoreData_ && state_ == Triggered) setState(Loading);
}

namespace InfiniteScrolling {

std::shared_ptr<QKSVInfiniteScrollingView> qkaddInfiniteScrollingWithActionHandler(
    const std::shared_ptr<pf::ScrollView>& scrollView, QKSVInfiniteScrollingView::Handler handler) {
    if (!scrollView) return nullptr;
    auto footer = qkinfiniteScrollingView(*scrollView);
    if (!footer) {
        footer = std::make_shared<QKSVInfiniteScrollingView>(
            pf::Rect(0, scrollView->contentSize().height, scrollView->bounds().width(), QKSVInfiniteScrollingView::kHeight));
        footer->attach(scrollView);
    }
    footer->setHandler(std::move(handler));
    return footer;
}

std::shared_ptr<QKSVInfiniteScrollingView> qkinfiniteScrollingView(const pf::ScrollView& scrollView) {
    for (const auto& v : scrollView.subviews()) {
        if (auto footer = std::dynamic_pointer_cast<QKSVInfiniteScrollingView>(v)) return footer;
    }
    return nullptr;
}

void setQkshowsInfiniteScrolling(pf::ScrollView& scrollView, bool show) {
    if (auto footer = qkinfiniteScrollingView(scrollView)) footer->setShown(show);
}

bool qkshowsInfiniteScrolling(const pf::ScrollView& scrollView) {
    auto footer = qkinfiniteScrollingView(scrollView);
    return footer && footer->isShown();
}

}  // namespace InfiniteScrolling
