#include "platform/ui/LongPressGestureRecognizer.h"

#include <cmath>

#include "platform/foundation/Timer.h"
#include "platform/ui/GestureArena.h"

namespace pf {

LongPressGestureRecognizer::~LongPressGestureRecognizer() { stopTimer(); }

void LongPressGestureRecognizer::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

void LongPressGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        if (down_ == 0) start_ = t->windowLocation;
        lastLocation_ = t->windowLocation;
        ++down_;
    }
    if (state() != GestureState::Possible) return;
    if (down_ > numberOfTouchesRequired) {
        stopTimer();
        GestureArena::shared().fail(*this);
        return;
    }
    if (down_ == numberOfTouchesRequired && !timer_) {
        std::weak_ptr<GestureRecognizer> weak = weak_from_this();
        timer_ = Timer::scheduled(
            minimumPressDuration, false,
            [weak](Timer&) {
                auto g = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock());
                if (!g) return;
                g->timer_.reset();
                if (g->state() == GestureState::Possible) GestureArena::shared().recognize(*g, GestureState::Began);
            },
            RunLoopMode::Common);
    }
}

void LongPressGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) lastLocation_ = t->windowLocation;
    if (state() == GestureState::Possible) {
        if (std::hypot(lastLocation_.x - start_.x, lastLocation_.y - start_.y) > allowableMovement) {
            stopTimer();
            GestureArena::shared().fail(*this);
        }
    } else if (state() == GestureState::Began || state() == GestureState::Changed) {
        setState(GestureState::Changed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (down_ > 0) --down_;
    }
    if (down_ > 0) return;
    stopTimer();
    if (state() == GestureState::Began || state() == GestureState::Changed) setState(GestureState::Ended);
    else if (state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void LongPressGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<Touch>>&) {
    down_ = 0;
    stopTimer();
    if (state() == GestureState::Began || state() == GestureState::Changed) setState(GestureState::Cancelled);
    else if (state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void LongPressGestureRecognizer::reset() {
    GestureRecognizer::reset();
    stopTimer();
    down_ = 0;
}

}  // namespace pf
