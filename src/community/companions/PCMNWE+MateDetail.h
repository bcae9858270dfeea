#pragma once
// The requests of a companion post's detail: the post, likes, the viewer's application, closing
// and the share content (see core/PCMNWE.h). Ids go as decimal text.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "tripmate/getMateDetail" with `mateId` and `memberId` (the viewer; "" logged out): the post as
// `data` (a ZQMateDetailMessageModel and, from the same data, a ZQPartenerListModel).
Request mateDetail(const std::string& mateId, const std::string& memberId, Handler handler);
// "tripmate/favMate" with `mateId`: the logged-in member likes the post.
Request favMate(const std::string& mateId, Handler handler);
// "tripmate/cancelFavMate" with `mateId`: the like is taken back.
Request cancelFavMate(const std::string& mateId, Handler handler);
// "tripmate/cancelApplyMate" with `mateId`: the logged-in member withdraws the application.
Request cancelApplyMate(const std::string& mateId, Handler handler);
// "tripmate/cancelMate" with `mateId`: the author closes the post.
Request cancelMate(const std::string& mateId, Handler handler);
// "share/communityShare" with `shareType` "13" and `targetId` (the post): a ShareDataModel.
Request communityShare(const std::string& targetId, Handler handler);

}  // namespace PCMNWE
