#pragma once
// View animation. No frames are drawn headlessly: an animation applies its end state at once
// (the changes run immediately, as the phone's model values change immediately) and reports
// completion(true) after delay + duration of clock time, from the main run loop. Completions
// of overlapping or nested animations arrive in the order of their end times (the order they
// were started when the end times are equal). A zero duration completes at the next turn of
// the loop. With animations disabled every duration is zero.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf {

class View;

enum class AnimationOptions : uint32_t {
    None = 0,
    LayoutSubviews = 1u << 0,
    AllowUserInteraction = 1u << 1,
    BeginFromCurrentState = 1u << 2,
    Repeat = 1u << 3,  // never completes
    Autoreverse = 1u << 4,
    OverrideInheritedDuration = 1u << 5,
    OverrideInheritedCurve = 1u << 6,
    AllowAnimatedContent = 1u << 7,
    ShowHideTransitionViews = 1u << 8,
    CurveEaseInOut = 0u << 16,
    CurveEaseIn = 1u << 16,
    CurveEaseOut = 2u << 16,
    CurveLinear = 3u << 16,
    TransitionNone = 0u << 20,
    TransitionFlipFromLeft = 1u << 20,
    TransitionFlipFromRight = 2u << 20,
    TransitionCurlUp = 3u << 20,
    TransitionCurlDown = 4u << 20,
    TransitionCrossDissolve = 5u << 20,
    TransitionFlipFromTop = 6u << 20,
    TransitionFlipFromBottom = 7u << 20,
};
constexpr AnimationOptions operator|(AnimationOptions a, AnimationOptions b) {
    return AnimationOptions(uint32_t(a) | uint32_t(b));
}
constexpr bool hasAny(AnimationOptions set, AnimationOptions bits) { return (uint32_t(set) & uint32_t(bits)) != 0; }

using AnimationChanges = std::function<void()>;
using AnimationCompletion = std::function<void(bool finished)>;

void animate(double duration, const AnimationChanges& changes, AnimationCompletion completion = {});
void animate(double duration, double delay, AnimationOptions options, const AnimationChanges& changes,
             AnimationCompletion completion = {});
// A spring animation (damping 0...1, initial velocity): timing as a plain animation.
void animateWithSpring(double duration, double delay, double damping, double velocity, AnimationOptions options,
                       const AnimationChanges& changes, AnimationCompletion completion = {});
// A transition of `view`'s content (flip, cross-dissolve…).
void transitionWithView(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                        const AnimationChanges& changes, AnimationCompletion completion = {});
// Replaces `from` by `to` in from's superview (at from's place), then completes.
void transitionFromView(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to, double duration,
                        AnimationOptions options, AnimationCompletion completion = {});
// A key-frame animation of one property of a view's layer. It changes no model value: the
// view ends where it was. It stays on the view under its key for duration × repeatCount of
// clock time (forever when repeatCount is infinite), then completes with true; removing it,
// or adding another under the same key, completes it with false.
struct KeyframeAnimation {
    std::string keyPath;  // "transform.translation.x", "position.y", "opacity"…
    std::vector<double> values;
    double duration = 0.25;  // one cycle
    double repeatCount = 1;
};
void addAnimation(const std::shared_ptr<View>& view, const std::string& key, const KeyframeAnimation& animation,
                  AnimationCompletion completion = {});
void removeAnimation(const View& view, const std::string& key);
void removeAllAnimations(const View& view);
// Keys of the key-frame animations on the view, in the order they were added.
std::vector<std::string> animationKeys(const View& view);
// The animation under `key`, or nullptr.
const KeyframeAnimation* animationForKey(const View& view, const std::string& key);
// A horizontal shake under the key "shake": "transform.translation.x" through
// -a, 0, a, 0, -a, 0, a, 0 in `duration` seconds, `repeatCount` times.
void shake(const std::shared_ptr<View>& view, double amplitude = 16, double duration = 0.1, double repeatCount = 2,
           AnimationCompletion completion = {});
// Runs changes with animations disabled.
void performWithoutAnimation(const AnimationChanges& changes);

bool areAnimationsEnabled();
void setAnimationsEnabled(bool enabled);
// Animations started and not yet completed or removed (those repeating forever are not counted).
int animationsInFlight();

}  // namespace pf
