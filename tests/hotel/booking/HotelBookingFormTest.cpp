// The hotel booking form as a member fills it: kinds, rows, price, points and coupons.
#include <gtest/gtest.h>

#include "HotelWriteFixture.h"
#include "widgets/NewFlightPriceDetail.h"
#include "core/booking/RedPacketOrderModel.h"
#include "hotel/HotelDetailWriteRoomNumCell.h"
#include "hotel/HotelDetailWriteSwitchTableViewCell.h"
#include "hotel/MoneyViewCell.h"
#include "hotel/detail/RedPacketCell.h"
#include "hotel/detail/RedPecketModel.h"
#include "hotel/payment/CSTimerPickView.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"

namespace hoteltest {
namespace {

class HotelBookingFormTest : public HotelWriteTest {
protected:
    void unfold() {
        ASSERT_TRUE(d->tap("youHuiQuanYiButton")) << d->lastError();
        d->pump(0);
    }
    void flip(long section) {
        auto row = cell<HotelDetailWriteSwitchTableViewCell>(section, 0);
        ASSERT_TRUE(row);
        ASSERT_TRUE(d->tapView(row->switchBtn())) << d->lastError();
        d->pump(0);
    }
    std::shared_ptr<pf::TextField> pointsField() {
        auto row = cell<MoneyViewCell>(5, 1);
        return row ? row->textFiled() : nullptr;
    }
    void useCoupon(long index) {
        auto row = cell<RedPacketCell>(6, index + 1);
        ASSERT_TRUE(row);
        ASSERT_TRUE(d->tapView(row->useBtn())) << d->lastError();
        d->pump(0);
    }
    void addRooms(int taps) {
        auto row = cell<HotelDetailWriteRoomNumCell>(1, 0);
        for (int i = 0; i < taps; ++i) d->tapView(row->addBtn());
        d->pump(0);
    }
};

TEST_F(HotelBookingFormTest, KindsFollowTheGuaranteeType) {
    struct Case {
        const char* guarantee;
        const char* title;
        long sections;
        const char* prepay;
    } cases[] = {{"1", "担保", 5, "N"}, {"2", "预付", 8, "Y"}, {"3", "预付", 8, "Y"}, {"0", "预订", 5, "N"}, {"", "预订", 5, "N"}};
    for (const auto& c : cases) {
        open(writePlan(c.guarantee));
        EXPECT_EQ(form->title(), "订单填写");
        EXPECT_EQ(form->payBtn()->currentTitle(), c.title) << c.guarantee;
        EXPECT_EQ(table()->numberOfSections(), c.sections) << c.guarantee;
        bool found = false;
        for (const auto& [key, value] : form->orderParameters()) {
            if (key == "booking.prepayYN") {
                found = true;
                EXPECT_EQ(value, c.prepay) << c.guarantee;
            }
        }
        EXPECT_TRUE(found);
    }
    // The prepay block starts folded.
    open(writePlan("2"));
    EXPECT_EQ(rows(5), 0);
    EXPECT_EQ(rows(6), 0);
    unfold();
    EXPECT_EQ(rows(5), 1);
    EXPECT_EQ(rows(6), 1);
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
    for (const auto& c : cases) {
        pf::Clock::advanceTo(start + c.hoursLater * 3600);
        open(writePlan("0"), c.checkIn, "2026-01-17");
        table()->scrollToRowAtIndexPath(pf::IndexPath::forRow(1, 1), pf::TableViewScrollPosition::Top, false);
        d->pump(0);
        EXPECT_EQ(form->arriveTime(), c.arrival) << c.hoursLater;
        ASSERT_TRUE(d->tap("到店时间")) << d->lastError();
        d->pump(0);
        auto picker = form->timePicker();
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->times().size(), c.offered) << c.hoursLater;
        EXPECT_EQ(picker->times().front(), c.firstOffered);
        EXPECT_EQ(picker->times().back(), "24:00");
        picker->pickerViewDoCancel();
        d->pump(1);
        if (c.offered != 9) continue;
        // On the check-in day a chosen later hour stays through redraws and is what the order sends.
        form->sureBtnClickedCatchTime("20:00");
        addRooms(1);
        EXPECT_EQ(form->arriveTime(), "20:00");
        table()->scrollToRowAtIndexPath(pf::IndexPath::forRow(1, 1), pf::TableViewScrollPosition::Top, false);
        d->pump(0);
        EXPECT_TRUE(d->sees("20:00")) << d->describe();
        for (const auto& [key, value] : form->orderParameters()) {
            if (key == "booking.earliestTime") {
                EXPECT_EQ(value, "20:00");
            }
        }
    }
}

TEST_F(HotelBookingFormTest, PriceOfRoomsAndNightsAndItsDetail) {
    open(writePlan("0"), "2016-02-28", "2016-03-02");
    addRooms(1);
    EXPECT_EQ(form->roomNum(), 2);
    EXPECT_EQ(form->totalPrice(), 2148);
    EXPECT_EQ(form->priceBtn()->currentAttributedTitle()->string(), "￥2148");
    ASSERT_TRUE(d->tap("明细"));
    d->pump(0.6);
    ASSERT_TRUE(form->myflightcell());
    EXPECT_TRUE(d->sees("¥358*2间*3")) << d->describe();
    EXPECT_TRUE(d->sees("高级大床房"));
    ASSERT_TRUE(d->tap("hotelWriteDim"));  // the dimmed screen closes it at once
    d->pump(0);
    EXPECT_FALSE(form->myflightcell());
    EXPECT_FALSE(d->sees("¥358*2间*3"));
}

// A touch that reaches the form itself (the bottom bar between its buttons) closes the price
// detail at once, as the dimmed screen does.
TEST_F(HotelBookingFormTest, ATouchOnTheFormClosesThePriceDetail) {
    open(writePlan("0"), "2016-02-28", "2016-03-02");
    ASSERT_TRUE(d->tap("明细"));
    d->pump(0.6);
    ASSERT_TRUE(d->sees("¥358*1间*3")) << d->describe();
    auto bar = d->find("hotelWriteBottomBar");
    ASSERT_TRUE(bar);
    const pf::Rect frame = bar->convertRectTo(bar->bounds(), nullptr);
    ASSERT_TRUE(d->tapAt({frame.width() * 0.55, frame.midY()})) << d->lastError();
    EXPECT_EQ(d->lastTapped(), bar) << d->lastTappedName();
    d->pump(0);
    EXPECT_FALSE(d->sees("¥358*1间*3"));
    EXPECT_FALSE(d->find("hotelWriteDim"));
    EXPECT_TRUE(d->sees("home_arrow_top"));
}

TEST_F(HotelBookingFormTest, PointsAreWholeYuanWithinBalanceAndTotal) {
    setPoints(3000);
    open(writePlan("2", "200"));
    unfold();
    flip(5);
    ASSERT_TRUE(form->shouldRemainSwitchOn());
    EXPECT_EQ(form->usedVIPScore(), "3000");  // the most the member can use
    EXPECT_EQ(form->remainingPrice(), 6);
    EXPECT_EQ(form->currentPriceString(), "￥194");

    ASSERT_TRUE(d->clear("pointsField")) << d->lastError();
    ASSERT_TRUE(d->type("1234"));
    d->window()->endEditing(true);
    d->pump(0);
    EXPECT_EQ(form->usedVIPScore(), "1000");
    EXPECT_EQ(pointsField()->text(), "1000");
    EXPECT_TRUE(d->sees("可抵人民币2元")) << d->describe();
    EXPECT_EQ(form->currentPriceString(), "￥198");

    ASSERT_TRUE(d->clear("pointsField"));
    ASSERT_TRUE(d->type("5000"));  // above the balance
    EXPECT_TRUE(d->sees("你输入的积分超过了可用积分,请重新输入"));
    ASSERT_TRUE(d->pressAlertButton("确定"));
    d->pump(0.5);
    EXPECT_EQ(form->usedVIPScore(), "0");
    EXPECT_EQ(pointsField()->text(), "");

    flip(5);  // off: nothing deducted
    EXPECT_EQ(form->remainingPrice(), 0);
    EXPECT_EQ(form->currentPriceString(), "￥200");
}

TEST_F(HotelBookingFormTest, PointsWorthMoreThanTheOrderAreCutToIt) {
    setPoints(150000);
    open(writePlan("2", "200"));
    unfold();
    flip(5);
    EXPECT_EQ(form->usedVIPScore(), "100000");
    EXPECT_EQ(form->remainingPrice(), 200);
    EXPECT_EQ(form->currentPriceString(), "￥0");
}

TEST_F(HotelBookingFormTest, CouponsQueriedOnEveryAppearanceAndListedOnce) {
    setCoupons({coupon("C3", "3", "50"), coupon("C2", "2", "0.85"), coupon("C1", "1", "30", "300", "1")});
    open(writePlan("2"));
    auto scoreAsked = service.requests(kScore);
    ASSERT_EQ(scoreAsked.size(), 1u);
    EXPECT_EQ(callerFields(scoreAsked[0]), json(R"({"crvo.memberId":"M1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kCoupons)), json(R"({"memberId":"M1","orderType":"2"})"));
    // Back from another screen: asked again, one copy of each.
    auto other = std::make_shared<pf::ViewController>();
    form->navigationController()->pushViewController(other, false);
    d->pump(0);
    form->navigationController()->popViewController(false);
    d->pump(1);
    EXPECT_EQ(service.requests(kCoupons).size(), 2u);
    EXPECT_EQ(service.requests(kScore).size(), 2u);
    ASSERT_EQ(form->redPecket().size(), 3u);
    EXPECT_TRUE(form->redPecket()[2]->isSelected);  // required: shown chosen
    unfold();
    flip(6);
    EXPECT_TRUE(d->sees("代金券(3张)"));
    const char* titles[] = {"代金券(抵50元)", "打8.50折", "满300减30"};
    for (long i = 0; i < 3; ++i) {
        cell(6, i + 1);
        EXPECT_TRUE(d->sees(titles[i])) << d->describe();
    }
    EXPECT_TRUE(d->sees("过期时间 2016-12-31"));
    // Marked on arrival, a required coupon counts only once it is taken.
    EXPECT_EQ(form->redPecketPrice(), 0);
    EXPECT_FALSE(cell<RedPacketCell>(6, 3)->useBtn()->isSelected());
}

TEST_F(HotelBookingFormTest, CouponRulesByType) {
    setCoupons({coupon("C1", "1", "30", "300"), coupon("C2", "2", "0.9"), coupon("C3", "3", "40")});
    open(writePlan("2", "280"));
    unfold();
    flip(6);
    useCoupon(0);  // 300 minimum on 280
    EXPECT_TRUE(d->sees("此代金券必须消费满300元才能使用"));
    ASSERT_TRUE(d->pressAlertButton("确定"));
    d->pump(0.5);
    EXPECT_TRUE(form->usedCoupon().empty());
    EXPECT_FALSE(cell<RedPacketCell>(6, 1)->useBtn()->isSelected());
    EXPECT_EQ(form->currentPriceString(), "￥280");

    open(writePlan("2", "500"));
    unfold();
    flip(6);
    useCoupon(1);  // pays 90 %
    EXPECT_EQ(form->currentPriceString(), "￥450");
    ASSERT_EQ(form->usedCoupon().size(), 1u);
    EXPECT_EQ(form->usedCoupon()[0]->quotAmount, "50");
    useCoupon(1);  // dropped: exactly what it took off comes back
    EXPECT_EQ(form->currentPriceString(), "￥500");
    EXPECT_TRUE(form->usedCoupon().empty());

    // One coupon per order: taking another drops the first.
    useCoupon(1);
    useCoupon(2);
    ASSERT_EQ(form->usedCoupon().size(), 1u);
    EXPECT_EQ(form->usedCoupon()[0]->poolCode, "C3");
    EXPECT_EQ(form->currentPriceString(), "￥460");
    EXPECT_FALSE(cell<RedPacketCell>(6, 2)->useBtn()->isSelected());
    EXPECT_TRUE(cell<RedPacketCell>(6, 3)->useBtn()->isSelected());

    flip(6);  // the switch off clears every coupon
    EXPECT_TRUE(form->usedCoupon().empty());
    EXPECT_EQ(form->redPecketPrice(), 0);
    EXPECT_EQ(form->currentPriceString(), "￥500");
}

TEST_F(HotelBookingFormTest, GuestsRoomsAndContactRows) {
    open(writePlan("0"));
    EXPECT_EQ(rows(2), 1);
    chooseGuests({guest("李雷"), guest("韩梅梅", "", "9", "S1")});
    EXPECT_EQ(rows(2), 3);
    cell(2, 2);
    EXPECT_TRUE(d->sees("士兵证:")) << d->describe();
    // The picker's answer replaces the list.
    chooseGuests({guest("张伟")});
    EXPECT_EQ(form->passengerMutArray().size(), 1u);
    cell(2, 1);
    ASSERT_TRUE(d->tap("删除入住人")) << d->lastError();
    EXPECT_TRUE(d->sees("确认删除该入住人吗?"));
    ASSERT_TRUE(d->pressAlertButton("确认"));
    d->pump(0.5);
    EXPECT_TRUE(form->passengerMutArray().empty());
    EXPECT_EQ(rows(2), 1);
    chooseContact();
    cell(3, 0);
    EXPECT_TRUE(d->sees("王芳"));
    EXPECT_TRUE(d->sees("13900001111"));
}

}  // namespace
}  // namespace hoteltest

TEST_F(HotelBookingFormTest, TheFormIsAReturnPointOfThePaymentSuccessPage) {
    open(writePlan("0"));
    auto later = std::make_shared<pf::ViewController>();
    form->navigationController()->pushViewController(later, false);
    d->pump(1);
    ASSERT_TRUE(Router::popToReturnPoint(*later, {Routes::kReturnBookingOrOrders}, false));
    d->pump(1);
    EXPECT_EQ(topScreen(), form);
}
