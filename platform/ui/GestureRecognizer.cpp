#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/View.h"

namespace pf {

void GestureRecognizer::setState(GestureState s) {
    state_ = s;
    if (s == GestureState::Began || s == GestureState::Changed || s == GestureState::Ended ||
        s == GestureState::Cancelled) {
        if (s != GestureState::Cancelled) sendActions();
    }
}

void GestureRecognizer::sendActions() {
    auto keep = shared_from_this();
    auto actions = actions_;
    for (auto& a : actions) a(*this);
}

Point GestureRecognizer::locationIn(const View* v) const {
    if (!v) return lastLocation_;
    return v->convertPointFrom(lastLocation_, nullptr);
}

Point Touch::locationIn(const View* v) const {
    if (!v) return windowLocation;
    return v->convertPointFrom(windowLocation, nullptr);
}

}  // namespace pf
