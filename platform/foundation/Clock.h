#pragma once
// Clock: the one source of "now" for timers, delays, dates and time-outs.
// Real by default; tests switch it to a virtual clock that only moves when stepped.
// Times are seconds since 1970-01-01 00:00:00 UTC.

#include <atomic>

namespace pf {

class Clock {
public:
    static double now();
    static bool isVirtual();
    // Switch to virtual time starting at `start` (default: 2026-01-15 10:00:00 Asia/Shanghai).
    static void useVirtual(double start = kDefaultVirtualStart);
    static void useReal();
    // Moves virtual time forward (never backwards). No effect on the real clock.
    // Threads waiting in waitUntil() are woken.
    static void advanceTo(double t);
    // Blocks the calling (non-main) thread until now() >= t. With the real clock it sleeps.
    // Returns false if `cancelled` became true first (checked on each wake-up).
    static bool waitUntil(double t, const std::atomic<bool>* cancelled = nullptr);
    // Wakes threads blocked in waitUntil (used when a waiter is cancelled).
    static void wakeWaiters();

    static constexpr double kDefaultVirtualStart = 1768442400.0;  // 2026-01-15 02:00:00 UTC
    static constexpr double kDistantFuture = 64092211200.0;        // 4001-01-01
    static constexpr double kDistantPast = -62135769600.0;         // 0001-01-01
};

}  // namespace pf
