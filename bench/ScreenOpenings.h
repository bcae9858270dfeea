#pragma once
// Timing a screen that opens on a reply answered from memory: the push, the reply's handling and
// the list shown count; waiting for the reply, the idle between actions and the pop that closes
// the screen again do not. `sizes` runs one size a case (its argument); `sizesByTurns` two sizes
// by turns, for the ratio of their figures.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/ByTurns.h"
#include "bench/ReplayHttpClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"

namespace bench {

// Pushes with `push`, lets the held reply go and the screen take it in; true when `shown` says
// the screen shows what it should.
inline bool timeOpening(pf::ScreenDriver& driver, ReplayHttpClient& client, pf::NavigationController& nav,
                        Timing& timing, const std::function<void()>& push, const std::function<bool()>& shown) {
    timing.pause();
    client.hold();
    idleAsBetweenActions();
    timing.resume();
    push();
    timing.pause();
    client.waitUntilAnswered();
    idleAsBetweenActions();
    timing.resume();
    driver.pump(0);
    timing.pause();
    const bool ok = shown();
    nav.popToRootViewController(false);
    driver.pump(0);
    timing.resume();
    return ok;
}

// `open(rows, timing)` at the case's size, the reply made by `reply(rows)`.
template <class Screen>
void sizes(benchmark::State& state, const std::function<std::string(size_t)>& reply, const char* notShown) {
    Screen screen;
    const size_t rows = size_t(state.range(0));
    const std::string list = reply(rows);
    screen.list = &list;
    StateTiming timing(state);
    for (auto _ : state) {
        if (!screen.open(rows, timing)) {
            state.SkipWithError(notShown);
            break;
        }
    }
}

// `open` at `small` and `large` by turns.
template <class Screen>
void sizesByTurns(benchmark::State& state, size_t small, size_t large,
                  const std::function<std::string(size_t)>& reply) {
    Screen screen;
    const size_t rows[2] = {small, large};
    const std::string replies[2] = {reply(small), reply(large)};
    timeByTurns(state, 4, [&](int which, Timing& timing) {
        screen.list = &replies[which];
        return screen.open(rows[which], timing);
    });
}

}  // namespace bench
