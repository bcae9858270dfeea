#pragma once
// The requests of the companions square and of a member's companion lists (see core/PCMNWE.h).
// Each list carries its posts in `data`.`root`; they are made off the main thread: an accepted
// reply's `mappedAs<Mates>()` (or `mappedAs<CompletedMates>()`), the reply's `data` kept whole.
// The square's banners are the core's "common/ad" (scope "5", core/PCMNWE+Adverts.h).
#include <memory>
#include <string>
#include <vector>

#include "community/companions/ZQPartenerListModel.h"
#include "community/companions/ZQHisMateEndModel.h"
#include "core/PCMNWE.h"

namespace PCMNWE {

using Mates = std::vector<std::shared_ptr<ZQPartenerListModel>>;
using CompletedMates = std::vector<std::shared_ptr<ZQHisMateEndModel>>;

// "tripmate/searchMate" {`toPage`, `pageSize` "10"}: a page of every member's posts.
Request squareMates(long page, Handler handler);
// "tripmate/searchMate" {`keyword`, `toPage`, `pageSize` "10"}: the posts found by a keyword.
Request searchMates(const std::string& keyword, long page, Handler handler);

// A member's lists, each {`toPage`, `pageSize` "10", `memberId`}:
// "tripmate/listMyMate": the posts the member launched;
Request listMyMate(const std::string& memberId, long page, Handler handler);
// "tripmate/listApplyMate": the posts the member applied to;
Request listApplyMate(const std::string& memberId, long page, Handler handler);
// "tripmate/listFavMate": the posts the member likes;
Request listFavMate(const std::string& memberId, long page, Handler handler);
// "tripmate/listHisProcessingMate": another member's posts in progress;
Request listHisProcessingMate(const std::string& memberId, long page, Handler handler);
// "tripmate/listHisCompleteMate": another member's completed posts (CompletedMates).
Request listHisCompleteMate(const std::string& memberId, long page, Handler handler);

}  // namespace PCMNWE
