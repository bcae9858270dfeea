#include "app/demo/DemoMember.h"

#include <cmath>

#include "app/demo/DemoFacts.h"

namespace demo::member {

namespace {
constexpr const char* kSection = "member";
}

long points(State& state) {
    const pf::Value& kept = state.section(kSection)["points"];
    return kept.isInt() ? long(kept.toInt()) : Facts::kStartPoints;
}

void setPoints(State& state, long points) { state.section(kSection).set("points", points); }

bool spendPoints(State& state, long count) {
    const long now = points(state);
    if (count > now) return false;
    setPoints(state, now - count);
    return true;
}

long walletFen(const Request& request) {
    pf::Value& member = request.state.section(kSection);
    if (!member["walletFen"].isInt()) {
        auto fixture = request.fixtures.read(Facts::kWalletPath);
        member.set("walletFen", std::lround((fixture ? (*fixture)["data"]["bamances"].toDouble() : 0) * 100));
    }
    return long(member["walletFen"].toInt());
}

void debitWallet(State& state, long fen, const std::string& order) {
    pf::Value& member = state.section(kSection);
    member.set("walletFen", member["walletFen"].toInt() - fen);
    member.dict()["debits"].push(pf::Value::makeDict({{"order", order}, {"fen", fen}, {"time", nowText()}}));
}

}  // namespace demo::member
