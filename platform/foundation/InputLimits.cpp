#include "platform/foundation/InputLimits.h"

#include <mutex>

#include "platform/foundation/Reset.h"

namespace pf {
namespace {

struct LimitsState {
    std::mutex mutex;
    InputLimits limits;
};

LimitsState& limitsState() {
    static LimitsState* s = [] {
        auto* st = new LimitsState();
        registerReset([st] {
            std::lock_guard<std::mutex> lock(st->mutex);
            st->limits = InputLimits{};
        });
        return st;
    }();
    return *s;
}

}  // namespace

InputLimits InputLimits::current() {
    auto& s = limitsState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.limits;
}

void InputLimits::set(const InputLimits& limits) {
    auto& s = limitsState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.limits = limits;
}

}  // namespace pf
