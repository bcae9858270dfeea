#include "platform/ui/Switch.h"

#include <algorithm>

#include "platform/ui/DrawContext.h"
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

void Switch::draw(DrawContext& ctx) const {
    // A rounded track, filled when on, and a round white thumb at the end it points to.
    Rect b = bounds();
    double r = b.height() / 2;
    if (on_) {
        ctx.fillRoundedRect(b, r, onTintColor);
    } else {
        ctx.fillRoundedRect(b, r, Color::white());
        ctx.strokeRoundedRect(b.insetBy(0.75, 0.75), r - 0.75, tintColor, 1.5);
    }
    double d = std::max(0.0, b.height() - 4);
    Rect thumb(on_ ? b.maxX() - 2 - d : b.x() + 2, b.y() + 2, d, d);
    ctx.fillEllipse(thumb, thumbTintColor);
    ctx.strokeEllipse(thumb, Color::white(0, 0.15), 0.5);
}

}  // namespace pf
