// The demo member's home page: the public profiles and the photo wall. The member's own profile is
// the fixture of "snsindex/getIndexDetail" (with the unread counts the chat answers give it, and its
// experience), its wall and cover as the member changed them here, and the member's own figures:
// the name, sex, relationship status and level of the member's record, the follows and fans the
// lists hold and the medals the member holds (DemoMember.h). Another member's is the fixture
// "snsindex/getIndexDetail/<member id>" (a member without one has a bare profile), with whether the
// member follows that member now, counted among that member's fans. A photo upload adds one photo
// a picture sent, the cover upload sets the cover, and a deletion takes a photo of the member's
// wall off (an id not on it is refused).
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kHomeSection = "memberHome";
constexpr const char* kProfilePath = "snsindex/getIndexDetail";

Value& homeSection(const Request& r) { return r.state.section(kHomeSection); }

// The fixtures name their pictures below the service's own address ("pictures/wall1.png").
Value photosOnService(const Request& r, const Value& photos) {
    Value listed = Value::makeArray();
    for (Value photo : photos.arr()) {
        const std::string address = photo["photoUrl"].toString();
        if (!address.empty() && address.rfind("http", 0) != 0) photo.set("photoUrl", r.root + address);
        listed.push(std::move(photo));
    }
    return listed;
}

Value ownFixtureData(const Request& r) {
    auto fixture = r.fixtures.read(kProfilePath);
    return fixture && (*fixture)["data"].isDict() ? (*fixture)["data"] : Value::makeDict();
}

// The member's wall: the fixture's photos until the member changes it.
Value& wall(const Request& r) {
    Value& section = homeSection(r);
    if (!section["photos"].isArray()) {
        const Value photos = ownFixtureData(r)["photoList"];
        section.set("photos", photosOnService(r, photos));
        section.set("nextPhoto", long(photos.size()) + 1);
    }
    return section.dict()["photos"];
}

// Another member's profile: the member's following now, among that member's fans (the fixture's
// count is as of its own `focusState`).
Value otherProfile(const Request& r, const std::string& id) {
    auto fixture = profileFixture(r, id);
    Value data = fixture && (*fixture)["data"].isDict() ? (*fixture)["data"] : Value::makeDict({{"name", ""}});
    if (data["photoList"].isArray()) data.set("photoList", photosOnService(r, data["photoList"]));
    const bool followedThen = data["focusState"].toString() == "1";
    const bool followed = followsMember(r, id);
    data.set("focusState", followed ? "1" : "0");
    if (data.has("fansCount")) {
        const long fans = wholeNumber(data["fansCount"].toString()).value_or(0) - followedThen + followed;
        data.set("fansCount", std::to_string(std::max(0L, fans)));
    }
    return data;
}

// The member's own figures on the own profile.
void takeOwnFigures(const Request& r, Value& data) {
    const Value member = member::record(r);
    for (const char* key : {"name", "sex", "isSingle"}) {
        if (member.has(key)) data.set(key, member[key]);
    }
    if (member["headImgPath"].isString()) data.set("headImgUrl", member["headImgPath"]);
    data.set("level", member["mrgrade"]);
    data.set("focusCount", std::to_string(followsCount(r)));
    data.set("fansCount", std::to_string(fansCount(r)));
    const Value medals = member::medals(r);
    data.set("medalList", medals);
    data.set("medalCount", std::to_string(medals.size()));
}

// The profile: the member's own (through the answer before this one, which gives the unread
// counts), or the member another id names.
Answer profileAnswer(Answer earlier) {
    return [earlier = std::move(earlier)](const Request& r) -> std::optional<Reply> {
        const std::string other = r.field("otherMemberId");
        if (!other.empty() && otherMemberRefusal(r, "otherMemberId")) {
            return Reply{200, envelope("1000", "成功", otherProfile(r, other))};
        }
        std::optional<Reply> before = earlier ? earlier(r) : std::nullopt;
        Value reply = before ? Value::parseJson(before->body).value_or(r.fixtureOrSuccess()) : r.fixtureOrSuccess();
        Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
        takeOwnFigures(r, data);
        data.set("photoList", wall(r));
        const Value& cover = homeSection(r)["cover"];
        if (cover.isString()) data.set("frontPhotoUrl", cover);
        reply.set("data", std::move(data));
        return Reply{200, accepted(std::move(reply))};
    };
}

std::optional<Reply> uploadPhotoes(const Request& r) {
    const long files = wholeNumber(r.field(kFileCountField)).value_or(0);
    if (files <= 0) return Reply{200, envelope("2001", "请选择图片")};
    Value& photos = wall(r);
    Value& section = homeSection(r);
    long next = long(section["nextPhoto"].toInt());
    for (long i = 0; i < files; ++i, ++next) {
        photos.push(Value::makeDict({{"photoUrl", r.root + "pictures/wall" + std::to_string(next) + ".png"},
                                     {"photoId", "W" + std::to_string(next)}}));
    }
    section.set("nextPhoto", next);
    return Reply{200, envelope("1000", "成功")};
}

std::optional<Reply> uploadBackgroundImg(const Request& r) {
    if (r.field("imgStr").empty()) return Reply{200, envelope("2001", "请选择图片")};
    Value& section = homeSection(r);
    const long n = long(section["nextCover"].toInt()) + 1;
    section.set("nextCover", n);
    section.set("cover", r.root + "pictures/cover" + std::to_string(n) + ".png");
    return Reply{200, envelope("1000", "成功")};
}

std::optional<Reply> deletePhotoes(const Request& r) {
    const std::string id = r.field("photoIds");
    auto& photos = wall(r).arr();
    for (auto it = photos.begin(); it != photos.end(); ++it) {
        if ((*it)["photoId"].toString() != id) continue;
        photos.erase(it);
        return Reply{200, envelope("1000", "成功")};
    }
    return Reply{200, envelope("2001", "照片不存在")};
}

Answer copyOf(const AnswerTable& table, const char* path) {
    const Answer* found = table.find(path);
    return found ? *found : Answer{};
}

}  // namespace

std::optional<Value> profileFixture(const Request& r, const std::string& id) {
    const std::string path = std::string(kProfilePath) + "/" + id;
    if (id.find('/') != std::string::npos || !Fixtures::isSafePath(path)) return std::nullopt;
    return r.fixtures.read(path);
}

void addMemberHomeAnswers(AnswerTable& table) {
    table.add(kProfilePath, profileAnswer(copyOf(table, kProfilePath)));
    table.add("photowall/uploadPhotoes", uploadPhotoes);
    table.add("photowall/uploadBackgroundImg", uploadBackgroundImg);
    table.add("photowall/deletePhotoes", deletePhotoes);
}

}  // namespace demo
