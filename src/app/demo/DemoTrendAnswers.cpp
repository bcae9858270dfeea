// The photo posts ("炫炫"): every member's posts and the followed ones (the fixture's, with what the
// demo member published first, without deleted posts, with the member's likes and comments
// counted in), a member's own posts, one post, its comments, likes, comments saved and deleted,
// posts published and deleted (only the member's own), and the trend messages and their
// deletion.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kTrendSection = "trends";
constexpr const char* kAllPath = "dt/findAllList";
constexpr const char* kFocusPath = "dt/findFocusContents";
constexpr const char* kCommentsPath = "cm/commentList";
constexpr const char* kMessagesPath = "msg/findMessagesList";
constexpr long kTrendsPerPage = 15;
constexpr long kMemberTrendsPerPage = 10;
constexpr long kNewMessagesShown = 2;
constexpr const char* kNotOwnTrendCode = "1003";
constexpr const char* kNotOwnPostText = "只能删除自己的炫炫";
constexpr const char* kNotOwnCommentText = "只能删除自己的评论";
constexpr const char* kTrendDemoName = "体验会员";

Value& trendState(const Request& r) { return r.state.section(kTrendSection); }

bool listed(const Value& list, const std::string& id) {
    return std::any_of(list.arr().begin(), list.arr().end(), [&](const Value& v) { return v.toString() == id; });
}

Value fixtureData(const Request& r, const char* path) {
    auto fixture = r.fixtures.read(path);
    return fixture ? (*fixture)["data"] : Value::makeArray();
}

// The comments of a post that stand: the fixture's not deleted, then those written here.
Value trendCommentsOf(const Request& r, const std::string& ctId) {
    const Value& kept = trendState(r);
    Value out = Value::makeArray();
    for (const auto& c : kept["comments"].arr()) {
        if (c["ctId"].toString() == ctId) out.push(c);
    }
    const Value fixture = fixtureData(r, kCommentsPath);
    for (const auto& c : fixture.arr()) {
        if (c["ctId"].toString() == ctId && !listed(kept["deletedComments"], c["cmId"].toString())) out.push(c);
    }
    return out;
}

// A post as it stands now: the member's like and the comments that stand counted in.
Value current(const Request& r, Value post) {
    const Value& kept = trendState(r);
    const std::string ctId = post["ctId"].toString();
    const std::string me = r.field("bi.mi");
    const Value& like = kept["likes"][ctId];
    if (like.isInt()) {
        const bool liked = like.toInt() == 1;
        const bool wasLiked = post["existLike"].toInt() == 1;
        long count = wholeNumber(post["likeCount"].toString()).value_or(0);
        Value likers = Value::makeArray();
        for (const auto& l : post["lcList"].arr()) {
            if (l["memberId"].toString() != me) likers.push(l);
        }
        if (liked) {
            likers.arr().insert(likers.arr().begin(),
                                Value::makeDict({{"memberId", me}, {"headportrait", ""}, {"contentId", ctId}}));
        }
        if (liked != wasLiked) count += liked ? 1 : -1;
        post.set("existLike", liked ? 1 : 0);
        post.set("likeCount", pf::format("%ld", count));
        post.set("lcList", likers);
    }
    post.set("commentCount", pf::format("%zu", trendCommentsOf(r, ctId).size()));
    return post;
}

// Every post that stands, newest first: those published here, then the fixture's.
Value allTrends(const Request& r, const char* path) {
    const Value& kept = trendState(r);
    Value all = Value::makeArray();
    if (std::string(path) == kAllPath) {
        for (const auto& p : kept["published"].arr()) {
            if (!listed(kept["deleted"], p["ctId"].toString())) all.push(current(r, p));
        }
    }
    const Value fixture = fixtureData(r, path);
    for (const auto& p : fixture.arr()) {
        if (!listed(kept["deleted"], p["ctId"].toString())) all.push(current(r, p));
    }
    return all;
}

Value trendPageOf(const Value& rows, const std::string& toPage, long perPage) {
    const long page = wholeNumber(toPage).value_or(0);
    Value out = Value::makeArray();
    for (size_t i = size_t(page * perPage); i < rows.size() && out.size() < size_t(perPage); ++i) out.push(rows[i]);
    return out;
}

std::string rows(const Value& data) { return Value::makeDict({{"result", okResult()}, {"data", data}}).toJson(); }

std::optional<Reply> trendList(const Request& r) {
    return Reply{200, rows(trendPageOf(allTrends(r, r.path.c_str()), r.field("toPage"), kTrendsPerPage))};
}

// Messages that stand.
Value messages(const Request& r) {
    const Value& kept = trendState(r);
    Value out = Value::makeArray();
    if (kept["cleared"].toBool()) return out;
    const Value fixture = fixtureData(r, kMessagesPath);
    for (const auto& m : fixture.arr()) {
        if (!listed(kept["deletedMessages"], m["snsNewsId"].toString())) out.push(m);
    }
    return out;
}

std::optional<Reply> memberTrends(const Request& r) {
    const std::string member = r.field("memberId");
    Value mine = Value::makeArray();
    const Value all = allTrends(r, kAllPath);
    for (const auto& p : all.arr()) {
        if (p["memberId"].toString() == member) mine.push(p);
    }
    // The member's own first post carries the count of new messages.
    if (member == r.field("bi.mi") && !mine.empty()) {
        mine.arr().front().set("dtCount", std::min<long>(kNewMessagesShown, long(messages(r).size())));
    }
    return Reply{200, rows(trendPageOf(mine, r.field("toPage"), kMemberTrendsPerPage))};
}

std::optional<Reply> trendById(const Request& r) {
    const std::string ctId = r.field("ctId");
    const Value all = allTrends(r, kAllPath);
    for (const auto& p : all.arr()) {
        if (p["ctId"].toString() == ctId) return Reply{200, rows(p)};
    }
    return Reply{200, envelope("1002", "炫炫不存在")};
}

std::optional<Reply> like(const Request& r, bool liked) {
    trendState(r).dict()["likes"].set(r.field("ctId"), liked ? 1 : 0);
    return std::nullopt;
}

std::optional<Reply> comments(const Request& r) {
    return Reply{200, rows(trendPageOf(trendCommentsOf(r, r.field("ctId")), r.field("toPage"), kTrendsPerPage))};
}

std::optional<Reply> saveComment(const Request& r) {
    Value& kept = trendState(r);
    const long number = long(kept["comments"].size()) + 1;
    Value comment = Value::makeDict({{"cmId", pf::format("DC%03ld", number)},
                                     {"ctId", r.field("ctId")},
                                     {"commentContent", r.field("commentContent")},
                                     {"createDate", nowText()},
                                     {"memberId", r.field("bi.mi")},
                                     {"userName", kTrendDemoName},
                                     {"headportrait", ""}});
    Value::Array& list = kept.dict()["comments"].arr();
    list.insert(list.begin(), comment);
    return std::nullopt;
}

std::optional<Reply> deleteComment(const Request& r) {
    Value& kept = trendState(r);
    const std::string cmId = r.field("cmId");
    Value::Array& own = kept.dict()["comments"].arr();
    auto mine = std::find_if(own.begin(), own.end(), [&](const Value& c) { return c["cmId"].toString() == cmId; });
    if (mine != own.end()) {
        if ((*mine)["memberId"].toString() != r.field("bi.mi")) return Reply{200, envelope(kNotOwnTrendCode, kNotOwnCommentText)};
        own.erase(mine);
        return std::nullopt;
    }
    const Value fixture = fixtureData(r, kCommentsPath);
    for (const auto& c : fixture.arr()) {
        if (c["cmId"].toString() != cmId) continue;
        if (c["memberId"].toString() != r.field("bi.mi")) return Reply{200, envelope(kNotOwnTrendCode, kNotOwnCommentText)};
        kept.dict()["deletedComments"].push(cmId);
        return std::nullopt;
    }
    return Reply{200, envelope("1002", "评论不存在")};
}

std::optional<Reply> deleteTrend(const Request& r) {
    const std::string ctId = r.field("ctId");
    const Value all = allTrends(r, kAllPath);
    for (const auto& p : all.arr()) {
        if (p["ctId"].toString() != ctId) continue;
        if (p["memberId"].toString() != r.field("bi.mi")) return Reply{200, envelope(kNotOwnTrendCode, kNotOwnPostText)};
        trendState(r).dict()["deleted"].push(ctId);
        return std::nullopt;
    }
    return Reply{200, envelope("1002", "炫炫不存在")};
}

std::optional<Reply> saveTrend(const Request& r) {
    Value& kept = trendState(r);
    const long number = long(kept["published"].size()) + 1;
    Value pictures = Value::makeArray();
    const std::string addresses = r.field("pictures");
    if (!addresses.empty()) {
        for (const auto& a : pf::components(addresses, ",")) pictures.push(Value::makeDict({{"bigpicPath", a}}));
    }
    Value post = Value::makeDict({{"ctId", pf::format("DP%03ld", number)},
                                 {"content", r.field("content")},
                                 {"createDate", nowText()},
                                 {"memberId", r.field("bi.mi")},
                                 {"userName", kTrendDemoName},
                                 {"headportrait", ""},
                                 {"sex", "1"},
                                 {"mrage", "26"},
                                 {"isSingle", 2},
                                 {"existLike", 0},
                                 {"lcList", Value::makeArray()},
                                 {"pcList", pictures},
                                 {"distance", "0"},
                                 {"likeCount", "0"},
                                 {"commentCount", "0"},
                                 {"mobile", "13800138000"}});
    Value::Array& list = kept.dict()["published"].arr();
    list.insert(list.begin(), post);
    return std::nullopt;
}

std::optional<Reply> messageList(const Request& r) {
    return Reply{200, rows(trendPageOf(messages(r), r.field("toPage"), kTrendsPerPage))};
}

std::optional<Reply> deleteTrendMessage(const Request& r) {
    Value& kept = trendState(r);
    const std::string id = r.field("snsNewsId");
    if (id.empty()) {
        kept.set("cleared", true);
    } else {
        kept.dict()["deletedMessages"].push(id);
    }
    return std::nullopt;
}

}  // namespace

void addTrendAnswers(AnswerTable& table) {
    table.add(kAllPath, trendList);
    table.add(kFocusPath, trendList);
    table.add("dt/findMyAllList", memberTrends);
    table.add("dt/getContentsById", trendById);
    table.add("lc/addLike", [](const Request& r) { return like(r, true); });
    table.add("lc/delete", [](const Request& r) { return like(r, false); });
    table.add(kCommentsPath, comments);
    table.add("cm/saveComment", saveComment);
    table.add("cm/deleteComment", deleteComment);
    table.add("dt/deleteContent", deleteTrend);
    table.add("dt/saveContent", saveTrend);
    table.add(kMessagesPath, messageList);
    table.add("msg/deleteMsg", deleteTrendMessage);
}

}  // namespace demo
