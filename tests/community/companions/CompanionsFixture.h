#pragma once
// The travel companions against the fake service: the community fixture (driver, fake service,
// routes), the request paths, and a companion post as the detail and the lists send it.
//
//   auto data = companiontest::post(7, json(R"({"memberId":"M100","isCancel":1})"));
//   service.reply(companiontest::kMateDetail, harness::replyWithData("1000", data));
#include <string>
#include <vector>

#include "../CommunityFixture.h"

namespace companiontest {

using communitytest::Value;
using harness::json;

inline constexpr const char* kMateDetail = "tripmate/getMateDetail";
inline constexpr const char* kFavMate = "tripmate/favMate";
inline constexpr const char* kCancelFavMate = "tripmate/cancelFavMate";
inline constexpr const char* kCancelApplyMate = "tripmate/cancelApplyMate";
inline constexpr const char* kCancelMate = "tripmate/cancelMate";
inline constexpr const char* kCommunityShare = "share/communityShare";

// The member who wrote the posts below unless `fields` says otherwise.
inline constexpr const char* kAuthor = "M9";

// One comment of a post; `fields` adds to or replaces the defaults.
inline Value comment(long commentId, const Value& fields = Value::makeDict()) {
    Value c = Value::makeDict({{"commentId", commentId},
                               {"memberId", "M8"},
                               {"name", "评论者" + std::to_string(commentId)},
                               {"mobile", "13912345678"},
                               {"content", "评论" + std::to_string(commentId)},
                               {"createTime", "2026-01-14 09:00:00"}});
    for (const auto& [key, value] : fields.dict()) c.set(key, value);
    return c;
}

inline Value comments(int count) {
    Value list = Value::makeArray();
    for (int i = 1; i <= count; ++i) list.push(comment(i));
    return list;
}

// A companion post as "tripmate/getMateDetail" sends it (`data`), ongoing, by kAuthor, seen by a
// member who neither likes nor applied; `fields` adds to or replaces the defaults.
inline Value post(long mateId, const Value& fields = Value::makeDict()) {
    Value p = Value::makeDict({{"mateId", mateId},
                               {"memberId", kAuthor},
                               {"memberName", "小林"},
                               {"memberMobile", "13712345678"},
                               {"memberAge", "25"},
                               {"memberSex", "1"},
                               {"memberHeadUrl", ""},
                               {"fromCity", "三亚"},
                               {"meetAddress", "海边"},
                               {"startTime", "2016-05-01 08:00"},
                               {"mateType", "旅行"},
                               {"mateAmount", 3},
                               {"mateConditions", "帅哥,美女"},
                               {"feeExplain", "线下AA"},
                               {"tripExplain", "一起看海"},
                               {"pictures", Value::makeArray()},
                               {"favMembers", Value::makeArray()},
                               {"applicants", Value::makeArray()},
                               {"togethers", Value::makeArray()},
                               {"createTime", "2016-04-20 10:00:00"},
                               {"favStatus", 0},
                               {"applyStatus", -1},
                               {"comments", Value::makeArray()},
                               {"commentAmount", 0},
                               {"isCancel", 0},
                               {"isComplete", 0}});
    for (const auto& [key, value] : fields.dict()) p.set(key, value);
    return p;
}

// The members of a tab: one {memberId, headUrl} per id.
inline Value members(const std::vector<std::string>& ids) {
    Value list = Value::makeArray();
    for (const auto& id : ids) list.push(Value::makeDict({{"memberId", id}, {"headUrl", "http://h/" + id + ".png"}}));
    return list;
}

inline Value postReply(long mateId, const Value& fields = Value::makeDict()) {
    return harness::replyWithData("1000", post(mateId, fields));
}

}  // namespace companiontest
