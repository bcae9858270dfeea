#pragma once
// RunLoop: the main run loop. Every screen, timer and reply handler runs here.
// Other threads only post work to it (post()); I/O and background work announce themselves
// (beginIO/endIO) so that a test that steps virtual time first lets replies arrive.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Timer.h"

namespace pf {

class RunLoop {
public:
    static RunLoop& main();

    // Main-thread API.
    void addTimer(const std::shared_ptr<Timer>& timer, RunLoopMode mode = RunLoopMode::Default);
    RunLoopMode currentMode() const { return tracking_ > 0 ? RunLoopMode::Tracking : RunLoopMode::Default; }
    // A list drag runs the loop in tracking mode: default-mode timers wait until it ends.
    void beginTracking() { ++tracking_; }
    void endTracking() { if (tracking_ > 0) --tracking_; }
    // Called after every turn of the loop that did some work (the layout pass hooks in here).
    void addTurnObserver(std::function<void()> fn) { observers_.push_back(std::move(fn)); }

    // Thread-safe: queue a task for the main loop.
    void post(std::function<void()> task);
    // Thread-safe: queue a task and end one I/O operation (endIO), with one wake-up: how a
    // transfer hands its reply back.
    void postEndingIO(std::function<void()> task);

    // I/O accounting (thread-safe). An operation in flight is "busy" unless it is parked:
    // waiting for virtual time to pass (a scripted delay of the fake service).
    // A worker parked until a known time `until` counts as busy again as soon as the clock
    // reaches it, before it has even woken up: so the reply it posts after its wait is waited
    // for by settle() without a race. Each parkIO(until) is paired with unparkIO(until).
    void beginIO();
    // beginIO for a network transfer: a reply from a service nearby may come back within
    // kAwakeWindow, and the loop waits for it awake (see runUntil).
    void beginTransfer();
    void endIO();
    void parkIO(double until = Clock::kDistantFuture);
    void unparkIO(double until = Clock::kDistantFuture);
    int busyIO() const;

    // Processes whatever is ready now (tasks and due timers) without moving the clock,
    // waiting (in real time, up to settleLimit seconds and what is left of settleBudget) for busy
    // I/O to finish first.
    void settle();
    // Lets `seconds` pass: with the virtual clock, time jumps from timer to timer (and to the
    // times parked workers wait for), settling at each; with the real clock, the loop runs for that long.
    void pump(double seconds);
    // Runs until cond() holds or `seconds` have passed (virtual steps of 10 ms, or real time).
    // With the real clock, while a transfer begun less than kAwakeWindow ago is in flight, the
    // loop polls its queue awake until the window ends before it sleeps: waking a sleeping thread
    // costs tens of microseconds (more on a virtual machine), which is as much as a whole request
    // to a service nearby. Past the window, with nothing in flight, or with too few processors
    // to spare one (mayWaitAwake), it sleeps at once.
    bool runUntil(const std::function<bool()>& cond, double seconds);
    // Runs until stop() (the application's own loop).
    void run();
    void stop();

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void adoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

    // Drops all tasks and timers (test reset).
    void reset();

    double settleLimit = 10.0;  // real seconds to wait for busy I/O in settle()
    // Real seconds that settle() may still spend waiting for busy I/O, its calls together (each
    // call still at most settleLimit): what a call waits is taken off. Infinite: no bound over
    // calls. Whoever promises to come back within a bound (a shell command) sets it and puts it
    // back. A call cut short by it says nothing; one that reaches settleLimit says so on stderr.
    double settleBudget = std::numeric_limits<double>::infinity();
    static constexpr std::chrono::microseconds kAwakeWindow{1000};

    // Whether the calling thread may spend a short wait awake: only when it may run on at least
    // kAwakeProcessors processors. A round trip waits awake on two threads (this loop and the
    // I/O thread); with fewer processors they take the one the peer they wait for needs (a
    // service on the same machine), and the reply comes later than after a plain sleep.
    static bool mayWaitAwake();
    static constexpr int kAwakeProcessors = 3;

    // The time until which a wait of the loop begun now would poll awake (runUntil); a time
    // already past when nothing is in flight or the last transfer began before the window.
    std::chrono::steady_clock::time_point awakeUntil() const;

private:
    RunLoop();
    bool drainOnce();        // one batch of tasks and due timers; true if anything ran
    bool fireDueTimers();
    double nextFireDate() const;
    double nextParkedDate() const;
    bool timerRunsNow(const Timer& t) const;

    std::thread::id mainThread_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> observers_;
    int tracking_ = 0;
    bool stopped_ = false;
    uint64_t nextOrder_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable cond_;
    std::deque<std::function<void()>> tasks_;
    std::atomic<bool> queued_{false};  // tasks_ is not empty (read without the lock while awake)
    int inflight_ = 0;
    std::chrono::steady_clock::time_point lastTransfer_{};  // when the last transfer began
    bool awakeAllowed_ = false;  // mayWaitAwake() on the thread that began the last transfer
    std::multiset<double> parked_;  // the times parked workers wait for
    int busyLocked() const;
};

// A hint to the processor inside a short busy wait.
inline void spinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace pf
