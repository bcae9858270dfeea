#pragma once
// The community's screens that other folders open (see Router.h): each route with the struct of
// what it takes. The community registers them (CommunityRoutes::registerRoutes).
#include <memory>
#include <optional>
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"
#include "core/ZqvQuestionListModel.h"

namespace Routes {

// A member's questions, answers and followed questions (ZQCommunityListViewController).
struct MemberQuestions {
    bool isMyCommunity = false;         // the logged-in member's own lists
    std::string memberId{};             // none: the logged-in member
    std::optional<std::string> name{};  // the member's name, for the title
};
QV_ROUTE_PARAMS(MemberQuestions, isMyCommunity, memberId, name)
inline constexpr ScreenRoute<MemberQuestions> kMemberQuestions{"community/memberQuestions"};

// A question's detail: the asker's own screen (ZQQuestionDetailMyViewController) or another
// member's (ZQQuestionDetailViewController). The opener gives the question's id, or the question
// itself when it has it (the record of "qa/getQuestionsById", whose `qtId` the screen keeps).
struct QuestionDetail {
    std::string qtId{};
    std::shared_ptr<ZqvQuestionListModel> questionModel{};
};
QV_ROUTE_PARAMS(QuestionDetail, qtId, questionModel)
using QuestionDetailMy = QuestionDetail;
inline constexpr ScreenRoute<QuestionDetailMy> kQuestionDetailMy{"community/questionDetailMy"};
inline constexpr ScreenRoute<QuestionDetail> kQuestionDetail{"community/questionDetail"};

// A travel-companion post (MateDetailViewController), by its id as decimal text.
struct MateDetail {
    std::string mateId{};
};
QV_ROUTE_PARAMS(MateDetail, mateId)
inline constexpr ScreenRoute<MateDetail> kMateDetail{"community/mateDetail"};

// A photo post (ZQTrendsDetailViewController), by its id (the openers set hiddenBottomYes, which
// the screen keeps).
struct TrendsDetail {
    std::string ctId{};
    bool hiddenBottomYes = false;
};
QV_ROUTE_PARAMS(TrendsDetail, ctId, hiddenBottomYes)
inline constexpr ScreenRoute<TrendsDetail> kTrendsDetail{"community/trendsDetail"};

// A member's companion posts (ZQPartersListViewController).
struct MemberPartners {
    bool isMyPartner = false;           // the logged-in member's own lists
    std::string memberId{};             // the member listed
    std::optional<std::string> name{};  // the member's name, for the title
};
QV_ROUTE_PARAMS(MemberPartners, isMyPartner, memberId, name)
inline constexpr ScreenRoute<MemberPartners> kMemberPartners{"community/memberPartners"};

// A member's photo posts (ZQTrendMyViewController): the logged-in member's own page, or another
// member's with the profile the opener holds (without a name the page asks for the profile).
struct MemberTrends {
    std::string memberId{};             // none: the logged-in member's own page
    std::string headerImageURL{};       // the cover's address
    std::optional<std::string> name{};  // the member's name
    std::string headImgUrl{};           // the member's avatar, with the name
};
QV_ROUTE_PARAMS(MemberTrends, memberId, headerImageURL, name, headImgUrl)
inline constexpr ScreenRoute<MemberTrends> kMemberTrends{"community/memberTrends"};

// The logged-in member's photo posts (ZQTrendMyViewController) and the member's trend messages
// (ZQTrendMyMessageListViewController).
inline constexpr ScreenRoute<NoParams> kMyTrends{"community/myTrends"};
inline constexpr ScreenRoute<NoParams> kTrendMessages{"community/trendMessages"};

}  // namespace Routes
