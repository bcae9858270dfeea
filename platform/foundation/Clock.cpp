#include "platform/foundation/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/foundation/Reset.h"

namespace pf {
namespace {
std::atomic<bool> gVirtual{false};
std::atomic<double> gVirtualNow{Clock::kDefaultVirtualStart};
std::mutex gClockMutex;
std::condition_variable gCond;

double realNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

[[maybe_unused]] const bool clockResetRegistered = [] {
    registerReset([] { Clock::useReal(); });
    return true;
}();
}  // namespace

double Clock::now() { return gVirtual ? gVirtualNow.load() : realNow(); }
bool Clock::isVirtual() { return gVirtual; }

void Clock::useVirtual(double start) {
    {
        std::lock_guard<std::mutex> lock(gClockMutex);
        gVirtualNow = start;
        gVirtual = true;
    }
    gCond.notify_all();
}

void Clock::useReal() {
    {
        std::lock_guard<std::mutex> lock(gClockMutex);
        gVirtual = false;
    }
    gCond.notify_all();
}

void Clock::advanceTo(double t) {
    if (!gVirtual) return;
    {
        std::lock_guard<std::mutex> lock(gClockMutex);
        if (t > gVirtualNow) gVirtualNow = t;
    }
    gCond.notify_all();
}

void Clock::wakeWaiters() {
    { std::lock_guard<std::mutex> lock(gClockMutex); }
    gCond.notify_all();
}

bool Clock::waitUntil(double t, const std::atomic<bool>* cancelled) {
    std::unique_lock<std::mutex> lock(gClockMutex);
    for (;;) {
        if (cancelled && *cancelled) return false;
        double n = now();
        if (n >= t) return true;
        if (gVirtual) {
            gCond.wait_for(lock, std::chrono::milliseconds(50));
        } else {
            double wait = std::min(t - n, 0.05);
            gCond.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
}

}  // namespace pf
