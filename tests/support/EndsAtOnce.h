#pragma once
// A call that must not wait at a FIFO, run with a guard against a hang (not a measure).
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace harness {

// Runs `body` on a thread of its own; true when it ended within 10 seconds. Were it to wait at one of
// `fifos` (a reader opening it without O_NONBLOCK waits for a writer), writers come and go after
// that guard until it ends, so that the test ends and says so.
inline bool endsAtOnce(const std::vector<std::string>& fifos, const std::function<void()>& body) {
    std::atomic<bool> done{false};
    std::thread running([&] {
        body();
        done = true;
    });
    const auto from = std::chrono::steady_clock::now();
    const auto waited = [&] { return std::chrono::steady_clock::now() - from; };
    while (!done && waited() < std::chrono::seconds(10)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool atOnce = done;
    while (!done && waited() < std::chrono::seconds(60)) {
        for (const auto& fifo : fifos) {
            if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!done) std::abort();  // still held: the test cannot end otherwise
    running.join();
    return atOnce;
}

}  // namespace harness
