#include "platform/ui/TapGestureRecognizer.h"

#include <cmath>

#include "platform/foundation/Timer.h"
#include "platform/ui/GestureArena.h"

namespace pf {
namespace {
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

TapGestureRecognizer::~TapGestureRecognizer() { stopWaiting(); }

void TapGestureRecognizer::fail() {
    stopWaiting();
    GestureArena::shared().fail(*this);
}

void TapGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (state() != GestureState::Possible) return;
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (down_ == 0 && maxDown_ == 0) {
            if (taps_ == 0) firstStart_ = t->windowLocation;
            else if (distance(t->windowLocation, firstStart_) > kMaximumTapDistance) return fail();
            tapStart_ = t->windowLocation;
            stopWaiting();
        }
        ++down_;
        maxDown_ = std::max(maxDown_, down_);
        if (maxDown_ > numberOfTouchesRequired) return fail();
    }
}

void TapGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (state() != GestureState::Possible) return;
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (distance(t->windowLocation, tapStart_) > kAllowableMovement) return fail();
    }
}

void TapGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (state() != GestureState::Possible) return;
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (distance(t->windowLocation, tapStart_) > kAllowableMovement) return fail();
        if (down_ > 0) --down_;
    }
    if (down_ > 0) return;
    bool enoughFingers = maxDown_ == numberOfTouchesRequired;
    maxDown_ = 0;
    if (!enoughFingers) return fail();
    if (++taps_ >= numberOfTapsRequired) {
        GestureArena::shared().recognize(*this, GestureState::Ended);
    } else {
        waitForNextTap();
    }
}

void TapGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<Touch>>&) {
    if (state() == GestureState::Possible) fail();
}

void TapGestureRecognizer::waitForNextTap() {
    stopWaiting();
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    timer_ = Timer::scheduled(
        kMaximumTapInterval, false,
        [weak](Timer&) {
            auto g = std::static_pointer_cast<TapGestureRecognizer>(weak.lock());
            if (g && g->state() == GestureState::Possible) {
                g->timer_.reset();
                g->fail();
            }
        },
        RunLoopMode::Common);
}

void TapGestureRecognizer::stopWaiting() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void TapGestureRecognizer::reset() {
    GestureRecognizer::reset();
    stopWaiting();
    taps_ = down_ = maxDown_ = 0;
}

}  // namespace pf
