#pragma once
// RootViewHost: the view that sheets and cards laid over the whole screen are added to: the view
// of the application window's root view controller (the key window's when the application has
// no delegate window, as in tests), else that window itself; nullptr without a window.
#include <memory>

namespace pf {
class View;
}

namespace RootViewHost {

std::shared_ptr<pf::View> view();

}  // namespace RootViewHost
