#include "community/CommunityRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/PersonalScreens.h"
#include "community/MateDetailViewController.h"
#include "community/ZQCommunityListViewController.h"
#include "community/ZQPartersListViewController.h"
#include "community/ZQQuestionDetailMyViewController.h"
#include "community/ZQQuestionDetailViewController.h"
#include "community/ZQTrendMyViewController.h"
#include "community/ZQTrendsDetailViewController.h"
#include "community/trends/ZQTrendMyMessageListViewController.h"
#include "core/GlobalUtils+Member.h"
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
    Router::registerScreen(Routes::kQuestionDetailMy, [](const pf::Value& params) {
        auto detail = std::make_shared<ZQQuestionDetailMyViewController>();
        detail->setQtId(params["qtId"].toString());
        if (params["questionModel"].isDict()) {
            detail->setQuestionModel(ZqvQuestionListModel::fromDictionary(params["questionModel"]));
        }
        return detail;
    });
    Router::registerScreen(Routes::kQuestionDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<ZQQuestionDetailViewController>();
        detail->setQtId(params["qtId"].toString());
        if (params["questionModel"].isDict()) {
            detail->setQuestionModel(ZqvQuestionListModel::fromDictionary(params["questionModel"]));
        }
        return detail;
    });
    Router::registerScreen(Routes::kMateDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<MateDetailViewController>();
        detail->setMateId(params["mateId"].toString());
        return detail;
    });
    Router::registerScreen(Routes::kTrendsDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<ZQTrendsDetailViewController>();
        detail->setCtId(params["ctId"].toString());
        detail->setHiddenBottomYes(params["hiddenBottomYes"].toBool());
        return detail;
    });
    Router::registerScreen(Routes::kMemberPartners, [](const pf::Value& params) {
        auto lists = std::make_shared<ZQPartersListViewController>();
        lists->setIsMyPartner(params["isMyPartner"].toBool());
        lists->setMemberId(params["memberId"].toString());
        if (params["name"].isString()) {
            auto profile = std::make_shared<PersonalCenterHeadModel>();
            profile->name = params["name"].asString();
            lists->setHeaderModel(profile);
        }
        return lists;
    });
    Router::registerScreen(Routes::kMyTrends, [](const pf::Value&) { return std::make_shared<ZQTrendMyViewController>(); });
    Router::registerScreen(Routes::kMemberTrends, [](const pf::Value& params) {
        auto page = std::make_shared<ZQTrendMyViewController>();
        page->setMemberId(params["memberId"].toString());
        page->setHeaderImageURL(params["headerImageURL"].toString());
        if (!params["name"].isAbsent()) {
            page->setPersonalCenterModel(PersonalCenterHeadModel::fromDictionary(
                pf::Value::makeDict({{"name", params["name"]}, {"headImgUrl", params["headImgUrl"]}})));
        }
        return page;
    });
    Router::registerScreen(Routes::kTrendMessages,
                           [](const pf::Value&) { return std::make_shared<ZQTrendMyMessageListViewController>(); });
}

std::shared_ptr<pf::ViewController> memberHomePage(const std::string& memberId) {
    const bool own = memberId == GlobalUtils::getMemberId();
    const Routes::MemberHomePage params{.isSelfHomePage = own, .memberId = own ? "" : memberId, .isFromPCM = true};
    return Router::screen(Routes::kMemberHomePage, params);
}

}  // namespace CommunityRoutes
