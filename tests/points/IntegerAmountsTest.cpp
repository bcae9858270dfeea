// Every amount the points screens count by its integer value (the leading decimal integer after
// blanks and a sign: "10.555" and "300元" count 10 and 300, "1e3" 1; below zero and empty 0), fed
// the same texts, and, where a reply carries it, the same as JSON numbers (read as the plain
// decimal a number is: 1e20 "100000000000000000000", 2e-7 "0.0000002"). Past the ceiling a
// balance counts 0, while a cost stays past it: no balance reaches it and nothing is paid. What a
// screen shows is the integer value written out, never the ceiling's mark or a long's limit.
#include "PointsFixture.h"

#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "points/CouponExchange.h"
#include "points/ExchangeAlertView.h"
#include "points/ExchangeSuccessViewController.h"

namespace pointstest {

namespace {

constexpr const char* kTicketPath = "staffWelfare/GenerateCouponTicket";

enum class Reader {
    ExchangedPoints,  // the points a coupon was exchanged for, as the success screen shows them
    ExchangeCost,     // the same points as the cost of exchanging again: the sheet's cost, what it does
    ExchangeBalance,  // the balance the exchange weighs against a cost of 9
    TopUpAmount,      // the yuan typed into the top-up, as its points order sends them
    TopUpWorth,       // the yuan of a points top-up, as its payment screen shows their worth
    TopUpCost,        // the yuan of a top-up, as the wallet pays them from a balance at the ceiling
    TopUpWallet,      // the cash wallet's balance, as it pays a top-up of 10 yuan
    RecordPoints,     // a points movement's points, as its row shows them
    VoucherValue,     // a voucher's face value, as its price
    VoucherMinimum,   // a threshold voucher's minimum, as its condition (face value 5)
};

const char* nameOf(Reader reader) {
    switch (reader) {
    case Reader::ExchangedPoints: return "exchanged points";
    case Reader::ExchangeCost: return "exchange cost";
    case Reader::ExchangeBalance: return "exchange balance";
    case Reader::TopUpAmount: return "top-up amount";
    case Reader::TopUpWorth: return "top-up worth";
    case Reader::TopUpCost: return "top-up cost";
    case Reader::TopUpWallet: return "top-up wallet";
    case Reader::RecordPoints: return "record points";
    case Reader::VoucherValue: return "voucher value";
    case Reader::VoucherMinimum: return "voucher minimum";
    }
    return "?";
}

// A reply's field as a text, and as a JSON number.
Value text(const char* sent) { return Value(std::string(sent)); }
Value number(const char* literal) { return json(literal); }

// What a label or a button shows.
std::string shownBy(const std::shared_ptr<pf::View>& view) {
    if (auto label = std::dynamic_pointer_cast<pf::Label>(view)) return label->text();
    if (auto button = std::dynamic_pointer_cast<pf::Button>(view)) return button->currentTitle();
    return "(nothing)";
}

class IntegerAmounts : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        setPassword("123456", "1");  // password-free: an exchange posts at once
        service.reply(kTicketPath, harness::replyWithData("1000", json(R"({"listCouponEn":[{"couponNo":"C2"}]})")));
    }

    // Opens the top-up for `money` yuan and pays it by the wallet: "debit <totalMoney>" once the
    // debit is posted (its "支付成功" dismissed), the driver's error when a tap misses, and nothing
    // when no debit is posted.
    std::optional<std::string> payByWallet(const std::string& money) {
        service.reply("wallet/addConsume", harness::okReply());
        push(std::make_shared<ScoreRechargePayViewController>(
            ScoreRechargePayViewController::Order{.orderNum = "N1", .prodType = "10", .money = money}));
        d.pump(1);
        if (!d.tap(ScoreRechargePayViewController::kWalletChoice) || !d.tap(ScoreRechargePayViewController::kPayTitle)) {
            return d.lastError();
        }
        d.pump(1);
        auto debit = service.lastRequest("wallet/addConsume");
        if (!debit) return std::nullopt;
        service.clearRequests();
        d.pressAlertButton("确定");  // "支付成功"
        d.pump(1);
        return "debit " + harness::callerFields(*debit)["totalMoney"].toString();
    }

    void balance(const Value& points) {
        service.reply("score/queryScore", harness::replyWithData("1000", Value::makeDict({{"usable_score", points}})));
    }
    void openExchanged(const std::string& points) {
        ASSERT_TRUE(Router::push(*opener, Routes::kExchangeSuccess,
                                 {.exchangeCode_first = "C1", .score_first = points, .hasNoExchangedCoupon = true}, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ExchangeSuccessViewController>());
    }
    // Exchanges one coupon again: "posted", "short" (the prompt, closed) or "nothing"; `cost` the
    // cost the sheet showed.
    std::string exchangeAgain(std::string* cost = nullptr) {
        if (!d.tap(ExchangeSuccessViewController::kAgainTitle)) return d.lastError();
        d.pump(1);
        if (cost) *cost = shownBy(d.find(ExchangeAlertView::kCostId));
        const size_t before = service.requestCount(kTicketPath);
        if (!d.tap(ExchangeAlertView::kExchangeTitle)) return d.lastError();
        d.pump(1);
        if (service.requestCount(kTicketPath) > before) return "posted";
        if (!d.sees("您的账户积分不足")) return "nothing";
        d.tap("取消");
        d.pump(1);
        return "short";
    }

    // `value`: the reply's field as sent; `sent` its text, where the figure reaches the screen as
    // a text (a route's, a typed one).
    std::string observe(Reader reader, const Value& value) {
        const std::string sent = value.toString();
        switch (reader) {
        case Reader::ExchangedPoints:
            balance(Value("30000"));
            openExchanged(sent);
            return shownBy(d.find(ExchangeSuccessViewController::kFirstPointsId));
        case Reader::ExchangeCost: {
            balance(Value("11"));
            openExchanged(sent);
            std::string cost;
            const std::string outcome = exchangeAgain(&cost);
            return cost + " " + outcome;
        }
        case Reader::ExchangeBalance:
            balance(value);
            openExchanged("9");
            return exchangeAgain();
        case Reader::TopUpAmount: {
            service.reply("wallet/integralTopUp", harness::okReply(R"("N1")"));
            openTopUp();
            openCashMethod();
            if (!d.clear(ScoreRechargeCell::kAmountId) || (!sent.empty() && !d.type(sent))) return d.lastError();
            const size_t before = service.requestCount("wallet/integralTopUp");
            d.tap(ScoreRechargeViewController::kRechargeTitle);
            d.pump(1);
            if (service.requestCount("wallet/integralTopUp") > before) {
                return "payScore " + harness::callerFields(*service.lastRequest("wallet/integralTopUp"))["payScore"].toString();
            }
            const std::string message = alertMessage();
            d.pressAlertButton("确定");
            d.pump(1);
            return message;
        }
        case Reader::TopUpWorth:
            push(std::make_shared<ScoreRechargePayViewController>(
                ScoreRechargePayViewController::Order{.orderNum = "N1", .prodType = "10", .money = sent}));
            return shownBy(d.findContaining("价值"));
        case Reader::TopUpCost: {
            service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"100000000"})"));
            if (auto paid = payByWallet(sent)) return *paid;
            if (d.sees("钱包余额不足此次支付")) return "short";
            const std::string message = alertMessage();
            d.pressAlertButton("确定");
            d.pump(1);
            return message.empty() ? "(nothing)" : message;
        }
        case Reader::TopUpWallet: {
            Value data = Value::makeDict();
            data.set("bamances", value);
            service.reply("wallet/getWalletMoney", harness::replyWithData("1000", data));
            if (auto paid = payByWallet("10")) return *paid;
            return d.sees("钱包余额不足此次支付") ? "short" : "(nothing)";
        }
        case Reader::RecordPoints: {
            Value movement = json(R"({"order_number":"O1","product_name":"签到","use_type":"0",
                                      "expense_time":"2016-05-02 10:00:00"})");
            movement.set("score_amount", value);
            Value root = Value::makeArray();
            root.push(movement);
            service.reply("score/querymemList", harness::replyWithData("1000", Value::makeDict({{"root", root}})));
            Router::push(*opener, Routes::kScoreRecord, {}, false);
            d.pump(1);
            return shownBy(d.findContaining("+"));
        }
        case Reader::VoucherValue:
        case Reader::VoucherMinimum: {
            Value kind = json(R"({"useType":"1","couponType":"1","ticketMainTitle":"机票代金券"})");
            kind.set("discount", reader == Reader::VoucherValue ? value : Value("5"));
            kind.set("moneyHightline", reader == Reader::VoucherMinimum ? value : Value("300"));
            Value voucher = json(R"({"stringCode":"A1","isuse":"2","ezyCouponRuleCanalEntity":
                                     {"id":7,"endeffectTime":"2026-06-30 23:59:59"}})");
            Value batch = voucher["ezyCouponRuleCanalEntity"];
            batch.set("ezyCoupon", kind);
            voucher.set("ezyCouponRuleCanalEntity", batch);
            Value root = Value::makeArray();
            root.push(voucher);
            service.reply("coupon/list.json", harness::replyWithData("1000", Value::makeDict({{"root", root}})));
            Router::push(*opener, Routes::kCoupons, {}, false);
            d.pump(1);
            return shownBy(d.findContaining(reader == Reader::VoucherValue ? "￥" : "满"));
        }
        }
        return "(no reader)";
    }
};

}  // namespace

TEST_F(IntegerAmounts, PointsReaders) {
    struct Case {
        Reader reader;
        Value sent;
        const char* seen;
    } cases[] = {
        {Reader::ExchangedPoints, text("10.555"), "-10"},
        {Reader::ExchangedPoints, text("-10"), "0"},
        {Reader::ExchangedPoints, text(""), "0"},
        {Reader::ExchangedPoints, text(" 300"), "-300"},
        {Reader::ExchangedPoints, text("300元"), "-300"},
        {Reader::ExchangedPoints, text("1e3"), "-1"},
        {Reader::ExchangedPoints, text("+10"), "-10"},
        {Reader::ExchangedPoints, text("100000001"), "-100000001"},
        {Reader::ExchangedPoints, text("99999999999"), "-99999999999"},
        // The texts the welfare page hands on for the numbers 1e20, 2e15, 2^63, 1e39, 2e-7 and -1e20.
        {Reader::ExchangedPoints, text("100000000000000000000"), "-100000000000000000000"},
        {Reader::ExchangedPoints, text("2000000000000000"), "-2000000000000000"},
        {Reader::ExchangedPoints, text("9223372036854775808"), "-9223372036854775808"},
        {Reader::ExchangedPoints, text("999999999999999939709166371603178586112"), "-999999999999999939709166371603178586112"},
        {Reader::ExchangedPoints, text("0.0000002"), "0"},
        {Reader::ExchangedPoints, text("-100000000000000000000"), "0"},
        {Reader::ExchangeCost, text("10.555"), "-10 posted"},
        {Reader::ExchangeCost, text("-10"), "0 nothing"},
        {Reader::ExchangeCost, text(""), "0 nothing"},
        {Reader::ExchangeCost, text(" 300"), "-300 short"},
        {Reader::ExchangeCost, text("300元"), "-300 short"},
        {Reader::ExchangeCost, text("1e3"), "-1 posted"},
        {Reader::ExchangeCost, text("+10"), "-10 posted"},
        {Reader::ExchangeCost, text("100000001"), "-100000001 short"},
        {Reader::ExchangeCost, text("99999999999"), "-99999999999 short"},
        {Reader::ExchangeCost, text("100000000000000000000"), "-100000000000000000000 short"},
        {Reader::ExchangeCost, text("2000000000000000"), "-2000000000000000 short"},
        {Reader::ExchangeCost, text("9223372036854775808"), "-9223372036854775808 short"},
        {Reader::ExchangeCost, text("999999999999999939709166371603178586112"), "-999999999999999939709166371603178586112 short"},
        {Reader::ExchangeCost, text("0.0000002"), "0 nothing"},
        {Reader::ExchangeCost, text("-100000000000000000000"), "0 nothing"},
        {Reader::ExchangeBalance, text("10.555"), "posted"},
        {Reader::ExchangeBalance, text("-10"), "short"},
        {Reader::ExchangeBalance, text(""), "short"},
        {Reader::ExchangeBalance, text(" 300"), "posted"},
        {Reader::ExchangeBalance, text("300元"), "posted"},
        {Reader::ExchangeBalance, text("1e3"), "short"},
        {Reader::ExchangeBalance, text("+10"), "posted"},
        {Reader::ExchangeBalance, text("9"), "short"},
        {Reader::ExchangeBalance, text("10"), "posted"},
        {Reader::ExchangeBalance, text("100000000"), "posted"},
        {Reader::ExchangeBalance, text("100000001"), "short"},
        {Reader::ExchangeBalance, number("10"), "posted"},
        {Reader::ExchangeBalance, number("9"), "short"},
        {Reader::ExchangeBalance, number("1e20"), "short"},
        {Reader::ExchangeBalance, number("2e15"), "short"},
        {Reader::ExchangeBalance, number("9223372036854775808"), "short"},
        {Reader::ExchangeBalance, number("1e39"), "short"},
        {Reader::ExchangeBalance, number("2e-7"), "short"},
        {Reader::ExchangeBalance, number("-1e20"), "short"},
        {Reader::TopUpAmount, text("10.555"), "payScore 5000"},
        {Reader::TopUpAmount, text("-10"), "充值金额必须大于0"},
        {Reader::TopUpAmount, text(""), "充值金额必须大于0"},
        {Reader::TopUpAmount, text(" 300"), "payScore 150000"},
        {Reader::TopUpAmount, text("300元"), "payScore 150000"},
        {Reader::TopUpAmount, text("1e3"), "payScore 500"},
        {Reader::TopUpAmount, text("+10"), "payScore 5000"},
        {Reader::TopUpWorth, text("10.555"), "价值5000积分"},
        {Reader::TopUpWorth, text("-10"), "价值0积分"},
        {Reader::TopUpWorth, text(""), "价值0积分"},
        {Reader::TopUpWorth, text(" 300"), "价值150000积分"},
        {Reader::TopUpWorth, text("300元"), "价值150000积分"},
        {Reader::TopUpWorth, text("1e3"), "价值500积分"},
        {Reader::TopUpWorth, text("+10"), "价值5000积分"},
        {Reader::TopUpWorth, text("100000001"), "价值0积分"},
        {Reader::TopUpCost, text("10.555"), "debit 10"},
        {Reader::TopUpCost, text("-10"), "请求失败,请稍后再试"},
        {Reader::TopUpCost, text(""), "请求失败,请稍后再试"},
        {Reader::TopUpCost, text(" 300"), "debit 300"},
        {Reader::TopUpCost, text("300元"), "debit 300"},
        {Reader::TopUpCost, text("1e3"), "debit 1"},
        {Reader::TopUpCost, text("+10"), "debit 10"},
        {Reader::TopUpCost, text("100000000"), "debit 100000000"},
        {Reader::TopUpCost, text("100000001"), "请求失败,请稍后再试"},
        {Reader::TopUpWallet, text("10"), "debit 10"},
        {Reader::TopUpWallet, text("9"), "short"},
        {Reader::TopUpWallet, text("100000000"), "debit 10"},
        {Reader::TopUpWallet, text("100000001"), "short"},
        {Reader::TopUpWallet, number("10"), "debit 10"},
        {Reader::TopUpWallet, number("1e20"), "short"},
        {Reader::TopUpWallet, number("2e15"), "short"},
        {Reader::TopUpWallet, number("9223372036854775808"), "short"},
        {Reader::TopUpWallet, number("1e39"), "short"},
        {Reader::TopUpWallet, number("2e-7"), "short"},
        {Reader::TopUpWallet, number("-1e20"), "short"},
        {Reader::RecordPoints, text("10.555"), "+10"},
        {Reader::RecordPoints, text("-10"), "+0"},
        {Reader::RecordPoints, text(""), "+0"},
        {Reader::RecordPoints, text(" 300"), "+300"},
        {Reader::RecordPoints, text("300元"), "+300"},
        {Reader::RecordPoints, text("1e3"), "+1"},
        {Reader::RecordPoints, text("+10"), "+10"},
        {Reader::RecordPoints, text("100000001"), "+100000001"},
        {Reader::RecordPoints, text("99999999999"), "+99999999999"},
        {Reader::RecordPoints, number("1e20"), "+100000000000000000000"},
        {Reader::RecordPoints, number("2e15"), "+2000000000000000"},
        {Reader::RecordPoints, number("9223372036854775808"), "+9223372036854775808"},
        {Reader::RecordPoints, number("1e39"), "+999999999999999939709166371603178586112"},
        {Reader::RecordPoints, number("2e-7"), "+0"},
        {Reader::RecordPoints, number("-1e20"), "+0"},
        {Reader::VoucherValue, text("10.555"), "￥10"},
        {Reader::VoucherValue, text("-10"), "￥0"},
        {Reader::VoucherValue, text(""), "￥0"},
        {Reader::VoucherValue, text(" 300"), "￥300"},
        {Reader::VoucherValue, text("300元"), "￥300"},
        {Reader::VoucherValue, text("1e3"), "￥1"},
        {Reader::VoucherValue, text("+10"), "￥10"},
        {Reader::VoucherValue, text("100000001"), "￥100000001"},
        {Reader::VoucherValue, text("99999999999"), "￥99999999999"},
        {Reader::VoucherValue, number("1e20"), "￥100000000000000000000"},
        {Reader::VoucherValue, number("2e15"), "￥2000000000000000"},
        {Reader::VoucherValue, number("9223372036854775808"), "￥9223372036854775808"},
        {Reader::VoucherValue, number("1e39"), "￥999999999999999939709166371603178586112"},
        {Reader::VoucherValue, number("2e-7"), "￥0"},
        {Reader::VoucherValue, number("-1e20"), "￥0"},
        {Reader::VoucherMinimum, text("10.555"), "满10减5"},
        {Reader::VoucherMinimum, text("-10"), "满0减5"},
        {Reader::VoucherMinimum, text(""), "满0减5"},
        {Reader::VoucherMinimum, text(" 300"), "满300减5"},
        {Reader::VoucherMinimum, text("300元"), "满300减5"},
        {Reader::VoucherMinimum, text("1e3"), "满1减5"},
        {Reader::VoucherMinimum, text("+10"), "满10减5"},
        {Reader::VoucherMinimum, text("100000001"), "满100000001减5"},
        {Reader::VoucherMinimum, text("99999999999"), "满99999999999减5"},
        {Reader::VoucherMinimum, number("1e20"), "满100000000000000000000减5"},
        {Reader::VoucherMinimum, number("2e15"), "满2000000000000000减5"},
        {Reader::VoucherMinimum, number("9223372036854775808"), "满9223372036854775808减5"},
        {Reader::VoucherMinimum, number("1e39"), "满999999999999999939709166371603178586112减5"},
        {Reader::VoucherMinimum, number("2e-7"), "满0减5"},
        {Reader::VoucherMinimum, number("-1e20"), "满0减5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + " fed " + c.sent.toJson());
        EXPECT_EQ(observe(c.reader, c.sent), c.seen) << d.describe();
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

}  // namespace pointstest
