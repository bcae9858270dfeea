#include "platform/ui/TouchSynth.h"

#include <algorithm>

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace pf {
namespace {

std::shared_ptr<Touch> down(const std::shared_ptr<Window>& w, Point p, int tapCount) {
    auto t = std::make_shared<Touch>();
    t->phase = TouchPhase::Began;
    t->windowLocation = t->previousWindowLocation = p;
    t->tapCount = tapCount;
    t->timestamp = Clock::now();
    w->sendTouch(t);
    return t;
}

void step(const std::shared_ptr<Window>& w, const std::shared_ptr<Touch>& t, TouchPhase phase, Point p) {
    t->phase = phase;
    t->previousWindowLocation = t->windowLocation;
    t->windowLocation = p;
    t->timestamp = Clock::now();
    w->sendTouch(t);
}

void pump(double seconds) {
    if (seconds > 0) RunLoop::main().pump(seconds);
}

std::shared_ptr<Window> windowOf(const std::shared_ptr<View>& view) {
    Window* w = view ? view->window() : nullptr;
    return w ? std::static_pointer_cast<Window>(w->shared_from_this()) : nullptr;
}

}  // namespace

void TouchSynth::tap(const std::shared_ptr<Window>& window, Point point) {
    if (!window) return;
    window->layoutIfNeeded();
    auto t = down(window, point, 1);
    step(window, t, TouchPhase::Ended, point);
}

bool TouchSynth::visibleCenter(const View& view, Point& out) {
    Window* w = view.window();
    if (!w || !view.isVisibleOnScreen()) return false;
    Rect visible = view.convertRectTo(view.bounds(), nullptr).intersection(w->bounds());
    for (const View* a = view.superviewPtr(); a && !visible.isEmpty(); a = a->superviewPtr()) {
        if (a->clipsToBounds) visible = visible.intersection(a->convertRectTo(a->bounds(), nullptr));
    }
    if (visible.isEmpty()) return false;
    out = {visible.midX(), visible.midY()};
    return true;
}

bool TouchSynth::tapView(const std::shared_ptr<View>& view) {
    auto w = windowOf(view);
    if (!w) return false;
    w->layoutIfNeeded();
    Point p;
    if (!visibleCenter(*view, p)) return false;
    tap(w, p);
    return true;
}

void TouchSynth::doubleTap(const std::shared_ptr<Window>& window, Point point) {
    if (!window) return;
    window->layoutIfNeeded();
    auto t1 = down(window, point, 1);
    step(window, t1, TouchPhase::Ended, point);
    pump(0.05);
    auto t2 = down(window, point, 2);
    step(window, t2, TouchPhase::Ended, point);
}

bool TouchSynth::doubleTapView(const std::shared_ptr<View>& view) {
    auto w = windowOf(view);
    if (!w) return false;
    w->layoutIfNeeded();
    Point p;
    if (!visibleCenter(*view, p)) return false;
    doubleTap(w, p);
    return true;
}

void TouchSynth::longPress(const std::shared_ptr<Window>& window, Point point, double seconds) {
    if (!window) return;
    window->layoutIfNeeded();
    auto t = down(window, point, 1);
    pump(seconds);
    step(window, t, TouchPhase::Ended, point);
}

void TouchSynth::drag(const std::shared_ptr<Window>& window, Point from, Point to, int steps, double seconds) {
    longPressDrag(window, from, to, 0, steps, seconds);
}

void TouchSynth::longPressDrag(const std::shared_ptr<Window>& window, Point from, Point to, double holdSeconds,
                               int steps, double seconds) {
    if (!window) return;
    window->layoutIfNeeded();
    steps = std::max(1, steps);
    auto t = down(window, from, 1);
    pump(holdSeconds);
    for (int i = 1; i <= steps; ++i) {
        pump(seconds / steps);
        double f = double(i) / steps;
        step(window, t, TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    step(window, t, TouchPhase::Ended, to);
}

}  // namespace pf
