#pragma once
// The photo posts against the fake service: post and comment dictionaries and a reply of rows.
#include <string>
#include <vector>

#include "../CommunityFixture.h"

namespace communitytest {

inline constexpr const char* kAllTrends = "dt/findAllList";
inline constexpr const char* kFocusTrends = "dt/findFocusContents";
inline constexpr const char* kAddLike = "lc/addLike";
inline constexpr const char* kDeleteLike = "lc/delete";

// One post of a trend list; `fields` adds to or replaces the defaults.
inline Value trend(const std::string& id, const Value& fields = Value::makeDict()) {
    Value t = Value::makeDict({{"ctId", id},
                               {"memberId", "M9"},
                               {"userName", "玩家" + id},
                               {"content", "动态" + id},
                               {"createDate", "2026-01-14 09:00:00"},
                               {"distance", "1500"},
                               {"likeCount", "7"},
                               {"commentCount", "2"},
                               {"existLike", 0},
                               {"isSingle", 1},
                               {"sex", "0"},
                               {"mrage", "25"}});
    for (const auto& [key, value] : fields.dict()) t.set(key, value);
    return t;
}

inline std::vector<Value> trends(int count, const std::string& prefix = "T") {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(trend(prefix + std::to_string(i)));
    return out;
}

}  // namespace communitytest
