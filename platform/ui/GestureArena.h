#pragma once
// GestureArena: the bookkeeping between the window's touch delivery and the gesture
// recognisers. It knows which touches are down and which recognisers and view they go to, and
// decides when a recogniser may succeed:
//   - a recogniser that must wait for another to fail (requireToFail) is held back while the
//     other is still possible, succeeds once it fails and fails once it succeeds;
//   - once a recogniser of a touch has recognised, the other recognisers of that touch that
//     are still possible fail (the phone's default: no simultaneous recognition);
//   - a recogniser that recognised with cancelsTouchesInView takes the touch from the view,
//     which receives touchesCancelled;
//   - a recogniser whose touches are all up and which has finished (ended, failed or
//     cancelled) is reset to Possible.
// Concrete recognisers call recognize() and fail() instead of setting those states directly.
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/GestureRecognizer.h"

namespace pf {

class View;

class GestureArena {
public:
    static GestureArena& shared();

    // `s` is Began for continuous gestures and Ended for discrete ones.
    void recognize(GestureRecognizer& g, GestureState s);
    void fail(GestureRecognizer& g);
    bool isPending(const GestureRecognizer& g) const;
    // Touches down that go to `g`.
    int activeTouches(const GestureRecognizer& g) const;

    // Touch delivery (Window::sendTouch).
    void deliver(const std::shared_ptr<Touch>& touch, const std::shared_ptr<View>& hit);

    void reset();

private:
    struct Record {
        std::shared_ptr<Touch> touch;
        std::weak_ptr<View> view;
        std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
        bool viewBegan = false;
        bool viewCancelled = false;
    };
    struct Pending {
        std::weak_ptr<GestureRecognizer> g;
        GestureState state;
    };
    // After any change: exclusivity, touches taken from views, held-back recognisers, resets.
    void settle();
    void resolvePending();
    void resetFinished();
    bool captured(const Record& r) const;
    bool sharesTouchWithRecognized(const GestureRecognizer& g) const;
    static bool recognized(GestureState s) {
        return s == GestureState::Began || s == GestureState::Changed || s == GestureState::Ended;
    }

    std::map<const Touch*, Record> records_;
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<GestureRecognizer>> known_;  // seen since they were last reset
    int settling_ = 0;
};

}  // namespace pf
