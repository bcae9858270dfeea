// The draws of the demo: each detail path's fixture lists its draws (`data`), a request gets the
// draw its `id` names (the first one for another id) with what the demo member did in it: the
// participations he bought are counted in, his lucky numbers listed. The time-and-count draw ends
// five minutes after the demo first showed it. A join spends its points (more than the member has
// answers Facts::kShortCode), "1030" "本期已满" when the draw has fewer participations open than
// asked. The delivery check answers "2" until the demo member has an address.
// The halls page their fixture's draws as the member sees them (the time-and-count draw ends with
// the detail's); the records list the fixture's records of the member asked for ("M9", or the
// demo member) on the tab asked for, the demo member's running ones being the draws he joined
// here, with his participations as the detail counts them. A join is listed in the member's points
// records.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kLotterySection = "lottery";
constexpr const char* kFullCode = "1030";
constexpr const char* kFullText = "本期已满";
constexpr double kTimedDrawSeconds = 5 * 60;
constexpr long kFirstNumber = 10000001;

long number(const Value& text) { return wholeNumber(text.toString()).value_or(0); }

// The fixture's draw `id` names, or its first one; nil without draws.
Value drawOf(const Request& r, const std::string& id) {
    const auto reply = r.fixture();
    if (!reply || !(*reply)["data"].isArray() || (*reply)["data"].size() == 0) return Value();
    const Value& draws = (*reply)["data"];
    for (size_t i = 0; i < draws.size(); ++i) {
        if (draws[i]["id"].toString() == id) return draws[i];
    }
    return draws[size_t(0)];
}

// What the member did in draw `id`: {"numbers": [...]}.
Value& joinsOf(State& state, const std::string& id) {
    Value& section = state.section(kLotterySection);
    if (!section["draws"].isDict()) section.set("draws", Value::makeDict());
    Value draws = section["draws"];
    if (!draws[id].isDict()) draws.set(id, Value::makeDict({{"numbers", Value::makeArray()}}));
    section.set("draws", draws);
    return section;
}

Value numbersOf(State& state, const std::string& id) { return joinsOf(state, id)["draws"][id]["numbers"]; }

// The end of the time-and-count draw: five minutes after the demo first showed it, kept.
std::string timedEnd(State& state) {
    Value& section = state.section(kLotterySection);
    if (!section["timedEnd"].isString()) {
        section.set("timedEnd", pf::DateFormatter::format(pf::Clock::now() + kTimedDrawSeconds, "yyyy-MM-dd HH:mm:ss"));
    }
    return section["timedEnd"].asString();
}

// The draw as the member sees it now.
Value drawNow(const Request& r, Value draw) {
    const std::string id = draw["id"].toString();
    const Value numbers = numbersOf(r.state, id);
    const long bought = long(numbers.size());
    const long once = number(draw["onceIntegral"]);
    draw.set("serverTime", nowText());
    if (draw["type"].toString() == "2") draw.set("endDate", timedEnd(r.state));
    if (draw["status"].toString() != "0") {
        draw.set("gatherIntegral", std::to_string(number(draw["gatherIntegral"]) + bought * once));
        draw.set("participationNumber", std::to_string(number(draw["participationNumber"]) + bought));
        draw.set("gameSurplusPersonCout", std::to_string(number(draw["gameSurplusPersonCout"]) - bought));
        if (draw.has("isOnlyOnce")) draw.set("isParticipation", bought > 0 ? "1" : "0");
    }
    if (bought > 0) draw.set("lotteryNo", numbers);
    return draw;
}

std::optional<Reply> detail(const Request& r) {
    Value draw = drawOf(r, r.field("id"));
    if (draw.isNil()) return std::nullopt;
    return Reply{200, envelope("1000", "成功", drawNow(r, draw))};
}

// A join: the points of the participations asked, counted against what is open.
std::optional<Reply> join(const Request& r, const char* detailPath) {
    auto spent = wholeNumber(r.field("intoIntegral"));
    const auto detailFixture = r.fixtures.read(detailPath);
    Value draw;
    if (detailFixture && (*detailFixture)["data"].isArray()) {
        for (size_t i = 0; i < (*detailFixture)["data"].size(); ++i) {
            if ((*detailFixture)["data"][i]["id"].toString() == r.field("gameId")) draw = (*detailFixture)["data"][i];
        }
    }
    long count = 0;
    if (!draw.isNil() && spent) {
        draw = drawNow(r, draw);
        const long once = number(draw["onceIntegral"]);
        count = once > 0 ? *spent / once : 0;
        if (draw["status"].toString() == "0" || count > number(draw["gameSurplusPersonCout"])) {
            return Reply{200, envelope(kFullCode, kFullText)};
        }
    }
    const std::string what = draw.isNil() ? std::string("积分抽奖") : draw["gameName"].toString();
    if (!spent || !member::spendPoints(r.state, *spent, what, r.field("gameId"))) {
        return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
    }
    if (count > 0) {
        const std::string id = draw["id"].toString();
        Value& section = joinsOf(r.state, id);
        Value draws = section["draws"];
        Value numbers = draws[id]["numbers"];
        const long taken = number(draw["participationNumber"]);
        for (long i = 0; i < count; ++i) numbers.arr().push_back(Value(std::to_string(kFirstNumber + taken + i)));
        draws.set(id, Value::makeDict({{"numbers", numbers}}));
        section.set("draws", draws);
    }
    Value reply = r.fixtureOrSuccess();
    if (!reply["data"].isDict()) reply.set("data", Value::makeDict());
    return Reply{200, accepted(std::move(reply))};
}

// "2": the member has no delivery address yet.
std::optional<Reply> deliveryCheck(const Request& r) {
    const Value& addresses = r.state.section("address")["addresses"];
    const bool hasAddress = addresses.isArray() && addresses.size() > 0;
    return Reply{200, envelope("1000", "成功", Value(hasAddress ? "1" : "2"))};
}

// The page `limit` rows from `pageIndex` × `limit` of `rows`.
Reply pageReply(const Request& r, const Value::Array& rows) {
    const long limit = std::max(1L, wholeNumber(r.field("limit")).value_or(10));
    const long first = std::max(0L, wholeNumber(r.field("pageIndex")).value_or(0)) * limit;
    Value root = Value::makeArray();
    for (long i = first; i < long(rows.size()) && i < first + limit; ++i) root.arr().push_back(rows[size_t(i)]);
    return Reply{200, envelope("1000", "成功", Value::makeDict({{"root", root}}))};
}

// The rows of a list fixture (`data`.`root`), or nullopt.
std::optional<Value::Array> drawRows(const Fixtures& fixtures, const std::string& path) {
    const auto reply = fixtures.read(path);
    if (!reply || !(*reply)["data"]["root"].isArray()) return std::nullopt;
    return (*reply)["data"]["root"].arr();
}

// A hall page: the draws as the member sees them now, with the participations he bought.
std::optional<Reply> hallPage(const Request& r) {
    auto rows = drawRows(r.fixtures, r.path);
    if (!rows) return std::nullopt;
    for (auto& draw : *rows) {
        const long bought = long(numbersOf(r.state, draw["id"].toString()).size());
        draw = drawNow(r, std::move(draw));
        draw.set("myParticipationNumber", std::to_string(number(draw["myParticipationNumber"]) + bought));
    }
    return pageReply(r, *rows);
}

// A member's records of one tab ("1" running, "2" revealed): those of the fixture that name the
// member (another id than "M9" reads as the demo member's). The demo member's running ones are
// the draws of the hall he joined here, each as it stands now with the participations he bought.
std::optional<Reply> recordsPage(const Request& r, const char* hallPath) {
    auto fixtureRows = drawRows(r.fixtures, r.path);
    if (!fixtureRows) return std::nullopt;
    const std::string member = r.field("memberId") == "M9" ? "M9" : Facts::kDemoMemberId;
    const std::string status = r.field("status");
    Value::Array rows;
    for (const auto& row : *fixtureRows) {
        if (row["memberId"].toString() == member && row["status"].toString() == status) rows.push_back(row);
    }
    if (member == Facts::kDemoMemberId && status == "1") {
        for (const auto& draw : drawRows(r.fixtures, hallPath).value_or(Value::Array())) {
            const long bought = long(numbersOf(r.state, draw["id"].toString()).size());
            if (bought == 0) continue;
            Value row = draw;
            row.set("memberId", member);
            row.set("status", status);
            row = drawNow(r, std::move(row));
            row.set("myParticipationNumber", std::to_string(bought));
            rows.push_back(std::move(row));
        }
    }
    for (auto& row : rows) {
        row.set("serverTime", nowText());
        if (row["type"].toString() == "2" && row["status"].toString() == "1") row.set("endDate", timedEnd(r.state));
    }
    return pageReply(r, rows);
}

}  // namespace

void addLotteryAnswers(AnswerTable& table) {
    table.add("stob/searchGameProduct", hallPage);
    table.add("scoreGame/searchScoreGameList", hallPage);
    table.add("stob/searchPartakeGameProduct", [](const Request& r) { return recordsPage(r, "stob/searchGameProduct"); });
    table.add("scoreGame/searchPartakeScoreGameIsWin",
              [](const Request& r) { return recordsPage(r, "scoreGame/searchScoreGameList"); });
    table.add("stob/searchGameDetail", detail);
    table.add("scoreGame/searchScoreGameDetail", detail);
    table.add("stob/addGameStob", [](const Request& r) { return join(r, "stob/searchGameDetail"); });
    table.add("scoreGame/addScoreGame", [](const Request& r) { return join(r, "scoreGame/searchScoreGameDetail"); });
    table.add("stob/getMemberScore", deliveryCheck);
}

}  // namespace demo
