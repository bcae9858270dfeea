#include <sched.h>

#include <atomic>
#include <thread>

#include "FoundationFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"

using pf::Clock;
using pf::RunLoop;
using pf::RunLoopMode;
using pf::Timer;

namespace {

class RunLoopTest : public FoundationTest {
protected:
    RunLoop& loop = RunLoop::main();
    double start = 0;
    std::vector<double> fired;  // offsets from start at which the timer under test fired
    void SetUp() override {
        FoundationTest::SetUp();
        start = Clock::now();
    }
    Timer::Callback record() {
        return [this](Timer&) { fired.push_back(Clock::now() - start); };
    }
};

TEST_F(RunLoopTest, TimersFireAtTheirDatesInTheirModes) {
    struct Case {
        const char* name;
        double interval;
        bool repeats;
        RunLoopMode mode;
        bool tracking;  // a list drag lasts the whole pump
        std::vector<double> expected;
    } cases[] = {
        {"one-shot", 1.5, false, RunLoopMode::Default, false, {1.5}},
        {"repeating", 1.0, true, RunLoopMode::Default, false, {1, 2, 3, 4}},
        {"default mode waits while tracking", 1.0, true, RunLoopMode::Default, true, {}},
        {"common mode fires while tracking", 1.0, true, RunLoopMode::Common, true, {1, 2, 3, 4}},
        {"tracking mode only fires while tracking", 1.0, true, RunLoopMode::Tracking, false, {}},
        {"tracking mode while tracking", 2.0, true, RunLoopMode::Tracking, true, {2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::resetAll();
        Clock::useVirtual();
        start = Clock::now();
        fired.clear();
        if (c.tracking) loop.beginTracking();
        auto t = Timer::scheduled(c.interval, c.repeats, record(), c.mode);
        loop.pump(4.5);
        EXPECT_EQ(fired, c.expected);
        EXPECT_EQ(t->isValid(), c.repeats);
        if (c.tracking) loop.endTracking();
    }
}

TEST_F(RunLoopTest, DefaultTimerHeldByTrackingFiresOnceWhenTheDragEnds) {
    auto t = Timer::scheduled(1.0, true, record());
    loop.beginTracking();
    loop.pump(3.5);
    EXPECT_TRUE(fired.empty());
    loop.endTracking();
    loop.settle();
    EXPECT_EQ(fired, (std::vector<double>{3.5}));  // once, not three times
    loop.pump(1.0);
    EXPECT_EQ(fired, (std::vector<double>{3.5, 4.0}));  // and back on its beat
}

TEST_F(RunLoopTest, RepeatingTimerAfterTheLoopWasBlockedFiresOnceAndSkipsMissedIntervals) {
    auto t = Timer::scheduled(2.0, true, record());
    Clock::advanceTo(start + 9.0);  // the main thread was busy for 9 s
    loop.settle();
    EXPECT_EQ(fired, (std::vector<double>{9.0}));
    EXPECT_DOUBLE_EQ(t->fireDate() - start, 10.0);
    loop.settle();
    EXPECT_EQ(fired.size(), 1u);
    loop.pump(2.0);
    EXPECT_EQ(fired, (std::vector<double>{9.0, 10.0}));
}

TEST_F(RunLoopTest, PauseByDistantFutureAndResumeByDistantPast) {
    auto t = Timer::scheduled(7.0, true, record());
    loop.pump(14.0);
    t->setFireDate(Clock::kDistantFuture);
    loop.pump(26.0);
    EXPECT_EQ(fired, (std::vector<double>{7, 14}));
    t->setFireDate(Clock::kDistantPast);
    loop.settle();  // fires at the next turn, then keeps a fresh beat from there
    loop.pump(15.0);
    EXPECT_EQ(fired, (std::vector<double>{7, 14, 40, 47, 54}));
}

TEST_F(RunLoopTest, InvalidateStopsTheTimerAlsoFromItsOwnCallback) {
    int count = 0;
    auto self = Timer::scheduled(1.0, true, [&](Timer& t) {
        if (++count == 2) t.invalidate();
    });
    auto other = Timer::scheduled(1.0, true, record());
    loop.pump(1.0);
    other->invalidate();
    loop.pump(5.0);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(self->isValid());
    EXPECT_EQ(fired, (std::vector<double>{1}));
}

TEST_F(RunLoopTest, TimerCallbackCanPauseItself) {
    auto t = Timer::scheduled(1.0, true, [&](Timer& timer) {
        fired.push_back(Clock::now() - start);
        timer.setFireDate(Clock::kDistantFuture);
    });
    loop.pump(5.0);
    EXPECT_EQ(fired, (std::vector<double>{1}));
    EXPECT_TRUE(t->isValid());
}

struct Ticker {
    int ticks = 0;
    void tick(Timer&) { ++ticks; }
};

TEST_F(RunLoopTest, TimerWithAGoneTargetStopsAndIsDropped) {
    auto target = std::make_shared<Ticker>();
    std::weak_ptr<Timer> weakTimer;
    {
        auto t = Timer::scheduled(1.0, true, target, &Ticker::tick);
        weakTimer = t;
    }
    loop.pump(2.0);
    EXPECT_EQ(target->ticks, 2);
    std::weak_ptr<Ticker> weakTarget = target;
    target.reset();
    EXPECT_TRUE(weakTarget.expired());  // the timer does not keep its target alive
    loop.pump(3.0);
    EXPECT_TRUE(weakTimer.expired());  // invalidated at its next fire and released by the loop
}

TEST_F(RunLoopTest, DispatchAfterRunsOnceAfterTheDelayEvenWhileTracking) {
    loop.beginTracking();
    pf::dispatchAfter(2.5, [this] { fired.push_back(Clock::now() - start); });
    loop.pump(2.0);
    EXPECT_TRUE(fired.empty());
    loop.pump(5.0);
    EXPECT_EQ(fired, (std::vector<double>{2.5}));
    loop.endTracking();
}

TEST_F(RunLoopTest, BackgroundWorkPostsBackToTheMainLoopAndPumpWaitsForIt) {
    std::thread::id workerThread, replyThread;
    int reply = 0;
    pf::dispatchBackground<int>(
        [&] {
            workerThread = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));  // slow work
            return 42;
        },
        [&](int r) {
            replyThread = std::this_thread::get_id();
            reply = r;
        });
    loop.pump(0.0);  // no virtual time passes, but the reply arrives
    EXPECT_EQ(reply, 42);
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(replyThread, std::this_thread::get_id());
    EXPECT_EQ(loop.busyIO(), 0);
}

TEST_F(RunLoopTest, ParkedWorkWaitingForVirtualTimeDeliversAtItsTime) {
    // A worker that waits for virtual time (a scripted delay) does not hold the loop while it
    // waits, and its reply is there as soon as the pump has reached its time.
    for (double delay : {3.0, 0.5, 4.0}) {
        SCOPED_TRACE(delay);
        double begin = Clock::now();
        double deliveredAt = -1;
        double due = begin + delay;
        pf::dispatchBackground([&, due] {
            RunLoop::main().parkIO(due);
            Clock::waitUntil(due);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // slow to wake up
            RunLoop::main().unparkIO(due);
            pf::dispatchMain([&] { deliveredAt = Clock::now() - begin; });
        });
        loop.pump(5.0);
        EXPECT_EQ(deliveredAt, delay);
        EXPECT_EQ(Clock::now() - begin, 5.0);
    }
}

// Lets the calling thread run on the first `count` processors of those it may run on now, for
// the scope; holds() is false when it may not run on as many.
class ScopedProcessors {
public:
    explicit ScopedProcessors(int count) {
        CPU_ZERO(&saved_);
        if (sched_getaffinity(0, sizeof saved_, &saved_) != 0 || CPU_COUNT(&saved_) < count) return;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) CPU_SET(cpu, &some), ++taken;
        }
        holds_ = sched_setaffinity(0, sizeof some, &some) == 0;
    }
    ~ScopedProcessors() {
        if (holds_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    bool holds() const { return holds_; }

private:
    cpu_set_t saved_;
    bool holds_ = false;
};

TEST_F(RunLoopTest, TheLoopWaitsAwakeOnlyForATransferJustBegunWithProcessorsToSpare) {
    using std::chrono::steady_clock;
    // Each count of processors the thread may run on, and whether a transfer's reply is waited
    // for awake: two would leave none to the peer that answers.
    for (auto [processors, awake] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}}) {
        SCOPED_TRACE(processors);
        ScopedProcessors only(processors);
        if (!only.holds()) continue;  // a machine with fewer processors
        std::this_thread::sleep_for(2 * RunLoop::kAwakeWindow);  // the last case's window is over
        EXPECT_EQ(RunLoop::mayWaitAwake(), awake);
        // Nothing in flight, or background work only: a wait sleeps at once.
        auto before = steady_clock::now();
        EXPECT_LE(loop.awakeUntil(), before);
        loop.beginIO();
        EXPECT_LE(loop.awakeUntil(), before);
        loop.endIO();
        // A transfer just begun: awake for the window, no longer.
        before = steady_clock::now();
        loop.beginTransfer();
        if (awake) {
            EXPECT_GT(loop.awakeUntil(), before);
            EXPECT_LE(loop.awakeUntil(), steady_clock::now() + RunLoop::kAwakeWindow);
        } else {
            EXPECT_LE(loop.awakeUntil(), before);
        }
        // Not while it waits for virtual time, nor once it has ended.
        loop.parkIO();
        EXPECT_LE(loop.awakeUntil(), before);
        loop.unparkIO();
        loop.endIO();
        EXPECT_LE(loop.awakeUntil(), before);
    }
}

TEST_F(RunLoopTest, ARealClockWaitEndsOnAPostFromAnotherThreadOrAtItsTime) {
    Clock::useReal();
    struct Case {
        bool transferInFlight;
        int postAfterMs;
    } cases[] = {{false, 0}, {false, 5}, {true, 0}, {true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.transferInFlight << " " << c.postAfterMs);
        if (c.transferInFlight) loop.beginTransfer();
        std::atomic<bool> ran{false};
        std::thread poster([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.postAfterMs));
            loop.post([&] { ran = true; });
        });
        EXPECT_TRUE(loop.runUntil([&] { return ran.load(); }, 60));
        poster.join();
        // Nothing comes: the wait still ends at its time, awake or asleep.
        EXPECT_FALSE(loop.runUntil([] { return false; }, 0.01));
        if (c.transferInFlight) loop.endIO();
    }
}

TEST_F(RunLoopTest, ResetDropsTimersAndQueuedWork) {
    auto t = Timer::scheduled(1.0, true, record());
    bool ran = false;
    pf::dispatchMain([&] { ran = true; });
    pf::resetAll();
    Clock::useVirtual(start);
    loop.pump(3.0);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(t->isValid());
}

}  // namespace
