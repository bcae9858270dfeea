#include "community/CommunityRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "community/ZQCommunityListViewController.h"
#include "community/ZQQuestionDetailMyViewController.h"
#include "community/ZQQuestionDetailViewController.h"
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
    Router::registerScreen(Routes::kQuestionDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<ZQQuestionDetailViewController>();
        detail->setQtId(params["qtId"].toString());
        return detail;
    });
    Router::registerScreen(Routes::kQuestionDetailMine, [](const pf::Value& params) {
        auto detail = std::make_shared<ZQQuestionDetailMyViewController>();
        detail->setQtId(params["qtId"].toString());
        return detail;
    });
}

}  // namespace CommunityRoutes
