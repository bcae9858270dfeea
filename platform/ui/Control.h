#pragma once
// Control: the base of buttons, switches, text fields and other views that turn touches into
// actions. A control has a state (a bit set: highlighted, disabled, selected) and sends
// actions for control events to weak targets or to closures.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

// A bit set; Normal is the empty set.
enum class ControlState : uint32_t {
    Normal = 0,
    Highlighted = 1u << 0,
    Disabled = 1u << 1,
    Selected = 1u << 2,
};
constexpr ControlState operator|(ControlState a, ControlState b) { return ControlState(uint32_t(a) | uint32_t(b)); }
constexpr ControlState operator&(ControlState a, ControlState b) { return ControlState(uint32_t(a) & uint32_t(b)); }
constexpr ControlState operator~(ControlState a) { return ControlState(~uint32_t(a)); }
constexpr bool hasAny(ControlState set, ControlState bits) { return (uint32_t(set) & uint32_t(bits)) != 0; }

// A bit set of events.
enum class ControlEvents : uint32_t {
    None = 0,
    TouchDown = 1u << 0,
    TouchDownRepeat = 1u << 1,  // a second (or later) touch down of a multi-tap
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchDragEnter = 1u << 4,
    TouchDragExit = 1u << 5,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,
    AllTouchEvents = 0x00000FFFu,
    AllEditingEvents = 0x000F0000u,
    AllEvents = 0xFFFFFFFFu,
};
constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) { return ControlEvents(uint32_t(a) | uint32_t(b)); }
constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) { return ControlEvents(uint32_t(a) & uint32_t(b)); }
constexpr bool hasAny(ControlEvents set, ControlEvents bits) { return (uint32_t(set) & uint32_t(bits)) != 0; }

enum class ContentHorizontalAlignment { Center, Left, Right, Fill };
enum class ContentVerticalAlignment { Center, Top, Bottom, Fill };

class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    Control() = default;
    explicit Control(const Rect& frame) : View(frame) {}

    // State.
    ControlState state() const;
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    ContentHorizontalAlignment contentHorizontalAlignment = ContentHorizontalAlignment::Center;
    ContentVerticalAlignment contentVerticalAlignment = ContentVerticalAlignment::Center;

    // Target-action. The target is held weakly: once it is gone its actions are skipped.
    // The method (of the target's class or a base) takes the sender (Control& or the subclass
    // the control really is) or nothing. The target must already be owned by a shared_ptr: a
    // view that targets itself wires its controls after construction, not in its constructor.
    template <class Obj, class T, class S>
    void addTarget(const std::shared_ptr<Obj>& target, void (T::*method)(S&), ControlEvents events) {
        std::weak_ptr<T> weak = std::shared_ptr<T>(target);
        addEntry(target.get(), weak, events, [weak, method](Control& c) {
            auto t = weak.lock();
            if (!t) return;
            if (auto* s = dynamic_cast<S*>(&c)) ((*t).*method)(*s);
        });
    }
    template <class Obj, class T>
    void addTarget(const std::shared_ptr<Obj>& target, void (T::*method)(), ControlEvents events) {
        std::weak_ptr<T> weak = std::shared_ptr<T>(target);
        addEntry(target.get(), weak, events, [weak, method](Control&) {
            if (auto t = weak.lock()) ((*t).*method)();
        });
    }
    template <class Obj, class T, class S>
    void addTarget(const std::weak_ptr<Obj>& target, void (T::*method)(S&), ControlEvents events) {
        if (auto t = target.lock()) addTarget(t, method, events);
    }
    template <class Obj, class T>
    void addTarget(const std::weak_ptr<Obj>& target, void (T::*method)(), ControlEvents events) {
        if (auto t = target.lock()) addTarget(t, method, events);
    }
    // A closure action. Beware of capturing an owner strongly (cycle); capture weak pointers.
    void addAction(Action action, ControlEvents events);
    // Removes the target's actions for the given events (every target with nullptr).
    void removeTarget(const void* target, ControlEvents events = ControlEvents::AllEvents);
    void removeAllActions();
    ControlEvents allControlEvents() const;
    size_t actionCount(ControlEvents events) const;

    // Sends the actions registered for any of `events`, in the order they were added.
    void sendActionsForControlEvents(ControlEvents events);

    // Touch tracking. A control tracks the touches that hit it; touches that reach it up the
    // responder chain from a subview that takes touches pass on, as on the phone.
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;

    std::string typeName() const override { return "Control"; }

protected:
    // Overridable tracking steps (point in this control's coordinates). Returning false from
    // begin/continue stops tracking.
    virtual bool beginTracking(const Touch& touch) { return true; }
    virtual bool continueTracking(const Touch& touch) { return true; }
    virtual void endTracking(const Touch& touch) {}
    virtual void cancelTracking() {}
    // A touch counts as inside within this margin of the bounds (the phone allows ~70 points).
    virtual bool touchIsInside(Point p) const;
    // Whether the touches hit this control (rather than reaching it from a subview).
    bool ownsTouch(const std::vector<std::shared_ptr<Touch>>& touches) const;
    // Called after enabled, selected or highlighted changed (subclasses refresh their look).
    virtual void stateDidChange() {}

private:
    struct Entry {
        const void* target = nullptr;
        std::weak_ptr<void> owner;
        bool weakTarget = false;
        ControlEvents events = ControlEvents::None;
        Action action;
    };
    void addEntry(const void* target, std::weak_ptr<void> owner, ControlEvents events, Action action);
    std::vector<Entry> entries_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};

}  // namespace pf
