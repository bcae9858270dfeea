#include "platform/ui/PanGestureRecognizer.h"

#include <cmath>

#include "platform/ui/GestureArena.h"
#include "platform/ui/View.h"

namespace pf {
namespace {
Point toView(const View* v, Point windowPoint) { return v ? v->convertPointFrom(windowPoint, nullptr) : windowPoint; }
}  // namespace

Point PanGestureRecognizer::translationInView(const View* view) const {
    Point a = toView(view, start_), b = toView(view, lastLocation_);
    return {b.x - a.x, b.y - a.y};
}

void PanGestureRecognizer::setTranslation(Point t, const View* view) {
    Point cur = toView(view, lastLocation_);
    Point origin{cur.x - t.x, cur.y - t.y};
    start_ = view ? view->convertPointTo(origin, nullptr) : origin;
}

Point PanGestureRecognizer::velocityInView(const View* view) const {
    Point a = toView(view, {0, 0}), b = toView(view, velocity_);
    return {b.x - a.x, b.y - a.y};
}

void PanGestureRecognizer::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        if (down_ == 0) {
            downAt_ = start_ = t->windowLocation;
            velocity_ = {0, 0};
        }
        lastLocation_ = t->windowLocation;
        lastTime_ = t->timestamp;
        ++down_;
    }
    if (down_ > maximumNumberOfTouches && state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void PanGestureRecognizer::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        double dt = t->timestamp - lastTime_;
        if (dt > 0) {
            velocity_ = {(t->windowLocation.x - lastLocation_.x) / dt, (t->windowLocation.y - lastLocation_.y) / dt};
        }
        lastLocation_ = t->windowLocation;
        lastTime_ = t->timestamp;
    }
    if (state() == GestureState::Possible) {
        double moved = std::hypot(lastLocation_.x - downAt_.x, lastLocation_.y - downAt_.y);
        if (moved >= kMinimumMovement && down_ >= minimumNumberOfTouches)
            GestureArena::shared().recognize(*this, GestureState::Began);
    } else if (state() == GestureState::Began || state() == GestureState::Changed) {
        setState(GestureState::Changed);
    }
}

void PanGestureRecognizer::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    for (auto& t : touches) {
        lastLocation_ = t->windowLocation;
        if (down_ > 0) --down_;
    }
    if (down_ > 0) return;
    if (state() == GestureState::Began || state() == GestureState::Changed) setState(GestureState::Ended);
    else if (state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void PanGestureRecognizer::touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) {
    down_ = 0;
    if (state() == GestureState::Began || state() == GestureState::Changed) setState(GestureState::Cancelled);
    else if (state() == GestureState::Possible) GestureArena::shared().fail(*this);
}

void PanGestureRecognizer::reset() {
    GestureRecognizer::reset();
    down_ = 0;
    velocity_ = {0, 0};
}

}  // namespace pf
