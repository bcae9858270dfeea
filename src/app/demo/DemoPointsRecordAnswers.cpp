// The demo's points records, staff coupons and vouchers, kept in the section "pointsRecords":
// - "score/querymemList": the fixture's movements of the kind asked for (`crvo.product_type`),
//   after the member's own ones of this kind (the coupons exchanged, newest first), ten a page;
// - "staffWelfare/GenerateCouponTicket": `count` coupons of kCouponPoints each, their points
//   taken off (more than the balance answers "1002" "积分不足"), numbered "GJ0001", "GJ0002", …;
//   each exchange is a base-points movement, and the coupons are kept (staffCouponsIssued) for
//   the coupon query;
// - "coupon/list.json": the fixture's vouchers and those the member bound;
// - "coupon/bindcoupon.json": kGoodCode binds a new flight voucher once (again: "1026");
//   kBoundCode answers "1026", kExpiredCode "1028", anything else a refusal.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Strings.h"

namespace demo {

namespace {

using pf::Value;

constexpr const char* kRecordsSection = "pointsRecords";
// The points a coupon costs, as "staffWelfare/QueryInternational" tells (`airticketamount`).
constexpr long kCouponPoints = 3000;
constexpr long kRecordsPageSize = 10;
constexpr const char* kGoodCode = "QVDEMO50";
constexpr const char* kBoundCode = "QVBOUND1";
constexpr const char* kExpiredCode = "QVOLD2015";

std::optional<Reply> querymemList(const Request& r) {
    const std::string kind = r.field("crvo.product_type");
    const long page = std::max(0L, long(Value(r.field("pageInfo.toPage")).toInt()));
    std::vector<Value> all;
    const Value& own = r.state.section(kRecordsSection)["movements"];
    for (auto it = own.arr().rbegin(); it != own.arr().rend(); ++it) {
        if ((*it)["product_type"].toString() == kind) all.push_back(*it);
    }
    if (auto fixture = r.fixture()) {
        for (const auto& m : (*fixture)["data"]["root"].arr()) {
            if (m["product_type"].toString() == kind) all.push_back(m);
        }
    }
    Value root = Value::makeArray();
    for (long i = page * kRecordsPageSize; i < long(all.size()) && i < (page + 1) * kRecordsPageSize; ++i) root.push(all[size_t(i)]);
    return Reply{200, envelope("1000", "成功", Value::makeDict({{"root", root}, {"totalCount", long(all.size())}}))};
}

std::optional<Reply> generateCouponTicket(const Request& r) {
    const long count = long(Value(r.field("count")).toInt());
    if (count < 1 || count > 2) return Reply{200, envelope(Facts::kRefusalCode, "兑换数量有误")};
    if (!member::spendPoints(r.state, count * kCouponPoints)) return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
    Value& section = r.state.section(kRecordsSection);
    Value coupons = Value::makeArray();
    for (long i = 0; i < count; ++i) {
        const long next = long(section["nextCoupon"].toInt()) + 1;
        section.set("nextCoupon", next);
        coupons.push(Value::makeDict({{"couponNo", pf::format("GJ%04ld", next)}}));
        section.dict()["staffCoupons"].push(coupons.arr().back());
    }
    section.dict()["movements"].push(Value::makeDict({{"order_number", coupons.arr().front()["couponNo"]},
                                                      {"product_name", "国际机票单程兑换券"},
                                                      {"use_type", "1"},
                                                      {"expense_time", "2026-01-15 10:00:00"},
                                                      {"score_amount", count * kCouponPoints},
                                                      {"product_type", "0"}}));
    return Reply{200, envelope("1000", "成功", Value::makeDict({{"listCouponEn", coupons}}))};
}

std::optional<Reply> couponList(const Request& r) {
    Value root = Value::makeArray();
    for (const auto& v : r.state.section(kRecordsSection)["vouchers"].arr()) root.push(v);
    if (auto fixture = r.fixture()) {
        for (const auto& v : (*fixture)["data"]["root"].arr()) root.push(v);
    }
    return Reply{200, envelope("1000", "成功", Value::makeDict({{"root", root}, {"total", long(root.arr().size())}}))};
}

std::optional<Reply> bindCoupon(const Request& r) {
    std::string code = r.field("couponcardcode");
    code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
    Value& section = r.state.section(kRecordsSection);
    if (code == kBoundCode || (code == kGoodCode && section["goodBound"].toBool())) {
        return Reply{200, envelope("1026", "代金券已绑定")};
    }
    if (code == kExpiredCode) return Reply{200, envelope("1028", "代金券已过期")};
    if (code != kGoodCode) return Reply{200, envelope(Facts::kRefusalCode, "代金券码不存在")};
    section.set("goodBound", true);
    section.dict()["vouchers"].push(Value::parseJson(R"({"id":"B1","stringCode":")" + std::string(kGoodCode) +
                                                     R"(","isuse":"2","ezyCouponRuleCanalEntity":{"id":90,
        "endeffectTime":"2026-12-31 23:59:59","ezyCoupon":{"discount":50,"moneyHightline":300,"useType":"1",
        "couponType":"1","ticketMainTitle":"新用户机票代金券"}}})")
                                            .value_or(Value::makeDict()));
    return Reply{200, envelope("1000", "绑定成功")};
}

}  // namespace

Value staffCouponsIssued(State& state) {
    const Value& issued = state.section(kRecordsSection)["staffCoupons"];
    return issued.isArray() ? issued : Value::makeArray();
}

void addPointsRecordAnswers(AnswerTable& table) {
    table.add("score/querymemList", querymemList);
    table.add("staffWelfare/GenerateCouponTicket", generateCouponTicket);
    table.add("coupon/list.json", couponList);
    table.add("coupon/bindcoupon.json", bindCoupon);
}

}  // namespace demo
