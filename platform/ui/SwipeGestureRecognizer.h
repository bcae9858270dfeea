#pragma once
// SwipeGestureRecognizer: a discrete gesture, recognised as soon as the touch has moved
// kMinimumDistance points in one of the allowed directions while staying within half that
// distance across it. Moving that far in another direction, or going up first, fails it.
#include <cstdint>

#include "platform/ui/GestureRecognizer.h"

namespace pf {

enum class SwipeDirection : uint32_t { Right = 1u << 0, Left = 1u << 1, Up = 1u << 2, Down = 1u << 3 };
constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return SwipeDirection(uint32_t(a) | uint32_t(b));
}
constexpr bool hasAny(SwipeDirection set, SwipeDirection bits) { return (uint32_t(set) & uint32_t(bits)) != 0; }

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kMinimumDistance = 50;

    SwipeGestureRecognizer() = default;
    explicit SwipeGestureRecognizer(Action action) { addAction(std::move(action)); }

    SwipeDirection direction = SwipeDirection::Right;
    int numberOfTouchesRequired = 1;

    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void reset() override;
    std::string typeName() const override { return "SwipeGestureRecognizer"; }

private:
    void check();
    Point start_;
    int down_ = 0;
    int maxDown_ = 0;
};

}  // namespace pf
