#pragma once
// ProcessValue<T>: a process-wide value that pf::resetAll() returns to its initial value, for
// the few values the application keeps beside its singletons (a flag set once per process, the
// hooks a feature installs, the sheet that is up). Defined at namespace scope in a source file:
//
//     ProcessValue<bool> versionCheckPosted;          // false at start and after every reset
//     ProcessValue<Hooks> hooks;                      // a default-made Hooks likewise
//     ProcessValue<int> retries{3};                   // 3
//
//     if (!*versionCheckPosted) { *versionCheckPosted = true; ... }
//
// Main-thread use; a value shared with other threads needs its own lock.
#include <mutex>
#include <utility>

#include "platform/foundation/Reset.h"

template <class T>
class ProcessValue {
public:
    ProcessValue() = default;
    explicit ProcessValue(T initial) : initial_(initial), value_(std::move(initial)) {}
    ProcessValue(const ProcessValue&) = delete;
    ProcessValue& operator=(const ProcessValue&) = delete;

    T& get() {
        std::call_once(registered_, [this] { pf::registerReset([this] { value_ = initial_; }); });
        return value_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

private:
    T initial_{};
    T value_{};
    std::once_flag registered_;
};
