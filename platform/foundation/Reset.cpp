#include "platform/foundation/Reset.h"

#include <vector>

namespace pf {
namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void registerReset(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void resetAll() {
    auto copy = hooks();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace pf
