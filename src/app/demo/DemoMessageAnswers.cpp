// The messenger: its settings as the demo member saved them, the pushed messages (a later visit
// brings two more) and the newbie tasks, each credited once. The paths that name the member refuse
// a member other than the envelope's (`bi.mi`).
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoMember.h"
#include "app/demo/DemoSession.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kMessagesSection = "messages";
constexpr const char* kClaimedCode = "2003";
constexpr const char* kClaimedText = "任务已完成";
constexpr long kTaskPoints = 50;

// The messenger settings: those of the fixture, then what the member saved.
Value& settings(const Request& r) {
    Value& section = r.state.section(kMessagesSection);
    if (!section["settings"].isDict()) {
        auto fixture = r.fixtures.read("portrait/settingMessage");
        section.set("settings", fixture && (*fixture)["data"].isDict() ? (*fixture)["data"] : Value::makeDict());
    }
    return section.dict()["settings"];
}

std::optional<Reply> settingMessage(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "mumberId")) return refusal;
    Value reply = r.fixtureOrSuccess();
    reply.set("data", settings(r));
    return Reply{200, accepted(std::move(reply))};
}

std::optional<Reply> savePortrait(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "mumberId")) return refusal;
    Value& kept = settings(r);
    for (const char* key : {"systemNickName", "oneselfNickName", "messageTitle"}) {
        if (r.fields.count(key)) kept.set(key, r.field(key));
    }
    return std::nullopt;
}

// The fixture's messages; from the second visit on also its `later` ones. The new member has had
// nothing pushed yet: its list is empty, as the service sends it (`data` an empty object).
std::optional<Reply> pushedList(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    auto fixture = r.fixture();
    if (!fixture) return std::nullopt;
    if (session::member(r.state) == Facts::kNewMemberId) {
        Value reply = *fixture;
        reply.set("data", Value::makeDict());
        reply.remove("later");
        return Reply{200, reply.toJson()};
    }
    Value& section = r.state.section(kMessagesSection);
    const long visits = long(section["listVisits"].toInt()) + 1;
    section.set("listVisits", visits);
    Value reply = *fixture;
    Value data = reply["data"].isArray() ? reply["data"] : Value::makeArray();
    if (visits > 1 && reply["later"].isArray()) {
        for (const auto& row : reply["later"].arr()) data.push(row);
    }
    reply.set("data", data);
    reply.remove("later");
    return Reply{200, reply.toJson()};
}

// A task is credited once per member: its first report earns the points, later ones are refused.
std::optional<Reply> completeTask(const Request& r) {
    Value& section = r.state.section(kMessagesSection);
    Value& done = section.dict()["completedTasks"];
    if (!done.isDict()) done = Value::makeDict();
    const std::string claim = r.field("bi.mi") + "/" + r.field("taskType");
    if (done[claim].toBool()) return Reply{200, envelope(kClaimedCode, kClaimedText)};
    done.set(claim, true);
    member::earnPoints(r.state, kTaskPoints, "完成任务");
    return std::nullopt;
}

}  // namespace

void addMessageAnswers(AnswerTable& table) {
    table.add("portrait/settingMessage", settingMessage);
    table.add("portrait/saveportrait", savePortrait);
    table.add("pushed/pushedList", pushedList);
    table.add("task/completeTask", completeTask);
}

}  // namespace demo
