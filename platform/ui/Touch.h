#pragma once
// A touch as delivered to views and gesture recognisers.
#include <memory>

#include "platform/ui/Geometry.h"

namespace pf {

class View;
class Window;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point windowLocation;          // in window coordinates
    Point previousWindowLocation;
    std::weak_ptr<View> view;      // the view hit when the touch began
    std::weak_ptr<Window> window;
    int tapCount = 1;
    double timestamp = 0;

    Point locationIn(const View* v) const;  // window location converted to v's coordinates
};

}  // namespace pf
