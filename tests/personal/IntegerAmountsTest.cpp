// Every amount the personal centre and the welfare page count by its integer value (the leading
// decimal integer after blanks and a sign: "10.555" and "300元" count 10 and 300, "1e3" 1; below
// zero and empty 0) or show as the service wrote it, fed the same texts. Past the ceiling a balance
// counts 0 and a coupon's cost is never paid.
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
    case Reader::WelfareExchanged: return "welfare exchanged";
    case Reader::WelfareGranted: return "welfare granted";
    }
    return "?";
}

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
        balance("1250");
    }
    void balance(const std::string& points) {
        service.reply("score/queryScore", harness::replyWithData("1000", Value::makeDict({{"usable_score", points}})));
    }
    // The coupon query's answer: one coupon left at `cost` points, `exchanged` already exchanged.
    void coupons(const std::string& cost, const std::vector<std::string>& exchanged = {}) {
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
        if (!d.sees(CouponExchange::kShortText)) return "nothing";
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

    std::string observe(Reader reader, const std::string& sent) {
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
            return d.sees(PCMPersonnelViewController::kNotFoundText) ? PCMPersonnelViewController::kNotFoundText : "(nothing)";
        }
        case Reader::WelfareBalance:
        case Reader::WelfarePaid: {
            balance(reader == Reader::WelfarePaid ? "22999" : sent);
            coupons(reader == Reader::WelfarePaid ? sent : "9");
            askCoupons();
            const std::string cost =
                reader == Reader::WelfarePaid ? shownBy(d.find(ExchangeAlertView::kCostId)) + " " : std::string();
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
    struct Case {
        Reader reader;
        const char* sent;
        const char* seen;
    } cases[] = {
        {Reader::PointsTile, "10.555", "10.555"},
        {Reader::PointsTile, "-10", "-10"},
        {Reader::PointsTile, "", "0"},
        {Reader::PointsTile, " 300", " 300"},
        {Reader::PointsTile, "300元", "300元"},
        {Reader::PointsTile, "1e3", "1e3"},
        {Reader::PointsTile, "+10", "+10"},
        {Reader::PointsTile, "100000001", "100000001"},
        {Reader::CashTile, "10.555", "10.555"},
        {Reader::CashTile, "-10", "-10"},
        {Reader::CashTile, "", "0"},
        {Reader::CashTile, " 300", " 300"},
        {Reader::CashTile, "300元", "300元"},
        {Reader::CashTile, "1e3", "1e3"},
        {Reader::CashTile, "+10", "+10"},
        {Reader::CashTile, "100000001", "100000001"},
        {Reader::WelfareCost, "10.555", "-10"},
        {Reader::WelfareCost, "-10", "未查询到信息"},
        {Reader::WelfareCost, "", "未查询到信息"},
        {Reader::WelfareCost, " 300", "-300"},
        {Reader::WelfareCost, "300元", "-300"},
        {Reader::WelfareCost, "1e3", "-1"},
        {Reader::WelfareCost, "+10", "-10"},
        {Reader::WelfareCost, "100000000", "-100000000"},
        {Reader::WelfareCost, "100000001", "未查询到信息"},
        {Reader::WelfareBalance, "10.555", "posted"},
        {Reader::WelfareBalance, "-10", "short"},
        {Reader::WelfareBalance, "", "short"},
        {Reader::WelfareBalance, " 300", "posted"},
        {Reader::WelfareBalance, "300元", "posted"},
        {Reader::WelfareBalance, "1e3", "short"},
        {Reader::WelfareBalance, "+10", "posted"},
        {Reader::WelfareBalance, "9", "short"},
        {Reader::WelfareBalance, "10", "posted"},
        {Reader::WelfareBalance, "100000001", "short"},
        {Reader::WelfarePaid, "30000元", "-30000 short"},
        {Reader::WelfarePaid, "22999", "-22999 short"},
        {Reader::WelfarePaid, "22998", "-22998 posted"},
        {Reader::WelfarePaid, " 22998元", "-22998 posted"},
        {Reader::WelfareExchanged, "10.555", "-10"},
        {Reader::WelfareExchanged, "-10", "0"},
        {Reader::WelfareExchanged, "", "0"},
        {Reader::WelfareExchanged, " 300", "-300"},
        {Reader::WelfareExchanged, "300元", "-300"},
        {Reader::WelfareExchanged, "1e3", "-1"},
        {Reader::WelfareExchanged, "+10", "-10"},
        {Reader::WelfareExchanged, "100000001", "-100000001"},
        {Reader::WelfareGranted, "10.555", "折算共 10.555 积分已发放至您的账户"},
        {Reader::WelfareGranted, "-10", "折算共 -10 积分已发放至您的账户"},
        {Reader::WelfareGranted, "", "折算共 0 积分已发放至您的账户"},
        {Reader::WelfareGranted, " 300", "折算共  300 积分已发放至您的账户"},
        {Reader::WelfareGranted, "300元", "折算共 300元 积分已发放至您的账户"},
        {Reader::WelfareGranted, "1e3", "折算共 1e3 积分已发放至您的账户"},
        {Reader::WelfareGranted, "+10", "折算共 +10 积分已发放至您的账户"},
        {Reader::WelfareGranted, "100000001", "折算共 100000001 积分已发放至您的账户"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + " fed \"" + c.sent + "\"");
        EXPECT_EQ(observe(c.reader, c.sent), c.seen) << d.describe();
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

}  // namespace personal_test
