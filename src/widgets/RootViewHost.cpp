#include "widgets/RootViewHost.h"

#include "platform/controllers/Application.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"

namespace RootViewHost {

std::shared_ptr<pf::View> view() {
    std::shared_ptr<pf::Window> window;
    if (auto delegate = pf::Application::shared().delegate()) window = delegate->window();
    if (!window) window = pf::Window::keyWindow();
    if (!window) return nullptr;
    if (auto root = window->rootViewController()) return root->view();
    return window;
}

}  // namespace RootViewHost
