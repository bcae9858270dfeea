// Touch delivery from the window to gesture recognisers and views (see GestureArena.h).
#include "platform/foundation/Clock.h"
#include "platform/ui/GestureArena.h"
#include "platform/ui/Window.h"

namespace pf {

void Window::sendTouch(const std::shared_ptr<Touch>& touch) {
    if (!touch) return;
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    touch->window = self;
    if (touch->timestamp == 0) touch->timestamp = Clock::now();
    std::shared_ptr<View> hit;
    if (touch->phase == TouchPhase::Began) {
        hit = hitTest(convertPointFrom(touch->windowLocation, nullptr));
        touch->view = hit;
    }
    GestureArena::shared().deliver(touch, hit);
}

}  // namespace pf
