#include "platform/ui/Switch.h"

#include "platform/ui/Touch.h"

namespace pf {

Switch::Switch() : Switch(Rect()) {}

Switch::Switch(const Rect& frame) { setFrame(frame); }

void Switch::setFrame(const Rect& frame) { Control::setFrame(Rect(frame.origin, {51, 31})); }

void Switch::endTracking(const Touch& touch) {
    if (!touchIsInside(touch.locationIn(this))) return;
    on_ = !on_;
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

}  // namespace pf
