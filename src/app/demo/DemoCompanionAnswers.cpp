// The travel companions (约伴): the posts of the square (the world of "tripmate/mates": its
// members and posts, each post with its likers, applications, comments and appraisals), with what
// members did here over it: posts published and closed, likes, applications withdrawn and
// decided, comments written and deleted, appraisals given, news seen. Every answer reads the
// posts as they stand, so the next load agrees with what was just done.
//
// Who acts is the envelope's member (`bi.mi`): a `memberId` naming another member is refused, and
// only the post's creator closes it or decides on its applications, only a comment's author
// deletes it, only a liker takes the like back and only an applicant withdraws. `isCreater` is not
// read: the creator is the post's own.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kMateSection = "companions";
constexpr const char* kMateWorldPath = "tripmate/mates";
constexpr long kMatesPerPage = 10;
constexpr size_t kDetailComments = 3;
constexpr const char* kMateNotOwnCode = "2003";
constexpr const char* kMateNotOwnText = "无权操作";
constexpr const char* kMateMissingCode = "1003";
constexpr const char* kMateMissingText = "约伴不存在";
// Ids given here: posts, applications, comments and appraisals each from their own base.
constexpr long kPublishedBase = 3000, kApplyBase = 6000, kCommentBase = 8000, kAppraiseBase = 9000;
// Application states.
constexpr int kApplyWaiting = 0, kApplyAgreed = 1, kApplyRefused = 2;

std::optional<Reply> mateRefusal(const char* code, const char* text) { return Reply{200, envelope(code, text)}; }
std::optional<Reply> mateReply(Value data = Value::makeDict(), const char* text = "成功") {
    return Reply{200, envelope("1000", text, std::move(data))};
}

Value& mates(const Request& r) { return r.state.section(kMateSection); }

bool mateListHolds(const Value& list, const std::string& id) {
    return std::any_of(list.arr().begin(), list.arr().end(), [&](const Value& v) { return v.toString() == id; });
}

// The next id of its kind (one counter for every kind).
long nextMateId(const Request& r, long base) {
    Value& kept = mates(r);
    const long n = (kept["next"].isInt() ? long(kept["next"].toInt()) : 0) + 1;
    kept.set("next", n);
    return base + n;
}

Value mateWorld(const Request& r) {
    auto fixture = r.fixtures.read(kMateWorldPath);
    return fixture ? (*fixture)["data"] : Value::makeDict();
}

// An address of the world below the service's host ("pictures/…") made whole.
std::string mateAddress(const Request& r, const std::string& address) {
    return address.empty() || pf::contains(address, "://") ? address : r.root + address;
}

// What the world knows of a member; `name` absent for a member without one.
struct MateMember {
    Value card;
    std::string display() const {
        const std::string name = card["name"].toString();
        return name.empty() ? card["mobile"].toString() : name;
    }
};

MateMember mateMemberOf(const Request& r, const Value& members, const std::string& id) {
    Value card = members[id];
    if (!card.isDict()) card = Value::makeDict();
    card.set("headUrl", mateAddress(r, card["headUrl"].toString()));
    return MateMember{card};
}

// The member's details under the keys of an application, comment or appraisal.
void describeMember(Value& row, const MateMember& m) {
    for (const char* key : {"mobile", "headUrl", "sex"}) row.set(key, m.card[key]);
    if (!row.has("name")) row.set("name", m.card["name"].toString());
    if (m.card.has("age")) row.set("age", m.card["age"].toInt());
}

// Every post, newest first: those published here, then the world's.
Value allMates(const Request& r, const Value& w) {
    Value all = Value::makeArray();
    for (const auto& p : mates(r)["published"].arr()) all.push(p);
    for (const auto& p : w["posts"].arr()) all.push(p);
    return all;
}

std::optional<Value> mateById(const Request& r, const Value& w, const std::string& mateId) {
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        if (p["mateId"].toString() == mateId) return p;
    }
    return std::nullopt;
}

// The answer `answer(world, post)` for the post `mateId` names; a post not there is refused.
template <class Answer>
std::optional<Reply> onMate(const Request& r, Answer answer) {
    const Value w = mateWorld(r);
    auto post = mateById(r, w, r.field("mateId"));
    if (!post) return mateRefusal(kMateMissingCode, kMateMissingText);
    return answer(w, *post);
}

bool mateCancelled(const Request& r, const Value& post) {
    return post["isCancel"].toInt() != 0 || mateListHolds(mates(r)["cancelled"], post["mateId"].toString());
}
bool mateCompleted(const Value& post) { return post["isComplete"].toInt() == 1; }
bool mateOngoing(const Request& r, const Value& post) { return !mateCompleted(post) && !mateCancelled(r, post); }

// The applications that stand, oldest first, with their decisions and the applicants' details.
Value mateApplicationsOf(const Request& r, const Value& w, const Value& post) {
    const Value& kept = mates(r);
    const std::string mateId = post["mateId"].toString();
    Value out = Value::makeArray();
    auto add = [&](Value a) {
        const std::string applyId = a["applyId"].toString();
        if (mateListHolds(kept["withdrawn"], applyId)) return;
        if (kept["decisions"].has(applyId)) a.set("status", kept["decisions"][applyId]);
        a.set("mateId", post["mateId"]);
        describeMember(a, mateMemberOf(r, w["members"], a["memberId"].toString()));
        out.push(std::move(a));
    };
    for (const auto& a : post["applications"].arr()) add(a);
    for (const auto& a : kept["applications"].arr()) {
        if (a["mateId"].toString() == mateId) add(a);
    }
    return out;
}

// The members who like the post, in the order they came.
std::vector<std::string> mateLikersOf(const Request& r, const Value& post) {
    std::vector<std::string> ids;
    for (const auto& id : post["favMembers"].arr()) ids.push_back(id.toString());
    for (const auto& [member, likes] : mates(r)["likes"][post["mateId"].toString()].dict()) {
        ids.erase(std::remove(ids.begin(), ids.end(), member), ids.end());
        if (likes.toBool()) ids.push_back(member);
    }
    return ids;
}

// The comments that stand, newest first.
Value mateCommentsOf(const Request& r, const Value& w, const Value& post) {
    const Value& kept = mates(r);
    const std::string mateId = post["mateId"].toString();
    Value out = Value::makeArray();
    auto add = [&](Value c) {
        if (mateListHolds(kept["deletedComments"], c["commentId"].toString())) return;
        describeMember(c, mateMemberOf(r, w["members"], c["memberId"].toString()));
        out.push(std::move(c));
    };
    for (const auto& c : kept["comments"].arr()) {
        if (c["mateId"].toString() == mateId) add(c);
    }
    for (const auto& c : post["comments"].arr()) add(c);
    return out;
}

// The appraisals of the post: the world's, then those given here.
Value mateAppraisalsOf(const Request& r, const Value& post) {
    Value out = post["appraises"];
    if (!out.isArray()) out = Value::makeArray();
    for (const auto& a : mates(r)["appraisals"].arr()) {
        if (a["mateId"].toString() == post["mateId"].toString()) out.push(a);
    }
    return out;
}

// Who was on the trip: the creator and the agreed applicants.
std::vector<std::string> mateTravellersOf(const Request& r, const Value& w, const Value& post) {
    std::vector<std::string> ids{post["memberId"].toString()};
    const Value applications = mateApplicationsOf(r, w, post);
    for (const auto& a : applications.arr()) {
        if (a["status"].toInt() == kApplyAgreed) ids.push_back(a["memberId"].toString());
    }
    return ids;
}

// The post as the lists show it, for `viewer` (its news unseen: `isRead` 1).
Value mateListed(const Request& r, const Value& w, const Value& post, const std::string& viewer) {
    const MateMember creator = mateMemberOf(r, w["members"], post["memberId"].toString());
    Value row = Value::makeDict();
    for (const char* key : {"mateId", "memberId", "fromCity", "toCity", "startTime", "feeExplain", "tripExplain",
                            "mateAmount", "createTime", "mateType", "isComplete"}) {
        row.set(key, post[key]);
    }
    if (creator.card.has("name")) row.set("memberName", creator.card["name"]);
    row.set("memberMobile", creator.card["mobile"]);
    row.set("memberHeadUrl", creator.card["headUrl"]);
    row.set("memberSex", creator.card["sex"]);
    if (creator.card.has("age")) row.set("memberAge", creator.card["age"]);
    Value pictures = Value::makeArray();
    for (const auto& p : post["pictures"].arr()) pictures.push(mateAddress(r, p.toString()));
    row.set("pictures", pictures);
    row.set("isCancel", mateCancelled(r, post) ? 1 : 0);
    row.set("applyAmount", long(mateApplicationsOf(r, w, post).size()));
    row.set("favAmount", long(mateLikersOf(r, post).size()));
    row.set("commentAmount", long(mateCommentsOf(r, w, post).size()));
    const bool unseen = !viewer.empty() && mateListHolds(post["unread"], viewer) &&
                        !mateListHolds(mates(r)["seen"][post["mateId"].toString()], viewer);
    row.set("isRead", unseen ? 1 : 0);
    return row;
}

std::optional<Reply> mateRows(const Request& r, const Value& rows) {
    const long perPage = wholeNumber(r.field("pageSize")).value_or(0);
    return mateReply(Value::makeDict({{"root", pageOf(rows, r.field("toPage"), perPage > 0 ? perPage : kMatesPerPage)}}));
}

// The square and the search: every post, those whose city, type, text or creator holds `keyword`.
std::optional<Reply> searchMates(const Request& r) {
    const Value w = mateWorld(r);
    const std::string keyword = r.field("keyword");
    Value rows = Value::makeArray();
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        Value row = mateListed(r, w, p, r.field("bi.mi"));
        bool found = keyword.empty();
        for (const char* key : {"fromCity", "mateType", "tripExplain", "memberName"}) found = found || pf::contains(row[key].toString(), keyword);
        if (found) rows.push(std::move(row));
    }
    return mateRows(r, rows);
}

Value mateFaces(const Value& rows) {
    Value out = Value::makeArray();
    for (const auto& m : rows.arr()) out.push(Value::makeDict({{"memberId", m["memberId"]}, {"headUrl", m["headUrl"]}}));
    return out;
}

// The detail for the viewer (`memberId`, when it is the envelope's member); opening it sees the
// post's news.
std::optional<Reply> mateDetail(const Request& r) {
    return onMate(r, [&](const Value& w, const Value& post) {
        const std::string viewer = r.field("memberId") == r.field("bi.mi") ? r.field("memberId") : "";
        Value data = mateListed(r, w, post, viewer);
        for (const char* key : {"meetAddress", "mateConditions"}) data.set(key, post[key]);
        const Value applications = mateApplicationsOf(r, w, post);
        Value agreed = Value::makeArray();
        int applyStatus = -1;
        for (const auto& a : applications.arr()) {
            if (a["status"].toInt() == kApplyAgreed) agreed.push(a);
            if (!viewer.empty() && a["memberId"].toString() == viewer) applyStatus = int(a["status"].toInt());
        }
        data.set("applicants", mateFaces(applications));
        data.set("togethers", mateFaces(agreed));
        Value likers = Value::makeArray();
        const auto likerIds = mateLikersOf(r, post);
        for (const auto& id : likerIds) likers.push(Value::makeDict({{"memberId", id}, {"headUrl", mateMemberOf(r, w["members"], id).card["headUrl"]}}));
        data.set("favMembers", likers);
        data.set("favStatus", !viewer.empty() && std::find(likerIds.begin(), likerIds.end(), viewer) != likerIds.end() ? 1 : 0);
        data.set("applyStatus", applyStatus);
        const Value all = mateCommentsOf(r, w, post);
        Value first = Value::makeArray();
        for (size_t i = 0; i < all.size() && i < kDetailComments; ++i) first.push(all[i]);
        data.set("comments", first);
        if (!viewer.empty() && mateListHolds(post["unread"], viewer)) {
            Value& seen = mates(r).dict()["seen"].dict()[r.field("mateId")];
            if (!mateListHolds(seen, viewer)) seen.push(viewer);
        }
        return mateReply(data);
    });
}

std::optional<Reply> likeMate(const Request& r, bool on) {
    return onMate(r, [&](const Value&, const Value& post) {
        const std::string member = r.field("bi.mi");
        const auto likers = mateLikersOf(r, post);
        if (!on && std::find(likers.begin(), likers.end(), member) == likers.end()) {
            return mateRefusal(kMateNotOwnCode, kMateNotOwnText);
        }
        mates(r).dict()["likes"].dict()[r.field("mateId")].set(member, on);
        return mateReply();
    });
}

// The envelope's member's application to the post that stands, if any.
std::optional<Value> ownMateApplication(const Request& r, const Value& w, const Value& post) {
    const Value applications = mateApplicationsOf(r, w, post);
    for (const auto& a : applications.arr()) {
        if (a["memberId"].toString() == r.field("bi.mi")) return a;
    }
    return std::nullopt;
}

std::optional<Reply> applyToMate(const Request& r) {
    if (r.field("memberId") != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    return onMate(r, [&](const Value& w, const Value& post) {
        Value& kept = mates(r);
        if (auto earlier = ownMateApplication(r, w, post)) kept.dict()["withdrawn"].push((*earlier)["applyId"].toString());
        const long applyId = nextMateId(r, kApplyBase);
        kept.dict()["applications"].push(Value::makeDict({{"applyId", applyId},
                                                          {"mateId", post["mateId"]},
                                                          {"memberId", r.field("memberId")},
                                                          {"name", r.field("name")},
                                                          {"mobile", r.field("mobile")},
                                                          {"content", r.field("content")},
                                                          {"status", kApplyWaiting},
                                                          {"createTime", nowText()}}));
        return mateReply();
    });
}

std::optional<Reply> withdrawApplication(const Request& r) {
    return onMate(r, [&](const Value& w, const Value& post) {
        auto own = ownMateApplication(r, w, post);
        if (!own) return mateRefusal(kMateNotOwnCode, kMateNotOwnText);
        mates(r).dict()["withdrawn"].push((*own)["applyId"].toString());
        return mateReply();
    });
}

std::optional<Reply> closeMate(const Request& r) {
    return onMate(r, [&](const Value&, const Value& post) {
        if (post["memberId"].toString() != r.field("bi.mi")) return mateRefusal(kMateNotOwnCode, kMateNotOwnText);
        if (!mateCancelled(r, post)) mates(r).dict()["cancelled"].push(r.field("mateId"));
        return mateReply();
    });
}

std::optional<Reply> mateApplicants(const Request& r) {
    return onMate(r, [&](const Value& w, const Value& post) {
        Value data = Value::makeDict({{"applicants", mateApplicationsOf(r, w, post)}});
        for (const char* key : {"startTime", "fromCity", "tripExplain"}) data.set(key, post[key]);
        return mateReply(data);
    });
}

// The post and the row whose `key` is `id` among every post's rows (`rowsOf`), if any.
template <class RowsOf>
std::optional<std::pair<Value, Value>> rowAmongMates(const Request& r, const Value& w, RowsOf rowsOf, const char* key,
                                                     const std::string& id) {
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        const Value rows = rowsOf(r, w, p);
        for (const auto& row : rows.arr()) {
            if (row[key].toString() == id) return std::pair{p, row};
        }
    }
    return std::nullopt;
}

// A decision on an application, by the creator of its post.
std::optional<Reply> decideApplication(const Request& r, int status) {
    const std::string applyId = r.field("applyId");
    auto found = rowAmongMates(r, mateWorld(r), mateApplicationsOf, "applyId", applyId);
    if (!found) return mateRefusal(kMateMissingCode, "报名不存在");
    if (found->first["memberId"].toString() != r.field("bi.mi")) return mateRefusal(kMateNotOwnCode, kMateNotOwnText);
    mates(r).dict()["decisions"].set(applyId, status);
    return mateReply();
}

std::optional<Reply> mateComments(const Request& r) {
    return onMate(r, [&](const Value& w, const Value& post) {
        return mateRows(r, mateCommentsOf(r, w, post));
    });
}

std::optional<Reply> writeMateComment(const Request& r) {
    if (r.field("memberId") != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    return onMate(r, [&](const Value& w, const Value& post) {
        const long commentId = nextMateId(r, kCommentBase);
        Value::Array& list = mates(r).dict()["comments"].arr();
        list.insert(list.begin(), Value::makeDict({{"commentId", commentId},
                                                   {"mateId", post["mateId"]},
                                                   {"memberId", r.field("memberId")},
                                                   {"content", r.field("content")},
                                                   {"createTime", nowText()}}));
        return mateReply();
    });
}

std::optional<Reply> deleteMateComment(const Request& r) {
    const std::string commentId = r.field("commentId");
    auto found = rowAmongMates(r, mateWorld(r), mateCommentsOf, "commentId", commentId);
    if (!found) return mateRefusal(kMateMissingCode, "评论不存在");
    if (found->second["memberId"].toString() != r.field("bi.mi")) return mateRefusal(kMateNotOwnCode, kMateNotOwnText);
    mates(r).dict()["deletedComments"].push(commentId);
    return mateReply();
}

// The fellow travellers the member may appraise, each with the member's appraisal once given.
std::optional<Reply> travellersToAppraise(const Request& r) {
    const std::string member = r.field("memberId");
    if (member != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    return onMate(r, [&](const Value& w, const Value& post) {
        const auto travellers = mateTravellersOf(r, w, post);
        Value rows = Value::makeArray();
        if (std::find(travellers.begin(), travellers.end(), member) == travellers.end()) return mateReply(rows);
        const Value applications = mateApplicationsOf(r, w, post);
        const Value appraisals = mateAppraisalsOf(r, post);
        for (const auto& id : travellers) {
            if (id == member) continue;
            Value row = Value::makeDict({{"mateId", post["mateId"]}, {"memberId", id}, {"isAppraised", 0}, {"applyContent", ""},
                                         {"createTime", post["startTime"].toString() + ":00"}});
            describeMember(row, mateMemberOf(r, w["members"], id));
            for (const auto& a : applications.arr()) {
                if (a["memberId"].toString() == id) row.set("applyContent", a["content"]);
            }
            for (const auto& a : appraisals.arr()) {
                if (a["memberId"].toString() != member || a["bMemberId"].toString() != id) continue;
                row.set("isAppraised", 1);
                row.set("appraiseScore", a["score"]);
                row.set("appraiseContent", a["content"]);
                row.set("createTime", a["createTime"]);
            }
            rows.push(std::move(row));
        }
        return mateReply(rows);
    });
}

// The appraisals `bMemberId` received for the post, with their givers' details.
Value appraisalsReceivedBy(const Request& r, const Value& w, const Value& post, const std::string& member) {
    Value rows = Value::makeArray();
    const Value appraisals = mateAppraisalsOf(r, post);
    for (Value a : appraisals.arr()) {
        if (a["bMemberId"].toString() != member) continue;
        a.set("mateId", post["mateId"]);
        describeMember(a, mateMemberOf(r, w["members"], a["memberId"].toString()));
        a.remove("bMemberId");
        rows.push(std::move(a));
    }
    return rows;
}

std::optional<Reply> appraisalsReceived(const Request& r) {
    return onMate(r, [&](const Value& w, const Value& post) {
        return mateReply(appraisalsReceivedBy(r, w, post, r.field("bMemberId")));
    });
}

// An appraisal replaces the one the member gave the same traveller for the same post.
std::optional<Reply> appraiseTraveller(const Request& r) {
    const std::string member = r.field("memberId");
    if (member != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    return onMate(r, [&](const Value&, const Value& post) {
        const std::string mateId = post["mateId"].toString(), bMemberId = r.field("bMemberId");
        const long appraiseId = nextMateId(r, kAppraiseBase);
        Value::Array& list = mates(r).dict()["appraisals"].arr();
        std::erase_if(list, [&](const Value& a) {
            return a["mateId"].toString() == mateId && a["memberId"].toString() == member && a["bMemberId"].toString() == bMemberId;
        });
        const int score = std::clamp(int(Value(r.field("score")).toInt()), -1, 1);
        list.push_back(Value::makeDict({{"appraiseId", appraiseId},
                                        {"mateId", post["mateId"]},
                                        {"memberId", member},
                                        {"bMemberId", bMemberId},
                                        {"score", score},
                                        {"content", r.field("content")},
                                        {"createTime", nowText()}}));
        return mateReply();
    });
}

// One address on the service's host for each picture sent.
std::optional<Reply> uploadMatePictures(const Request& r) {
    Value& kept = mates(r);
    const long count = wholeNumber(r.field(kFileCountField)).value_or(0);
    long next = kept["pictures"].isInt() ? long(kept["pictures"].toInt()) : 0;
    Value addresses = Value::makeArray();
    for (long i = 0; i < count; ++i) addresses.push(pf::format("%spictures/mate_upload_%ld.png", r.root.c_str(), ++next));
    kept.set("pictures", next);
    return mateReply(addresses);
}

// A new post heads the square.
std::optional<Reply> publishMate(const Request& r) {
    if (r.field("memberId") != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    Value pictures = Value::makeArray();
    for (const auto& address : fieldList(r.fields, "pictures")) pictures.push(address);
    Value post = Value::makeDict({{"mateId", nextMateId(r, kPublishedBase)},
                                  {"memberId", r.field("memberId")},
                                  {"createTime", nowText()},
                                  {"mateAmount", Value(r.field("mateAmount")).toInt()},
                                  {"pictures", pictures},
                                  {"isCancel", 0},
                                  {"isComplete", 0}});
    for (const char* key : {"mateType", "meetAddress", "toCity", "fromCity", "startTime", "feeExplain", "tripExplain",
                            "mateConditions"}) {
        post.set(key, r.field(key));
    }
    Value::Array& list = mates(r).dict()["published"].arr();
    list.insert(list.begin(), post);
    return mateReply(Value::makeDict(), "发布成功");
}

std::optional<Reply> mateServiceTime(const Request&) { return mateReply(Value(nowText())); }

// A member's own list, only for the envelope's member: the posts for which `keep` holds.
template <class Keep>
std::optional<Reply> ownMateList(const Request& r, Keep keep) {
    const std::string member = r.field("memberId");
    if (member != r.field("bi.mi")) return mateRefusal(kOtherMemberCode, kOtherMemberText);
    const Value w = mateWorld(r);
    Value rows = Value::makeArray();
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        if (keep(w, p, member)) rows.push(mateListed(r, w, p, member));
    }
    return mateRows(r, rows);
}

std::optional<Reply> myLaunchedMates(const Request& r) {
    return ownMateList(r, [](const Value&, const Value& p, const std::string& member) { return p["memberId"].toString() == member; });
}

std::optional<Reply> myAppliedMates(const Request& r) {
    return ownMateList(r, [&r](const Value& w, const Value& p, const std::string&) { return ownMateApplication(r, w, p).has_value(); });
}

std::optional<Reply> myLikedMates(const Request& r) {
    return ownMateList(r, [&r](const Value&, const Value& p, const std::string& member) {
        const auto likers = mateLikersOf(r, p);
        return std::find(likers.begin(), likers.end(), member) != likers.end();
    });
}

// Another member's ongoing posts.
std::optional<Reply> hisOngoingMates(const Request& r) {
    const Value w = mateWorld(r);
    const std::string member = r.field("memberId");
    Value rows = Value::makeArray();
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        if (p["memberId"].toString() == member && mateOngoing(r, p)) rows.push(mateListed(r, w, p, ""));
    }
    return mateRows(r, rows);
}

// A member's completed trips (created or joined), with the partners and the appraisals received.
std::optional<Reply> hisCompletedMates(const Request& r) {
    const Value w = mateWorld(r);
    const std::string member = r.field("memberId");
    Value rows = Value::makeArray();
    const Value all = allMates(r, w);
    for (const auto& p : all.arr()) {
        if (!mateCompleted(p)) continue;
        const auto travellers = mateTravellersOf(r, w, p);
        if (std::find(travellers.begin(), travellers.end(), member) == travellers.end()) continue;
        Value partners = Value::makeArray();
        for (size_t i = 1; i < travellers.size(); ++i) partners.push(mateMemberOf(r, w["members"], travellers[i]).display());
        rows.push(Value::makeDict({{"mateId", p["mateId"]},
                                   {"memberId", member},
                                   {"creater", mateMemberOf(r, w["members"], travellers.front()).display()},
                                   {"partners", partners},
                                   {"startTime", p["startTime"]},
                                   {"appraises", appraisalsReceivedBy(r, w, p, member)}}));
    }
    return mateRows(r, rows);
}

}  // namespace

void addCompanionAnswers(AnswerTable& table) {
    table.add("tripmate/searchMate", searchMates);
    table.add("tripmate/getMateDetail", mateDetail);
    table.add("tripmate/favMate", [](const Request& r) { return likeMate(r, true); });
    table.add("tripmate/cancelFavMate", [](const Request& r) { return likeMate(r, false); });
    table.add("tripmate/applyMate", applyToMate);
    table.add("tripmate/cancelApplyMate", withdrawApplication);
    table.add("tripmate/cancelMate", closeMate);
    table.add("tripmate/listApplicants", mateApplicants);
    table.add("tripmate/agreeApplicant", [](const Request& r) { return decideApplication(r, kApplyAgreed); });
    table.add("tripmate/refuseApplicant", [](const Request& r) { return decideApplication(r, kApplyRefused); });
    table.add("tripmate/listComments", mateComments);
    table.add("tripmate/createComment", writeMateComment);
    table.add("tripmate/deleteComment", deleteMateComment);
    table.add("tripmate/myAppliantsAppraises", travellersToAppraise);
    table.add("tripmate/listAppraises", appraisalsReceived);
    table.add("tripmate/createAppraise", appraiseTraveller);
    table.add("snsindex/getCurTime", mateServiceTime);
    table.add("tripmate/uploadPictures", uploadMatePictures);
    table.add("tripmate/createMate", publishMate);
    table.add("tripmate/listMyMate", myLaunchedMates);
    table.add("tripmate/listApplyMate", myAppliedMates);
    table.add("tripmate/listFavMate", myLikedMates);
    table.add("tripmate/listHisProcessingMate", hisOngoingMates);
    table.add("tripmate/listHisCompleteMate", hisCompletedMates);
}

}  // namespace demo
