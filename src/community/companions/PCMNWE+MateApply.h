#pragma once
// The requests of a travel-companion post's applications, comments and appraisals (see
// core/PCMNWE.h). Ids are sent as decimal text.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "tripmate/applyMate" with `memberId`, `mateId`, `name`, `mobile`, `content`: an application.
Request applyMate(const std::string& memberId, const std::string& mateId, const std::string& name,
                  const std::string& mobile, const std::string& content, Handler handler);
// "tripmate/listApplicants" with `mateId`: the post's heading facts and its `applicants`.
Request listApplicants(const std::string& mateId, Handler handler);
// "tripmate/agreeApplicant" or "tripmate/refuseApplicant" with `applyId`: the creator's decision.
Request agreeApplicant(const std::string& applyId, Handler handler);
Request refuseApplicant(const std::string& applyId, Handler handler);
// "tripmate/listComments" with `mateId`, `pageSize` "10" and `toPage`: a page of comments in
// `data`.`root`.
Request listComments(const std::string& mateId, long page, Handler handler);
// "tripmate/createComment" with `mateId`, `memberId` and `content`.
Request createComment(const std::string& mateId, const std::string& memberId, const std::string& content,
                      Handler handler);
// "tripmate/deleteComment" with `commentId`.
Request deleteComment(const std::string& commentId, Handler handler);
// "tripmate/myAppliantsAppraises" with `memberId`, `mateId` and `isCreater` ("1" or "0"): whom the
// member may appraise for the post.
Request myAppliantsAppraises(const std::string& memberId, const std::string& mateId, bool isCreater,
                             Handler handler);
// "tripmate/listAppraises" with `bMemberId` and `mateId`: the appraisals the member received.
Request listAppraises(const std::string& bMemberId, const std::string& mateId, Handler handler);
// "tripmate/createAppraise" with `memberId` (the appraiser), `mateId`, `bMemberId` (the member
// appraised), `score` ("1", "0" or "-1") and `content`.
Request createAppraise(const std::string& memberId, const std::string& mateId, const std::string& bMemberId,
                       long score, const std::string& content, Handler handler);

}  // namespace PCMNWE
