#pragma once
// TouchSynth: synthesised touches for tests and the shell, delivered through
// Window::sendTouch exactly as real touches would be. Points are in window coordinates.
// Functions that take time (longPress, drag, doubleTap) step the main run loop, so timers
// and gesture time-outs run as they would on the phone.
#include <memory>

#include "platform/ui/Geometry.h"

namespace pf {

class View;
class Window;

class TouchSynth {
public:
    // Down and up at one point, no time passing in between.
    static void tap(const std::shared_ptr<Window>& window, Point point);
    // A tap at the centre of the visible part of `view` (its window lays out first). False
    // when the view is not on screen (no window, hidden, or clipped away).
    static bool tapView(const std::shared_ptr<View>& view);
    // Two taps 0.05 s apart (the second with tapCount 2).
    static void doubleTap(const std::shared_ptr<Window>& window, Point point);
    static bool doubleTapView(const std::shared_ptr<View>& view);
    // Down, `seconds` of run loop, up.
    static void longPress(const std::shared_ptr<Window>& window, Point point, double seconds = 1.0);
    // Down at `from`, `steps` moves evenly to `to` over `seconds` of run loop, up at `to`.
    static void drag(const std::shared_ptr<Window>& window, Point from, Point to, int steps = 10,
                     double seconds = 0.3);
    // Down at `from`, held still for `holdSeconds` (a long press begins), then moved to `to` as
    // drag does, up at `to`.
    static void longPressDrag(const std::shared_ptr<Window>& window, Point from, Point to, double holdSeconds = 1.0,
                              int steps = 10, double seconds = 0.3);
    // The point tapView would use, in window coordinates; false when there is none.
    static bool visibleCenter(const View& view, Point& out);
};

}  // namespace pf
