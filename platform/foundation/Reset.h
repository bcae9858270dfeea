#pragma once
// Process-wide state of the platform registers a reset hook here, so that a test can
// start from a clean slate (platform::resetAll()) without restarting the process.
#include <functional>

namespace pf {

void registerReset(std::function<void()> hook);
// Runs every registered hook, most recently registered first.
void resetAll();

}  // namespace pf
