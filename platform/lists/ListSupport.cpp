#include "platform/lists/ListSupport.h"

#include <cmath>

namespace pf {

bool ListTapTracker::began(const Touches& touches) {
    touched_.reset();
    if (touches.size() == 1) {
        start_ = touches.front()->locationIn(list_);
        touched_ = hit_(start_);
    }
    return touched_.has_value();
}

bool ListTapTracker::moved(const Touches& touches) {
    if (!touched_) return false;
    Point p = touches.front()->locationIn(list_);
    if (std::hypot(p.x - start_.x, p.y - start_.y) > kAllowableMovement) touched_.reset();
    return true;
}

bool ListTapTracker::ended(const Touches& touches) {
    auto touched = std::exchange(touched_, std::nullopt);
    if (!touched) return false;
    if (hit_(touches.front()->locationIn(list_)) == touched) tap_(*touched);
    return true;
}

}  // namespace pf
