#include "platform/foundation/Reset.h"

#include <mutex>
#include <vector>

namespace pf {
namespace {
// State made first on a background thread (the picture cache's trim reads the input limits)
// registers its hook while the main thread registers others: the list is guarded.
struct ResetHooks {
    std::mutex mutex;
    std::vector<std::function<void()>> hooks;
};

ResetHooks& resetHooks() {
    static ResetHooks h;
    return h;
}
}  // namespace

void registerReset(std::function<void()> hook) {
    auto& h = resetHooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.hooks.push_back(std::move(hook));
}

void resetAll() {
    std::vector<std::function<void()>> copy;
    {
        auto& h = resetHooks();
        std::lock_guard<std::mutex> lock(h.mutex);
        copy = h.hooks;
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace pf
