// The hotel booking form as a member fills it: kinds, rows, arrival time, price, points and
// coupons. The arithmetic itself is tabled in HotelBookingPriceTest.
#include <gtest/gtest.h>

#include "HotelWriteFixture.h"
#include "hotel/payment/CSTimerPickView.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/PickerView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/FrontAlert.h"

namespace hoteltest {
namespace {

class HotelBookingFormTest : public HotelWriteTest {
protected:
    std::string arrival() {
        reveal("arriveTimeLabel");
        auto label = d.findAs<pf::Label>("arriveTimeLabel");
        return label ? label->text() : "";
    }
    // The hours the arrival-time wheel offers (it repeats its list).
    std::vector<std::string> offeredHours(const std::shared_ptr<pf::PickerView>& wheel) {
        std::vector<std::string> hours;
        const long count = wheel->numberOfRowsInComponent(0) / CSTimerPickView::kListRepeats;
        for (long r = 0; r < count; ++r) hours.push_back(wheel->titleForRow(r, 0));
        return hours;
    }
};

TEST_F(HotelBookingFormTest, KindsFollowTheGuaranteeType) {
    struct Case {
        const char* guarantee;
        const char* title;
        bool discounts;      // the prepaid form's "优惠权益" block
        const char* prepay;  // what the order sends; nullptr: handed on unposted
    } cases[] = {{"1", "担保", false, nullptr}, {"2", "预付", true, "Y"}, {"3", "预付", true, "Y"},
                 {"0", "预订", false, "N"},    {"", "预订", false, "N"}};
    service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guarantee);
        open(writePlan(c.guarantee));
        EXPECT_TRUE(d.sees("订单填写"));
        EXPECT_TRUE(d.sees(c.title));
        EXPECT_EQ(reveal("优惠权益"), c.discounts);
        if (c.discounts) {
            EXPECT_FALSE(reveal("pointsSwitch")) << "the block starts folded";
            ASSERT_TRUE(unfold());
            EXPECT_TRUE(reveal("pointsSwitch"));
            EXPECT_TRUE(reveal("couponSwitch"));
        }
        const size_t before = service.requestCount(kSaveOrder);
        fill();
        book(c.title);
        d.pump(1);
        if (!c.prepay) {
            EXPECT_EQ(service.requestCount(kSaveOrder), before);
            EXPECT_TRUE(d.sees("担保支付只能使用信用卡支付")) << d.describe();
            continue;
        }
        ASSERT_EQ(service.requestCount(kSaveOrder), before + 1);
        EXPECT_EQ(orderFields()["booking.prepayYN"].asString(), c.prepay);
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(0.5);
    }
}

TEST_F(HotelBookingFormTest, ArrivalTimesFollowTheCheckInDay) {
    // The clock starts on 2026-01-15 at 10:00.
    struct Case {
        double hoursLater;
        const char* checkIn;
        const char* arrival;
        size_t offered;
        const char* firstOffered;
    } cases[] = {{1, "2026-01-15", "12:00", 13, "12:00"},  // the clock only moves on
                 {5, "2026-01-16", "12:00", 13, "12:00"},
                 {5 + 20 / 60.0, "2026-01-15", "16:00", 9, "16:00"},
                 {13 + 10 / 60.0, "2026-01-15", "24:00", 1, "24:00"}};
    const double start = pf::Clock::now();
    service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursLater);
        pf::Clock::advanceTo(start + c.hoursLater * 3600);
        open(writePlan("0"), c.checkIn, "2026-01-17");
        EXPECT_EQ(arrival(), c.arrival);
        ASSERT_TRUE(tapInList("到店时间"));
        auto wheel = d.findAs<pf::PickerView>(CSTimerPickView::kWheelId);
        ASSERT_TRUE(wheel) << d.describe();
        const auto hours = offeredHours(wheel);
        ASSERT_EQ(hours.size(), c.offered);
        EXPECT_EQ(hours.front(), c.firstOffered);
        EXPECT_EQ(hours.back(), "24:00");
        ASSERT_TRUE(d.tap(CSTimerPickView::kCancelTitle));
        d.pump(1);
        EXPECT_EQ(arrival(), c.arrival) << "cancelled: nothing changes";
        if (c.offered != 9) continue;
        // On the check-in day a chosen later hour stays through redraws and is what the order sends.
        ASSERT_TRUE(tapInList("到店时间"));
        wheel = d.findAs<pf::PickerView>(CSTimerPickView::kWheelId);
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(wheel->pickRow(4, 0));  // 16:00 … 20:00
        ASSERT_TRUE(d.tap(CSTimerPickView::kSureTitle));
        d.pump(1);
        ASSERT_TRUE(addRooms(1));
        EXPECT_EQ(arrival(), "20:00");
        fill();
        book("预订");
        d.pump(1);
        EXPECT_EQ(orderFields()["booking.earliestTime"].asString(), "20:00");
        EXPECT_EQ(orderFields()["booking.lastTime"].asString(), "20:00");
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(0.5);
    }
}

// A plan's price with fen is charged by its integer value a night, and the detail shows that
// rate, never rounded up: "358.60" is ¥358 a night, ￥716 for two nights.
TEST_F(HotelBookingFormTest, ARateWithFenIsShownAsItIsCharged) {
    for (const char* rate : {"358.60", "358.5", "358.999"}) {
        SCOPED_TRACE(rate);
        open(writePlan("0", rate), "2016-02-28", "2016-03-01");
        EXPECT_EQ(price(), "￥716");
        ASSERT_TRUE(d.tap("明细"));
        d.pump(0.6);
        EXPECT_TRUE(d.sees("¥358*1间*2")) << d.describe();
        ASSERT_TRUE(d.tap("明细"));
        d.pump(0.6);
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(HotelBookingFormTest, PriceOfRoomsAndNightsAndItsDetail) {
    open(writePlan("0"), "2016-02-28", "2016-03-02");
    EXPECT_EQ(price(), "￥1074");
    ASSERT_TRUE(addRooms(1));
    ASSERT_NE(d.findAs<pf::Label>("roomNumLabel"), nullptr);
    EXPECT_EQ(d.findAs<pf::Label>("roomNumLabel")->text(), "2");
    EXPECT_EQ(price(), "￥2148");
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    EXPECT_TRUE(d.sees("¥358*2间*3")) << d.describe();
    EXPECT_TRUE(d.sees("高级大床房"));
    ASSERT_TRUE(d.tap("hotelWriteDim"));  // the dimmed screen closes it at once
    d.pump(0);
    EXPECT_FALSE(d.sees("¥358*2间*3"));
    EXPECT_FALSE(d.sees("hotelWriteDim"));
    // "明细" again opens it, and closes it.
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    ASSERT_TRUE(d.sees("¥358*2间*3"));
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    EXPECT_FALSE(d.sees("¥358*2间*3"));
}

// A touch that reaches the form itself (the bottom bar between its buttons) closes the price
// detail at once, as the dimmed screen does.
TEST_F(HotelBookingFormTest, ATouchOnTheFormClosesThePriceDetail) {
    open(writePlan("0"), "2016-02-28", "2016-03-02");
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    ASSERT_TRUE(d.sees("¥358*1间*3")) << d.describe();
    auto bar = d.find("hotelWriteBottomBar");
    ASSERT_TRUE(bar);
    const pf::Rect frame = bar->convertRectTo(bar->bounds(), nullptr);
    ASSERT_TRUE(d.tapAt({frame.width() * 0.55, frame.midY()})) << d.lastError();
    EXPECT_EQ(d.lastTapped(), bar) << d.lastTappedName();
    d.pump(0);
    EXPECT_FALSE(d.sees("¥358*1间*3"));
    EXPECT_FALSE(d.find("hotelWriteDim"));
    EXPECT_TRUE(d.sees("home_arrow_top"));
}

TEST_F(HotelBookingFormTest, PointsAreWholeYuanWithinBalanceAndTotal) {
    setPoints(3000);
    setPassword("123456");
    open(writePlan("2", "200"));
    fill();
    ASSERT_TRUE(unfold());
    EXPECT_TRUE(d.sees("可用积分(3000)")) << d.describe();
    ASSERT_TRUE(flip("pointsSwitch"));
    ASSERT_NE(switchOf("pointsSwitch"), nullptr);
    EXPECT_TRUE(switchOf("pointsSwitch")->isOn());
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "3000");  // the most the member can use
    EXPECT_TRUE(d.sees("可抵人民币6元"));
    EXPECT_EQ(price(), "￥194");

    ASSERT_TRUE(d.clear("pointsField")) << d.lastError();
    ASSERT_TRUE(d.type("1234"));
    d.window()->endEditing(true);
    d.pump(0);
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "1000");
    EXPECT_TRUE(d.sees("可抵人民币2元")) << d.describe();
    EXPECT_EQ(price(), "￥198");

    ASSERT_TRUE(d.clear("pointsField"));
    ASSERT_TRUE(d.type("5000"));  // above the balance
    EXPECT_TRUE(d.sees("你输入的积分超过了可用积分,请重新输入"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "");
    // Booked before the entry ends: the order uses no points.
    service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
    book("预付");
    d.pump(1);
    EXPECT_EQ(orderFields()["booking.points"].asString(), "0");
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.window()->endEditing(true);
    d.pump(0);

    ASSERT_TRUE(flip("pointsSwitch"));  // off: nothing deducted
    ASSERT_NE(switchOf("pointsSwitch"), nullptr);
    EXPECT_FALSE(switchOf("pointsSwitch")->isOn());
    EXPECT_FALSE(d.sees("pointsField"));
    EXPECT_EQ(price(), "￥200");
}

// The points balance counts the integer value of its text, its leading digits; none below zero or
// past the ceiling.
TEST_F(HotelBookingFormTest, ABalanceThatIsNoAmountOffersNoPoints) {
    for (const auto& [usable, offered] : std::vector<std::pair<std::string, std::string>>{
             {"3000.5", "3000"}, {"3000abc", "3000"}, {"1e39", "1"},         {"-3000", "0"},
             {"30 00", "30"},    {"abc", "0"},         {"100000000", "100000000"}, {"100000001", "0"}}) {
        SCOPED_TRACE(usable);
        service.reply(kScore, reply("1000", Value::makeDict({{"usable_score", usable}})));
        open(writePlan("2", "200"));
        fill();
        ASSERT_TRUE(unfold());
        EXPECT_TRUE(d.sees("可用积分(" + offered + ")")) << d.describe();
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(HotelBookingFormTest, PointsWorthMoreThanTheOrderAreCutToIt) {
    setPoints(150000);
    open(writePlan("2", "200"));
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("pointsSwitch"));
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "100000");
    EXPECT_TRUE(d.sees("可抵人民币200元"));
    EXPECT_EQ(price(), "￥0");
}

TEST_F(HotelBookingFormTest, CouponsQueriedOnEveryAppearanceAndListedOnce) {
    setCoupons({coupon("C3", "3", "50"), coupon("C2", "2", "0.85"), coupon("C1", "1", "30", "300", "1")});
    open(writePlan("2"));
    auto scoreAsked = service.requests(kScore);
    ASSERT_EQ(scoreAsked.size(), 1u);
    EXPECT_EQ(callerFields(scoreAsked[0]), json(R"({"crvo.memberId":"M1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kCoupons)), json(R"({"memberId":"M1","orderType":"2"})"));
    // Back from the guest picker: asked again, one copy of each.
    ASSERT_TRUE(chooseGuests({"李雷"}));
    EXPECT_EQ(service.requests(kCoupons).size(), 2u);
    EXPECT_EQ(service.requests(kScore).size(), 2u);
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("couponSwitch"));
    EXPECT_TRUE(d.sees("代金券(3张)"));
    for (const char* title : {"代金券(抵50元)", "打8.50折", "满300减30"}) {
        ASSERT_TRUE(reveal(title)) << title;
        EXPECT_EQ(d.findAll(title).size(), 1u) << title;
    }
    EXPECT_TRUE(d.sees("过期时间 2016-12-31"));
    // Marked on arrival, a required coupon counts only once it is taken.
    ASSERT_NE(couponButton("满300减30"), nullptr);
    EXPECT_FALSE(couponButton("满300减30")->isSelected());
    EXPECT_EQ(price(), "￥358");
}

TEST_F(HotelBookingFormTest, CouponRulesByType) {
    setCoupons({coupon("C1", "1", "30", "300"), coupon("C2", "2", "0.9"), coupon("C3", "3", "40")});
    open(writePlan("2", "280"));
    ASSERT_TRUE(unfold());
    EXPECT_TRUE(d.sees("代金券(3张)")) << "the count shows before the switch";
    EXPECT_FALSE(reveal("满300减30"));
    ASSERT_TRUE(flip("couponSwitch"));
    ASSERT_TRUE(useCoupon("满300减30"));  // 300 minimum on 280
    EXPECT_TRUE(d.sees("此代金券必须消费满300元才能使用"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    ASSERT_NE(couponButton("满300减30"), nullptr);
    EXPECT_FALSE(couponButton("满300减30")->isSelected());
    EXPECT_EQ(price(), "￥280");

    open(writePlan("2", "500"));
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("couponSwitch"));
    ASSERT_TRUE(useCoupon("打9.00折"));  // pays 90 %
    EXPECT_EQ(price(), "￥450");
    ASSERT_NE(couponButton("打9.00折"), nullptr);
    EXPECT_TRUE(couponButton("打9.00折")->isSelected());
    ASSERT_TRUE(useCoupon("打9.00折"));  // dropped: exactly what it took off comes back
    EXPECT_EQ(price(), "￥500");
    ASSERT_NE(couponButton("打9.00折"), nullptr);
    EXPECT_FALSE(couponButton("打9.00折")->isSelected());

    // One coupon per order: taking another drops the first.
    ASSERT_TRUE(useCoupon("打9.00折"));
    ASSERT_TRUE(useCoupon("代金券(抵40元)"));
    EXPECT_EQ(price(), "￥460");
    ASSERT_NE(couponButton("打9.00折"), nullptr);
    EXPECT_FALSE(couponButton("打9.00折")->isSelected());
    ASSERT_NE(couponButton("代金券(抵40元)"), nullptr);
    EXPECT_TRUE(couponButton("代金券(抵40元)")->isSelected());

    ASSERT_TRUE(flip("couponSwitch"));  // the switch off clears every coupon
    EXPECT_EQ(price(), "￥500");
    EXPECT_FALSE(reveal("代金券(抵40元)"));
    ASSERT_TRUE(flip("couponSwitch"));
    EXPECT_EQ(price(), "￥500");
    ASSERT_NE(couponButton("代金券(抵40元)"), nullptr);
    EXPECT_FALSE(couponButton("代金券(抵40元)")->isSelected());
}

// A full-subtract coupon is taken from its minimum spend on, the minimum compared by its integer
// value ("300.50" and "300.999" are reached by 300, not by 299) and titled as the service wrote it;
// a minimum that is no plain decimal counts 0, as a missing one: any price reaches it.
TEST_F(HotelBookingFormTest, AFullSubtractCouponIsTakenFromItsMinimumByItsIntegerValue) {
    struct Case {
        Value minimum;
        const char* price;
        const char* warning;  // nullptr: taken; "": not taken, nothing said
        const char* title;
    };
    const std::vector<Case> cases = {
        {"300", "299", "此代金券必须消费满300元才能使用", "满300减30"},
        {"300", "300", nullptr, "满300减30"},
        {"300", "301", nullptr, "满300减30"},
        {"300.50", "299", "此代金券必须消费满300元才能使用", "满300.50减30"},
        {"300.50", "300", nullptr, "满300.50减30"},
        {"300.50", "301", nullptr, "满300.50减30"},
        {"300.999", "299", "此代金券必须消费满300元才能使用", "满300.999减30"},
        {"300.999", "300", nullptr, "满300.999减30"},
        {"300.999", "301", nullptr, "满300.999减30"},
        {"0300.999", "300", nullptr, "满0300.999减30"},
        {"", "301", nullptr, "满减30"},
        {"abc", "301", nullptr, "满abc减30"},
        {"300abc", "301", nullptr, "满300abc减30"},
        {"-300", "301", nullptr, "满-300减30"},
        {"1e3", "301", nullptr, "满1e3减30"},
        {Value(), "301", nullptr, "满减30"},
        {Value(true), "301", nullptr, "满减30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum.toJson() + " on " + c.price);
        Value offered = coupon("C1", "1", "30");
        offered.set("fullsubtract", c.minimum);
        setCoupons({offered});
        open(writePlan("2", c.price));
        ASSERT_TRUE(unfold());
        ASSERT_TRUE(flip("couponSwitch"));
        ASSERT_TRUE(useCoupon(c.title));
        if (c.warning && *c.warning) {
            EXPECT_TRUE(d.sees(c.warning)) << d.describe();
            ASSERT_TRUE(d.pressAlertButton("确定"));
            d.pump(0.5);
        } else {
            EXPECT_FALSE(harness::frontAlert().shown) << harness::frontAlert().message;
        }
        const bool taken = !c.warning;
        ASSERT_NE(couponButton(c.title), nullptr);
        EXPECT_EQ(couponButton(c.title)->isSelected(), taken);
        EXPECT_EQ(price(), "￥" + std::to_string(std::stol(c.price) - (taken ? 30 : 0)));
        fill();
        service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
        book("预付");
        d.pump(1);
        const Value f = orderFields();
        EXPECT_EQ(f["booking.couponCode"].asString(), taken ? "C1" : "");
        EXPECT_EQ(f["booking.couponAmount"].asString(), taken ? "30" : "0");
        if (harness::frontAlert().shown) press(harness::frontAlert().buttons.front());
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

// A coupon takes off the integer value of its amount, its leading digits ("40abc" 40, the text "1e39"
// 1; the number 1e39 is past the ceiling); one without digits, below zero or past the ceiling takes
// nothing (never a negative sum). A discount's share is its float value (" 0.85", "0.85折", ".85"),
// and one that is no share above 0 and below 1 leaves the whole price to pay. A coupon
// that takes nothing off is never ticked (nor sent).
TEST_F(HotelBookingFormTest, ACouponThatTakesNothingIsNeverTicked) {
    struct Case {
        const char* type;
        Value amount;
        const char* title;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"3", "40", "代金券(抵40元)", "￥318"},       {"3", "40.5", "代金券(抵40元)", "￥318"},
        {"3", "-50", "代金券(抵0元)", "￥358"},       {"3", "1e39", "代金券(抵1元)", "￥357"},
        {"3", json("1e39"), "代金券(抵999999999999999939709166371603178586112元)", "￥358"}, {"3", "NaN", "代金券(抵0元)", "￥358"},  // the number is past the ceiling
        {"3", json("1e20"), "代金券(抵100000000000000000000元)", "￥358"}, {"3", json("2e-7"), "代金券(抵0元)", "￥358"},
        {"3", "9 36", "代金券(抵9元)", "￥349"},      {"3", "40abc", "代金券(抵40元)", "￥318"},
        {"3", "100000001", "代金券(抵100000001元)", "￥358"},
        {"3", "", "代金券(抵0元)", "￥358"},          {"3", Value(), "代金券(抵0元)", "￥358"},
        {"3", Value(true), "代金券(抵0元)", "￥358"},
        {"2", "0.85", "打8.50折", "￥305"},  // 15 % of 358, the yuan truncated
        {"2", "1", "打10.00折", "￥358"},          {"2", "1.000001", "打0.00折", "￥358"},
        {"2", "0.000001", "打0.00折", "￥1"},
        {"2", "abc", "打0.00折", "￥358"},            {"2", "0", "打0.00折", "￥358"},
        {"2", "1.5", "打0.00折", "￥358"},            {"2", "-0.85", "打0.00折", "￥358"},
        {"2", "", "打0.00折", "￥358"},
        // A share is its float value, whatever follows it dropped, exactly as written.
        {"2", " 0.85", "打8.50折", "￥305"},         {"2", "0.85折", "打8.50折", "￥305"},
        {"2", "8.5e-1", "打8.50折", "￥305"},        {"2", ".85", "打8.50折", "￥305"},
        {"2", json("0.85"), "打8.50折", "￥305"},    {"2", json("2e-7"), "打0.00折", "￥358"},
        {"2", json("1e20"), "打0.00折", "￥358"},    {"2", json("-1e20"), "打0.00折", "￥358"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + (" " + c.amount.toString()));
        Value offered = coupon("C9", c.type, "");
        offered.set("couponamount", c.amount);
        setCoupons({offered});
        open(writePlan("2"));
        ASSERT_TRUE(unfold());
        ASSERT_TRUE(flip("couponSwitch"));
        ASSERT_TRUE(useCoupon(c.title));
        ASSERT_NE(couponButton(c.title), nullptr);
        EXPECT_EQ(couponButton(c.title)->isSelected(), std::string(c.shown) != "￥358");
        EXPECT_EQ(price(), c.shown);
        nav->popToRootViewController(false);
        d.pump(0.5);
    }
}

TEST_F(HotelBookingFormTest, NoPointsAndNoCouponsAreSaid) {
    open(writePlan("2"));
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("pointsSwitch"));
    ASSERT_TRUE(flip("couponSwitch"));
    EXPECT_TRUE(reveal("暂无余额,无法使用"));
    EXPECT_TRUE(reveal(" 暂无代金券,无法使用"));
    EXPECT_EQ(price(), "￥358");
}

TEST_F(HotelBookingFormTest, PointsCutForACouponAndTheDetailLines) {
    setPoints(150000);
    setCoupons({coupon("C3", "3", "50")});
    open(writePlan("2", "200"));
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("couponSwitch"));
    ASSERT_TRUE(useCoupon("代金券(抵50元)"));
    EXPECT_EQ(price(), "￥150");
    ASSERT_TRUE(flip("pointsSwitch"));
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "75000") << "cut to what the coupon leaves";
    EXPECT_TRUE(d.sees("可抵人民币150元"));
    EXPECT_EQ(price(), "￥0");
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    for (const char* line : {"高级大床房", "¥200*1间*1", "代金券", "-￥50", "积分", "-￥150"}) {
        EXPECT_TRUE(d.sees(line)) << line << "\n" << d.describe();
    }
    ASSERT_TRUE(d.tap("hotelWriteDim"));
    d.pump(0);
    // Without points the detail has no points line.
    ASSERT_TRUE(flip("pointsSwitch"));
    ASSERT_TRUE(d.tap("明细"));
    d.pump(0.6);
    EXPECT_TRUE(d.sees("-￥50"));
    EXPECT_FALSE(d.sees("积分"));
}

TEST_F(HotelBookingFormTest, GuestsRoomsAndContactRows) {
    open(writePlan("0"));
    EXPECT_FALSE(d.sees("删除入住人"));
    ASSERT_TRUE(addRooms(1));
    ASSERT_TRUE(chooseGuests({"李雷", "张伟"}));
    EXPECT_TRUE(formOnTop());
    EXPECT_TRUE(reveal("李雷"));
    EXPECT_TRUE(reveal("士兵证:")) << d.describe();
    EXPECT_EQ(d.findAll("删除入住人").size(), 2u);
    // The picker's answer replaces the list: 李雷 unticked.
    ASSERT_TRUE(chooseGuests({"李雷"}));
    EXPECT_FALSE(reveal("李雷"));
    EXPECT_TRUE(reveal("张伟"));
    ASSERT_TRUE(tapInList("删除入住人"));
    EXPECT_TRUE(d.sees("确认删除该入住人吗?"));
    ASSERT_TRUE(d.pressAlertButton("确认"));
    d.pump(0.5);
    EXPECT_FALSE(reveal("张伟"));
    EXPECT_FALSE(d.sees("删除入住人"));
    ASSERT_TRUE(chooseContact());
    EXPECT_TRUE(reveal("王芳"));
    EXPECT_TRUE(d.sees("13900001111"));
    // The contact row opens the picker again; another contact replaces it.
    ASSERT_TRUE(chooseContact("李娜"));
    EXPECT_TRUE(reveal("李娜"));
    EXPECT_FALSE(d.sees("王芳"));
}

TEST_F(HotelBookingFormTest, TheFormIsAReturnPointOfThePaymentSuccessPage) {
    open(writePlan("0"));
    auto later = std::make_shared<pf::ViewController>();
    nav->pushViewController(later, false);
    d.pump(1);
    ASSERT_TRUE(Router::popToReturnPoint(*later, {Routes::kReturnBookingOrOrders}, false));
    d.pump(1);
    EXPECT_TRUE(formOnTop());
}

}  // namespace
}  // namespace hoteltest
