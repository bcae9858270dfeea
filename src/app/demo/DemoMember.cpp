#include "app/demo/DemoMember.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/demo/DemoFacts.h"

namespace demo::member {

namespace {
constexpr const char* kSection = "member";
constexpr const char* kProfileSection = "profile";
constexpr const char* kMedalsPath = "medal/listUserMedals";
// What the profile section holds besides the member's changes.
constexpr const char* kTaskCredited = "taskCredited";

void note(State& state, long count, const char* useType, const std::string& what, const std::string& reference) {
    state.section(kSection).dict()["records"].push(pf::Value::makeDict({{"order_number", reference},
                                                                        {"product_name", what},
                                                                        {"use_type", useType},
                                                                        {"expense_time", nowText()},
                                                                        {"score_amount", count},
                                                                        {"product_type", "0"}}));
}
}  // namespace

long points(State& state) {
    const pf::Value& kept = state.section(kSection)["points"];
    return kept.isInt() ? long(kept.toInt()) : Facts::kStartPoints;
}

void setPoints(State& state, long points) { state.section(kSection).set("points", points); }

bool spendPoints(State& state, long count, const std::string& what, const std::string& reference) {
    const long now = points(state);
    if (count > now) return false;
    if (count == 0) return true;
    setPoints(state, now - count);
    note(state, count, "1", what, reference);
    return true;
}

void earnPoints(State& state, long count, const std::string& what, const std::string& reference) {
    setPoints(state, points(state) + count);
    note(state, count, "0", what, reference);
}

pf::Value pointsRecords(State& state) {
    const pf::Value& kept = state.section(kSection)["records"];
    return kept.isArray() ? kept : pf::Value::makeArray();
}

long walletFen(const Request& request) {
    pf::Value& member = request.state.section(kSection);
    if (!member["walletFen"].isInt()) {
        auto fixture = request.fixtures.read(Facts::kWalletPath);
        member.set("walletFen", std::lround((fixture ? (*fixture)["data"]["bamances"].toDouble() : 0) * 100));
    }
    return long(member["walletFen"].toInt());
}

std::string walletYuan(const Request& request) {
    const long fen = walletFen(request);
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld", fen / 100, fen % 100);
    return text;
}

void debitWallet(const Request& request, long fen, const std::string& order) {
    const long balance = walletFen(request);
    pf::Value& member = request.state.section(kSection);
    member.set("walletFen", balance - fen);
    member.dict()["debits"].push(pf::Value::makeDict({{"order", order}, {"fen", fen}, {"time", nowText()}}));
}

std::optional<Reply> payFromWallet(const Request& request, std::optional<long> dueFen, const std::string& order) {
    const auto sent = sumInFen(request.field("totalMoney"));
    if (!sent || !dueFen || *dueFen <= 0 || *sent < *dueFen) {
        return Reply{200, envelope(Facts::kRefusalCode, Facts::kBadAmountText)};
    }
    if (*dueFen > walletFen(request)) return Reply{200, envelope(Facts::kShortCode, Facts::kShortCashText)};
    debitWallet(request, *dueFen, order);
    return std::nullopt;
}

pf::Value& profileChanges(State& state) { return state.section(kProfileSection); }

pf::Value record(const Request& request) {
    const auto summary = request.fixtures.read(kSummaryPath);
    pf::Value member = summary ? (*summary)["data"]["dataMember"] : pf::Value();
    if (!member.isDict()) member = pf::Value::makeDict();
    for (const auto& [key, value] : profileChanges(request.state).dict()) {
        if (key != kTaskCredited) member.set(key, value);
    }
    member.set("totalScore", points(request.state));
    const std::string yuan = walletYuan(request);
    double amount = 0;
    std::from_chars(yuan.data(), yuan.data() + yuan.size(), amount);
    member.set("totalAmount", amount);
    return member;
}

pf::Value medals(const Request& request) {
    const auto held = request.fixtures.read(kMedalsPath);
    return held && (*held)["data"].isArray() ? (*held)["data"] : pf::Value::makeArray();
}

}  // namespace demo::member
