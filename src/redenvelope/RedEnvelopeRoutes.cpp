#include "redenvelope/RedEnvelopeRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "redenvelope/RedEnvelopeViewController.h"

namespace RedEnvelopeRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kRedEnvelope,
                           [](const pf::Value&) { return std::make_shared<RedEnvelopeViewController>(); });
}

}  // namespace RedEnvelopeRoutes
