#include "personal/PersonalRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "personal/PCMViewController.h"

namespace PersonalRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kPersonalCentre,
                           [](const pf::Value&) { return std::make_shared<PCMViewController>(); });
}

}  // namespace PersonalRoutes
