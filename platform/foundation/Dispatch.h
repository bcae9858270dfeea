#pragma once
// Main-queue and background work, in the style of the phone's dispatch queues.
#include <functional>
#include <memory>

namespace pf {

// Queue work on the main loop (from any thread).
void dispatchMain(std::function<void()> work);
// Run work on the main loop after `seconds` of clock time (fires in every loop mode).
void dispatchAfter(double seconds, std::function<void()> work);
// Run work on the background executor; it may post results back with dispatchMain.
void dispatchBackground(std::function<void()> work);
// Run work on the background executor, then hand its result to `then` on the main loop.
template <class R>
void dispatchBackground(std::function<R()> work, std::function<void(R)> then) {
    auto result = std::make_shared<R>();
    dispatchBackground([work = std::move(work), then = std::move(then), result]() mutable {
        *result = work();
        dispatchMain([then = std::move(then), result] { then(std::move(*result)); });
    });
}
// Waits until every background task queued so far has finished (tests and shutdown).
void waitBackgroundIdle();

}  // namespace pf
