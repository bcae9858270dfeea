// Window ↔ root view controller. (Placeholder until view controllers land.)
#include "platform/ui/Window.h"

namespace pf {

void Window::setRootViewController(const std::shared_ptr<ViewController>& vc) { root_ = vc; }

}  // namespace pf
