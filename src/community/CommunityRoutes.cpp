#include "community/CommunityRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "community/ZQCommunityListViewController.h"
#include "core/PersonalCenterHeadModel.h"

namespace CommunityRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kMemberQuestions, [](const pf::Value& params) {
        auto lists = std::make_shared<ZQCommunityListViewController>();
        lists->setIsMyCommunity(params["isMyCommunity"].toBool());
        lists->setMemberId(params["memberId"].toString());
        if (!params["name"].isAbsent()) {
            lists->setHeaderModel(PersonalCenterHeadModel::fromDictionary(pf::Value::makeDict({{"name", params["name"]}})));
        }
        return lists;
    });
}

}  // namespace CommunityRoutes
