// Touch delivery from the window to gesture recognisers and views. (Placeholder.)
#include "platform/ui/Window.h"

namespace pf {

void Window::sendTouch(const std::shared_ptr<Touch>& touch) {}

}  // namespace pf
