#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Touch.h"

namespace pf {
namespace {
// How far outside its bounds a touch still counts as inside a control.
constexpr double kTouchSlop = 70;
}  // namespace

ControlState Control::state() const {
    ControlState s = ControlState::Normal;
    if (highlighted_) s = s | ControlState::Highlighted;
    if (!enabled_) s = s | ControlState::Disabled;
    if (selected_) s = s | ControlState::Selected;
    return s;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) highlighted_ = false;
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

void Control::addEntry(const void* target, std::weak_ptr<void> owner, ControlEvents events, Action action) {
    Entry e;
    e.target = target;
    e.owner = std::move(owner);
    e.weakTarget = true;
    e.events = events;
    e.action = std::move(action);
    entries_.push_back(std::move(e));
}

void Control::addAction(Action action, ControlEvents events) {
    if (!action) return;
    Entry e;
    e.events = events;
    e.action = std::move(action);
    entries_.push_back(std::move(e));
}

void Control::removeTarget(const void* target, ControlEvents events) {
    for (auto& e : entries_) {
        if (target && e.target != target) continue;
        if (!target && !e.weakTarget) continue;
        e.events = ControlEvents(uint32_t(e.events) & ~uint32_t(events));
    }
    std::erase_if(entries_, [](const Entry& e) { return e.events == ControlEvents::None; });
}

void Control::removeAllActions() { entries_.clear(); }

ControlEvents Control::allControlEvents() const {
    ControlEvents all = ControlEvents::None;
    for (auto& e : entries_) {
        if (!e.weakTarget || !e.owner.expired()) all = all | e.events;
    }
    return all;
}

size_t Control::actionCount(ControlEvents events) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return hasAny(e.events, events) && (!e.weakTarget || !e.owner.expired());
    }));
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // Actions may add or remove actions, or drop the last reference to this control.
    auto keep = weak_from_this().lock();
    std::erase_if(entries_, [](const Entry& e) { return e.weakTarget && e.owner.expired(); });
    std::vector<Action> due;
    for (auto& e : entries_) {
        if (hasAny(e.events, events)) due.push_back(e.action);
    }
    for (auto& a : due) a(*this);
}

bool Control::ownsTouch(const std::vector<std::shared_ptr<Touch>>& touches) const {
    if (touches.empty()) return false;
    // A touch without a hit view (fed directly) counts as the control's own.
    auto hit = touches.front()->view.lock();
    return !hit || hit.get() == this;
}

bool Control::touchIsInside(Point p) const {
    Rect b = bounds();
    return b.insetBy(-kTouchSlop, -kTouchSlop).contains(p);
}

void Control::touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!ownsTouch(touches)) return Responder::touchesBegan(touches);
    if (!enabled_) return;
    auto keep = weak_from_this().lock();
    const Touch& t = *touches.front();
    tracking_ = beginTracking(t);
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(t.tapCount > 1 ? ControlEvents::TouchDown | ControlEvents::TouchDownRepeat
                                               : ControlEvents::TouchDown);
}

void Control::touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!ownsTouch(touches)) return Responder::touchesMoved(touches);
    if (!enabled_) return;
    auto keep = weak_from_this().lock();
    const Touch& t = *touches.front();
    bool inside = touchIsInside(t.locationIn(this));
    bool was = touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    if (tracking_) tracking_ = continueTracking(t);
    ControlEvents ev = inside ? ControlEvents::TouchDragInside : ControlEvents::TouchDragOutside;
    if (inside != was) ev = ev | (inside ? ControlEvents::TouchDragEnter : ControlEvents::TouchDragExit);
    sendActionsForControlEvents(ev);
}

void Control::touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!ownsTouch(touches)) return Responder::touchesEnded(touches);
    if (!enabled_) return;
    auto keep = weak_from_this().lock();
    const Touch& t = *touches.front();
    bool inside = touchIsInside(t.locationIn(this));
    touchInside_ = inside;
    if (tracking_) endTracking(t);
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(inside ? ControlEvents::TouchUpInside : ControlEvents::TouchUpOutside);
    touchInside_ = false;
}

void Control::touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) {
    if (!ownsTouch(touches)) return Responder::touchesCancelled(touches);
    auto keep = weak_from_this().lock();
    bool wasTracking = tracking_ || highlighted_;
    if (tracking_) cancelTracking();
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    if (wasTracking && enabled_) sendActionsForControlEvents(ControlEvents::TouchCancel);
}

}  // namespace pf
