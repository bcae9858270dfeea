// The demo member's login, points and security settings (payment password, gesture lock).
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"
#include "app/demo/DemoSession.h"
#include "platform/foundation/Crypto.h"

namespace demo {

using pf::Value;

namespace {

// The demo member, or the new member, with the password whose digest is kept (`type` "0") or the
// SMS code (`type` "1").
std::optional<Reply> login(const Request& r) {
    const std::string type = r.field("type");
    const std::string mobile = r.field("mobile");
    const bool newMember = mobile == Facts::kNewMemberMobile;
    const bool admitted = (mobile == Facts::kDemoMobile || newMember) &&
                          ((type == "0" && pf::md5Hex(r.field("pwd")) == Facts::kDemoPasswordDigest) ||
                           (type == "1" && r.field("code") == Facts::kDemoSmsCode));
    if (!admitted) return Reply{200, envelope(Facts::kRefusalCode, Facts::kRefusalText)};
    // The reply is the fixture's with the member's record as it stands (DemoMember.h), and its
    // member is the one the session is now for.
    const auto reply = r.fixture();
    if (!reply) {
        session::begin(r.state, std::string());
        return std::nullopt;
    }
    Value answered = *reply;
    Value data = answered["data"].isDict() ? answered["data"] : Value::makeDict();
    const Value record = member::record(r);
    for (const auto& [key, value] : record.dict()) data.set(key, value);
    if (newMember) {
        data.set("memberId", Facts::kNewMemberId);
        data.set("mobile", mobile);
        data.set("name", Facts::kNewMemberName);
    }
    answered.set("data", data);
    session::begin(r.state, data["memberId"].toString());
    return Reply{200, answered.toJson()};
}

// The logout ends the session (the fixture answers it).
std::optional<Reply> logout(const Request& r) {
    session::end(r.state);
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

// The settings "member/saveinformation" keeps and "member/detailsSecurity" reports. The payment
// password is kept as the digest the application checks against (upper-case MD5), never as sent.
constexpr const char* kSecuritySection = "security";
constexpr const char* kSwitches[] = {"isOnoff", "gesturesPassword", "isGesture"};

std::optional<Reply> saveSecurity(const Request& r) {
    Value& kept = r.state.section(kSecuritySection);
    if (const std::string password = r.field("paymentCode"); !password.empty()) {
        kept.set("paymentCode", pf::md5Hex(password));
    }
    for (const char* key : kSwitches) {
        if (r.fields.count(key)) kept.set(key, r.field(key));
    }
    return std::nullopt;
}

// The fixture's answer with what the member set: a payment password or gesture never set is null.
std::optional<Reply> securityDetails(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    const Value& kept = r.state.section(kSecuritySection);
    for (const char* key : {"paymentCode", "isOnoff", "gesturesPassword", "isGesture"}) {
        if (kept.has(key)) data.set(key, kept[key]);
    }
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

}  // namespace

void addAccountAnswers(AnswerTable& table) {
    table.add(Facts::kLoginPath, login);
    table.add("member/loginout", logout);
    table.add(Facts::kScorePath, score);
    table.add("member/saveinformation", saveSecurity);
    table.add(Facts::kSecurityPath, securityDetails);
}

}  // namespace demo
