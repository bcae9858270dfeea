#pragma once
// Timer: one-shot or repeating, fired by the main run loop in the modes it was added for.
// A timer is paused by moving its fire date to Clock::kDistantFuture and resumed by moving
// it to Clock::kDistantPast (it then fires at the next turn of the loop).
#include <functional>
#include <memory>

#include "platform/foundation/Value.h"

namespace pf {

enum class RunLoopMode { Default, Tracking, Common };

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    // A timer that is not scheduled yet; its fire date is now + interval.
    static std::shared_ptr<Timer> create(double interval, bool repeats, Callback cb);
    // A timer added to the main run loop at once.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Callback cb,
                                            RunLoopMode mode = RunLoopMode::Default);
    // A timer whose target is held weakly: when the target is gone the timer invalidates itself.
    template <class T>
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, const std::shared_ptr<T>& target,
                                            void (T::*method)(Timer&), RunLoopMode mode = RunLoopMode::Default) {
        std::weak_ptr<T> weak = target;
        return scheduled(
            interval, repeats,
            [weak, method](Timer& t) {
                if (auto s = weak.lock()) {
                    ((*s).*method)(t);
                } else {
                    t.invalidate();
                }
            },
            mode);
    }

    void fire();  // runs the callback now; a one-shot timer is then invalidated
    void invalidate();
    bool isValid() const { return valid_; }
    double fireDate() const { return fireDate_; }
    void setFireDate(double date) { fireDate_ = date; }
    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    RunLoopMode mode() const { return mode_; }

    Value userInfo;

    Timer(double interval, bool repeats, Callback cb);

private:
    friend class RunLoop;
    double interval_;
    bool repeats_;
    Callback cb_;
    double fireDate_;
    bool valid_ = true;
    bool scheduled_ = false;
    RunLoopMode mode_ = RunLoopMode::Default;
    uint64_t order_ = 0;
};

}  // namespace pf
