#include "platform/ui/Window.h"

#include <algorithm>

#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"

namespace pf {
namespace {
struct Registry {
    std::vector<std::weak_ptr<Window>> windows;
    std::weak_ptr<Window> key;
};
Registry& registry() {
    static Registry* r = [] {
        auto* reg = new Registry();
        registerReset([reg] {
            reg->windows.clear();
            reg->key.reset();
        });
        RunLoop::main().addTurnObserver([] { Window::layoutAll(); });
        return reg;
    }();
    return *r;
}
}  // namespace

Window::Window(const Rect& frame) : View(frame) { hidden = true; }

Window::~Window() = default;

void Window::makeKeyAndVisible() {
    hidden = false;
    makeKeyWindow();
}

void Window::makeKeyWindow() {
    auto& reg = registry();
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    bool known = std::any_of(reg.windows.begin(), reg.windows.end(),
                             [&](const std::weak_ptr<Window>& w) { return w.lock() == self; });
    if (!known) reg.windows.push_back(self);
    if (canBecomeKeyWindow()) reg.key = self;
}

bool Window::isKeyWindow() const { return registry().key.lock().get() == this; }

std::vector<std::shared_ptr<Window>> Window::windows() {
    std::vector<std::shared_ptr<Window>> out;
    auto& reg = registry();
    std::erase_if(reg.windows, [](const std::weak_ptr<Window>& w) { return w.expired(); });
    for (auto& w : reg.windows) out.push_back(w.lock());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->windowLevel < b->windowLevel; });
    return out;
}

std::shared_ptr<Window> Window::keyWindow() { return registry().key.lock(); }

void Window::layoutAll() {
    for (auto& w : windows()) w->layoutIfNeeded();
}

}  // namespace pf
