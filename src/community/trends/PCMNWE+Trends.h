#pragma once
// The requests of the photo posts ("炫炫") and their messages (see core/PCMNWE.h). The trend lists
// carry their rows in `data` itself. `lat` and `lng` are the saved position (user defaults
// "latitude" / "longitude"), left out while none is saved.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "community/trends/ZqvTrendModel.h"
#include "core/PCMNWE.h"

namespace PCMNWE {

// "dt/findFocusContents" (followed members) or "dt/findAllList" (everybody) with `lat`, `lng`,
// `toPage`: a page of 15 posts. The page's posts are made off the main thread, laid out as the
// feed shows them (the author block on top, the text cut to five lines) with the screen's
// metrics taken when the page is asked for: an accepted reply's `mappedAs<Trends>()`.
using Trends = std::vector<std::shared_ptr<ZqvTrendModel>>;
Request trendList(bool focus, long page, Handler handler);
// "lc/addLike" with `ctId` and `lmemberId` (the author), or "lc/delete" with `ctId`.
Request likeTrend(bool isLike, const std::string& ctId, const std::string& authorId, Handler handler);
// "dt/getContentsById" with `ctId`, `lat`, `lng` and `snsNewsId` "": one post.
Request trendById(const std::string& ctId, Handler handler);
// "cm/commentList" with `ctId` and `toPage`: a page of 15 comments.
Request trendComments(const std::string& ctId, long page, Handler handler);
// "cm/saveComment" with `ctId`, `commentContent` and `cmMemberId` (the author).
Request saveTrendComment(const std::string& ctId, const std::string& text, const std::string& authorId, Handler handler);
// "cm/deleteComment" with `cmId`.
Request deleteTrendComment(const std::string& cmId, Handler handler);
// "dt/deleteContent" with `ctId`.
Request deleteTrend(const std::string& ctId, Handler handler);
// "dt/saveContent" with `lat`, `lng`, `content` and `pictures` (the addresses joined with ",").
Request saveTrend(const std::string& content, const std::string& pictures, Handler handler);
// "msg/findMessagesList" with `toPage`: a page of 15 trend messages.
Request trendMessages(long page, Handler handler);
// "msg/deleteMsg" with `snsNewsId`; without an id, no parameters: every message goes.
Request deleteTrendMessage(const std::optional<std::string>& snsNewsId, Handler handler);
// "dt/findMyAllList" with `lat`, `lng`, `toPage` and `memberId`: a page of 10 posts of a member.
Request memberTrends(const std::string& memberId, long page, Handler handler);

}  // namespace PCMNWE
