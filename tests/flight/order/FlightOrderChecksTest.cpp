// The flight order form's checks before ordering, the order road by points, and the form's sheets
// as they are drawn.
#include "FlightOrderFixture.h"

#include <functional>

#include "account/ZCTradeView.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "flight/order/FlightDetailMessageView.h"
#include "flight/order/FlightMoneyTitleViewCell.h"
#include "flight/order/FligtRedPacketCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/draw/Contrast.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

namespace flightorder_test {
namespace {

class FlightOrderChecks : public FlightOrderTest {
protected:
    FlightOrderChecks() = default;
    explicit FlightOrderChecks(pf::DeviceProfile device) : FlightOrderTest(device) {}

    size_t submissions() const {
        const auto events = pf::Analytics::shared().events();
        return size_t(std::count(events.begin(), events.end(), Form::kSubmitEvent));
    }
    // A form on `fare` and `tax` with one adult and the contact, and the member's points applied
    // with the switch.
    void formWithPoints(long balance, const std::string& fare, const std::string& tax = "0") {
        quietStartup();
        service.reply(kPointsPath, okReply(R"({"usable_score":")" + std::to_string(balance) + R"("})"));
        open(flight("", fare, "0", tax));
        insuranceOff();
        ASSERT_TRUE(choose({traveller("A", "1")}));
        unfoldOffers();
        pointsSwitch();
    }
    // Back to the list for the next case of a table, with nothing counted.
    void nextCase() {
        pf::Analytics::shared().reset();
        service.clearRequests();
        nav->popViewController(false);
        d.pump(1);
    }
    static void setPassword() { GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456")); }
    std::string pointsField() {
        auto field = revealed<pf::TextField>(FlightOffersRows::kPointsPlaceholder);
        return field ? field->text() : "";
    }
};

TEST_F(FlightOrderChecks, FirstFailingCheckAlertsAndNothingIsSubmitted) {
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<TravellerModel>> people;
        std::string contacts;  // the member's contacts: the first is the form's
        std::string message, button;
    };
    const std::string wang = R"([{"id":"C1","msurname":"王五","mmobile":"13800138000"}])";
    const std::vector<Case> cases = {
        {"only children, no contact", {traveller("C", "2")}, "[]",
         "为了儿童的安全,我们不建议儿童独自乘机,请添加一名成人旅客", "确认"},
        {"a child of no type alone", {traveller("C", "")}, wang,
         "为了儿童的安全,我们不建议儿童独自乘机,请添加一名成人旅客", "确认"},
        {"nobody", {}, wang, "请您选择乘机人", "确认"},
        {"no contact", {traveller("A", "1")}, "[]", "联系人为空", "确认"},
        {"a contact without a mobile", {traveller("A", "1")}, R"([{"id":"C1","msurname":"王五","mmobile":""}])",
         "联系人为空", "确认"},
        {"same id twice", {traveller("A", "1", "T1"), traveller("B", "1", "T1")}, wang,
         "乘机人有重复，请核实后再预订", "确认"},
        {"same id with another between", {traveller("A", "1", "T1"), traveller("B", "1", "T2"), traveller("E", "1", "T1")},
         wang, "乘机人有重复，请核实后再预订", "确认"},
        {"one person twice", {traveller("A", "1", "", "110"), traveller("A2", "1", "", "110")}, wang,
         "乘机人有重复，请核实后再预订", "确认"},
        {"two children twice", {traveller("A", "1"), traveller("C", "2", "T2"), traveller("D", "2", "T2")}, wang,
         "乘机人有重复，请核实后再预订", "确认"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        service.reply("commonContact/search", okReply(c.contacts));
        open();
        if (!c.people.empty()) {
            ASSERT_TRUE(choose(c.people));
        }
        order();
        const Front alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{c.button});
        press(c.button);
        EXPECT_EQ(submissions(), 0u);
        EXPECT_FALSE(sentOrder());
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderChecks, TravellersOfNoTypeCountAsChildren) {
    quietStartup();
    open();
    ASSERT_TRUE(choose({traveller("A", "1"), traveller("B", ""), traveller("C", "0"), traveller("D", "ADULT")}));
    ASSERT_TRUE(reveal("成人1人,儿童3人"));
    order();
    ASSERT_TRUE(sentOrder());
    const pf::Value sent = sentOrder()->fields;
    EXPECT_EQ(sent["adultNum"].toString(), "1");
    EXPECT_EQ(sent["childrenNum"].toString(), "3");
    EXPECT_EQ(sent["poiList[0].passenger[0].passengerName"].toString(), "A");
    for (const char* child : {"passenger[1]", "passenger[2]", "passenger[3]"}) {
        EXPECT_EQ(sent[std::string("poiList[0].") + child + ".passagerType"].toString(), "CHILD") << child;
    }
}

TEST_F(FlightOrderChecks, TwoDifferentLoggedOutAdultsPassAndFewPointsGoStraightToTheSubmission) {
    harness::logOut();
    quietStartup();
    open();
    // Logged out, the traveller form and the contact form take the entries.
    for (const auto& [name, number] : std::vector<std::pair<std::string, std::string>>{
             {"张三", "110101199003074514"}, {"李四", "110101198505121232"}}) {
        tapOnForm("选择乘机人", 1);
        ASSERT_TRUE(d.typeInto("请输入与证件一致的姓名", name)) << d.lastError() << d.describe();
        ASSERT_TRUE(d.pressReturn());
        ASSERT_TRUE(d.typeInto("请输入证件号码", number)) << d.lastError();
        ASSERT_TRUE(d.pressReturn());
        ASSERT_TRUE(d.tap(AddTravellerViewController::kSaveTitle)) << d.lastError();
        d.pump(1);
        ASSERT_EQ(nav->topViewController(), form) << d.describe();
    }
    tapOnForm("联系方式:", 1);
    ASSERT_TRUE(d.typeInto(AddContactViewController::kNamePlaceholder, "王五")) << d.lastError() << d.describe();
    ASSERT_TRUE(d.pressReturn());
    ASSERT_TRUE(d.typeInto(AddContactViewController::kMobilePlaceholder, "13800138000")) << d.lastError();
    ASSERT_TRUE(d.pressReturn());
    ASSERT_TRUE(d.tap(AddContactViewController::kSaveTitle)) << d.lastError();
    d.pump(1);
    ASSERT_EQ(nav->topViewController(), form) << d.describe();
    ASSERT_TRUE(reveal("成人2人,儿童0人"));
    order();
    EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
    EXPECT_EQ(submissions(), 1u);
    ASSERT_TRUE(sentOrder());
    EXPECT_EQ(sentOrder()->fields["couponAmount"].toString(), "0");
    EXPECT_EQ(sentOrder()->fields["couponCode"].toString(), "");
    EXPECT_EQ(sentOrder()->fields["contactMobile"].toString(), "13800138000");
    EXPECT_EQ(sentOrder()->fields["waitPayAmount"].toString(), "2721");
}

TEST_F(FlightOrderChecks, ACouponAboveTheFareMakesTheTotalNegativeAndIsRefused) {
    quietStartup();
    service.reply("coupon/couponlist.json",
                  okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"大红包","discount":"5000"}}}])"));
    open();
    ASSERT_TRUE(choose({traveller("A", "1")}));
    unfoldOffers();
    couponSwitch();
    auto coupon = holderOf<FligtRedPacketCell>("大红包  (直减5000元)");
    ASSERT_TRUE(coupon);
    ASSERT_TRUE(tapInRow(coupon->useBtn()));
    EXPECT_EQ(total(), "¥-3640");
    order();
    EXPECT_EQ(frontAlert().message, "价格不能小于0");
    EXPECT_EQ(frontAlert().buttons, std::vector<std::string>{"确定"});
    EXPECT_EQ(submissions(), 0u);
}

// Points applied against the 500-point password threshold: 499 typed go to the order with no
// prompt (in 500s they are none), 500 and 501 (500 applied) need a password set first.
TEST_F(FlightOrderChecks, PointsFromFiveHundredNeedAPassword) {
    for (const auto& [typed, needed] :
         std::vector<std::pair<std::string, bool>>{{"499", false}, {"500", true}, {"501", true}}) {
        SCOPED_TRACE(typed);
        formWithPoints(100000, "1000");
        enterPoints(typed);
        order();
        if (needed) {
            const Front alert = frontAlert();
            EXPECT_EQ(alert.message, "您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码");
            EXPECT_EQ(alert.buttons, (std::vector<std::string>{"取消", "去设置"}));
            EXPECT_EQ(submissions(), 0u);
            press("取消");
        } else {
            EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
            EXPECT_FALSE(harness::PayKeypad(d).up());
            EXPECT_EQ(submissions(), 1u);
            ASSERT_TRUE(sentOrder());
            EXPECT_EQ(sentOrder()->fields["usePoint"].toString(), "0");
        }
        nextCase();
    }
}

TEST_F(FlightOrderChecks, FiveHundredPointsWithoutAPasswordAskToSetOne) {
    formWithPoints(500, "1000");
    ASSERT_EQ(pointsField(), "500");
    order();
    const Front alert = frontAlert();
    EXPECT_EQ(alert.message, "您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"取消", "去设置"}));
    press("去设置");
    d.pump(1);
    EXPECT_EQ(nav->topViewController()->title(), "设置支付密码");
    EXPECT_EQ(submissions(), 0u);
}

TEST_F(FlightOrderChecks, KeypadFromOneHundredThousandFiveHundredPoints) {
    for (const auto& [balance, keypad] :
         std::vector<std::pair<long, bool>>{{100499, false}, {100500, true}, {100501, true}}) {
        SCOPED_TRACE(balance);
        setPassword();
        formWithPoints(balance, "1000");
        ASSERT_NE(total(), "¥0");
        order();
        EXPECT_FALSE(d.seesContaining("应付积分")) << "no points sheet";
        harness::PayKeypad pad(d);
        if (!keypad) {
            EXPECT_FALSE(pad.up());
            EXPECT_EQ(submissions(), 1u);
        } else {
            ASSERT_TRUE(pad.up());
            EXPECT_EQ(submissions(), 0u);
            // A wrong password: the error notice, the keypad stays.
            ASSERT_TRUE(pad.type("111111", 0.5));
            EXPECT_TRUE(d.sees(Form::kWrongPassword));
            EXPECT_TRUE(d.sees(ProgressOverlayPCM::kErrorIcon));
            EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon));
            EXPECT_EQ(submissions(), 0u);
            d.pump(2.5);
            ASSERT_TRUE(pad.type("123456", 0.5));
            EXPECT_EQ(submissions(), 1u);
            ASSERT_TRUE(sentOrder());
            EXPECT_EQ(sentOrder()->fields["usePoint"].toString(), "100500");
        }
        nextCase();
    }
}

TEST_F(FlightOrderChecks, KeypadFindPasswordOpensTheResetScreen) {
    setPassword();
    formWithPoints(100500, "1000");
    order();
    harness::PayKeypad pad(d);
    ASSERT_TRUE(pad.type("111111", 0.5));  // the keypad offers to find the password after a wrong entry
    d.pump(2.5);
    ASSERT_TRUE(pad.forgot(1)) << d.describe();
    EXPECT_EQ(nav->topViewController()->title(), "找回密码");
    EXPECT_EQ(submissions(), 0u);
}

TEST_F(FlightOrderChecks, PointsPayingEverythingShowTheSheetWhosePayButtonAsksTheKeypadOnce) {
    setPassword();
    formWithPoints(600000, "100");
    ASSERT_EQ(total(), "¥0");
    order();
    EXPECT_TRUE(d.seesContaining("应付积分:50000"));
    EXPECT_TRUE(d.seesContaining("(抵现金100元)"));
    EXPECT_EQ(submissions(), 0u);
    auto pay = d.findAs<pf::Button>(FlightDetailMessageView::kPayTitle);
    ASSERT_TRUE(pay);
    ASSERT_TRUE(d.tapView(pay));
    d.pump(0.5);
    EXPECT_FALSE(d.seesContaining("应付积分")) << "the sheet is gone";
    EXPECT_FALSE(pay->isEnabled()) << "a second tap does nothing";
    harness::PayKeypad pad(d);
    ASSERT_TRUE(pad.type("123456", 0.5));
    EXPECT_EQ(submissions(), 1u);
    ASSERT_TRUE(sentOrder());
    EXPECT_EQ(sentOrder()->fields["usePoint"].toString(), "50000");
}

// The points sheet's fee lines are the price detail's: the fare rounded and the fund truncated
// beside the exact total the points pay, and what they leave out named below them, so that they add
// up to what is paid, nothing. 680.3 + 49.7 is 730, 365000 points: ￥680, ￥49 and -￥730 make a
// yuan less, "其他费用" "￥1"; 680.6 + 49.3 is 729, 364500 points: ￥681, ￥49 and -￥729 a yuan
// more, "其他优惠" "-￥1". The sheet opens when the points pay the whole: a point fewer pays a yuan
// less, left to pay after the keypad; a point more pays the same 365000.
TEST_F(FlightOrderChecks, TheSheetsLinesAddUpToNothingLeftToPay) {
    struct Case {
        const char* fare;
        const char* tax;
        long balance;
        const char* points;  // the sheet's "应付积分:"; nullptr: no sheet, a yuan left to pay
        harness::PriceLines lines;
    };
    const harness::PriceLines yuanShort = {{"成人票", "￥680 * 1"}, {"民航发展基金", "￥49 * 1"}, {"积分", "-￥730"}, {"其他费用", "￥1"}};
    const Case cases[] = {
        {"680.3", "49.7", 365000, "365000", yuanShort},
        {"680.3", "49.7", 365001, "365000", yuanShort},
        {"680.3", "49.7", 364999, nullptr, {}},
        {"680.6", "49.3", 364500, "364500",
         {{"成人票", "￥681 * 1"}, {"民航发展基金", "￥49 * 1"}, {"积分", "-￥729"}, {"其他优惠", "-￥1"}}},
        {"680", "50", 365000, "365000", {{"成人票", "￥680 * 1"}, {"民航发展基金", "￥50 * 1"}, {"积分", "-￥730"}}},
    };
    setPassword();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fare) + " + " + c.tax + ", " + std::to_string(c.balance) + " points");
        formWithPoints(c.balance, c.fare, c.tax);
        order();
        if (!c.points) {
            EXPECT_EQ(total(), "¥1");
            EXPECT_FALSE(d.seesContaining("应付积分")) << "no points sheet";
            harness::PayKeypad pad(d);
            ASSERT_TRUE(pad.up());
            ASSERT_TRUE(pad.hide());
        } else {
            EXPECT_EQ(total(), "¥0");
            EXPECT_TRUE(d.seesContaining(std::string("应付积分:") + c.points)) << d.describe();
            const auto lines = harness::priceLinesUnder(d, "费用明细");
            EXPECT_EQ(lines, c.lines) << harness::linesText(lines);
            EXPECT_EQ(harness::fenOfLines(lines), 0) << harness::linesText(lines);
            ASSERT_TRUE(d.tap("关闭")) << d.lastError();
            d.pump(0.5);
        }
        nextCase();
    }
}

// The order form's sheets as `shot` draws and checks them, at the smallest, the default and the
// largest screen: every text reads over what lies behind it (the points sheet's trip row, white,
// on its header picture), no picture shows its catalogue name or needs a backing, no figure is cut,
// no text lies in part under a view, and every control a person taps can be found.
class FlightOrderSheets : public FlightOrderChecks, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    FlightOrderSheets() : FlightOrderChecks(GetParam()) {}

    // What `shot` refuses on the screen drawn now, one a line.
    std::vector<std::string> refused() {
        d.pump(0);
        pf::Window::layoutAll();
        const pf::Bitmap picture = pf::drawScreen();
        const double scale = double(picture.width) / pf::Screen::main().bounds().width();
        std::vector<std::string> out = pf::unreadableTexts(picture, scale);
        for (const auto& name : picture.namedStandIns) out.push_back("named: " + name);
        for (const auto& name : picture.backedStandIns) out.push_back("backed: " + name);
        for (const auto& lists : {picture.cutAmounts, picture.coveredTexts, d.unfindableControls()}) {
            out.insert(out.end(), lists.begin(), lists.end());
        }
        return out;
    }
};

std::string screenName(const ::testing::TestParamInfo<pf::DeviceProfile>& info) {
    static const char* const kNames[] = {"320x480", "320x568", "375x667", "414x736"};
    return kNames[int(info.param)];
}

TEST_P(FlightOrderSheets, EachReadsWhole) {
    struct Sheet {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> shows;
        const char* close;  // what closes it
    };
    const Sheet sheets[] = {
        {"the points sheet",
         [this] {
             formWithPoints(600000, "680.3", "49.7");
             order();
         },
         {"单程  北京 - 上海", "出发:2016-05-03 08:00", FlightMoneyTitleViewCell::kNotice, "应付积分:365000(抵现金730元)",
          "其他费用", FlightDetailMessageView::kPayTitle},
         "关闭"},
        {"the price detail",
         [this] {
             formWithPoints(100000, "680.3", "49.7");
             ASSERT_TRUE(d.tap("明细")) << d.lastError();
             d.pump(1);
         },
         {"成人票", "￥680 * 1", "积分", "-￥200"},
         "priceDetailDim"},
    };
    setPassword();
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        sheet.open();
        for (const auto& text : sheet.shows) EXPECT_TRUE(d.sees(text)) << text << "\n" << d.describe();
        for (const auto& problem : refused()) ADD_FAILURE() << problem;
        ASSERT_TRUE(d.tap(sheet.close)) << d.lastError();
        d.pump(0.5);
        nextCase();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FlightOrderSheets,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen375x667,
                                           pf::DeviceProfile::Screen414x736),
                         screenName);

}  // namespace
}  // namespace flightorder_test
