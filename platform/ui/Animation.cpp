#include "platform/ui/Animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/View.h"

namespace pf {
namespace {

struct Keyframes {
    uint64_t id;
    std::string key;
    KeyframeAnimation animation;
    AnimationCompletion completion;
    bool counted;  // in animationsInFlight (not when it repeats forever)
};

struct Attached {
    std::weak_ptr<View> view;
    std::vector<Keyframes> list;
};

struct State {
    bool enabled = true;
    int inFlight = 0;
    unsigned generation = 0;  // completions queued before a reset are dropped
    uint64_t nextId = 1;
    std::map<const View*, Attached> keyframes;
};

State& state() {
    static State* s = [] {
        auto* st = new State();
        registerReset([st] {
            st->enabled = true;
            st->inFlight = 0;
            ++st->generation;
            st->keyframes.clear();
        });
        return st;
    }();
    return *s;
}

void finishAfter(double seconds, AnimationOptions options, AnimationCompletion completion) {
    auto& st = state();
    if (hasAny(options, AnimationOptions::Repeat)) return;  // runs forever: its completion never comes
    if (!st.enabled) seconds = 0;
    ++st.inFlight;
    unsigned gen = st.generation;
    dispatchAfter(std::max(0.0, seconds), [gen, completion = std::move(completion)] {
        auto& s = state();
        if (gen != s.generation) return;
        --s.inFlight;
        if (completion) completion(true);
    });
}

// The key-frame animations of a live view (entries of views that are gone are dropped).
std::vector<Keyframes>* keyframesOf(const View& view) {
    auto& map = state().keyframes;
    auto it = map.find(&view);
    if (it == map.end()) return nullptr;
    if (it->second.view.lock().get() != &view) {
        map.erase(it);
        return nullptr;
    }
    return &it->second.list;
}

// Takes the animation out (if it is still there) and completes it.
void finishKeyframes(const View* view, uint64_t id, bool finished) {
    auto& map = state().keyframes;
    auto it = map.find(view);
    if (it == map.end()) return;
    auto& list = it->second.list;
    auto k = std::find_if(list.begin(), list.end(), [id](const Keyframes& f) { return f.id == id; });
    if (k == list.end()) return;
    AnimationCompletion done = std::move(k->completion);
    if (k->counted) --state().inFlight;
    list.erase(k);
    if (list.empty()) map.erase(it);
    if (done) done(finished);
}

}  // namespace

void animate(double duration, const AnimationChanges& changes, AnimationCompletion completion) {
    animate(duration, 0, AnimationOptions::None, changes, std::move(completion));
}

void animate(double duration, double delay, AnimationOptions options, const AnimationChanges& changes,
             AnimationCompletion completion) {
    if (changes) changes();
    finishAfter(delay + duration, options, std::move(completion));
}

void animateWithSpring(double duration, double delay, double damping, double velocity, AnimationOptions options,
                       const AnimationChanges& changes, AnimationCompletion completion) {
    animate(duration, delay, options, changes, std::move(completion));
}

void transitionWithView(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                        const AnimationChanges& changes, AnimationCompletion completion) {
    animate(duration, 0, options, changes, std::move(completion));
}

void transitionFromView(const std::shared_ptr<View>& from, const std::shared_ptr<View>& to, double duration,
                        AnimationOptions options, AnimationCompletion completion) {
    animate(
        duration, 0, options,
        [&] {
            if (!from || !to) return;
            if (auto parent = from->superview()) {
                parent->insertSubviewAbove(to, from);
                from->removeFromSuperview();
            }
        },
        std::move(completion));
}

void addAnimation(const std::shared_ptr<View>& view, const std::string& key, const KeyframeAnimation& animation,
                  AnimationCompletion completion) {
    if (!view) return;
    removeAnimation(*view, key);
    auto& st = state();
    auto& attached = st.keyframes[view.get()];
    if (attached.view.lock() != view) attached = Attached{view, {}};
    uint64_t id = st.nextId++;
    double total = animation.duration * animation.repeatCount;
    bool forever = !std::isfinite(total);
    attached.list.push_back({id, key, animation, std::move(completion), !forever});
    if (forever) return;
    ++st.inFlight;
    if (!st.enabled) total = 0;
    unsigned gen = st.generation;
    const View* target = view.get();
    dispatchAfter(std::max(0.0, total), [gen, target, id] {
        if (gen == state().generation) finishKeyframes(target, id, true);
    });
}

void removeAnimation(const View& view, const std::string& key) {
    auto* list = keyframesOf(view);
    if (!list) return;
    for (auto& k : *list) {
        if (k.key == key) return finishKeyframes(&view, k.id, false);
    }
}

void removeAllAnimations(const View& view) {
    while (auto* list = keyframesOf(view)) finishKeyframes(&view, list->front().id, false);
}

std::vector<std::string> animationKeys(const View& view) {
    std::vector<std::string> keys;
    if (auto* list = keyframesOf(view)) {
        for (auto& k : *list) keys.push_back(k.key);
    }
    return keys;
}

const KeyframeAnimation* animationForKey(const View& view, const std::string& key) {
    if (auto* list = keyframesOf(view)) {
        for (auto& k : *list) {
            if (k.key == key) return &k.animation;
        }
    }
    return nullptr;
}

void shake(const std::shared_ptr<View>& view, double amplitude, double duration, double repeatCount,
           AnimationCompletion completion) {
    double a = amplitude;
    addAnimation(view, "shake", {"transform.translation.x", {-a, 0, a, 0, -a, 0, a, 0}, duration, repeatCount},
                 std::move(completion));
}

void performWithoutAnimation(const AnimationChanges& changes) {
    auto& st = state();
    bool was = st.enabled;
    st.enabled = false;
    if (changes) changes();
    st.enabled = was;
}

bool areAnimationsEnabled() { return state().enabled; }
void setAnimationsEnabled(bool enabled) { state().enabled = enabled; }
int animationsInFlight() { return state().inFlight; }

}  // namespace pf
