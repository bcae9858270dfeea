#include "platform/ui/ActivityIndicatorView.h"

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

}  // namespace pf
