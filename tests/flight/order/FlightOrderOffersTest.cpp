// The flight order form's coupons and points.
#include "FlightOrderFixture.h"

#include "flight/order/FligtRedPacketCell.h"
#include "core/booking/RedPacketOrderModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"

namespace flightorder_test {
namespace {

constexpr const char* kTwoCoupons =
    R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"满减券","discount":20,)"
    R"("useType":"1","moneyHightline":"500"}}},)"
    R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券","discount":"15"}}}])";

class FlightOrderOffers : public FlightOrderTest {
protected:
    // One adult on a fare that leaves `total` before offers (no tax, no insurance).
    void openWithTotal(const std::string& fare, const std::string& balance = "0") {
        quietStartup();
        service.reply("coupon/couponlist.json", okReply(kTwoCoupons));
        service.reply(kPointsPath, okReply(R"({"usable_score":")" + balance + R"("})"));
        open(flight("", fare, "0", "0"));
        form->unfoldAccidentInsuranceInfo();
        choose({traveller("A", "1")});
        ASSERT_TRUE(d.tap("offersFold"));
        d.pump(0);
    }
    void tapSwitch(long section, long tag) {
        auto sw = labelIn<pf::Switch>(cell(section, 0), tag);
        ASSERT_TRUE(sw);
        ASSERT_TRUE(d.tapView(sw));
        d.pump(0);
    }
    std::shared_ptr<FligtRedPacketCell> coupon(long index) {
        return std::dynamic_pointer_cast<FligtRedPacketCell>(cell(form->couponSection(), index + 1));
    }
    void tick(long index) {
        auto row = coupon(index);
        ASSERT_TRUE(row);
        ASSERT_TRUE(d.tapView(row->useBtn()));
        d.pump(0.5);
    }
    void enterPoints(const std::string& text) {
        cell(form->pointsSection(), 1);
        ASSERT_TRUE(d.clear(Form::kPointsPlaceholder)) << d.lastError() << d.describe();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(Form::kPointsPlaceholder, text)) << d.lastError();
        }
        ASSERT_TRUE(d.pressReturn()) << d.lastError();
        d.pump(0);
    }
};

TEST_F(FlightOrderOffers, MinimumSpendCouponIsRefusedBelowItAndAcceptedAtIt) {
    for (const auto& [fare, accepted] : std::vector<std::pair<std::string, bool>>{{"499", false}, {"500", true}}) {
        SCOPED_TRACE(fare);
        openWithTotal(fare);
        tapSwitch(form->couponSection(), Form::kCouponSwitchTag);
        tick(0);
        if (accepted) {
            EXPECT_FALSE(frontAlert().shown);
            EXPECT_EQ(form->usedRedPacket(), std::vector<std::string>{"K1"});
            EXPECT_TRUE(coupon(0)->useBtn()->isSelected());
            EXPECT_EQ(total(), "¥480");
        } else {
            const Front alert = frontAlert();
            EXPECT_EQ(alert.title, "警告");
            EXPECT_EQ(alert.message, "此优惠券必须消费满500元才能使用");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
            press("确定");
            EXPECT_TRUE(form->usedRedPacket().empty());
            EXPECT_FALSE(coupon(0)->useBtn()->isSelected()) << "the tick is cleared";
            EXPECT_EQ(total(), "¥499");
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderOffers, ASecondCouponReplacesTheFirstAndTheSameRowGivesItUp) {
    openWithTotal("1000");
    tapSwitch(form->couponSection(), Form::kCouponSwitchTag);
    tick(0);
    tick(1);
    EXPECT_EQ(form->usedRedPacket(), std::vector<std::string>{"K2"});
    ASSERT_EQ(form->usedRedPackMutArr().size(), 1u);
    EXPECT_EQ(form->usedRedPackMutArr()[0]->poolCode, "K2");
    EXPECT_EQ(form->usedRedPackMutArr()[0]->quotAmount, "15");
    EXPECT_EQ(form->redPacketStatesArray(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(coupon(0)->useBtn()->isSelected());
    EXPECT_EQ(total(), "¥985");
    // Switching the coupons off keeps the choice but stops counting it.
    tapSwitch(form->couponSection(), Form::kCouponSwitchTag);
    EXPECT_EQ(total(), "¥1000");
    EXPECT_EQ(form->usedRedPacket(), std::vector<std::string>{"K2"});
    tapSwitch(form->couponSection(), Form::kCouponSwitchTag);
    tick(1);
    EXPECT_TRUE(form->usedRedPacket().empty());
    EXPECT_TRUE(form->usedRedPackMutArr().empty());
    EXPECT_EQ(total(), "¥1000");
}

TEST_F(FlightOrderOffers, RulesSheetOpensOnceAndClosesWithIKnow) {
    openWithTotal("1000");
    tapSwitch(form->couponSection(), Form::kCouponSwitchTag);
    auto row = coupon(0);
    ASSERT_TRUE(d.tapView(row->ruleBtn()));
    d.pump(0);
    EXPECT_TRUE(d.sees("红包使用规则"));
    EXPECT_FALSE(form->view()->userInteractionEnabled);
    form->showUseInfoAboutType(3);
    EXPECT_EQ(form->infoTableView()->numberOfRowsInSection(0), 1);
    tapAndWait("我知道了", 0);
    EXPECT_FALSE(d.sees("红包使用规则"));
    EXPECT_TRUE(form->view()->userInteractionEnabled);
}

TEST_F(FlightOrderOffers, PointsSwitchProposesTheBalanceInFiveHundredsCappedAtTheTotal) {
    for (const auto& [balance, proposed] :
         std::vector<std::pair<std::string, std::string>>{{"12345", "12000"}, {"80000", "50000"}}) {
        SCOPED_TRACE(balance);
        openWithTotal("100", balance);
        tapSwitch(form->pointsSection(), Form::kPointsSwitchTag);
        EXPECT_EQ(form->vipScore(), proposed);
        EXPECT_EQ(form->usedVIPScore(), proposed);
        tapSwitch(form->pointsSection(), Form::kPointsSwitchTag);
        EXPECT_EQ(form->vipScore(), "0");
        EXPECT_EQ(total(), "¥100");
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderOffers, TypedPointsAreRoundedCappedAndExplained) {
    openWithTotal("1000", "3200");
    tapSwitch(form->pointsSection(), Form::kPointsSwitchTag);
    struct Case {
        std::string typed, applied, label;
    };
    for (const auto& c : std::vector<Case>{{"1999", "1500", "可抵人民币3元"},
                                           {"300", "0", "此积分不足1元哦"},
                                           {"9999", "3000", "可抵人民币6元"},
                                           {"", "0", ""}}) {
        SCOPED_TRACE(c.typed);
        enterPoints(c.typed);
        EXPECT_EQ(form->vipScore(), c.applied);
        if (!c.label.empty()) {
            EXPECT_EQ(form->scoreToMoney(), c.label);
        }
        EXPECT_EQ(total(), "¥" + std::to_string(1000 - std::stol(c.applied) / 500));
    }
    // Only digits reach the field.
    cell(form->pointsSection(), 1);
    ASSERT_TRUE(d.clear(Form::kPointsPlaceholder));
    ASSERT_TRUE(d.typeInto(Form::kPointsPlaceholder, "1 2.5a"));
    auto field = d.findAs<pf::TextField>(Form::kPointsPlaceholder);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "125");
}

}  // namespace
}  // namespace flightorder_test
