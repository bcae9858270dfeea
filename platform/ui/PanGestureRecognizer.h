#pragma once
// PanGestureRecognizer: a continuous drag. It begins once the touch has moved 10 points from
// where it went down, then reports Changed on every move and Ended when the touch goes up.
// The translation counts from where the touch went down (or from the last setTranslation);
// the velocity is that of the last move, in points per second of clock time.
#include "platform/ui/GestureRecognizer.h"

namespace pf {

class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kMinimumMovement = 10;

    PanGestureRecognizer() = default;
    explicit PanGestureRecognizer(Action action) { addAction(std::move(action)); }

    int minimumNumberOfTouches = 1;
    int maximumNumberOfTouches = 1 << 30;

    // In the coordinates of `view` (window coordinates for nullptr).
    Point translationInView(const View* view) const;
    void setTranslation(Point translation, const View* view);
    Point velocityInView(const View* view) const;
    int numberOfTouches() const { return down_; }

    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void reset() override;
    std::string typeName() const override { return "PanGestureRecognizer"; }

private:
    Point start_;            // translation origin (window)
    Point downAt_;           // where the touch went down (window)
    Point velocity_;         // window points per second
    double lastTime_ = 0;
    int down_ = 0;
};

}  // namespace pf
