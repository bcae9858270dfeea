#include "platform/foundation/Timer.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

namespace pf {

Timer::Timer(double interval, bool repeats, Callback cb)
    : interval_(interval), repeats_(repeats), cb_(std::move(cb)), fireDate_(Clock::now() + interval) {}

std::shared_ptr<Timer> Timer::create(double interval, bool repeats, Callback cb) {
    return std::make_shared<Timer>(interval, repeats, std::move(cb));
}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Callback cb, RunLoopMode mode) {
    auto t = create(interval, repeats, std::move(cb));
    RunLoop::main().addTimer(t, mode);
    return t;
}

void Timer::fire() {
    if (!valid_) return;
    auto keep = shared_from_this();
    if (cb_) {
        auto cb = cb_;  // the callback may invalidate (and so clear) the timer
        cb(*this);
    }
    if (!repeats_) invalidate();
}

void Timer::invalidate() {
    valid_ = false;
    cb_ = nullptr;
}

}  // namespace pf
