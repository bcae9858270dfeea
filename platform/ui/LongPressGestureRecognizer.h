#pragma once
// LongPressGestureRecognizer: begins once the touch has stayed down (within allowableMovement
// points) for minimumPressDuration seconds of clock time; then Changed on moves and Ended when
// the touch goes up. Going up or moving away earlier fails it.
#include <memory>

#include "platform/ui/GestureRecognizer.h"

namespace pf {

class Timer;

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    LongPressGestureRecognizer() = default;
    explicit LongPressGestureRecognizer(Action action) { addAction(std::move(action)); }
    ~LongPressGestureRecognizer() override;

    double minimumPressDuration = 0.5;
    double allowableMovement = 10;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void reset() override;
    std::string typeName() const override { return "LongPressGestureRecognizer"; }

private:
    void stopTimer();
    Point start_;
    int down_ = 0;
    std::shared_ptr<Timer> timer_;
};

}  // namespace pf
