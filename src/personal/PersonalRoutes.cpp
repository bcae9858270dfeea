#include "personal/PersonalRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "personal/PCMViewController.h"
#include "personal/ZQPersonCenterViewController.h"

namespace PersonalRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kPersonalCentre,
                           [](const pf::Value&) { return std::make_shared<PCMViewController>(); });
    Router::registerScreen(Routes::kMemberHomePage, [](const pf::Value& params) {
        auto page = std::make_shared<ZQPersonCenterViewController>();
        page->isSelfHomePage = params["isSelfHomePage"].toBool();
        page->memberId = params["memberId"].toString();
        page->isFromPCM = params["isFromPCM"].toBool();
        return page;
    });
}

}  // namespace PersonalRoutes
