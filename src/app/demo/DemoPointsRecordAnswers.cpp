// The demo's points records, staff coupons and vouchers, kept in the section "pointsRecords":
// - "score/querymemList": the fixture's movements of the kind asked for (`crvo.product_type`),
//   after the member's own ones of this kind (every change of the points made here, newest first:
//   DemoMember.h), ten a page;
// - "staffWelfare/GenerateCouponTicket": `count` coupons of kCouponPoints each, their points
//   taken off (more than the balance answers "1002" "积分不足"), numbered "GJ0001", "GJ0002", …;
//   each exchange is a base-points movement, and the coupons are kept (staffCouponsIssued) for
//   the coupon query;
// - "coupon/list.json": the vouchers the member bound and the fixture's, those spent on an order
//   used (spentVouchers: card id → the order's number, until a cancel of the order awaiting payment
//   gives it back), those whose validity has ended expired;
// - the order forms' coupons, from the same vouchers: "coupon/couponlist.json" (the flight form)
//   the usable ones of the kind asked for (`couponType`) as the list has them, and
//   "staffWelfare/QueryCouponRules" for a hotel order (`orderType` "2") the usable hotel ones as
//   the booking form reads a coupon (for a flight order it answers the staff rules of its fixture,
//   which are no vouchers);
// - "coupon/bindcoupon.json": kGoodCode binds a new flight voucher once (again: "1026");
//   kBoundCode answers "1026", kExpiredCode "1028", anything else a refusal.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoCalendar.h"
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
// A voucher's `isuse`: usable, or expired.
constexpr const char* kUsable = "2";
constexpr const char* kUsed = "1";
constexpr const char* kExpired = "0";
// A voucher's kind (`couponType`) and the kind of order a coupon query asks for (`orderType`).
constexpr const char* kHotelKind = "2";

std::optional<Reply> querymemList(const Request& r) {
    const std::string kind = r.field("crvo.product_type");
    const long page = std::max(0L, long(Value(r.field("pageInfo.toPage")).toInt()));
    std::vector<Value> all;
    const Value own = member::pointsRecords(r.state);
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
    if (count * kCouponPoints > member::points(r.state)) return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
    Value& section = r.state.section(kRecordsSection);
    Value coupons = Value::makeArray();
    for (long i = 0; i < count; ++i) {
        const long next = long(section["nextCoupon"].toInt()) + 1;
        section.set("nextCoupon", next);
        coupons.push(Value::makeDict({{"couponNo", pf::format("GJ%04ld", next)}}));
        section.dict()["staffCoupons"].push(coupons.arr().back());
    }
    member::spendPoints(r.state, count * kCouponPoints, "国际机票单程兑换券", coupons.arr().front()["couponNo"].asString());
    return Reply{200, envelope("1000", "成功", Value::makeDict({{"listCouponEn", coupons}}))};
}

// The member's vouchers: those bound here, then the fixture's; one spent on an order here is used
// ("1"), one not used whose validity has ended by now expired ("0").
Value vouchers(const Request& r) {
    Value all = Value::makeArray();
    const Value& section = r.state.section(kRecordsSection);
    for (const auto& v : section["vouchers"].arr()) all.push(v);
    if (auto fixture = r.fixtures.read("coupon/list.json")) {
        for (const auto& v : (*fixture)["data"]["root"].arr()) all.push(v);
    }
    const std::string now = nowText();
    for (auto& v : all.arr()) {
        if (section["spentVouchers"].has(v["cardId"].toString())) v.set("isuse", kUsed);
        const std::string ends = v["ezyCouponRuleCanalEntity"]["endeffectTime"].toString();
        if (v["isuse"].toString() == kUsable && !ends.empty() && ends < now) v.set("isuse", kExpired);
    }
    return all;
}

// The member's vouchers of the kind `kind` ("1" flight, "2" hotel) that can be used now.
Value usableOfKind(const Request& r, const std::string& kind) {
    Value usable = Value::makeArray();
    const Value all = vouchers(r);
    for (const auto& v : all.arr()) {
        if (v["isuse"].toString() == kUsable && v["ezyCouponRuleCanalEntity"]["ezyCoupon"]["couponType"].toString() == kind) {
            usable.push(v);
        }
    }
    return usable;
}

// The flight order form's coupons: the member's usable vouchers of the kind asked for.
std::optional<Reply> orderFormVouchers(const Request& r) {
    return Reply{200, envelope("1000", "成功", usableOfKind(r, r.field("couponType")))};
}

// A hotel voucher as the booking form reads a coupon: under its card id, the code the order sends;
// one with a minimum spend a full-subtract coupon ("1": its face value off from a spend of its
// minimum), one usable at payment a plain one ("3": its face value off).
Value hotelCoupon(const Value& voucher) {
    const Value& kind = voucher["ezyCouponRuleCanalEntity"]["ezyCoupon"];
    const bool minimum = kind["useType"].toString() == "1";
    return Value::makeDict({{"id", voucher["id"].toString()},
                            {"couponno", voucher["cardId"].toString()},
                            {"coupontype", minimum ? "1" : "3"},
                            {"couponamount", kind["discount"].toString()},
                            {"fullsubtract", minimum ? kind["moneyHightline"].toString() : ""},
                            {"endtime", voucher["ezyCouponRuleCanalEntity"]["endeffectTime"].toString()},
                            {"orderType", kHotelKind},
                            {"is_usable", "1"},
                            {"is_required", "0"}});
}

// The coupons of the kind of order asked for: a hotel order's are the member's usable hotel
// vouchers; any other order's the staff rules of the fixture of that `orderType`.
std::optional<Reply> couponRules(const Request& r) {
    const std::string orderType = r.field("orderType");
    Value data = Value::makeArray();
    if (orderType == kHotelKind) {
        const Value usable = usableOfKind(r, kHotelKind);
        for (const auto& v : usable.arr()) data.push(hotelCoupon(v));
    } else if (auto fixture = r.fixture()) {
        for (const auto& rule : (*fixture)["data"].arr()) {
            if (rule["orderType"].toString() == orderType) data.push(rule);
        }
    }
    return Reply{200, envelope("1000", "成功", data)};
}

std::optional<Reply> couponList(const Request& r) {
    const Value root = vouchers(r);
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
    // Valid to the end of the year of the fixtures' moment, as it moves with the day.
    const Value bound = Value::parseJson(R"({"id":"B1","cardId":"CB1","stringCode":")" + std::string(kGoodCode) +
                                         R"(","isuse":"2","ezyCouponRuleCanalEntity":{"id":90,
        "endeffectTime":"2026-12-31 23:59:59","ezyCoupon":{"discount":50,"moneyHightline":300,"useType":"1",
        "couponType":"1","ticketMainTitle":"新用户机票代金券"}}})")
                            .value_or(Value::makeDict());
    section.dict()["vouchers"].push(calendar::moved(bound, calendar::daysSinceFixtures()));
    return Reply{200, envelope("1000", "绑定成功")};
}

}  // namespace

std::optional<Reply> refusedVoucher(const Request& r, const std::string& kind, const std::string& cardId) {
    if (cardId.empty()) return std::nullopt;
    const Value usable = usableOfKind(r, kind);
    for (const auto& v : usable.arr()) {
        if (v["cardId"].toString() == cardId) return std::nullopt;
    }
    return Reply{200, envelope(Facts::kNoOrderCode, "代金券不可用")};
}

void spendVoucher(State& state, const std::string& cardId, const std::string& order) {
    if (cardId.empty()) return;
    Value& section = state.section(kRecordsSection);
    if (!section["spentVouchers"].isDict()) section.set("spentVouchers", Value::makeDict());
    section.dict()["spentVouchers"].set(cardId, order);
}

void giveVouchersBack(State& state, const std::string& order) {
    Value& section = state.section(kRecordsSection);
    if (!section["spentVouchers"].isDict()) return;
    Value& spent = section.dict()["spentVouchers"];
    std::vector<std::string> back;
    for (const auto& [cardId, on] : spent.dict()) {
        if (on.toString() == order) back.push_back(cardId);
    }
    for (const auto& cardId : back) spent.remove(cardId);
}

long usableVouchers(const Request& r) {
    const Value all = vouchers(r);
    return long(std::count_if(all.arr().begin(), all.arr().end(), [](const Value& v) { return v["isuse"].toString() == kUsable; }));
}

Value staffCouponsIssued(State& state) {
    const Value& issued = state.section(kRecordsSection)["staffCoupons"];
    return issued.isArray() ? issued : Value::makeArray();
}

void addPointsRecordAnswers(AnswerTable& table) {
    table.add("score/querymemList", querymemList);
    table.add("staffWelfare/GenerateCouponTicket", generateCouponTicket);
    table.add("coupon/list.json", couponList);
    table.add("coupon/bindcoupon.json", bindCoupon);
    table.add("coupon/couponlist.json", orderFormVouchers);
    table.add("staffWelfare/QueryCouponRules", couponRules);
}

}  // namespace demo
