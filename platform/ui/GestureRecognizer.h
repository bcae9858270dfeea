#pragma once
// Gesture recogniser base: attached to a view, fed the touches that hit the view or its
// subviews, reports through actions. Concrete recognisers (tap, pan, long press, swipe)
// derive from it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/Touch.h"

namespace pf {

class View;

enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(GestureRecognizer&)>;
    virtual ~GestureRecognizer() = default;

    void addAction(Action a) { actions_.push_back(std::move(a)); }
    // The action calls `method` on the target while it is alive.
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(GestureRecognizer&)) {
        std::weak_ptr<T> weak = target;
        addAction([weak, method](GestureRecognizer& g) {
            if (auto t = weak.lock()) ((*t).*method)(g);
        });
    }

    View* view() const { return view_; }
    GestureState state() const { return state_; }
    bool enabled = true;
    bool cancelsTouchesInView = true;
    // This recogniser waits until `other` has failed before it may succeed.
    void requireToFail(const std::shared_ptr<GestureRecognizer>& other) { mustFail_ = other; }
    std::shared_ptr<GestureRecognizer> requiredToFail() const { return mustFail_.lock(); }
    // Optional veto before the gesture begins.
    std::function<bool(GestureRecognizer&)> shouldBegin;

    Point locationIn(const View* v) const;
    virtual std::string typeName() const { return "GestureRecognizer"; }

    // Touch feed (called by the window's touch delivery).
    virtual void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) {}
    virtual void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) {}
    virtual void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) {}
    virtual void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) { setState(GestureState::Cancelled); }
    virtual void reset() { state_ = GestureState::Possible; }

    // Moves to a state; Began, Changed, Ended (and Ended for discrete gestures) send the actions.
    void setState(GestureState s);
    void sendActions();

private:
    friend class View;
    View* view_ = nullptr;
    GestureState state_ = GestureState::Possible;
    std::vector<Action> actions_;
    std::weak_ptr<GestureRecognizer> mustFail_;

protected:
    Point lastLocation_;  // window coordinates of the last touch seen
};

}  // namespace pf
