// The demo member's friends: the follows and fans of the fixtures with what the member followed
// and unfollowed since, the intimate friend bound by the code "883921" (any other code is refused)
// and unbound again, and the invitation's share content. The paths that name the member acting
// refuse a member other than the envelope's (`bi.mi`), and an unbind of a pair the member is not in.
#include <algorithm>

#include "app/demo/DemoAnswers.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kFriendsSection = "friends";
constexpr const char* kBindCode = "883921";
constexpr long kPageSize = 10;
constexpr const char* kInviteFunction = "好友推荐功能分享";

// The friend the code binds as intimate friend.
Value boundFriend() {
    return Value::makeDict({{"idnumber", ""},
                            {"mainMember", "40003"},
                            {"memberName", "沈一诺"},
                            {"minorMember", "10001"},
                            {"mobile", "13566668888"},
                            {"activityTime", "365"},
                            {"monthScore", "0"},
                            {"allScore", "0"},
                            {"headportrait", ""},
                            {"isIntimacy", "1"}});
}

// The member's relation to each member the member followed or unfollowed here, by member id.
Value& relations(const Request& r) {
    Value& section = r.state.section(kFriendsSection);
    if (!section["relations"].isDict()) section.set("relations", Value::makeDict());
    return section.dict()["relations"];
}

Value listRows(const Request& r, const char* path) {
    auto fixture = r.fixtures.read(path);
    return fixture && (*fixture)["data"].isArray() ? (*fixture)["data"] : Value::makeArray();
}

bool isFan(const Request& r, const std::string& id) {
    const Value fans = listRows(r, "fans/searchFans");
    for (const auto& fan : fans.arr()) {
        if (fan["memberId"].toString() == id) return true;
    }
    return false;
}

// `row` with the relation the member has now to the row's member.
Value withRelation(const Request& r, Value row, const std::string& id) {
    const Value& known = relations(r)[id];
    if (known.isString()) row.set("focusState", known);
    return row;
}

// The member's follows: the fixture's (less those unfollowed here), then the fans followed here.
Value followRows(const Request& r) {
    const Value follows = listRows(r, "fans/searchFocus");
    const Value fans = listRows(r, "fans/searchFans");
    Value rows = Value::makeArray();
    for (const auto& row : follows.arr()) {
        const std::string id = row["focusMemberId"].toString();
        Value shown = withRelation(r, row, id);
        if (relations(r)[id].toString() == "0") continue;
        rows.push(shown);
    }
    for (const auto& fan : fans.arr()) {
        const std::string id = fan["memberId"].toString();
        const std::string relation = relations(r)[id].toString();
        bool listed = false;
        for (const auto& row : follows.arr()) listed |= row["focusMemberId"].toString() == id;
        if (listed || relation.empty() || relation == "0") continue;
        Value row = fan;
        row.set("memberId", r.field("bi.mi"));
        row.set("focusMemberId", id);
        row.set("focusState", relation);
        rows.push(row);
    }
    // Members followed here that are neither: by the name their profile gives.
    for (const auto& [id, relation] : relations(r).dict()) {
        if (relation.toString() == "0" || isFan(r, id)) continue;
        bool listed = false;
        for (const auto& row : follows.arr()) listed |= row["focusMemberId"].toString() == id;
        if (listed) continue;
        const auto profile = profileFixture(r, id);
        rows.push(Value::makeDict({{"memberId", r.field("bi.mi")},
                                   {"focusMemberId", id},
                                   {"userName", profile ? (*profile)["data"]["name"] : Value("")},
                                   {"headportrait", ""},
                                   {"focusState", relation}}));
    }
    return rows;
}

std::optional<Reply> searchFocus(const Request& r) {
    return Reply{200, envelope("1000", "成功", pageOf(followRows(r), r.field("toPage"), kPageSize))};
}

std::optional<Reply> searchFans(const Request& r) {
    const Value fans = listRows(r, "fans/searchFans");
    Value rows = Value::makeArray();
    for (const auto& fan : fans.arr()) {
        rows.push(withRelation(r, fan, fan["memberId"].toString()));
    }
    return Reply{200, envelope("1000", "成功", pageOf(rows, r.field("toPage"), kPageSize))};
}

std::optional<Reply> focusOther(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    const std::string id = r.field("focusMemberId");
    relations(r).set(id, isFan(r, id) ? "1" : "2");
    return std::nullopt;
}

std::optional<Reply> deleteFocus(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    relations(r).set(r.field("focusMemberId"), "0");
    return std::nullopt;
}

std::optional<Reply> searchMemberBind(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "mainMember")) return refusal;
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    const Value& bound = r.state.section(kFriendsSection)["intimate"];
    if (bound.isDict()) data.set("shareBean", bound);
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

std::optional<Reply> addMemberBand(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "minorMember")) return refusal;
    Value& section = r.state.section(kFriendsSection);
    if (section["intimate"].isDict()) return Reply{200, envelope("1024", "您已有亲密好友")};
    if (r.field("chars") != kBindCode) return Reply{200, envelope("1022", "该邀请码或手机号不存在")};
    section.set("intimate", boundFriend());
    return std::nullopt;
}

std::optional<Reply> unbindMember(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "minorMember")) return refusal;
    Value& section = r.state.section(kFriendsSection);
    const Value& bound = section["intimate"];
    if (!bound.isDict() || bound["mainMember"].toString() != r.field("mainMember")) {
        return Reply{200, envelope("1002", "您与该会员没有绑定关系")};
    }
    section.remove("intimate");
    return std::nullopt;
}

std::optional<Reply> queryMembCommonInfo(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    return std::nullopt;
}

// The invitation's own content; every other share asks the fixture.
std::optional<Reply> searchShareContent(const Request& r) {
    if (r.field("shareFunction") != kInviteFunction) return std::nullopt;
    Value item = Value::makeDict({{"shareTitle", "好友送积分，一起赚不停"},
                                  {"shareContent", "我在澜享汇赚积分，注册填我的邀请码，我们一起赚！"},
                                  {"shareLink", r.root + "activity/invite.html?code=QV8A2K"},
                                  {"shareIcon", ""}});
    Value list = Value::makeArray();
    list.push(item);
    return Reply{200, envelope("1000", "成功", list)};
}

}  // namespace

long followsCount(const Request& r) { return long(followRows(r).size()); }

long fansCount(const Request& r) { return long(listRows(r, "fans/searchFans").size()); }

bool followsMember(const Request& r, const std::string& id) {
    const Value rows = followRows(r);
    return std::any_of(rows.arr().begin(), rows.arr().end(),
                       [&](const Value& row) { return row["focusMemberId"].toString() == id; });
}

void addFriendAnswers(AnswerTable& table) {
    table.add("fans/searchFocus", searchFocus);
    table.add("fans/searchFans", searchFans);
    table.add("fans/focusOther", focusOther);
    table.add("fans/deleteFocus", deleteFocus);
    table.add("share/searchMemberBind", searchMemberBind);
    table.add("share/addMemberBand", addMemberBand);
    table.add("share/unbindMember", unbindMember);
    table.add("member/queryMembCommonInfo", queryMembCommonInfo);
    table.add("share/searchShareContent", searchShareContent);
}

}  // namespace demo
