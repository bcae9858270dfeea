#include "platform/ui/GestureArena.h"

#include <algorithm>

#include "platform/foundation/Reset.h"
#include "platform/ui/Control.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"

namespace pf {
namespace {

using Touches = std::vector<std::shared_ptr<Touch>>;

bool active(GestureState s) {
    return s == GestureState::Possible || s == GestureState::Began || s == GestureState::Changed;
}

bool finished(GestureState s) {
    return s == GestureState::Ended || s == GestureState::Failed || s == GestureState::Cancelled;
}

// A single tap above an enabled control leaves the control's touches to the control.
bool leftToControl(const GestureRecognizer& g, const View* hit) {
    auto* tap = dynamic_cast<const TapGestureRecognizer*>(&g);
    if (!tap || tap->numberOfTapsRequired != 1 || tap->numberOfTouchesRequired != 1) return false;
    for (const View* v = hit; v && v != g.view(); v = v->superviewPtr()) {
        if (auto* c = dynamic_cast<const Control*>(v); c && c->isEnabled()) return true;
    }
    return false;
}

}  // namespace

GestureArena& GestureArena::shared() {
    static GestureArena* a = [] {
        auto* arena = new GestureArena();
        registerReset([arena] { arena->reset(); });
        return arena;
    }();
    return *a;
}

void GestureArena::reset() {
    records_.clear();
    pending_.clear();
    known_.clear();
    settling_ = 0;
}

bool GestureArena::isPending(const GestureRecognizer& g) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.g.lock().get() == &g; });
}

int GestureArena::activeTouches(const GestureRecognizer& g) const {
    int n = 0;
    for (auto& [t, r] : records_) {
        for (auto& w : r.recognizers) {
            if (w.lock().get() == &g) ++n;
        }
    }
    return n;
}

bool GestureArena::sharesTouchWithRecognized(const GestureRecognizer& g) const {
    for (auto& [t, r] : records_) {
        bool mine = false, other = false;
        for (auto& w : r.recognizers) {
            auto x = w.lock();
            if (!x) continue;
            if (x.get() == &g) mine = true;
            else if (recognized(x->state())) other = true;
        }
        if (mine && other) return true;
    }
    return false;
}

bool GestureArena::captured(const Record& r) const {
    return std::any_of(r.recognizers.begin(), r.recognizers.end(), [](const std::weak_ptr<GestureRecognizer>& w) {
        auto g = w.lock();
        return g && g->cancelsTouchesInView && recognized(g->state());
    });
}

void GestureArena::recognize(GestureRecognizer& g, GestureState s) {
    auto keep = g.weak_from_this().lock();
    if (g.state() != GestureState::Possible) return;
    bool vetoed = g.shouldBegin && !g.shouldBegin(g);
    auto other = g.requiredToFail();
    if (vetoed || sharesTouchWithRecognized(g) || (other && recognized(other->state()))) {
        fail(g);
        return;
    }
    if (other && active(other->state())) {
        if (!isPending(g)) pending_.push_back({g.weak_from_this(), s});
        return;
    }
    g.setState(s);
    settle();
}

void GestureArena::fail(GestureRecognizer& g) {
    auto keep = g.weak_from_this().lock();
    std::erase_if(pending_, [&](const Pending& p) { return p.g.lock().get() == &g; });
    g.setState(GestureState::Failed);
    settle();
}

void GestureArena::resolvePending() {
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < pending_.size(); ++i) {
            auto g = pending_[i].g.lock();
            if (!g || g->state() != GestureState::Possible) {
                pending_.erase(pending_.begin() + std::ptrdiff_t(i));
                again = true;
                break;
            }
            auto other = g->requiredToFail();
            if (other && active(other->state())) continue;
            GestureState s = pending_[i].state;
            pending_.erase(pending_.begin() + std::ptrdiff_t(i));
            if (other && recognized(other->state())) g->setState(GestureState::Failed);
            else g->setState(s);
            again = true;
            break;
        }
    }
}

void GestureArena::resetFinished() {
    std::erase_if(known_, [&](const std::weak_ptr<GestureRecognizer>& w) {
        auto g = w.lock();
        if (!g) return true;
        if (!finished(g->state()) || activeTouches(*g) > 0 || isPending(*g)) return false;
        g->reset();
        return true;
    });
}

void GestureArena::settle() {
    if (settling_ > 0) return;
    ++settling_;
    for (int round = 0; round < 8; ++round) {
        resolvePending();
        bool changed = false;
        std::vector<const Touch*> keys;
        for (auto& [t, r] : records_) keys.push_back(t);
        for (const Touch* key : keys) {
            auto it = records_.find(key);
            if (it == records_.end()) continue;
            Record& r = it->second;
            // One recogniser per touch: the others still possible fail.
            bool any = std::any_of(r.recognizers.begin(), r.recognizers.end(), [](auto& w) {
                auto g = w.lock();
                return g && recognized(g->state());
            });
            if (any) {
                auto list = r.recognizers;
                for (auto& w : list) {
                    auto g = w.lock();
                    if (g && g->state() == GestureState::Possible) {
                        std::erase_if(pending_, [&](const Pending& p) { return p.g.lock() == g; });
                        g->setState(GestureState::Failed);
                        changed = true;
                    }
                }
            }
            // A recognising gesture takes the touch from the view.
            it = records_.find(key);
            if (it == records_.end()) continue;
            if (captured(it->second) && it->second.viewBegan && !it->second.viewCancelled) {
                it->second.viewCancelled = true;
                auto touch = it->second.touch;
                if (auto v = it->second.view.lock()) {
                    v->touchesCancelled(Touches{touch});
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }
    resetFinished();
    --settling_;
}

void GestureArena::deliver(const std::shared_ptr<Touch>& touch, const std::shared_ptr<View>& hit) {
    Touches one{touch};
    auto recognizersOf = [&](const Record& r) {
        std::vector<std::shared_ptr<GestureRecognizer>> out;
        for (auto& w : r.recognizers) {
            if (auto g = w.lock(); g && active(g->state())) out.push_back(g);
        }
        return out;
    };

    if (touch->phase == TouchPhase::Began) {
        Record r;
        r.touch = touch;
        r.view = hit;
        for (View* v = hit.get(); v; v = v->superviewPtr()) {
            for (auto& g : v->gestureRecognizers()) {
                if (!g->enabled || isPending(*g) || leftToControl(*g, hit.get())) continue;
                r.recognizers.push_back(g);
                bool seen = std::any_of(known_.begin(), known_.end(), [&](auto& w) { return w.lock() == g; });
                if (!seen) known_.push_back(g);
            }
        }
        records_[touch.get()] = r;
        ++settling_;
        for (auto& g : recognizersOf(r)) g->touchesBegan(one);
        --settling_;
        settle();
        auto it = records_.find(touch.get());
        if (hit && it != records_.end() && !captured(it->second)) {
            it->second.viewBegan = true;
            hit->touchesBegan(one);
        }
        return;
    }

    auto it = records_.find(touch.get());
    if (it == records_.end()) return;
    Record r = it->second;
    bool ending = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled;
    ++settling_;
    for (auto& g : recognizersOf(r)) {
        switch (touch->phase) {
            case TouchPhase::Moved:
            case TouchPhase::Stationary: g->touchesMoved(one); break;
            case TouchPhase::Ended: g->touchesEnded(one); break;
            default: g->touchesCancelled(one); break;
        }
    }
    --settling_;
    settle();
    it = records_.find(touch.get());
    if (it == records_.end()) return;
    auto view = it->second.view.lock();
    bool toView = view && it->second.viewBegan && !it->second.viewCancelled;
    if (ending) {
        records_.erase(it);
        resetFinished();
    }
    if (!toView) return;
    switch (touch->phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary: view->touchesMoved(one); break;
        case TouchPhase::Ended: view->touchesEnded(one); break;
        default: view->touchesCancelled(one); break;
    }
}

}  // namespace pf
