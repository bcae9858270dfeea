// The demo member's login and points.
#include "app/DemoService.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Crypto.h"

namespace demo {

using pf::Value;

namespace {

// The demo member only: the password whose digest is kept (`type` "0") or the SMS code (`type` "1").
std::optional<Reply> login(const Request& r) {
    const std::string type = r.field("type");
    const bool accepted = r.field("mobile") == DemoService::kDemoMobile &&
                          ((type == "0" && pf::md5Hex(r.field("pwd")) == DemoService::kDemoPasswordDigest) ||
                           (type == "1" && r.field("code") == DemoService::kDemoSmsCode));
    if (!accepted) return Reply{200, envelope(DemoService::kRefusalCode, DemoService::kRefusalText)};
    return std::nullopt;
}

std::optional<Reply> score(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    const std::string current = std::to_string(member::points(r.state));
    data.set("total_score", current);
    data.set("usable_score", current);
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

// A draw join spends `intoIntegral` points.
std::optional<Reply> spend(const Request& r) {
    auto count = wholeNumber(r.field("intoIntegral"));
    if (!count || !member::spendPoints(r.state, *count)) {
        return Reply{200, envelope(DemoService::kShortCode, DemoService::kShortText)};
    }
    Value reply = r.fixtureOrSuccess();
    if (!reply["data"].isDict()) reply.set("data", Value::makeDict());
    return Reply{200, accepted(std::move(reply))};
}

}  // namespace

void addAccountAnswers(AnswerTable& table) {
    table.add(DemoService::kLoginPath, login);
    table.add(DemoService::kScorePath, score);
    table.add("stob/addGameStob", spend);
    table.add("scoreGame/addScoreGame", spend);
}

}  // namespace demo
