#include "community/companions/PCMNWE+MateApply.h"

#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

namespace {

PCMNWE::Request postMateApply(const char* path, const pf::Value& fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::applyMate(const std::string& memberId, const std::string& mateId, const std::string& name,
                                  const std::string& mobile, const std::string& content, Handler handler) {
    return postMateApply("tripmate/applyMate",
                         pf::Value::makeDict({{"memberId", memberId},
                                              {"mateId", mateId},
                                              {"name", name},
                                              {"mobile", mobile},
                                              {"content", content}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::listApplicants(const std::string& mateId, Handler handler) {
    return postMateApply("tripmate/listApplicants", pf::Value::makeDict({{"mateId", mateId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::agreeApplicant(const std::string& applyId, Handler handler) {
    return postMateApply("tripmate/agreeApplicant", pf::Value::makeDict({{"applyId", applyId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::refuseApplicant(const std::string& applyId, Handler handler) {
    return postMateApply("tripmate/refuseApplicant", pf::Value::makeDict({{"applyId", applyId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::listComments(const std::string& mateId, long page, Handler handler) {
    return postMateApply(
        "tripmate/listComments",
        pf::Value::makeDict({{"mateId", mateId}, {"pageSize", "10"}, {"toPage", pf::format("%ld", page)}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::createComment(const std::string& mateId, const std::string& memberId,
                                      const std::string& content, Handler handler) {
    return postMateApply("tripmate/createComment",
                         pf::Value::makeDict({{"mateId", mateId}, {"memberId", memberId}, {"content", content}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::deleteComment(const std::string& commentId, Handler handler) {
    return postMateApply("tripmate/deleteComment", pf::Value::makeDict({{"commentId", commentId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::myAppliantsAppraises(const std::string& memberId, const std::string& mateId, bool isCreater,
                                             Handler handler) {
    return postMateApply(
        "tripmate/myAppliantsAppraises",
        pf::Value::makeDict({{"memberId", memberId}, {"mateId", mateId}, {"isCreater", isCreater ? "1" : "0"}}),
        std::move(handler));
}

PCMNWE::Request PCMNWE::listAppraises(const std::string& bMemberId, const std::string& mateId, Handler handler) {
    return postMateApply("tripmate/listAppraises", pf::Value::makeDict({{"bMemberId", bMemberId}, {"mateId", mateId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::createAppraise(const std::string& memberId, const std::string& mateId,
                                       const std::string& bMemberId, long score, const std::string& content,
                                       Handler handler) {
    return postMateApply("tripmate/createAppraise",
                         pf::Value::makeDict({{"memberId", memberId},
                                              {"mateId", mateId},
                                              {"bMemberId", bMemberId},
                                              {"score", pf::format("%ld", score)},
                                              {"content", content}}),
                         std::move(handler));
}
