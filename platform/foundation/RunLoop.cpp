#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <sched.h>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"

namespace pf {

RunLoop& RunLoop::main() {
    static RunLoop* loop = [] {
        auto* l = new RunLoop();
        registerReset([l] { l->reset(); });
        return l;
    }();
    return *loop;
}

RunLoop::RunLoop() : mainThread_(std::this_thread::get_id()) {}

void RunLoop::addTimer(const std::shared_ptr<Timer>& timer, RunLoopMode mode) {
    if (!timer || !timer->valid_) return;
    timer->mode_ = mode;
    timer->order_ = nextOrder_++;
    if (!timer->scheduled_) {
        timer->scheduled_ = true;
        timers_.push_back(timer);
    }
}

void RunLoop::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        queued_.store(true, std::memory_order_release);
    }
    cond_.notify_all();
}

void RunLoop::postEndingIO(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
        queued_.store(true, std::memory_order_release);
        --inflight_;
    }
    cond_.notify_all();
}

void RunLoop::beginIO() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++inflight_;
}

void RunLoop::beginTransfer() {
    auto now = std::chrono::steady_clock::now();
    const bool awake = mayWaitAwake();
    std::lock_guard<std::mutex> lock(mutex_);
    ++inflight_;
    lastTransfer_ = now;
    awakeAllowed_ = awake;
}

bool RunLoop::mayWaitAwake() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // A mask too large for the set means processors to spare.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return true;
    return CPU_COUNT(&set) >= kAwakeProcessors;
}

std::chrono::steady_clock::time_point RunLoop::awakeUntil() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (busyLocked() <= 0 || !awakeAllowed_) return {};
    return lastTransfer_ + kAwakeWindow;
}

void RunLoop::endIO() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --inflight_;
    }
    cond_.notify_all();
}

void RunLoop::parkIO(double until) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        parked_.insert(until);
    }
    cond_.notify_all();
}

void RunLoop::unparkIO(double until) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = parked_.find(until);
    if (it != parked_.end()) parked_.erase(it);
}

int RunLoop::busyLocked() const {
    double now = Clock::now();
    int parked = int(std::count_if(parked_.begin(), parked_.end(), [now](double t) { return t > now; }));
    return inflight_ - parked;
}

double RunLoop::nextParkedDate() const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = parked_.upper_bound(Clock::now());
    return it == parked_.end() ? Clock::kDistantFuture : *it;
}

int RunLoop::busyIO() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return busyLocked();
}

bool RunLoop::timerRunsNow(const Timer& t) const {
    if (!t.valid_) return false;
    if (t.mode_ == RunLoopMode::Common) return true;
    return t.mode_ == currentMode();
}

double RunLoop::nextFireDate() const {
    double next = Clock::kDistantFuture;
    for (const auto& t : timers_) {
        if (timerRunsNow(*t)) next = std::min(next, t->fireDate_);
    }
    return next;
}

bool RunLoop::fireDueTimers() {
    // Drop invalidated timers first.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::shared_ptr<Timer>& t) {
                                     if (!t->valid_) t->scheduled_ = false;
                                     return !t->valid_;
                                 }),
                  timers_.end());
    double now = Clock::now();
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& t : timers_) {
        if (timerRunsNow(*t) && t->fireDate_ <= now) due.push_back(t);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->fireDate_ != b->fireDate_ ? a->fireDate_ < b->fireDate_ : a->order_ < b->order_;
    });
    for (const auto& t : due) {
        if (!t->valid_ || t->fireDate_ > now) continue;
        double scheduledAt = t->fireDate_;
        t->fire();
        if (t->valid_ && t->repeats_) {
            // The callback may have moved the fire date itself (pause/resume); keep that.
            if (t->fireDate_ == scheduledAt) {
                double interval = t->interval_ > 0 ? t->interval_ : 0.0001;
                // A timer resumed with a fire date in the distant past starts its beat afresh;
                // otherwise it keeps its beat, skipping the intervals it missed.
                double next = scheduledAt <= Clock::kDistantPast ? now + interval : scheduledAt + interval;
                if (next <= now) next += interval * std::ceil((now - next) / interval + 1e-9);
                if (next <= now) next = now + interval;
                t->fireDate_ = next;
            }
        }
    }
    return !due.empty();
}

bool RunLoop::drainOnce() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(tasks_);
        queued_.store(false, std::memory_order_relaxed);
    }
    bool did = !batch.empty();
    for (auto& task : batch) task();
    if (fireDueTimers()) did = true;
    if (did) {
        auto observers = observers_;
        for (auto& o : observers) o();
    }
    return did;
}

void RunLoop::settle() {
    // Whatever happened before the call (a synthetic tap, a direct property change) gets its
    // layout pass even when the loop itself finds nothing to do.
    {
        auto observers = observers_;
        for (auto& o : observers) o();
    }
    const double allowed = std::min(settleLimit, std::max(0.0, settleBudget));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(allowed);
    for (;;) {
        while (drainOnce()) {
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (!tasks_.empty()) continue;
        if (busyLocked() <= 0) return;
        const auto waitFrom = std::chrono::steady_clock::now();
        const bool timedOut = cond_.wait_until(lock, deadline) == std::cv_status::timeout;
        settleBudget -= std::chrono::duration<double>(std::chrono::steady_clock::now() - waitFrom).count();
        if (timedOut && tasks_.empty() && busyLocked() > 0) {
            if (allowed >= settleLimit) std::fprintf(stderr, "RunLoop::settle: I/O still busy after %.0f s\n", settleLimit);
            return;
        }
    }
}

void RunLoop::pump(double seconds) {
    if (!Clock::isVirtual()) {
        auto end = Clock::now() + seconds;
        runUntil([end] { return Clock::now() >= end; }, seconds + 1);
        return;
    }
    double end = Clock::now() + std::max(0.0, seconds);
    settle();
    for (;;) {
        // Time stops at the next timer, or at the time a parked worker waits for.
        double next = std::min(nextFireDate(), nextParkedDate());
        if (next > end) break;
        Clock::advanceTo(std::max(Clock::now(), next));
        settle();
    }
    Clock::advanceTo(end);
    settle();
}

bool RunLoop::runUntil(const std::function<bool()>& cond, double seconds) {
    if (Clock::isVirtual()) {
        double end = Clock::now() + seconds;
        settle();
        while (!cond()) {
            if (Clock::now() >= end) return false;
            pump(std::min(0.01, end - Clock::now()));
        }
        return true;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        while (drainOnce()) {
            if (cond()) return true;
        }
        if (cond()) return true;
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline || stopped_) return cond();
        double wait = std::min(nextFireDate() - Clock::now(), 0.05);
        if (wait <= 0) continue;
        auto wakeAt = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(wait));
        // A reply expected shortly is waited for awake (see the header); bounded by the window.
        auto awake = std::min(awakeUntil(), wakeAt);
        while (!queued_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < awake) spinPause();
        std::unique_lock<std::mutex> lock(mutex_);
        if (tasks_.empty()) cond_.wait_until(lock, wakeAt);
    }
}

void RunLoop::run() {
    stopped_ = false;
    while (!stopped_) {
        runUntil([this] { return stopped_; }, 3600);
    }
}

void RunLoop::stop() {
    stopped_ = true;
    cond_.notify_all();
}

void RunLoop::reset() {
    for (auto& t : timers_) {
        t->scheduled_ = false;
        t->invalidate();
    }
    timers_.clear();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.clear();
        queued_.store(false, std::memory_order_relaxed);
    }
    tracking_ = 0;
    stopped_ = false;
    mainThread_ = std::this_thread::get_id();
}

}  // namespace pf
