#include "personal/PersonalRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "personal/PCMInfoViewController.h"
#include "personal/PCMViewController.h"
#include "personal/ZQPersonCenterViewController.h"

namespace PersonalRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kPersonalCentre,
                           [](const pf::Value&) { return std::make_shared<PCMViewController>(); });
    Router::registerScreen(Routes::kMemberHomePage, [](const pf::Value& params) {
        auto page = std::make_shared<ZQPersonCenterViewController>();
        page->isSelfHomePage = params["isSelfHomePage"].toBool();
        page->isFromPCM = params["isFromPCM"].toBool();
        page->memberId = params["memberId"].toString();
        return page;
    });
    Router::registerScreen(Routes::kProfileEditor, [](const pf::Value& params) {
        auto editor = std::make_shared<PCMInfoViewController>();
        editor->setIsTask(params["isTask"].toString());
        return editor;
    });
}

}  // namespace PersonalRoutes
