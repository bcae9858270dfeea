// The demo member's profile: what the profile editor changes (nickname, e-mail, sex, birthday,
// relationship status, avatar) is kept with the member (DemoMember.h) and answered back, by the
// profile updates and by the member summary, so that it is still there after a restart. The
// summary's figures are the member's own: the cash of the wallet, the orders awaiting payment and
// the vouchers that can be used.
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"

namespace demo {

using pf::Value;

namespace {

// The update's fields and the record's keys they change.
constexpr std::pair<const char*, const char*> kProfileFields[] = {
    {"name", "name"}, {"email", "email"}, {"sex", "sex"}, {"birthday", "birthday"}, {"addr", "address"}};

std::optional<Reply> updateProfile(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    Value& kept = member::profileChanges(r.state);
    for (const auto& [field, key] : kProfileFields) {
        if (const std::string value = r.field(field); !value.empty()) kept.set(key, value);
    }
    Value result = okResult();
    // The task of a complete profile is credited once.
    if (!r.field("isTask").empty() && !kept.has("taskCredited")) {
        kept.set("taskCredited", true);
        result.set("remark", "0");
    }
    Value reply = Value::makeDict({{"result", result}, {"data", member::record(r)}});
    return Reply{200, accepted(std::move(reply))};
}

std::optional<Reply> updateSingle(const Request& r) {
    member::profileChanges(r.state).set("isSingle", r.field("isSingle"));
    return Reply{200, envelope("1000", "成功", member::record(r))};
}

std::optional<Reply> uploadAvatar(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    const std::string address = r.root + "pictures/avatar.png";
    member::profileChanges(r.state).set("headImgPath", address);
    return Reply{200, envelope("1000", "成功", Value(address))};
}

std::optional<Reply> summary(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    Value member = member::record(r);
    if (member.has("headImgPath")) {
        data.set("headImgPath", member["headImgPath"]);
        member.remove("headImgPath");
    }
    data.set("totalAmount", member["totalAmount"]);
    data.set("count", awaitingPayment(r));
    data.set("contEzyCoupon", usableVouchers(r));
    data.set("dataMember", member);
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

}  // namespace

void addPersonalAnswers(AnswerTable& table) {
    table.add("member/upBsMemberr", updateProfile);
    table.add("snsindex/updateInfo", updateSingle);
    table.add("member/uploadHeadImg", uploadAvatar);
    table.add(member::kSummaryPath, summary);
}

}  // namespace demo
