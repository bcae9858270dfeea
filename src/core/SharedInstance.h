#pragma once
// sharedInstanceOf: the body of a class's process-wide accessor. The instance is made by `make`
// on first use, under a lock, and dropped by pf::resetAll(), so the next use after a reset makes
// a fresh one. `make` is a lambda written inside the accessor, so it may call a private
// constructor; each accessor has its own lambda type and so its own instance.
#include <memory>
#include <mutex>

#include "platform/foundation/Reset.h"

template <class T, class Make>
std::shared_ptr<T> sharedInstanceOf(Make make) {
    static std::mutex mutex;
    static std::shared_ptr<T> instance;
    static bool resetRegistered = false;
    std::lock_guard lock(mutex);
    if (!resetRegistered) {
        resetRegistered = true;
        pf::registerReset([] {
            std::lock_guard relock(mutex);
            instance.reset();
        });
    }
    if (!instance) instance.reset(make());
    return instance;
}
