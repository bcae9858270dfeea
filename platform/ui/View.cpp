#include "platform/ui/View.h"

#include <algorithm>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

namespace pf {

View::View(const Rect& frame) { setFrame(frame); }

View::~View() {
    for (auto& s : subviews_) s->superview_ = nullptr;
    if (isFirstResponder()) resignFirstResponder();
}

Rect View::frame() const {
    Size s = bounds_.size;
    if (transform_.isIdentity()) return Rect(center_.x - s.width / 2, center_.y - s.height / 2, s.width, s.height);
    // Bounding box of the transformed bounds, about the centre.
    Point corners[4] = {{-s.width / 2, -s.height / 2}, {s.width / 2, -s.height / 2},
                        {-s.width / 2, s.height / 2}, {s.width / 2, s.height / 2}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (auto c : corners) {
        Point p = transform_.apply(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect(center_.x + x0, center_.y + y0, x1 - x0, y1 - y0);
}

void View::setFrame(const Rect& f) {
    Size old = bounds_.size;
    center_ = {f.x() + f.width() / 2, f.y() + f.height() / 2};
    bounds_.size = f.size;
    if (!(old == f.size)) didChangeSize();
}

void View::setBounds(const Rect& b) {
    Size old = bounds_.size;
    bounds_ = b;
    if (!(old == b.size)) didChangeSize();
}

std::shared_ptr<View> View::superview() const {
    return superview_ ? superview_->weak_from_this().lock() : nullptr;
}

void View::insertSubview(const std::shared_ptr<View>& view, size_t index) {
    if (!view || view.get() == this) return;
    Window* oldWindow = view->window();
    if (view->superview_ == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        size_t cur = size_t(it - subviews_.begin());
        subviews_.erase(it);
        if (index > cur && index > 0) --index;
        subviews_.insert(subviews_.begin() + std::ptrdiff_t(std::min(index, subviews_.size())), view);
        return;
    }
    auto keep = view;
    if (view->superview_) view->removeFromSuperview();
    view->willMoveToSuperview(this);
    subviews_.insert(subviews_.begin() + std::ptrdiff_t(std::min(index, subviews_.size())), view);
    view->superview_ = this;
    view->setNeedsLayout();
    setNeedsLayout();
    didAddSubview(view.get());
    view->didMoveToSuperview();
    if (view->window() != oldWindow) view->notifyMovedToWindow();
}

void View::addSubview(const std::shared_ptr<View>& view) {
    if (view && view->superview_ == this) {
        bringSubviewToFront(view);
        return;
    }
    insertSubview(view, subviews_.size());
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubview(view, it == subviews_.end() ? 0 : size_t(it - subviews_.begin()));
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubview(view, it == subviews_.end() ? subviews_.size() : size_t(it - subviews_.begin()) + 1);
}

void View::removeFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    auto keep = weak_from_this().lock();
    bool hadWindow = window() != nullptr;
    if (Responder* fr = Responder::currentFirstResponder()) {
        if (auto* v = dynamic_cast<View*>(fr); v && (v == this || v->isDescendantOf(this))) fr->resignFirstResponder();
    }
    parent->willRemoveSubview(this);
    willMoveToSuperview(nullptr);
    auto& sv = parent->subviews_;
    sv.erase(std::remove_if(sv.begin(), sv.end(), [this](const std::shared_ptr<View>& v) { return v.get() == this; }),
             sv.end());
    superview_ = nullptr;
    parent->setNeedsLayout();
    didMoveToSuperview();
    if (hadWindow) notifyMovedToWindow();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    auto v = *it;
    subviews_.erase(it);
    subviews_.push_back(v);
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    auto v = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), v);
}

bool View::isDescendantOf(const View* view) const {
    for (const View* v = this; v; v = v->superview_) {
        if (v == view) return true;
    }
    return false;
}

Window* View::window() const {
    const View* v = this;
    while (v->superview_) v = v->superview_;
    return dynamic_cast<Window*>(const_cast<View*>(v));
}

void View::notifyMovedToWindow() {
    didMoveToWindow();
    auto subs = subviews_;
    for (auto& s : subs) s->notifyMovedToWindow();
}

std::shared_ptr<View> View::viewWithTag(long t) {
    if (tag == t) return shared_from_this();
    for (auto& s : subviews_) {
        if (auto found = s->viewWithTag(t)) return found;
    }
    return nullptr;
}

bool View::isVisibleOnScreen() const {
    for (const View* v = this; v; v = v->superview_) {
        if (v->hidden || v->alpha < 0.01) return false;
    }
    return window() != nullptr;
}

namespace {
View::ControllerLayoutHook gControllerLayoutHook = nullptr;
}

void View::setControllerLayoutHook(ControllerLayoutHook hook) { gControllerLayoutHook = hook; }

void View::layoutIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        Responder* controller = controller_;
        if (controller && gControllerLayoutHook) gControllerLayoutHook(controller, true);
        layoutSubviews();
        if (controller_ == controller && controller && gControllerLayoutHook) gControllerLayoutHook(controller, false);
    }
    auto subs = subviews_;
    for (auto& s : subs) s->layoutIfNeeded();
}

void View::sizeToFit() {
    Size s = sizeThatFits(bounds_.size);
    Rect f = frame();
    setFrame(Rect(f.origin, s));
}

Point View::pointToSuperview(Point p) const {
    Point rel{p.x - bounds_.x() - bounds_.width() / 2, p.y - bounds_.y() - bounds_.height() / 2};
    Point t = transform_.apply(rel);
    return {t.x + center_.x, t.y + center_.y};
}

Point View::pointFromSuperview(Point p) const {
    Point rel{p.x - center_.x, p.y - center_.y};
    Point t = transform_.inverted().apply(rel);
    return {t.x + bounds_.x() + bounds_.width() / 2, t.y + bounds_.y() + bounds_.height() / 2};
}

Point View::convertPointTo(Point p, const View* to) const {
    // Up to the root (the window), then down to `to`.
    const View* v = this;
    while (v) {
        if (v == to) return p;
        if (!v->superview_) break;
        p = v->pointToSuperview(p);
        v = v->superview_;
    }
    if (!to) return p;
    return to->convertPointFrom(p, nullptr);
}

Point View::convertPointFrom(Point p, const View* from) const {
    if (from) p = from->convertPointTo(p, nullptr);
    std::vector<const View*> chain;
    for (const View* v = this; v && v->superview_; v = v->superview_) chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->pointFromSuperview(p);
    return p;
}

Rect View::convertRectTo(const Rect& r, const View* to) const {
    Point a = convertPointTo(r.origin, to);
    Point b = convertPointTo({r.maxX(), r.maxY()}, to);
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

Rect View::convertRectFrom(const Rect& r, const View* from) const {
    Point a = convertPointFrom(r.origin, from);
    Point b = convertPointFrom({r.maxX(), r.maxY()}, from);
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool View::pointInside(Point p) const { return bounds_.contains(p); }

std::shared_ptr<View> View::hitTest(Point p) {
    if (hidden || alpha < 0.01 || !userInteractionEnabled) return nullptr;
    if (!pointInside(p)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto sub = *it;
        if (auto hit = sub->hitTest(sub->pointFromSuperview(p))) return hit;
    }
    return shared_from_this();
}

bool View::endEditing(bool force) {
    Responder* fr = Responder::currentFirstResponder();
    auto* v = dynamic_cast<View*>(fr);
    if (v && v->isDescendantOf(this)) return v->resignFirstResponder();
    return true;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g) {
    if (!g) return;
    if (g->view_ && g->view_ != this) g->view_->removeGestureRecognizer(g.get());
    if (std::find(gestures_.begin(), gestures_.end(), g) == gestures_.end()) gestures_.push_back(g);
    g->view_ = this;
}

void View::removeGestureRecognizer(const GestureRecognizer* g) {
    for (auto& x : gestures_) {
        if (x.get() == g) x->view_ = nullptr;
    }
    gestures_.erase(std::remove_if(gestures_.begin(), gestures_.end(),
                                   [g](const std::shared_ptr<GestureRecognizer>& x) { return x.get() == g; }),
                    gestures_.end());
}

Responder* View::nextResponder() const {
    if (controller_) return controller_;
    return superview_;
}

}  // namespace pf
