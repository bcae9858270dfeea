#include "community/CommunityRoutes.h"

#include "base/Router.h"
#include "base/screens/CommunityScreens.h"
#include "community/companions/MateDetailViewController.h"
#include "community/companions/ZQPartersListViewController.h"
#include "community/questions/ZQCommunityListViewController.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "community/trends/ZQTrendMyMessageListViewController.h"
#include "community/trends/ZQTrendMyViewController.h"
#include "community/trends/ZQTrendsDetailViewController.h"
#include "core/PersonalCenterHeadModel.h"

namespace {

// The profile of a member the opener names: a title's name (and the avatar's address).
std::shared_ptr<PersonalCenterHeadModel> namedProfile(const std::string& name, const std::string& avatar = "") {
    auto profile = std::make_shared<PersonalCenterHeadModel>();
    profile->name = name;
    profile->headImgUrl = avatar;
    return profile;
}

// A question detail opened with the question's id, or with the question itself.
template <class Detail>
std::shared_ptr<pf::ViewController> questionDetail(const Routes::QuestionDetail& p) {
    auto detail = std::make_shared<Detail>();
    detail->setQtId(p.qtId);
    if (p.questionModel) detail->setQuestionModel(p.questionModel);
    return detail;
}

}  // namespace

namespace CommunityRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kMemberQuestions, [](const Routes::MemberQuestions& p) {
        auto lists = std::make_shared<ZQCommunityListViewController>();
        lists->setIsMyCommunity(p.isMyCommunity);
        lists->setMemberId(p.memberId);
        if (p.name) lists->setHeaderModel(namedProfile(*p.name));
        return lists;
    });
    Router::registerScreen(Routes::kQuestionDetailMy, questionDetail<ZQQuestionDetailMyViewController>);
    Router::registerScreen(Routes::kQuestionDetail, questionDetail<ZQQuestionDetailViewController>);
    Router::registerScreen(Routes::kMateDetail, [](const Routes::MateDetail& p) {
        auto detail = std::make_shared<MateDetailViewController>();
        detail->setMateId(p.mateId);
        return detail;
    });
    Router::registerScreen(Routes::kTrendsDetail, [](const Routes::TrendsDetail& p) {
        auto detail = std::make_shared<ZQTrendsDetailViewController>();
        detail->setCtId(p.ctId);
        detail->setHiddenBottomYes(p.hiddenBottomYes);
        return detail;
    });
    Router::registerScreen(Routes::kMemberPartners, [](const Routes::MemberPartners& p) {
        auto lists = std::make_shared<ZQPartersListViewController>();
        lists->setIsMyPartner(p.isMyPartner);
        lists->setMemberId(p.memberId);
        if (p.name) lists->setHeaderModel(namedProfile(*p.name));
        return lists;
    });
    Router::registerScreen(Routes::kMyTrends, [](const NoParams&) { return std::make_shared<ZQTrendMyViewController>(); });
    Router::registerScreen(Routes::kMemberTrends, [](const Routes::MemberTrends& p) {
        auto page = std::make_shared<ZQTrendMyViewController>();
        page->setMemberId(p.memberId);
        page->setHeaderImageURL(p.headerImageURL);
        if (p.name) page->setPersonalCenterModel(namedProfile(*p.name, p.headImgUrl));
        return page;
    });
    Router::registerScreen(Routes::kTrendMessages,
                           [](const NoParams&) { return std::make_shared<ZQTrendMyMessageListViewController>(); });
}

}  // namespace CommunityRoutes
