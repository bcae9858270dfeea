#pragma once
// TapGestureRecognizer: a discrete gesture of numberOfTapsRequired taps with
// numberOfTouchesRequired fingers each. A tap is a touch that goes up within 10 points of where
// it went down; the next tap must start within 0.35 s of clock time and 45 points of the first,
// else the gesture fails. Recognised when the last tap goes up.
//
// A single-tap recogniser on a view above an enabled control does not take the control's
// touches: a tap on a button inside a tappable card works the button, as on the phone.
#include <memory>

#include "platform/ui/GestureRecognizer.h"

namespace pf {

class Timer;

class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kMaximumTapInterval = 0.35;
    static constexpr double kAllowableMovement = 10;
    static constexpr double kMaximumTapDistance = 45;

    TapGestureRecognizer() = default;
    explicit TapGestureRecognizer(Action action) { addAction(std::move(action)); }
    ~TapGestureRecognizer() override;

    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void reset() override;
    std::string typeName() const override { return "TapGestureRecognizer"; }

private:
    void waitForNextTap();
    void stopWaiting();
    void fail();

    int taps_ = 0;
    int down_ = 0;        // fingers down in the current tap
    int maxDown_ = 0;     // most fingers down at once in the current tap
    Point tapStart_;      // where the current tap went down (window)
    Point firstStart_;    // where the first tap went down
    std::shared_ptr<Timer> timer_;
};

}  // namespace pf
