#pragma once
// FeatureHooks: what the features hand the application core at start-up: the airport look-ups
// of GlobalUtils (over the flight feature's airport archive), the airport list load that the
// application delegate runs as the last step of its start-up, and the background picker's keeping
// of the start-up picture named by "common/startup". The program installs them before it launches
// the application.
namespace FeatureHooks {

void install();

}  // namespace FeatureHooks
