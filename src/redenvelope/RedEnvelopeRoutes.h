#pragma once
// RedEnvelopeRoutes: the red-envelope home (see Routes.h).
namespace RedEnvelopeRoutes {

void registerRoutes();

}  // namespace RedEnvelopeRoutes
