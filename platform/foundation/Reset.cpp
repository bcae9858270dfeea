#include "platform/foundation/Reset.h"

#include <mutex>
#include <vector>

namespace pf {
namespace {
// A singleton is first used on whichever thread needs it (background work, the demo service's
// thread), so hooks are registered from more than one thread.
std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void registerReset(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(hooksMutex());
    hooks().push_back(std::move(hook));
}

void resetAll() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard<std::mutex> lock(hooksMutex());
        copy = hooks();
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace pf
