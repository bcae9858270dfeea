#include "messages/MessagesRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "messages/PCMNotificationCenterNewViewController.h"
#include "messages/PCMNotificationCenterViewController.h"

namespace MessagesRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kNotificationCenter, [](const pf::Value& params) {
        auto centre = std::make_shared<PCMNotificationCenterViewController>();
        centre->setIsRefresh(params["isRefresh"].toBool());
        return centre;
    });
    Router::registerScreen(Routes::kNotificationCenterNew, [](const pf::Value& params) {
        auto centre = std::make_shared<PCMNotificationCenterNewViewController>();
        centre->setIsRefresh(params["isRefresh"].toBool());
        return centre;
    });
}

}  // namespace MessagesRoutes
