#pragma once
// FeatureHooks: what the features hand the application core at start-up: the airport look-ups
// of GlobalUtils (over the flight feature's airport archive) and the airport list load that the
// application delegate runs as the last step of its start-up. The program installs them before
// it launches the application.
namespace FeatureHooks {

void install();

}  // namespace FeatureHooks
