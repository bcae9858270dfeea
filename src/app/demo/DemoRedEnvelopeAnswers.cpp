// The demo member's red envelopes: an envelope sent ("wechatRedPacket/SendingRedEnvelope") spends
// its points (more than the member has answers Facts::kShortCode) and is kept, newest first, in
// front of the fixture's sent envelopes; the sent list ("wechatRedPacket/RedPacketRecord",
// `Redpt_type` "0") pages them ten a page with their totals, the received list is the fixture's.
// The details ("wechatRedPacket/RedPacketDetails") of an envelope of the member's own are not
// claimed yet; those of the fixture come with its claims. Sending or sending again
// ("wechatRedPacket/TranspondRedPck") answers the envelope's share content. A `memberId` other
// than the envelope's member is refused.
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoMember.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kEnvelopeSection = "redEnvelopes";
constexpr const char* kRecordPath = "wechatRedPacket/RedPacketRecord";
constexpr const char* kDetailsPath = "wechatRedPacket/RedPacketDetails";
constexpr long kPerPage = 10;
constexpr long kFirstEnvelope = 900001;

long wholeOf(const Value& text) { return wholeNumber(text.toString()).value_or(0); }

// The envelopes the member sent here, newest first.
Value sentHere(State& state) {
    const Value& sent = state.section(kEnvelopeSection)["sent"];
    return sent.isArray() ? sent : Value::makeArray();
}

// The list fixture's `data`.
Value listFixture(const Request& r) {
    const auto reply = r.fixtures.read(kRecordPath);
    return reply && (*reply)["data"].isDict() ? (*reply)["data"] : Value::makeDict();
}

// Every sent envelope: the member's own, then the fixture's.
Value allSent(const Request& r) {
    Value rows = sentHere(r.state);
    const Value fixture = listFixture(r)["redpacketlist"]["root"];
    for (size_t i = 0; i < fixture.size(); ++i) rows.arr().push_back(fixture[i]);
    return rows;
}

Value shareOf(const Request& r, const Value& envelope) {
    const bool lucky = envelope["type"].toString() == "0";
    return Value::makeArray({Value::makeDict({
        {"shareTitle", std::string("澜享汇") + (lucky ? "拼手气红包" : "积分红包")},
        {"shareContent", envelope["remark"].toString()},
        {"shareIcon", r.root + "pictures/redEnvelope.png"},
        {"shareLink", r.root + "redEnvelope/" + envelope["redpt_number"].toString()},
    })});
}

std::optional<Reply> sendEnvelope(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    const auto points = wholeNumber(r.field("redpt_amount"));
    const auto count = wholeNumber(r.field("redpt_count"));
    if (!points || !count || *count == 0 || !member::spendPoints(r.state, *points, "红包发出")) {
        return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
    }
    Value& section = r.state.section(kEnvelopeSection);
    const long made = wholeOf(section["made"]);
    section.set("made", made + 1);
    const Value sent = Value::makeDict({
        {"redpt_number", std::to_string(kFirstEnvelope + made)},
        {"type", r.field("type")},
        {"redpt_type", r.field("redpt_type")},
        {"redpt_amount", std::to_string(*points)},
        {"redpt_count", std::to_string(*count)},
        {"remaining_count", std::to_string(*count)},
        {"creation_time", nowText()},
        {"remark", r.field("remark")},
    });
    Value rows = Value::makeArray({sent});
    const Value before = sentHere(r.state);
    for (size_t i = 0; i < before.size(); ++i) rows.arr().push_back(before[i]);
    section.set("sent", rows);
    return Reply{200, envelope("1000", "成功", shareOf(r, sent))};
}

std::optional<Reply> record(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    Value data = listFixture(r);
    if (r.field("Redpt_type") != "0") {
        data.set("redpacketlist", Value());
        return Reply{200, envelope("1000", "成功", data)};
    }
    const Value rows = allSent(r);
    long total = 0;
    for (size_t i = 0; i < rows.size(); ++i) total += wholeOf(rows[i]["redpt_amount"]);
    const long pageIndex = wholeNumber(r.field("pageIndex")).value_or(0);
    Value pageRows = Value::makeArray();
    for (size_t i = size_t(pageIndex * kPerPage); i < rows.size() && i < size_t((pageIndex + 1) * kPerPage); ++i) {
        pageRows.arr().push_back(rows[i]);
    }
    const long pages = (long(rows.size()) + kPerPage - 1) / kPerPage;
    data.set("receiveList", Value());
    data.set("isOptiCount", Value());
    data.set("redpacketlist", Value::makeDict({{"root", pageRows}, {"totalPages", std::to_string(pages)}}));
    data.set("totalRedPckAmount", std::to_string(total));
    data.set("totalCount", std::to_string(rows.size()));
    return Reply{200, envelope("1000", "成功", data)};
}

// The envelope `number` names: the member's own, the fixture's sent or received ones.
Value envelopeNamed(const Request& r, const std::string& id, bool* ownSent) {
    const Value own = sentHere(r.state);
    for (size_t i = 0; i < own.size(); ++i) {
        if (own[i]["redpt_number"].toString() == id) {
            *ownSent = true;
            return own[i];
        }
    }
    *ownSent = false;
    const Value data = listFixture(r);
    for (const char* list : {"redpacketlist", "receiveList"}) {
        const Value rows = data[list]["root"];
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]["redpt_number"].toString() == id) return rows[i];
        }
    }
    return Value();
}

std::optional<Reply> details(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    bool own = false;
    const Value found = envelopeNamed(r, r.field("redpt_number"), &own);
    Value data = r.fixtureOrSuccess()["data"];
    if (!data.isDict()) data = Value::makeDict();
    if (found.isNil()) return Reply{200, envelope("1000", "成功", data)};
    if (own) {
        // Nobody has opened it yet.
        data.set("receiveList", Value::makeDict({{"root", Value::makeArray()}, {"totalPages", "0"}}));
        data.set("residueAmount", found["redpt_amount"]);
    }
    data.set(r.field("type") == "0" ? "redpacketbean" : "receivebean", found);
    return Reply{200, envelope("1000", "成功", data)};
}

std::optional<Reply> resend(const Request& r) {
    if (auto refusal = otherMemberRefusal(r, "memberId")) return refusal;
    bool own = false;
    const Value found = envelopeNamed(r, r.field("redPacketNum"), &own);
    if (found.isNil()) return Reply{200, envelope(Facts::kNoOrderCode, Facts::kNoRowText)};
    return Reply{200, envelope("1000", "成功", shareOf(r, found))};
}

}  // namespace

void addRedEnvelopeAnswers(AnswerTable& table) {
    table.add("wechatRedPacket/SendingRedEnvelope", sendEnvelope);
    table.add(kRecordPath, record);
    table.add(kDetailsPath, details);
    table.add("wechatRedPacket/TranspondRedPck", resend);
}

}  // namespace demo
