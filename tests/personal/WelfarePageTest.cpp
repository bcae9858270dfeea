// The employee welfare page: the welfare of the year, the benefits by the years of service, the
// international coupons (the query, the coupons already exchanged, the exchange through the points
// feature's sheet with the balance, the payment password and the top-up) and the two booking
// buttons.
#include "PersonalFixture.h"

#include <map>

#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "personal/PCMPersonnelViewController.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Label.h"
#include "points/CouponExchange.h"
#include "points/ExchangeAlertView.h"
#include "points/PointsRoutes.h"
#include "base/screens/PointsScreens.h"
#include "support/HostileInput.h"
#include "support/Notices.h"
#include "support/PayKeypad.h"
#include "support/TextFit.h"
#include "widgets/EaseLoadingView.h"
#include "widgets/ViewLoading.h"

namespace personal_test {

namespace {

using pf::Value;

constexpr const char* kTemplate = "staffWelfare/QueryWelfareTemplate";
constexpr const char* kCoupons = "staffWelfare/QueryInternational";
constexpr const char* kExchange = "staffWelfare/GenerateCouponTicket";
constexpr const char* kBalance = "score/queryScore";

Value welfare(const std::string& workingage, const std::string& more = "") {
    return harness::okReply(R"({"workingage":")" + workingage + R"(","yearportion":"2016-2017","scoreamount":"2000")" +
                            more + "}");
}

// `listCouponEn` of the coupons numbered so.
Value couponList(const std::vector<std::string>& numbers) {
    Value list = Value::makeArray();
    for (const auto& c : numbers) list.push(Value::makeDict({{"couponNo", c}}));
    return list;
}

// The coupon query's answer: `count` left, `cost` points each (JSON), the numbers already exchanged.
Value coupons(const std::string& count, const std::vector<std::string>& exchanged = {}, const std::string& cost = "3000") {
    Value data = json(R"({"count":)" + count + R"(,"airticketamount":)" + cost + "}");
    data.set("listCouponEn", couponList(exchanged));
    return harness::replyWithData("1000", data);
}

// The exchange's answer: the coupons it gave.
Value issued(const std::vector<std::string>& numbers) {
    return harness::replyWithData("1000", Value::makeDict({{"listCouponEn", couponList(numbers)}}));
}

class WelfarePage : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        PointsRoutes::registerRoutes();
        harness::standIn(Routes::kFlightSearch);
        harness::standIn(Routes::kHotelResult);
        logIn("M1");
        service.reply(kTemplate, welfare("3"));
        balance("30000");
        // What the top-up asks for when it opens.
        service.reply("score/giftScoreRule", harness::okReply("[]"));
        service.reply("cardCoupon/SupplierimgList", harness::okReply("[]"));
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"100"})"));
    }
    void balance(const std::string& points) {
        service.reply(kBalance, harness::okReply(R"({"usable_score":")" + points + R"("})"));
    }
    static void setPassword(const std::string& password, const char* isOnoff) {
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5(password));
        defaults().setString("isOnoff", isOnoff);
    }
    // Scripts `path` with the answer, or a failed request when there is none.
    void answer(const char* path, const std::optional<Value>& reply) {
        if (reply) {
            service.reply(path, *reply);
        } else {
            service.drop(path);
        }
    }
    void open() {
        push(std::make_shared<PCMPersonnelViewController>());
        ASSERT_TRUE(topAs<PCMPersonnelViewController>()) << d.describe();
    }
    // Taps "国际机票单程兑换券" and lets the coupon query answer.
    void askCoupons() { ASSERT_NO_FATAL_FAILURE(tapAndWait(PCMPersonnelViewController::kCouponTitle, 0.5)); }
    std::string text(const std::string& id) const {
        auto label = d.findAs<pf::Label>(id);
        return label ? label->text() : "(none)";
    }
    bool sheetUp() const { return d.sees(ExchangeAlertView::kExchangeTitle); }
    bool loading() const {
        for (const auto& v : d.findAll(EaseLoadingView::kText)) {
            if (!v->hidden) return true;
        }
        return false;
    }
    // Whether a busy overlay or a notice shows `shown`.
    bool overlayShows(const std::string& shown) const { return !harness::noticeIcon(d, shown).empty(); }
};

const char* const kNoYears = "国内航段机票x0张 或 国际机票单程兑换券x0张";
const char* const kOneToFour = "国内航段机票x2张 或 国际机票单程兑换券x1张";
const char* const kFiveAndMore = "国内航段机票x4张 或 国际机票单程兑换券x2张";

}  // namespace

TEST_F(WelfarePage, LoadsTheWelfareOfTheYearBehindTheLoadingView) {
    service.delay(kTemplate, 2);
    open();
    EXPECT_TRUE(d.sees("员工主页"));
    EXPECT_TRUE(loading()) << "the loading view covers the page while the welfare is on its way";
    EXPECT_EQ(callerFields(*service.lastRequest(kTemplate)), json(R"({"memberId":"M1"})"));
    d.pump(2);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(d.sees("2016年度员工福利")) << d.describe();
    EXPECT_TRUE(d.sees(kOneToFour));
    EXPECT_TRUE(d.sees("折算共 2000 积分已发放至您的账户"));
    EXPECT_TRUE(d.sees("以优惠价格预订员工特惠房"));
    EXPECT_EQ(callerFields(*service.lastRequest(kBalance)), json(R"({"crvo.memberId":"M1"})"));
    EXPECT_EQ(events().front(), "employee_welfare_home");
}

TEST_F(WelfarePage, WithoutTheWelfareThePageShowsNoYearsAndNoPoints) {
    struct Case {
        const char* name;
        std::optional<Value> answer;  // none: the request fails
        const char* title;
        const char* total;
    } cases[] = {
        {"refused", harness::refusedReply("无数据"), "2026年度员工福利", "折算共 0 积分已发放至您的账户"},
        {"failed", std::nullopt, "2026年度员工福利", "折算共 0 积分已发放至您的账户"},
        {"no period, null points", harness::okReply(R"({"workingage":"2","yearportion":"","scoreamount":null})"),
         "2026年度员工福利", "折算共 0 积分已发放至您的账户"},
        {"a period without a dash", harness::okReply(R"({"workingage":"0","yearportion":"2018"})"),
         "2018年度员工福利", "折算共 0 积分已发放至您的账户"},
        // The points show as the service wrote them, whatever they read as; what is neither a text
        // nor a number shows as a missing one.
        {"points past the ceiling", harness::okReply(R"({"workingage":"0","yearportion":"2018","scoreamount":1e39})"),
         "2018年度员工福利", "折算共 999999999999999939709166371603178586112 积分已发放至您的账户"},
        {"points of a flag", harness::okReply(R"({"workingage":"0","yearportion":"2018","scoreamount":true})"),
         "2018年度员工福利", "折算共 0 积分已发放至您的账户"},
        {"points and letters", harness::okReply(R"({"workingage":"0","yearportion":"2018","scoreamount":"20abc"})"),
         "2018年度员工福利", "折算共 20abc 积分已发放至您的账户"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(kTemplate, c.answer);
        open();
        EXPECT_FALSE(loading());
        EXPECT_TRUE(d.sees(c.title)) << d.describe();
        EXPECT_TRUE(d.sees(c.total));
        EXPECT_EQ(d.sees(kNoYears), std::string(c.name) != "no period, null points");
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(WelfarePage, TheYearOfTheTitleIsTheCalendarYearInTheLastDaysOfDecember) {
    // 2026-12-31 10:00 in Shanghai: the calendar year is 2026, the week-based year already 2027.
    pf::Clock::advanceTo(1798682400.0);
    service.reply(kTemplate, harness::refusedReply("无数据"));
    open();
    EXPECT_TRUE(d.sees("2026年度员工福利")) << d.describe();
}

TEST_F(WelfarePage, YearsOfServiceGiveTheFlightBenefitAndGateTheInternationalCoupons) {
    struct Case {
        const char* workingage;  // nullptr: absent
        const char* text;
        bool asks;
    } cases[] = {
        {"0", kNoYears, false},     {nullptr, kNoYears, false}, {"abc", kNoYears, false}, {"-2", kNoYears, false},
        {"1", kOneToFour, true},    {"3", kOneToFour, true},    {"4", kOneToFour, true},  {"5", kFiveAndMore, true},
        {"12", kFiveAndMore, true}, {"1年", kOneToFour, true},  {" 5", kFiveAndMore, true}, {"+1", kOneToFour, true},
        {"1e3", kOneToFour, true},  {"5.9", kFiveAndMore, true},
    };
    service.reply(kCoupons, coupons("0"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workingage ? c.workingage : "absent");
        service.reply(kTemplate, c.workingage ? welfare(c.workingage) : harness::okReply(R"({"scoreamount":"1"})"));
        const size_t before = service.requestCount(kCoupons);
        pf::Analytics::shared().reset();
        open();
        EXPECT_TRUE(d.sees(c.text)) << d.describe();
        ASSERT_NO_FATAL_FAILURE(askCoupons());
        EXPECT_EQ(events(), (std::vector<std::string>{"employee_welfare_home", "flight_international_coupons"}));
        if (c.asks) {
            EXPECT_EQ(service.requestCount(kCoupons), before + 1);
            EXPECT_FALSE(alert());
            d.pump(1.5);
        } else {
            EXPECT_EQ(service.requestCount(kCoupons), before) << "nothing is asked for under a year";
            const auto front = harness::frontAlert();
            EXPECT_EQ(front.title, "提示");
            EXPECT_EQ(front.message, "很抱歉，由于您的入职时间小于1年，暂时无法兑换国际机票兑换券");
            EXPECT_EQ(front.buttons, std::vector<std::string>{"确定"});
            ASSERT_NO_FATAL_FAILURE(press("确定"));
        }
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

// The flight benefit runs nearly the card's width: on every screen it reads whole, clear of the
// flight picture.
TEST_F(WelfarePage, TheFlightBenefitReadsWholeClearOfItsPicture) {
    using pf::DeviceProfile;
    for (const auto device : {DeviceProfile::Screen320x480, DeviceProfile::Screen320x568, DeviceProfile::Screen375x667,
                              DeviceProfile::Screen414x736}) {
        pf::Device::use(device);
        for (const auto& [workingage, text] : {std::pair{"3", kOneToFour}, std::pair{"5", kFiveAndMore}}) {
            SCOPED_TRACE(std::to_string(pf::Screen::main().bounds().width()) + " " + text);
            service.reply(kTemplate, welfare(workingage));
            open();
            auto benefit = d.find(text);
            auto picture = d.find("✈");
            ASSERT_TRUE(benefit && picture) << d.describe();
            EXPECT_TRUE(harness::apart(benefit, picture));
            EXPECT_TRUE(harness::showsWhole(benefit));
            nav->popToRootViewController(false);
            d.pump(0);
        }
    }
}

TEST_F(WelfarePage, TheFlightBenefitColoursItsOr) {
    open();
    auto label = d.findAs<pf::Label>(kOneToFour);
    ASSERT_TRUE(label);
    const auto& attributed = label->attributedText();
    const auto orAttributes = attributed.attributesAt(10);
    ASSERT_TRUE(orAttributes.foregroundColor);
    EXPECT_EQ(*orAttributes.foregroundColor, pf::Color::rgb255(85, 161, 195));
    EXPECT_EQ(attributed.substring({10, 1}).string(), "或");
    auto total = d.findAs<pf::Label>("折算共 2000 积分已发放至您的账户");
    ASSERT_TRUE(total);
    pf::Range points;
    const auto pointsAttributes = total->attributedText().attributesAt(4, &points);
    ASSERT_TRUE(pointsAttributes.foregroundColor);
    EXPECT_EQ(*pointsAttributes.foregroundColor, pf::Color::rgb255(212, 50, 83));
    EXPECT_EQ(points, (pf::Range{4, 4})) << "the number, not the blanks around it";
}

TEST_F(WelfarePage, TheCouponQueryOpensTheExchangedCouponsOrSaysWhyNot) {
    harness::standIn(Routes::kExchangeSuccess);
    struct Case {
        std::string name;
        std::optional<Value> answer;  // none: the request fails
        std::string opened;           // the exchanged-coupon screen, "sheet", or ""
        const char* notice;           // the overlay's text for 1 s, or nullptr
        const char* cost = nullptr;   // the cost the sheet shows
    };
    std::vector<Case> cases = {
        {"one exchanged, one left", coupons("1", {"GJ1"}),
         R"(points/exchangeSuccess {"exchangeCode_first":"GJ1","exchangeCode_second":"","hasNoExchangedCoupon":true,)"
         R"("score_first":"3000","score_second":""})",
         nullptr},
        {"three listed, none left: the first and the last", coupons("0", {"GJ1", "GJ2", "GJ3"}),
         R"(points/exchangeSuccess {"exchangeCode_first":"GJ1","exchangeCode_second":"GJ3","hasNoExchangedCoupon":false,)"
         R"("score_first":"3000","score_second":"3000"})",
         nullptr},
        {"none left", coupons("0"), "", "你没有国际机票兑换券"},
        {"a null count and list", harness::okReply(R"({"count":null,"airticketamount":3000,"listCouponEn":null})"), "",
         "你没有国际机票兑换券"},
        {"a null data", harness::okReply("null"), "", "你没有国际机票兑换券"},
        {"refused", harness::refusedReply("查询失败"), "", "未查询到信息"},
        {"failed", std::nullopt, "", "加载失败，请检查网络"},
        {"one point a coupon", harness::okReply(R"({"count":1,"airticketamount":"1","listCouponEn":[]})"), "sheet",
         nullptr, "-1"},
        // A cost counts its whole points, whatever follows the point.
        {"a cost to the fen", harness::okReply(R"({"count":1,"airticketamount":"1240.9","listCouponEn":[]})"), "sheet",
         nullptr, "-1240"},
        {"a cost of three decimals", harness::okReply(R"({"count":1,"airticketamount":30000.555,"listCouponEn":[]})"),
         "sheet", nullptr, "-30000"},
        {"a cost with its unit", harness::okReply(R"({"count":1,"airticketamount":"30000元","listCouponEn":[]})"),
         "sheet", nullptr, "-30000"},
        {"at the ceiling", harness::okReply(R"({"count":1,"airticketamount":"100000000","listCouponEn":[]})"),
         "sheet", nullptr, "-100000000"},
        {"past the ceiling", harness::okReply(R"({"count":1,"airticketamount":"100000001","listCouponEn":[]})"),
         "sheet", nullptr, "-100000001"},
        {"past the ceiling as a number", harness::okReply(R"({"count":1,"airticketamount":1e20,"listCouponEn":[]})"),
         "sheet", nullptr, "-100000000000000000000"},
    };
    // A cost is the integer value of the points (the leading decimal integer: "9 36" 9, "+12" 12).
    // A coupon whose cost is not above 0 is not offered: the answer reads as none, and nothing can
    // be exchanged. One past the ceiling is offered (no balance pays it), its cost shown as the
    // service wrote it.
    const std::map<std::string, const char*> offered = {
        {R"("9 36")", "-9"},  {R"("936abc")", "-936"}, {R"("1e39")", "-1"},
        {"1e39", "-999999999999999939709166371603178586112"},
        {R"("1e309")", "-1"}, {R"("12 40")", "-12"},   {R"("+12")", "-12"}, {R"(" 12")", "-12"},
        {"9223372036854775808", "-9223372036854775808"}, {R"("100000001")", "-100000001"},
    };
    for (const auto& hostile : harness::hostileAmounts()) {
        const auto reply = harness::okReply(R"({"count":1,"listCouponEn":[],"airticketamount":)" + hostile + "}");
        if (offered.count(hostile)) {
            cases.push_back({"costing " + hostile, reply, "sheet", nullptr, offered.at(hostile)});
        } else {
            cases.push_back({"costing " + hostile, reply, "", "未查询到信息"});
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(kCoupons, c.answer);
        service.delay(kCoupons, 1);
        open();
        ASSERT_TRUE(d.tap(PCMPersonnelViewController::kCouponTitle));
        d.pump(0.5);
        EXPECT_TRUE(overlayShows("正在加载...")) << "busy while the query runs";
        EXPECT_EQ(callerFields(*service.lastRequest(kCoupons)), json(R"({"memberId":"M1","orderType":"WQ"})"));
        d.pump(0.6);
        EXPECT_EQ(sheetUp(), c.opened == "sheet");
        if (c.opened == "sheet") {
            auto cost = d.findAs<pf::Label>(ExchangeAlertView::kCostId);
            ASSERT_TRUE(cost);
            EXPECT_EQ(cost->text(), c.cost);
        } else if (!c.opened.empty()) {
            EXPECT_EQ(topName(), c.opened);
            d.pump(0.5);
            EXPECT_FALSE(overlayShows("正在加载..."));
        } else {
            EXPECT_EQ(topName(), "PCMPersonnelViewController");
            EXPECT_TRUE(overlayShows(c.notice)) << d.describe();
            d.pump(0.5);
            EXPECT_TRUE(overlayShows(c.notice)) << "still shown half a second on";
            d.pump(1);
            EXPECT_FALSE(overlayShows(c.notice)) << "gone after a second";
        }
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(WelfarePage, TheExchangeWeighsThePagesBalanceAgainstTheCost) {
    // One coupon of 3000 (two for some cases; other costs at a balance at the ceiling), without a
    // password to type. The balance is the page's own: an accepted answer without one counts 0,
    // whatever was kept before. A cost past the ceiling is never paid: its shortfall is past the
    // ceiling too.
    struct Case {
        const char* balance;  // nullptr: the answer has none
        int count;
        std::optional<long> topUp;  // the shortfall the top-up is asked for; none: the exchange is posted
        std::string cost = "3000";  // as JSON
    } cases[] = {
        {"3001", 1, std::nullopt}, {"3000", 1, 0},    {"3000.999", 1, 0}, {"2999", 1, 1},    {"2500", 1, 500},
        {"2499", 1, 501},          {"2000", 1, 1000}, {"6001", 2, std::nullopt},  {"6000", 2, 0}, {"100", 2, 5900},
        {nullptr, 1, 3000},
        {"100000000", 1, std::nullopt, R"("99999999")"}, {"100000000", 1, 0, R"("100000000")"},
        {"100000000", 1, 100000001, R"("100000001")"},   {"100000000", 1, 100000001, "1e20"},
        {"100000000", 2, std::nullopt, "49999999"},       {"100000000", 2, 0, "50000000"},
        {"100000000", 2, 100000002, "50000001"},          {"100000000", 2, 200000002, "1e20"},
    };
    harness::standIn(Routes::kScoreRechargeForShortfall);  // the top-up rounds the shortfall up to 500s itself
    setPassword("123456", "1");
    service.reply(kExchange, issued({"GJ9"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance ? c.balance : "none") + " for " + std::to_string(c.count) + " at " + c.cost);
        service.reply(kCoupons, coupons("2", {}, c.cost));
        if (c.balance) {
            balance(c.balance);
        } else {
            defaults().setString("usertotalscore", "30000");
            service.reply(kBalance, harness::okReply("{}"));
        }
        const size_t before = service.requestCount(kExchange);
        open();
        ASSERT_NO_FATAL_FAILURE(askCoupons());
        ASSERT_TRUE(sheetUp()) << d.describe();
        if (c.count == 2) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("2张", 0.5));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
        if (!c.topUp) {
            ASSERT_EQ(service.requestCount(kExchange), before + 1);
            EXPECT_EQ(callerFields(*service.lastRequest(kExchange)),
                      json(R"({"memberId":"M1","count":")" + std::to_string(c.count) + R"("})"));
            EXPECT_FALSE(d.sees("您的账户积分不足"));
        } else {
            EXPECT_EQ(service.requestCount(kExchange), before);
            ASSERT_TRUE(d.sees("您的账户积分不足")) << d.describe();
            ASSERT_NO_FATAL_FAILURE(tapAndWait("立即充值"));
            EXPECT_EQ(topName(), R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)" + std::to_string(*c.topUp) + "}");
        }
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

// Coupons already exchanged at a cost of no points ("0", the number 0.5): the success screen's
// exchange again asks nothing and posts nothing, and says why for a second.
TEST_F(WelfarePage, ExchangingAgainACouponOfNoPointsSaysWhyAndPostsNothing) {
    setPassword("123456", "1");
    for (const char* cost : {R"("0")", "0.5", "0"}) {
        SCOPED_TRACE(cost);
        service.reply(kCoupons, coupons("1", {"GJ1"}, cost));
        open();
        ASSERT_NO_FATAL_FAILURE(askCoupons());
        d.pump(1);
        ASSERT_NO_FATAL_FAILURE(tapAndWait("再次兑换"));
        ASSERT_NO_FATAL_FAILURE(tapAndWait("立即兑换", 0.5));
        EXPECT_TRUE(overlayShows("未查询到信息")) << d.describe();
        EXPECT_FALSE(sheetUp());
        EXPECT_EQ(service.requestCount(kExchange), 0u);
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

TEST_F(WelfarePage, AnExchangeShowsTheCouponsGivenAndWhetherOneIsLeft) {
    harness::standIn(Routes::kExchangeSuccess);
    setPassword("123456", "1");
    service.reply(kExchange, issued({"GJ7"}));
    struct Case {
        const char* left;
        std::vector<std::string> given;
        int count;
        std::string opened;  // "" : the page stays
    } cases[] = {
        {"2", {"GJ7"}, 1,
         R"(points/exchangeSuccess {"exchangeCode_first":"GJ7","exchangeCode_second":"","hasNoExchangedCoupon":true,)"
         R"("score_first":"3000","score_second":""})"},
        {"1", {"GJ7"}, 1,
         R"(points/exchangeSuccess {"exchangeCode_first":"GJ7","exchangeCode_second":"","hasNoExchangedCoupon":false,)"
         R"("score_first":"3000","score_second":""})"},
        {"2", {"GJ7", "GJ8"}, 2,
         R"(points/exchangeSuccess {"exchangeCode_first":"GJ7","exchangeCode_second":"GJ8","hasNoExchangedCoupon":false,)"
         R"("score_first":"3000","score_second":"3000"})"},
        {"1", {}, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " left, " + std::to_string(c.given.size()) + " given");
        service.reply(kCoupons, coupons(c.left));
        service.reply(kExchange, issued(c.given));
        open();
        ASSERT_NO_FATAL_FAILURE(askCoupons());
        if (c.count == 2) {
            ASSERT_NO_FATAL_FAILURE(tapAndWait("2张", 0.5));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
        EXPECT_EQ(topName(), c.opened.empty() ? "PCMPersonnelViewController" : c.opened);
        EXPECT_FALSE(overlayShows("正在加载..."));
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(WelfarePage, TheExchangeAsksForThePaymentPassword) {
    service.reply(kCoupons, coupons("1"));
    service.reply(kExchange, issued({"GJ1"}));

    // No password yet: the prompt, whose "去设置" opens "设置支付密码".
    open();
    ASSERT_NO_FATAL_FAILURE(askCoupons());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("去设置"));
    EXPECT_TRUE(d.sees("设置支付密码")) << d.describe();
    EXPECT_EQ(service.requestCount(kExchange), 0u);
    nav->popToRootViewController(false);
    d.pump(1);

    // The keypad: a wrong password is an error and the keypad stays; the right one exchanges.
    setPassword("123456", "0");
    open();
    ASSERT_NO_FATAL_FAILURE(askCoupons());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
    harness::PayKeypad keypad(d);
    ASSERT_TRUE(keypad.up());
    ASSERT_TRUE(keypad.type("654321"));
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(keypad.up());
    EXPECT_EQ(service.requestCount(kExchange), 0u);
    ASSERT_TRUE(keypad.type("123456"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kExchange)), json(R"({"memberId":"M1","count":"1"})"));
    nav->popToRootViewController(false);
    d.pump(2);

    // "找回密码" (offered after a wrong try) opens the recovery.
    open();
    ASSERT_NO_FATAL_FAILURE(askCoupons());
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ExchangeAlertView::kExchangeTitle));
    ASSERT_TRUE(keypad.type("654321"));
    ASSERT_TRUE(keypad.forgot());
    d.pump(1);
    EXPECT_TRUE(d.sees("找回密码")) << d.describe();
    EXPECT_FALSE(keypad.up());
    EXPECT_EQ(service.requestCount(kExchange), 1u);
}

TEST_F(WelfarePage, ARefusedExchangeShowsTheServicesMessageForASecond) {
    setPassword("123456", "1");
    service.reply(kCoupons, coupons("1"));
    service.reply(kExchange, harness::refusedReply("本年度兑换额度已用完"));
    open();
    ASSERT_NO_FATAL_FAILURE(askCoupons());
    ASSERT_TRUE(d.tap(ExchangeAlertView::kExchangeTitle));
    d.pump(0.5);
    EXPECT_TRUE(overlayShows("本年度兑换额度已用完")) << d.describe();
    d.pump(1);
    EXPECT_FALSE(overlayShows("本年度兑换额度已用完"));
    EXPECT_EQ(topName(), "PCMPersonnelViewController");
}

TEST_F(WelfarePage, TheBookingButtonsOpenTheFlightSearchAndTheStaffHotels) {
    open();
    pf::Analytics::shared().reset();
    ASSERT_NO_FATAL_FAILURE(tapAndWait(PCMPersonnelViewController::kFlightTitle));
    EXPECT_EQ(topName(), "flight/search {\"arriveCity\":\"\",\"arriveCityCode\":\"\",\"deparCityCode\":\"\","
                         "\"departAirPortName\":\"\",\"departCity\":\"\",\"departDate\":null,\"returnAirPortName\":\"\"}");
    d.back();
    d.pump(1);
    ASSERT_NO_FATAL_FAILURE(tapAndWait(PCMPersonnelViewController::kHotelTitle));
    const double now = pf::Clock::now();
    const Value opened = json(topName().substr(topName().find(' ') + 1));
    EXPECT_EQ(topName().substr(0, topName().find(' ')), "hotel/result");
    EXPECT_TRUE(opened["employeeWelfare"].toBool());
    EXPECT_NEAR(opened["enterTime"].toDouble(), now - 1, 1.5) << "checking in now";
    EXPECT_DOUBLE_EQ(opened["quitTime"].toDouble() - opened["enterTime"].toDouble(), 86400) << "for one night";
    EXPECT_EQ(events(), (std::vector<std::string>{"welfare_flight", "welfare_hotel"}));
}

}  // namespace personal_test
