// Every amount the personal centre and the welfare page count by its integer value (the leading
// decimal integer after blanks and a sign: "10.555" and "300元" count 10 and 300, "1e3" 1; below
// zero and empty 0) or show as the service wrote it, fed the same texts and the same as JSON
// numbers (a number as the plain decimal it is: 1e20 "100000000000000000000", 2e-7 "0.0000002").
// Past the ceiling a balance counts 0 and a coupon's cost is never paid.
#include "PersonalFixture.h"

#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "personal/PCMPersonnelViewController.h"
#include "personal/PCMViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "points/CouponExchange.h"
#include "points/ExchangeAlertView.h"
#include "points/ExchangeSuccessViewController.h"
#include "points/PointsRoutes.h"

namespace personal_test {

namespace {

using pf::Value;

constexpr const char* kCouponQuery = "staffWelfare/QueryInternational";
constexpr const char* kCouponTicket = "staffWelfare/GenerateCouponTicket";

enum class Reader {
    PointsTile,       // the balance, as the centre's points tile shows it
    CashTile,         // the member summary's cash, as the centre's cash tile shows it
    WelfareCost,      // the points a coupon costs, as the welfare page's sheet shows them
    WelfareBalance,   // the balance the welfare page's exchange weighs against a cost of 9
    WelfarePaid,      // the points a coupon costs, as the sheet shows them and a balance of 22999 pays them
    WelfareRich,      // the same against a balance at the ceiling, 100000000
    WelfareExchanged, // the points a coupon costs, as the coupons already exchanged show them
    WelfareGranted,   // the points granted to the account, as the welfare page's total line shows them
};

const char* nameOf(Reader reader) {
    switch (reader) {
    case Reader::PointsTile: return "points tile";
    case Reader::CashTile: return "cash tile";
    case Reader::WelfareCost: return "welfare cost";
    case Reader::WelfareBalance: return "welfare balance";
    case Reader::WelfarePaid: return "welfare paid";
    case Reader::WelfareRich: return "welfare rich";
    case Reader::WelfareExchanged: return "welfare exchanged";
    case Reader::WelfareGranted: return "welfare granted";
    }
    return "?";
}

// A reply's field as a text, and as a JSON number.
Value text(const char* sent) { return Value(std::string(sent)); }
Value number(const char* literal) { return json(literal); }

std::string shownBy(const std::shared_ptr<pf::View>& view) {
    if (auto label = std::dynamic_pointer_cast<pf::Label>(view)) {
        return label->attributedText().length() ? label->attributedText().string() : label->text();
    }
    if (auto button = std::dynamic_pointer_cast<pf::Button>(view)) return button->currentTitle();
    return "(nothing)";
}

class IntegerAmounts : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        PointsRoutes::registerRoutes();
        logIn("M1");
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        defaults().setString("isOnoff", "1");  // password-free: an exchange posts at once
        service.reply("staffWelfare/QueryWelfareTemplate",
                      harness::okReply(R"({"workingage":"3","yearportion":"2016-2017","scoreamount":"2000"})"));
        service.reply(kCouponTicket, harness::replyWithData("1000", json(R"({"listCouponEn":[{"couponNo":"C2"}]})")));
        service.reply("member/queryMembCommonInfo", harness::okReply(R"({"dataMember":{"memberId":"M1"},"count":"0"})"));
        balance(Value("1250"));
    }
    void balance(const Value& points) {
        service.reply("score/queryScore", harness::replyWithData("1000", Value::makeDict({{"usable_score", points}})));
    }
    // The coupon query's answer: one coupon left at `cost` points, `exchanged` already exchanged.
    void coupons(const Value& cost, const std::vector<std::string>& exchanged = {}) {
        Value list = Value::makeArray();
        for (const auto& c : exchanged) list.push(Value::makeDict({{"couponNo", c}}));
        service.reply(kCouponQuery, harness::replyWithData("1000", Value::makeDict({{"count", 1L},
                                                                                    {"airticketamount", cost},
                                                                                    {"listCouponEn", list}})));
    }
    // The welfare page, its coupon query asked.
    void askCoupons() {
        push(std::make_shared<PCMPersonnelViewController>());
        d.tap(PCMPersonnelViewController::kCouponTitle);
        d.pump(0.5);
    }
    // What "立即兑换" on the sheet does: "posted", "short" (the prompt, closed) or "nothing".
    std::string exchangeOutcome() {
        const size_t before = service.requestCount(kCouponTicket);
        if (!d.tap(ExchangeAlertView::kExchangeTitle)) return d.lastError();
        d.pump(1);
        if (service.requestCount(kCouponTicket) > before) return "posted";
        if (!d.sees("您的账户积分不足")) return "nothing";
        d.tap("取消");
        d.pump(1);
        return "short";
    }
    // The value a summary tile shows: the title of its button.
    std::string tile(const char* id) const {
        auto view = d.find(id);
        if (!view) return "(no tile)";
        for (const auto& sub : view->subviews()) {
            if (std::dynamic_pointer_cast<pf::Button>(sub)) return shownBy(sub);
        }
        return "(no value)";
    }

    std::string observe(Reader reader, const Value& sent) {
        switch (reader) {
        case Reader::PointsTile:
        case Reader::CashTile: {
            if (reader == Reader::PointsTile) balance(sent);
            Value data = json(R"({"dataMember":{"memberId":"M1"},"count":"0"})");
            if (reader == Reader::CashTile) data.set("totalAmount", sent);
            service.reply("member/queryMembCommonInfo", harness::replyWithData("1000", data));
            push(std::make_shared<PCMViewController>());
            return tile(reader == Reader::PointsTile ? "summaryTile0" : "summaryTile1");
        }
        case Reader::WelfareCost: {
            coupons(sent);
            askCoupons();
            if (d.sees(ExchangeAlertView::kExchangeTitle)) return shownBy(d.find(ExchangeAlertView::kCostId));
            return d.sees("未查询到信息") ? "未查询到信息" : "(nothing)";
        }
        case Reader::WelfareBalance:
        case Reader::WelfarePaid:
        case Reader::WelfareRich: {
            const bool paid = reader != Reader::WelfareBalance;
            balance(reader == Reader::WelfareBalance ? sent : Value(reader == Reader::WelfarePaid ? "22999" : "100000000"));
            coupons(paid ? sent : Value("9"));
            askCoupons();
            if (!d.sees(ExchangeAlertView::kExchangeTitle)) {
                return d.sees("未查询到信息") ? "未查询到信息" : "(nothing)";
            }
            const std::string cost = paid ? shownBy(d.find(ExchangeAlertView::kCostId)) + " " : std::string();
            return cost + exchangeOutcome();
        }
        case Reader::WelfareExchanged:
            coupons(sent, {"C1"});
            askCoupons();
            d.pump(1);
            return shownBy(d.find(ExchangeSuccessViewController::kFirstPointsId));
        case Reader::WelfareGranted: {
            Value welfare = json(R"({"workingage":"3","yearportion":"2016-2017"})");
            welfare.set("scoreamount", sent);
            service.reply("staffWelfare/QueryWelfareTemplate", harness::replyWithData("1000", welfare));
            push(std::make_shared<PCMPersonnelViewController>());
            return shownBy(d.findContaining("折算共"));
        }
        }
        return "(no reader)";
    }
};

}  // namespace

TEST_F(IntegerAmounts, PersonalReaders) {
    // The welfare sheet is given a cost past the ceiling as a number, which holds no figure to show:
    // it shows no cost ("").
    struct Case {
        Reader reader;
        Value sent;
        const char* seen;
    } cases[] = {
        {Reader::PointsTile, text("10.555"), "10.555"},
        {Reader::PointsTile, text("-10"), "-10"},
        {Reader::PointsTile, text(""), "0"},
        {Reader::PointsTile, text(" 300"), " 300"},
        {Reader::PointsTile, text("300元"), "300元"},
        {Reader::PointsTile, text("1e3"), "1e3"},
        {Reader::PointsTile, text("+10"), "+10"},
        {Reader::PointsTile, text("100000001"), "100000001"},
        {Reader::PointsTile, number("1e20"), "100000000000000000000"},
        {Reader::PointsTile, number("2e15"), "2000000000000000"},
        {Reader::PointsTile, number("9223372036854775808"), "9223372036854775808"},
        {Reader::PointsTile, number("1e39"), "999999999999999939709166371603178586112"},
        {Reader::PointsTile, number("2e-7"), "0.0000002"},
        {Reader::PointsTile, number("-1e20"), "-100000000000000000000"},
        {Reader::CashTile, text("10.555"), "10.555"},
        {Reader::CashTile, text("-10"), "-10"},
        {Reader::CashTile, text(""), "0"},
        {Reader::CashTile, text(" 300"), " 300"},
        {Reader::CashTile, text("300元"), "300元"},
        {Reader::CashTile, text("1e3"), "1e3"},
        {Reader::CashTile, text("+10"), "+10"},
        {Reader::CashTile, text("100000001"), "100000001"},
        {Reader::CashTile, number("1e20"), "100000000000000000000"},
        {Reader::CashTile, number("2e15"), "2000000000000000"},
        {Reader::CashTile, number("9223372036854775808"), "9223372036854775808"},
        {Reader::CashTile, number("1e39"), "999999999999999939709166371603178586112"},
        {Reader::CashTile, number("2e-7"), "0.0000002"},
        {Reader::CashTile, number("-1e20"), "-100000000000000000000"},
        {Reader::WelfareCost, text("10.555"), "-10"},
        {Reader::WelfareCost, text("-10"), "未查询到信息"},
        {Reader::WelfareCost, text(""), "未查询到信息"},
        {Reader::WelfareCost, text(" 300"), "-300"},
        {Reader::WelfareCost, text("300元"), "-300"},
        {Reader::WelfareCost, text("1e3"), "-1"},
        {Reader::WelfareCost, text("+10"), "-10"},
        {Reader::WelfareCost, text("100000000"), "-100000000"},
        {Reader::WelfareCost, text("100000001"), "-100000001"},
        {Reader::WelfareCost, number("300"), "-300"},
        {Reader::WelfareCost, number("1e20"), "-100000000000000000000"},
        {Reader::WelfareCost, number("2e15"), "-2000000000000000"},
        {Reader::WelfareCost, number("9223372036854775808"), "-9223372036854775808"},
        {Reader::WelfareCost, number("1e39"), "-999999999999999939709166371603178586112"},
        {Reader::WelfareCost, number("2e-7"), "未查询到信息"},
        {Reader::WelfareCost, number("-1e20"), "未查询到信息"},
        {Reader::WelfareBalance, text("10.555"), "posted"},
        {Reader::WelfareBalance, text("-10"), "short"},
        {Reader::WelfareBalance, text(""), "short"},
        {Reader::WelfareBalance, text(" 300"), "posted"},
        {Reader::WelfareBalance, text("300元"), "posted"},
        {Reader::WelfareBalance, text("1e3"), "short"},
        {Reader::WelfareBalance, text("+10"), "posted"},
        {Reader::WelfareBalance, text("9"), "short"},
        {Reader::WelfareBalance, text("10"), "posted"},
        {Reader::WelfareBalance, text("100000001"), "short"},
        {Reader::WelfareBalance, number("10"), "posted"},
        {Reader::WelfareBalance, number("9"), "short"},
        {Reader::WelfareBalance, number("1e20"), "short"},
        {Reader::WelfareBalance, number("2e15"), "short"},
        {Reader::WelfareBalance, number("9223372036854775808"), "short"},
        {Reader::WelfareBalance, number("1e39"), "short"},
        {Reader::WelfareBalance, number("2e-7"), "short"},
        {Reader::WelfareBalance, number("-1e20"), "short"},
        {Reader::WelfarePaid, text("30000元"), "-30000 short"},
        {Reader::WelfarePaid, text("22999"), "-22999 short"},
        {Reader::WelfarePaid, text("22998"), "-22998 posted"},
        {Reader::WelfarePaid, text(" 22998元"), "-22998 posted"},
        {Reader::WelfarePaid, number("22998"), "-22998 posted"},
        {Reader::WelfarePaid, number("1e20"), "-100000000000000000000 short"},
        {Reader::WelfarePaid, number("2e15"), "-2000000000000000 short"},
        {Reader::WelfarePaid, number("9223372036854775808"), "-9223372036854775808 short"},
        {Reader::WelfarePaid, number("1e39"), "-999999999999999939709166371603178586112 short"},
        {Reader::WelfarePaid, number("2e-7"), "未查询到信息"},
        {Reader::WelfarePaid, number("-1e20"), "未查询到信息"},
        {Reader::WelfareRich, text("99999999"), "-99999999 posted"},
        {Reader::WelfareRich, text("100000000"), "-100000000 short"},
        {Reader::WelfareRich, text("100000001"), "-100000001 short"},
        {Reader::WelfareRich, text("99999999999"), "-99999999999 short"},
        {Reader::WelfareRich, number("99999999"), "-99999999 posted"},
        {Reader::WelfareRich, number("1e20"), "-100000000000000000000 short"},
        {Reader::WelfareRich, number("2e15"), "-2000000000000000 short"},
        {Reader::WelfareRich, number("9223372036854775808"), "-9223372036854775808 short"},
        {Reader::WelfareRich, number("1e39"), "-999999999999999939709166371603178586112 short"},
        {Reader::WelfareRich, number("2e-7"), "未查询到信息"},
        {Reader::WelfareRich, number("-1e20"), "未查询到信息"},
        {Reader::WelfareExchanged, text("10.555"), "-10"},
        {Reader::WelfareExchanged, text("-10"), "0"},
        {Reader::WelfareExchanged, text(""), "0"},
        {Reader::WelfareExchanged, text(" 300"), "-300"},
        {Reader::WelfareExchanged, text("300元"), "-300"},
        {Reader::WelfareExchanged, text("1e3"), "-1"},
        {Reader::WelfareExchanged, text("+10"), "-10"},
        {Reader::WelfareExchanged, text("100000001"), "-100000001"},
        {Reader::WelfareExchanged, number("1e20"), "-100000000000000000000"},
        {Reader::WelfareExchanged, number("2e15"), "-2000000000000000"},
        {Reader::WelfareExchanged, number("9223372036854775808"), "-9223372036854775808"},
        {Reader::WelfareExchanged, number("1e39"), "-999999999999999939709166371603178586112"},
        {Reader::WelfareExchanged, number("2e-7"), "0"},
        {Reader::WelfareExchanged, number("-1e20"), "0"},
        {Reader::WelfareGranted, text("10.555"), "折算共 10.555 积分已发放至您的账户"},
        {Reader::WelfareGranted, text("-10"), "折算共 -10 积分已发放至您的账户"},
        {Reader::WelfareGranted, text(""), "折算共 0 积分已发放至您的账户"},
        {Reader::WelfareGranted, text(" 300"), "折算共  300 积分已发放至您的账户"},
        {Reader::WelfareGranted, text("300元"), "折算共 300元 积分已发放至您的账户"},
        {Reader::WelfareGranted, text("1e3"), "折算共 1e3 积分已发放至您的账户"},
        {Reader::WelfareGranted, text("+10"), "折算共 +10 积分已发放至您的账户"},
        {Reader::WelfareGranted, text("100000001"), "折算共 100000001 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("1e20"), "折算共 100000000000000000000 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("2e15"), "折算共 2000000000000000 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("9223372036854775808"), "折算共 9223372036854775808 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("1e39"), "折算共 999999999999999939709166371603178586112 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("2e-7"), "折算共 0.0000002 积分已发放至您的账户"},
        {Reader::WelfareGranted, number("-1e20"), "折算共 -100000000000000000000 积分已发放至您的账户"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + " fed " + c.sent.toJson());
        EXPECT_EQ(observe(c.reader, c.sent), c.seen) << d.describe();
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

}  // namespace personal_test
