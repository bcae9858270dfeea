#pragma once
// The red envelopes' screen that other folders open (see Router.h). The red-envelope feature
// registers it (RedEnvelopeRoutes::registerRoutes).
#include "base/Router.h"

namespace Routes {

// The red envelopes (RedEnvelopeViewController).
inline constexpr ScreenRoute<NoParams> kRedEnvelope{"redenvelope/home"};

}  // namespace Routes
