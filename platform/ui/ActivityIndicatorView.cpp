#include "platform/ui/ActivityIndicatorView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DrawContext.h"

namespace pf {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorViewStyle style) : style_(style) {
    userInteractionEnabled = false;
    setStyle(style);
    hidden = true;
}

void ActivityIndicatorView::setStyle(ActivityIndicatorViewStyle s) {
    style_ = s;
    color = s == ActivityIndicatorViewStyle::Gray ? Color::gray() : Color::white();
    Rect f = frame();
    setFrame(Rect(f.origin, sizeThatFits({})));
}

Size ActivityIndicatorView::sizeThatFits(Size) const {
    return style_ == ActivityIndicatorViewStyle::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    hidden = false;
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) hidden = true;
}

void ActivityIndicatorView::setHidesWhenStopped(bool h) {
    hidesWhenStopped_ = h;
    if (!animating_) hidden = h;
}

void ActivityIndicatorView::draw(DrawContext& ctx) const {
    // Twelve spokes fading round the wheel (one still frame of the spin).
    Rect b = bounds();
    double radius = std::min(b.width(), b.height()) / 2;
    if (radius <= 0) return;
    for (int i = 0; i < 12; ++i) {
        double angle = -M_PI / 2 + i * M_PI / 6;
        double c = std::cos(angle), s = std::sin(angle);
        Color spoke = color.withAlpha(color.a * (1 - i * 0.06));
        ctx.drawLine({b.midX() + c * radius * 0.45, b.midY() + s * radius * 0.45},
                     {b.midX() + c * radius * 0.9, b.midY() + s * radius * 0.9}, spoke, radius * 0.17);
    }
}

}  // namespace pf
