#include "platform/ui/SwipeGestureRecognizer.h"

#include <cmath>

#include "platform/ui/GestureArena.h"

namespace pf {

void SwipeGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        if (down_ == 0) start_ = t->windowLocation;
        lastLocation_ = t->windowLocation;
        maxDown_ = std::max(maxDown_, ++down_);
    }
    if (state() == GestureState::Possible && down_ > numberOfTouchesRequired) GestureArena::shared().fail(*this);
}

void SwipeGestureRecognizer::check() {
    if (state() != GestureState::Possible) return;
    double dx = lastLocation_.x - start_.x, dy = lastLocation_.y - start_.y;
    double along = std::max(std::abs(dx), std::abs(dy));
    double across = std::min(std::abs(dx), std::abs(dy));
    if (along < kMinimumDistance) return;
    SwipeDirection d = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                                    : (dy > 0 ? SwipeDirection::Down : SwipeDirection::Up);
    if (across <= along / 2 && hasAny(direction, d) && maxDown_ == numberOfTouchesRequired) {
        GestureArena::shared().recognize(*this, GestureState::Ended);
    } else {
        GestureArena::shared().fail(*this);
    }
}

void SwipeGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) lastLocation_ = t->windowLocation;
    check();
}

void SwipeGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (down_ > 0) --down_;
    }
    check();
    if (state() == GestureState::Possible && down_ == 0) GestureArena::shared().fail(*this);
}

void SwipeGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<Touch>>&) {
    down_ = 0;
    if (state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void SwipeGestureRecognizer::reset() {
    GestureRecognizer::reset();
    down_ = maxDown_ = 0;
}

}  // namespace pf
