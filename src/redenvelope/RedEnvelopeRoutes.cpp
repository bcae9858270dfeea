#include "redenvelope/RedEnvelopeRoutes.h"

#include "base/Router.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "redenvelope/RedEnvelopeViewController.h"

namespace RedEnvelopeRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kRedEnvelope, [](const NoParams&) { return std::make_shared<RedEnvelopeViewController>(); });
}

}  // namespace RedEnvelopeRoutes
