// Window ↔ root view controller: the root controller's view fills the window, and the
// controllers get their appearance callbacks (old root: will/did disappear, new root: will/did
// appear, in that order: old will, new will, old did, new did).
#include <algorithm>

#include "platform/controllers/ViewController.h"
#include "platform/ui/Window.h"

namespace pf {

void Window::setRootViewController(const std::shared_ptr<ViewController>& vc) {
    if (vc == root_) return;
    auto keep = shared_from_this();
    auto old = root_;
    size_t index = 0;
    if (vc) vc->view();  // the new root loads first, as a pushed screen does
    if (old) {
        old->finishTransitions();
        old->beginAppearanceTransition(false, false);
        // What the old root presented goes with it.
        for (auto p = old->presentedViewController(); p; p = p->presentedViewController()) {
            if (p->isViewLoaded() && p->view()->window() == this) p->view()->removeFromSuperview();
        }
        if (old->isViewLoaded() && old->view()->superviewPtr() == this) {
            auto v = old->view();
            index = size_t(std::find(subviews().begin(), subviews().end(), v) - subviews().begin());
            v->removeFromSuperview();
        }
    }
    root_ = vc;
    if (vc) {
        auto v = vc->view();
        v->setFrame(bounds());
        vc->beginAppearanceTransition(true, false);
        // The new root takes the old one's place: views laid over the root stay over it.
        insertSubview(v, std::min(index, subviews().size()));
    }
    if (old) old->endAppearanceTransition();
    if (vc) vc->endAppearanceTransition();
}

}  // namespace pf
