#include "widgets/QRVRefreshControl.h"

#include "platform/foundation/Dispatch.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

QRVRefreshControl::QRVRefreshControl(const pf::Rect& frame) : pf::Control(frame) {
    label_ = std::make_shared<pf::Label>();
    label_->setTextAlignment(pf::TextAlignment::Center);
    addSubview(label_);
}

QRVRefreshControl::~QRVRefreshControl() {
    if (auto sv = scrollView_.lock()) {
        sv->observableContentOffset().removeObserver(offsetToken_);
        sv->observableContentSize().removeObserver(sizeToken_);
        sv->observableDragging().removeObserver(draggingToken_);
    }
}

void QRVRefreshControl::attachTo(const std::shared_ptr<pf::ScrollView>& scrollView) {
    scrollView_ = scrollView;
    std::weak_ptr<void> owner = weak_from_this();
    // The observers run only while this control is alive (the owner), so `this` is safe.
    offsetToken_ = scrollView->observableContentOffset().observe(owner, [this](const pf::Point&, const pf::Point&) {
        if (auto sv = scrollView_.lock(); sv && !hidden) scrollViewContentOffsetDidChange(*sv);
    });
    sizeToken_ = scrollView->observableContentSize().observe(owner, [this](const pf::Size&, const pf::Size&) {
        if (auto sv = scrollView_.lock()) scrollViewContentSizeDidChange(*sv);
    });
    draggingToken_ = scrollView->observableDragging().observe(owner, [this](const bool& was, const bool& now) {
        if (auto sv = scrollView_.lock(); sv && was && !now && !hidden) scrollViewDraggingDidEnd(*sv);
    });
    label_->setText(textForState(state_));
}

std::string QRVRefreshControl::stateText() const { return label_->text(); }

void QRVRefreshControl::setState(State state) {
    State previous = state_;
    state_ = state;
    label_->setText(textForState(state));
    if (previous != state) stateDidChange(previous);
}

void QRVRefreshControl::begainRefreshing() {
    if (hidden || isRefreshing()) return;
    if (window()) {
        startRefreshing(true);
    } else {
        setState(WillRefresh);
    }
}

void QRVRefreshControl::didMoveToWindow() {
    if (state_ == WillRefresh && window()) startRefreshing(true);
}

void QRVRefreshControl::startRefreshing(bool fromCode) {
    setState(Refreshing);
    unsigned gen = ++generation_;
    std::weak_ptr<pf::View> weak = weak_from_this();
    pf::dispatchAfter(kActionDelay, [weak, gen] {
        if (auto self = weak.lock()) static_cast<QRVRefreshControl*>(self.get())->fireAction(gen);
    });
}

void QRVRefreshControl::fireAction(unsigned gen) {
    if (gen != generation_ || state_ != Refreshing || !action_) return;
    auto keep = shared_from_this();
    auto action = action_;  // the action may replace itself
    action(*this);
}

void QRVRefreshControl::setHidden(bool h) { hidden = h; }
