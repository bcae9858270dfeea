// The demo's points top-up: the top-up orders ("wallet/integralTopUp" for points,
// "wallet/addPayRecord" for the cash wallet, numbered "CZ0001", "CZ0002", …) kept in the section
// "topUps", paid by the wallet ("wallet/addConsume": the cash goes off the wallet), by the demo's
// WeChat Pay ("pay/tenpay/gopay") or on the Alipay page ("pay/alipay/goWapPay", which the demo
// pays as it opens); a paid points order adds its points, a paid cash order its cash. A card
// coupon ("cardCoupon/exchangeCard") with the demo's card password adds kCardPoints once. Points
// added are listed in the member's points records. An amount to top up that is no whole number
// above 0 is refused "充值金额有误"; the wallet debit of a top-up takes what it is due (its yuan, or
// the yuan its points are worth), and refuses a sum below that as a bad amount
// (member::payFromWallet).
// Orders of the order book go on to the order answers.
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoFacts.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Strings.h"

namespace demo {

namespace {

using pf::Value;

constexpr const char* kTopUpSection = "topUps";
constexpr const char* kDemoCardPassword = "QV2026CARD";
constexpr long kCardPoints = 5000;
constexpr long kPointsPerYuan = 500;

// The top-up `number`, or nullptr; looking makes nothing (a debit of another order leaves the kept
// state as it was).
Value* findTopUp(State& state, const std::string& number) {
    if (!state.has(kTopUpSection) || !state.section(kTopUpSection)["orders"].isArray()) return nullptr;
    Value& orders = state.section(kTopUpSection).dict()["orders"];
    for (auto& order : orders.arr()) {
        if (order["orderNum"].asString() == number) return &order;
    }
    return nullptr;
}

std::string newTopUp(State& state, const char* kind, long amount) {
    Value& section = state.section(kTopUpSection);
    const long next = long(section["next"].toInt()) + 1;
    section.set("next", next);
    const std::string number = pf::format("CZ%04ld", next);
    section.dict()["orders"].push(Value::makeDict({{"orderNum", number}, {"kind", kind}, {"amount", amount}, {"paid", false}}));
    return number;
}

// What a top-up is due, in fen: a cash top-up its yuan, a points top-up the yuan its points are
// worth (kPointsPerYuan a yuan), rounded up to the fen ("565" points are due 1.13, "1" point 0.01).
long topUpDueFen(const Value& order) {
    const long amount = long(order["amount"].toInt());
    if (order["kind"].asString() != "points") return amount * 100;
    return (amount * 100 + kPointsPerYuan - 1) / kPointsPerYuan;
}

// Pays a top-up once: its points or its cash go to the member.
void payTopUp(const Request& r, Value& order) {
    if (order["paid"].toBool()) return;
    order.set("paid", true);
    const long amount = long(order["amount"].toInt());
    if (order["kind"].asString() == "points") {
        member::earnPoints(r.state, amount, "积分充值", order["orderNum"].asString());
    } else {
        member::debitWallet(r, -amount * 100, order["orderNum"].asString());
    }
}

std::optional<Reply> integralTopUp(const Request& r) {
    const auto points = wholeNumber(r.field("payScore"));
    if (!points || *points <= 0) return Reply{200, envelope(Facts::kRefusalCode, Facts::kBadAmountText)};
    return Reply{200, envelope("1000", "成功", Value(newTopUp(r.state, "points", *points)))};
}

std::optional<Reply> addPayRecord(const Request& r) {
    const auto yuan = wholeNumber(r.field("payMoney"));
    if (!yuan || *yuan <= 0) return Reply{200, envelope(Facts::kRefusalCode, Facts::kBadAmountText)};
    return Reply{200, envelope("1000", "成功", Value(newTopUp(r.state, "cash", *yuan)))};
}

std::optional<Reply> exchangeCard(const Request& r) {
    Value& section = r.state.section(kTopUpSection);
    if (r.field("cardcPwd") != kDemoCardPassword) return Reply{200, envelope(Facts::kRefusalCode, "卡券密码错误")};
    if (section["cardUsed"].toBool()) return Reply{200, envelope(Facts::kRefusalCode, "卡券已使用")};
    section.set("cardUsed", true);
    member::earnPoints(r.state, kCardPoints, "卡券充值");
    return Reply{200, envelope("1000", "成功")};
}

}  // namespace

void addPointsAnswers(AnswerTable& table) {
    table.add("wallet/integralTopUp", integralTopUp);
    table.add("wallet/addPayRecord", addPayRecord);
    table.add("cardCoupon/exchangeCard", exchangeCard);
    // The wallet debit and WeChat Pay of a top-up; the book's orders go on as before.
    const Answer* consume = table.find("wallet/addConsume");
    table.add("wallet/addConsume", [before = consume ? *consume : Answer()](const Request& r) -> std::optional<Reply> {
        Value* order = findTopUp(r.state, r.field("consumeOrder"));
        if (!order) return before ? before(r) : std::nullopt;
        if ((*order)["paid"].toBool()) return Reply{200, envelope(Facts::kNotPayableCode, Facts::kPaidText)};
        if (auto refused = member::payFromWallet(r, topUpDueFen(*order), r.field("consumeOrder"))) return refused;
        payTopUp(r, *order);
        return Reply{200, accepted(r.fixtureOrSuccess())};
    });
    const Answer* wechat = table.find("pay/tenpay/gopay");
    table.add("pay/tenpay/gopay", [before = wechat ? *wechat : Answer()](const Request& r) -> std::optional<Reply> {
        if (Value* order = findTopUp(r.state, r.field("orderNum"))) {
            payTopUp(r, *order);  // the demo's WeChat Pay always pays
            return Reply{200, accepted(r.fixtureOrSuccess())};
        }
        return before ? before(r) : std::nullopt;
    });
    // The Alipay page of a top-up: the demo pays as it opens.
    table.add("pay/alipay/goWapPay", [](const Request& r) -> std::optional<Reply> {
        if (Value* order = findTopUp(r.state, r.field("orderNum"))) payTopUp(r, *order);
        return std::nullopt;
    });
}

}  // namespace demo
