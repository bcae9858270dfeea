// The feedback centre. The fixture of "common/searchFeedback" holds every member's feedback as
// the service lists it (`data`.`root`) and the demo member's own (`data`.`mine`); the state keeps
// the suggestions sent since (newest first, each in progress), the member's items confirmed
// solved and the member's votes. A member's list ("reqType" "1") holds the items of the request's
// envelope member only; confirming an item that is not the member's own is refused; a vote counts
// once per item.
#include "app/demo/DemoAnswers.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kFeedbackSection = "feedback";
constexpr const char* kSearchPath = "common/searchFeedback";
constexpr long kFeedbackPerPage = 10;
constexpr long kFirstFeedbackId = 9000;

// The section with every key made at once, so that references into it stay good while an answer
// runs (adding a key moves the others).
Value& feedbackSection(const Request& r) {
    Value& section = r.state.section(kFeedbackSection);
    if (!section["sent"].isArray()) section.set("sent", Value::makeArray());
    for (const char* key : {"solved", "votes"}) {
        if (!section[key].isDict()) section.set(key, Value::makeDict());
    }
    if (!section.has("nextId")) section.set("nextId", kFirstFeedbackId);
    return section;
}

// The fixture's list under `key` (an empty list without one).
Value fixtureList(const Request& r, const char* key) {
    const auto fixture = r.fixtures.read(kSearchPath);
    if (!fixture) return Value::makeArray();
    const Value& list = (*fixture)["data"][key];
    return list.isArray() ? list : Value::makeArray();
}

// The member's own items, newest first: those sent here, then the fixture's, with the ones
// confirmed solved marked so.
Value ownFeedback(const Request& r) {
    Value& section = feedbackSection(r);
    const std::string member = r.field("bi.mi");
    Value rows = Value::makeArray();
    const auto take = [&](const Value& list) {
        for (Value item : list.arr()) {
            if (item["memberId"].toString() != member) continue;
            if (section["solved"][item["id"].toString()].toBool()) item.set("processingResults", "1");
            rows.push(std::move(item));
        }
    };
    take(section["sent"]);
    take(fixtureList(r, "mine"));
    return rows;
}

// Every member's items with the demo member's votes counted.
Value allFeedback(const Request& r) {
    const Value& votes = feedbackSection(r).dict()["votes"];
    Value rows = Value::makeArray();
    const Value all = fixtureList(r, "root");
    for (Value item : all.arr()) {
        const Value& vote = votes[item["id"].toString()];
        if (vote.isString() && !item.has("praiseState")) {
            const char* count = vote.asString() == "0" ? "usedCount" : "unUsedCount";
            item.set(count, std::to_string(wholeNumber(item[count].toString()).value_or(0) + 1));
            item.set("praiseState", vote.asString());
        }
        rows.push(std::move(item));
    }
    return rows;
}

std::optional<Reply> searchFeedback(const Request& r) {
    const Value rows = r.field("reqType") == "1" ? ownFeedback(r) : allFeedback(r);
    Value data = Value::makeDict({{"root", pageOf(rows, r.field("pageInfo.toPage"), kFeedbackPerPage)}});
    return Reply{200, envelope("1000", "成功", std::move(data))};
}

std::optional<Reply> sendFeedback(const Request& r) {
    Value& section = feedbackSection(r);
    const long id = long(section["nextId"].toInt());
    section.set("nextId", id + 1);
    Value item = Value::makeDict({{"id", std::to_string(id)},
                                  {"memberId", r.field("bi.mi")},
                                  {"userName", r.field("userName")},
                                  {"mobile", r.field("mobile")},
                                  {"email", r.field("email")},
                                  {"createDate", nowText()},
                                  {"descp", r.field("desc")},
                                  {"processingStatus", "0"}});
    Value sent = Value::makeArray();
    sent.push(std::move(item));
    for (const Value& earlier : section["sent"].arr()) sent.push(earlier);
    section.set("sent", std::move(sent));
    return Reply{200, envelope("1000", "成功")};
}

std::optional<Reply> confirmSolved(const Request& r) {
    const std::string id = r.field("feedbackId");
    const Value own = ownFeedback(r);
    for (const Value& item : own.arr()) {
        if (item["id"].toString() != id) continue;
        if (r.field("processingResults") == "1") feedbackSection(r).dict()["solved"].set(id, true);
        return Reply{200, envelope("1000", "成功")};
    }
    return Reply{200, envelope(kOtherMemberCode, kOtherMemberText)};
}

std::optional<Reply> vote(const Request& r) {
    const std::string id = r.field("feedbackId"), praise = r.field("praiseState");
    Value& votes = feedbackSection(r).dict()["votes"];
    if ((praise == "0" || praise == "1") && !votes.has(id)) votes.set(id, praise);
    return Reply{200, envelope("1000", "成功")};
}

}  // namespace

void addFeedbackAnswers(AnswerTable& table) {
    table.add(kSearchPath, searchFeedback);
    table.add("common/feedback", sendFeedback);
    table.add("common/updateProcessingResults", confirmSolved);
    table.add("common/updateFeedbackPraiseState", vote);
}

}  // namespace demo
