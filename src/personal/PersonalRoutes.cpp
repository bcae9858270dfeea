#include "personal/PersonalRoutes.h"

#include "base/Router.h"
#include "base/screens/PersonalScreens.h"
#include "personal/PCMInfoViewController.h"
#include "personal/PCMViewController.h"
#include "personal/ZQPersonCenterViewController.h"

namespace PersonalRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kPersonalCentre, [](const NoParams&) { return std::make_shared<PCMViewController>(); });
    Router::registerScreen(Routes::kMemberHomePage, [](const Routes::MemberHomePage& params) {
        auto page = std::make_shared<ZQPersonCenterViewController>();
        page->isSelfHomePage = params.isSelfHomePage;
        page->isFromPCM = params.isFromPCM;
        page->memberId = params.memberId;
        return page;
    });
    Router::registerScreen(Routes::kProfileEditor, [](const Routes::ProfileEditor& params) {
        auto editor = std::make_shared<PCMInfoViewController>();
        editor->setIsTask(params.isTask);
        editor->setIsZqv(params.isZqv);
        return editor;
    });
}

}  // namespace PersonalRoutes
