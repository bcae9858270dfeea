#pragma once
// Timing two actions by turns: an action at two sizes, or a subject and its floor. A screen
// case's ten-times figure is a ratio of two fractions of a millisecond; timed as cases of their
// own they are measured minutes apart in a full run, and this machine runs for seconds at a time
// about half as slow again, so their medians move with how the two sizes' repetitions fall. Timed
// by turns (a block of actions at one size, then a block at the other, on the thread's CPU clock)
// both see the same moment of the machine.
//
// An action runs with the clock running and pauses it around what it does not time (waiting for
// a reply, making its screen ready): with a case's own timing when it is timed alone
// (StateTiming), on the thread's CPU clock when it is timed by turns (CpuTiming).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <ctime>
#include <string>

#include "bench/Figures.h"

namespace bench {

class Timing {
public:
    virtual ~Timing() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

// The case's own clock: Google Benchmark's PauseTiming / ResumeTiming.
class StateTiming : public Timing {
public:
    explicit StateTiming(benchmark::State& state) : state_(state) {}
    void pause() override { state_.PauseTiming(); }
    void resume() override { state_.ResumeTiming(); }

private:
    benchmark::State& state_;
};

// The thread's CPU time while running, summed over every run.
class CpuTiming : public Timing {
public:
    void pause() override { total_ += now() - since_; }
    void resume() override { since_ = now(); }
    double seconds() const { return total_; }

    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

private:
    double total_ = 0, since_ = 0;
};

// Runs `block` actions at the small size, then `block` at the large, every iteration; act(which,
// timing) is one action (which: 0 small, 1 large) and returns false when it could not be made.
// Each block starts with an action that is not counted: it finds the caches holding the other
// size's screen, which an action timed alone does not. Sets the counters `ratio` (the large
// size's time over the small's) and, per action, `names[0]` and `names[1]` in milliseconds (the
// same by turns serves a subject and its floor: which 0 the floor, 1 the subject).
template <class Act>
void timeByTurns(benchmark::State& state, int block, Act act,
                 const std::array<const char*, 2>& names = {"small_ms", "large_ms"}) {
    CpuTiming timing[2];
    long actions = 0;
    bool made = true;
    for (auto _ : state) {
        for (int which = 0; which < 2 && made; ++which) {
            CpuTiming first;
            first.resume();
            made = act(which, static_cast<Timing&>(first));
            for (int i = 0; i < block && made; ++i) {
                timing[which].resume();
                made = act(which, static_cast<Timing&>(timing[which]));
                timing[which].pause();
            }
        }
        if (!made) {
            state.SkipWithError("the action could not be made");
            break;
        }
        actions += block;
    }
    const double small = timing[0].seconds(), large = timing[1].seconds();
    state.counters["ratio"] = small > 0 ? large / small : 0;
    state.counters[names[0]] = actions ? 1e3 * small / double(actions) : 0;
    state.counters[names[1]] = actions ? 1e3 * large / double(actions) : 0;
}

// A screen case timed alone: the fixture (a screen on the replayed service, answering what its
// `replies` points at) given Action::replies(n) for the case's argument n, then
// Action::act(fixture, timing) repeated; act returns false when the screen does not show what
// it should.
template <class Fixture, class Action>
void timeAlone(benchmark::State& state) {
    Fixture fixture;
    const auto replies = Action::replies(size_t(state.range(0)));
    fixture.replies = &replies;
    StateTiming timing(state);
    for (auto _ : state) {
        if (!Action::act(fixture, timing)) {
            state.SkipWithError("the screen does not show what it should");
            break;
        }
    }
}

// The same action on the replies of `small` and of `large` rows by turns, `block` at a time.
template <class Fixture, class Action, size_t small, size_t large, int block>
void timeSizesByTurns(benchmark::State& state) {
    Fixture fixture;
    const decltype(Action::replies(small)) replies[2] = {Action::replies(small), Action::replies(large)};
    timeByTurns(state, block, [&](int which, Timing& timing) {
        fixture.replies = &replies[which];
        return Action::act(fixture, timing);
    });
}

// A list's two screen figures: `<name>-ms`, the action on `small` rows timed alone (main-thread
// CPU), and `<name>-10x`, the action on `small` and on `large` rows timed by turns.
template <class Fixture, class Action, size_t small, size_t large>
void registerListFigures(const std::string& name) {
    const std::string alone = "screen/" + name;
    const std::string byTurns = alone + "-by-turns";
    benchmark::RegisterBenchmark(alone.c_str(), timeAlone<Fixture, Action>)
        ->Arg(long(small))->Arg(long(large))->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(byTurns.c_str(), timeSizesByTurns<Fixture, Action, small, large, 4>)
        ->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    millisecondsFigure(name + "-ms", alone + "/" + std::to_string(small), TimeKind::Cpu);
    counterFigure(name + "-10x", byTurns, "ratio", "x");
}

}  // namespace bench
