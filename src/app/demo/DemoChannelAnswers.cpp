// The channel pages' answers: each banner slot its own banners, each recommendation channel its
// own products (the handpicked flight leaving tomorrow, whatever the day), each group company its
// own introduction, and the background pictures on the demo service's own host.
#include "app/demo/DemoAnswers.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

// A fixture as the reply; nullopt (the path's own fixture) when there is none.
std::optional<Reply> fixtureReply(const Request& r, const std::string& name) {
    if (auto fixture = r.fixtures.read(name)) return Reply{200, fixture->toJson()};
    return std::nullopt;
}

// The games pane's banners ("3"), the discover pages' ("2") and the companions square's ("5") come
// from their own fixtures; the handpicked page's ("1") are the path's fixture.
std::optional<Reply> bannersOfScope(const Request& r) {
    const std::string scope = r.field("scope");
    if (scope == "3") return fixtureReply(r, "common/adGames");
    if (scope == "2") return fixtureReply(r, "common/adDiscover");
    if (scope == "5") return fixtureReply(r, "common/adCompanions");
    return std::nullopt;
}

// The introduction of a group company: "logos/logoList<typeCode>" for a code of digits, else the
// path's fixture.
std::optional<Reply> companyIntroduction(const Request& r) {
    const std::string code = r.field("typeCode");
    if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return fixtureReply(r, "logos/logoList" + code);
}

// The handpicked page's products ("3") and the discover pages' ("4"); the flight search's ("1")
// are the path's fixture.
std::optional<Reply> recommendationsOfChannel(const Request& r) {
    if (r.field("fortype") == "4") return fixtureReply(r, "recommend/recommendListDiscover");
    if (r.field("fortype") != "3") return std::nullopt;
    auto handpicked = r.fixtures.read("recommend/recommendListHandpicked");
    if (!handpicked || !handpicked->isDict()) return std::nullopt;
    Value reply = *handpicked;
    Value data = reply["data"];
    Value sale = data["sale"];
    Value tickets = Value::makeArray();
    const auto today = dayNumber(nowText().substr(0, 10));
    for (Value ticket : sale["tickets"].arr()) {
        if (today && ticket.isDict()) ticket.set("startDate", dayText(*today + 1) + " 08:00:00");
        tickets.push(std::move(ticket));
    }
    sale.set("tickets", std::move(tickets));
    data.set("sale", std::move(sale));
    reply.set("data", std::move(data));
    return Reply{200, reply.toJson()};
}

// The pictures are named below the service's host ("pictures/…"): the list gives their whole
// addresses.
std::optional<Reply> backgroundPictures(const Request& r) {
    auto fixture = r.fixture();
    if (!fixture || !fixture->isDict()) return std::nullopt;
    Value reply = *fixture;
    Value data = reply["data"];
    Value list = Value::makeArray();
    for (Value entry : data["systemBgImgList"].arr()) {
        for (const char* key : {"imgUrl", "thumbUrl"}) {
            const std::string address = entry[key].toString();
            if (entry.isDict() && !address.empty() && !pf::contains(address, "://")) entry.set(key, r.root + address);
        }
        list.push(std::move(entry));
    }
    data.set("systemBgImgList", std::move(list));
    reply.set("data", std::move(data));
    return Reply{200, reply.toJson()};
}

}  // namespace

void addChannelAnswers(AnswerTable& table) {
    table.add("common/ad", bannersOfScope);
    table.add("recommend/recommendList", recommendationsOfChannel);
    table.add("logos/logoList.action", companyIntroduction);
    table.add("backgroundImg/searchBackgroundImgs", backgroundPictures);
}

}  // namespace demo
