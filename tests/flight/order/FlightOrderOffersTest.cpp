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
    void openWithTotal(const std::string& fare, const std::string& balance = "0",
                       const std::string& coupons = kTwoCoupons, const std::string& staffRules = "[]") {
        openOnOffers(fare, coupons, staffRules, "\"" + balance + "\"");
    }
    // The coupon rows, by their titles.
    std::shared_ptr<FligtRedPacketCell> coupon(long index) {
        return holderOf<FligtRedPacketCell>(index == 0 ? "满减券  (满减20元)" : "立减券  (直减15元)");
    }
    void tick(long index) {
        auto row = coupon(index);
        ASSERT_TRUE(row);
        ASSERT_TRUE(tapInRow(row->useBtn()));
    }
    // The coupon the order sends (its code, "" for none), ordered now.
    std::string sentCoupon() {
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, refusedReply());
        order();
        d.pump(1);
        press("确定");
        auto sent = sentOrder();
        return sent ? sent->fields["couponCode"].toString() + "/" + sent->fields["couponAmount"].toString() : "none";
    }
    std::string pointsField() {
        auto field = revealed<pf::TextField>(FlightOffersRows::kPointsPlaceholder);
        return field ? field->text() : "";
    }
};

// A coupon with a minimum spend is taken once the total reaches the minimum's integer value, the
// digits it starts with ("500.505" and "500abc" are reached by 500, as the warning names it "500");
// a minimum without digits or below zero counts 0, as a missing one: any total reaches it.
TEST_F(FlightOrderOffers, MinimumSpendCouponIsRefusedBelowItAndAcceptedAtIt) {
    struct Case {
        const char* minimum;  // as the reply carries it
        const char* fare;     // the total before the coupon
        const char* warning;  // nullptr: taken; "": refused without a word
    } cases[] = {
        {R"("500")", "499", "此优惠券必须消费满500元才能使用"},
        {R"("500")", "500", nullptr},
        {R"("500")", "501", nullptr},
        {"500", "499", "此优惠券必须消费满500元才能使用"},
        {R"("500.00")", "500", nullptr},
        {R"("500.50")", "499", "此优惠券必须消费满500元才能使用"},
        {R"("500.50")", "500", nullptr},
        {"500.5", "500", nullptr},
        {R"("500.01")", "500", nullptr},
        {R"("")", "1000", nullptr},
        {R"("abc")", "1000", nullptr},
        {R"("500abc")", "1000", nullptr},
        {R"("500abc")", "499", "此优惠券必须消费满500元才能使用"},
        {R"("-500")", "1000", nullptr},
        {R"("1e3")", "1000", nullptr},
        {R"("NaN")", "1000", nullptr},
        {R"("500.505")", "499", "此优惠券必须消费满500元才能使用"},
        {R"("500.505")", "500", nullptr},
        {R"("500.505")", "501", nullptr},
        {"500.505", "499", "此优惠券必须消费满500元才能使用"},
        {"500.505", "500", nullptr},
        {R"("500.0001")", "500", nullptr},
        {R"("499.999")", "498", "此优惠券必须消费满499元才能使用"},
        {R"("499.999")", "499", nullptr},
        {"null", "1000", nullptr},
        {"true", "1000", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.minimum) + " on " + c.fare);
        openWithTotal(c.fare, "0",
                      std::string(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"满减券",)") +
                          R"("discount":20,"useType":"1","moneyHightline":)" + c.minimum + "}}}]");
        couponSwitch();
        tick(0);
        if (!c.warning) {
            EXPECT_FALSE(frontAlert().shown);
            ASSERT_NE(coupon(0), nullptr);
            EXPECT_TRUE(coupon(0)->useBtn()->isSelected());
            EXPECT_EQ(total(), "¥" + std::to_string(std::stol(c.fare) - 20));
            EXPECT_EQ(sentCoupon(), "K1/20");
        } else {
            if (*c.warning) {
                const Front alert = frontAlert();
                EXPECT_EQ(alert.title, "警告");
                EXPECT_EQ(alert.message, c.warning);
                EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
                press("确定");
            } else {
                EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
            }
            ASSERT_NE(coupon(0), nullptr);
            EXPECT_FALSE(coupon(0)->useBtn()->isSelected()) << "the tick is cleared";
            EXPECT_EQ(total(), std::string("¥") + c.fare);
            EXPECT_EQ(sentCoupon(), "/0");
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderOffers, ASecondCouponReplacesTheFirstAndTheSameRowGivesItUp) {
    openWithTotal("1000");
    couponSwitch();
    tick(0);
    tick(1);
    ASSERT_NE(coupon(0), nullptr);
    EXPECT_FALSE(coupon(0)->useBtn()->isSelected());
    ASSERT_NE(coupon(1), nullptr);
    EXPECT_TRUE(coupon(1)->useBtn()->isSelected());
    EXPECT_EQ(total(), "¥985");
    EXPECT_EQ(sentCoupon(), "K2/15");
    // Switching the coupons off keeps the choice but stops counting it.
    couponSwitch();
    EXPECT_EQ(total(), "¥1000");
    couponSwitch();
    EXPECT_EQ(total(), "¥985") << "the choice was kept";
    EXPECT_TRUE(coupon(1)->useBtn()->isSelected());
    tick(1);
    EXPECT_FALSE(coupon(1)->useBtn()->isSelected());
    EXPECT_EQ(total(), "¥1000");
    EXPECT_EQ(sentCoupon(), "/0");
}

// A coupon takes off the integer value of its amount, the digits it starts with ("40.505" and
// "40abc" take 40 and are sent as 40, its title showing a plain amount as written). One worth
// nothing (below a yuan, no digits, a negative sum, or past the ceiling) is never ticked nor sent.
TEST_F(FlightOrderOffers, ACouponWorthNothingIsNeverTickedNorSent) {
    struct Case {
        const char* discount;  // as the reply carries it
        const char* shown;     // the amount in the row's title
        const char* total;     // nullptr: not taken, the total stays ¥1000
        const char* sent;
    } cases[] = {
        {R"("40")", "40", "¥960", "K9/40"},      {"40", "40", "¥960", "K9/40"},   {R"("40.5")", "40.5", "¥960", "K9/40"},
        {R"("40.505")", "40.505", "¥960", "K9/40"}, {"40.505", "40.505", "¥960", "K9/40"},
        {R"("1")", "1", "¥999", "K9/1"},         {R"("0.999")", "0.999", nullptr, "/0"}, {R"("0.5")", "0.5", nullptr, "/0"},
        {R"("0")", "0", nullptr, "/0"},          {R"("-50")", "-50", nullptr, "/0"},  {R"("1e39")", "", "¥999", "K9/1"},
        {"1e39", "999999999999999939709166371603178586112", nullptr, "/0"},            {R"("NaN")", "", nullptr, "/0"}, {R"("9 36")", "", "¥991", "K9/9"},
        {R"("40abc")", "", "¥960", "K9/40"},     {R"("100000001")", "100000001", nullptr, "/0"},       {R"("")", "", nullptr, "/0"},    {"null", "", nullptr, "/0"},
        {"true", "", nullptr, "/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        openWithTotal("1000", "0",
                      std::string(R"([{"cardId":"K9","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券",)") +
                          R"("discount":)" + c.discount + "}}}]");
        couponSwitch();
        auto row = holderOf<FligtRedPacketCell>(std::string("立减券  (直减") + c.shown + "元)");
        ASSERT_TRUE(row) << d.describe();
        ASSERT_TRUE(tapInRow(row->useBtn()));
        EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
        EXPECT_EQ(row->useBtn()->isSelected(), c.total != nullptr);
        EXPECT_EQ(total(), c.total ? c.total : "¥1000");
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        const auto lines = detailLines();
        const auto voucher = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "代金券"; });
        EXPECT_EQ(voucher != lines.end(), c.total != nullptr);
        ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
        d.pump(0);
        EXPECT_EQ(sentCoupon(), c.sent);
        nav->popViewController(false);
        d.pump(1);
    }
}

// After an order the form asks for the coupon list again. Back on the form ("取消支付" on the
// payment page), a chosen coupon the new list no longer holds is given up: the list, the total,
// the price detail and the next order all leave it out. One the list still holds stays counted.
TEST_F(FlightOrderOffers, ACouponTheListNoLongerHoldsIsGivenUpAfterAnOrder) {
    struct Case {
        const char* name;
        std::string listAfter;  // the coupon list's reply on the second visit
        const char* count;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"spent on the order", "[]", "可用优惠券(0张)", false},
        {"another one left", R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"满减券",)"
                             R"("discount":20,"useType":"1","moneyHightline":"500"}}}])",
         "可用优惠券(1张)", false},
        {"still held", kTwoCoupons, "可用优惠券(2张)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWithTotal("1000");
        couponSwitch();
        tick(1);
        ASSERT_EQ(total(), "¥985");
        service.reply("coupon/couponlist.json", okReply(c.listAfter));
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath,
                      okReply(R"({"orderNum":"F001","orderTime":"2016-05-01 10:45:00","totalAmount":"1000","waitPayAmount":"985"})"));
        order();
        d.pump(1);
        ASSERT_NE(nav->topViewController(), form) << "the payment page";
        ASSERT_TRUE(d.tap("返回")) << d.lastError();
        d.pump(0.5);
        press("取消支付");
        d.pump(1);
        ASSERT_EQ(nav->topViewController(), form);

        EXPECT_TRUE(reveal(c.count));
        EXPECT_EQ(bool(reveal(" 暂无优惠券,无法使用")), c.listAfter == "[]");
        EXPECT_EQ(total(), c.kept ? "¥985" : "¥1000");
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        const auto lines = detailLines();
        ASSERT_FALSE(lines.empty());
        const auto voucher = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "代金券"; });
        if (c.kept) {
            ASSERT_NE(voucher, lines.end());
            EXPECT_EQ(voucher->second, "-￥15");
        } else {
            EXPECT_EQ(voucher, lines.end());
        }
        ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
        d.pump(0);
        EXPECT_EQ(sentCoupon(), c.kept ? "K2/15" : "/0");
        ASSERT_TRUE(sentOrder());
        EXPECT_EQ(sentOrder()->fields["waitPayAmount"].toString(), c.kept ? "985" : "1000");
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

// A coupon's title and the staff row show their amounts as the service wrote them, every decimal
// and every zero before them kept.
TEST_F(FlightOrderOffers, CouponAndStaffTitlesShowTheirAmountsAsWritten) {
    openWithTotal("1000", "0",
                  R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"满减券",)"
                  R"("discount":"20.505","useType":"1","moneyHightline":"500"}}},)"
                  R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券","discount":"0015.5"}}}])",
                  R"([{"coupontype":"1","couponamount":"1000.505","fullsubtract":"15","couponno":"S1"}])");
    couponSwitch();
    EXPECT_TRUE(holderOf<FligtRedPacketCell>("满减券  (满减20.505元)")) << d.describe();
    EXPECT_TRUE(holderOf<FligtRedPacketCell>("立减券  (直减0015.5元)"));
    EXPECT_TRUE(reveal("员工特权:满 1000.505 减 15"));
}

TEST_F(FlightOrderOffers, RulesSheetOpensOnceAndClosesWithIKnow) {
    openWithTotal("1000");
    couponSwitch();
    auto row = coupon(0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(d.tapView(shownInRow(row, FligtRedPacketCell::kRulesTitle))) << d.lastError();
    d.pump(0);
    EXPECT_TRUE(d.sees("红包使用规则"));
    EXPECT_FALSE(d.tap("offersFold")) << "the form takes no touches";
    EXPECT_EQ(d.findAll("红包使用规则").size(), 1u) << "one sheet";
    tapAndWait("我知道了", 0);
    EXPECT_FALSE(d.sees("红包使用规则"));
    EXPECT_FALSE(d.sees("我知道了"));
    ASSERT_TRUE(d.tapView(shownInRow(coupon(0), FligtRedPacketCell::kRulesTitle))) << "the form takes touches again";
    d.pump(0);
    EXPECT_TRUE(d.sees("红包使用规则"));
}

TEST_F(FlightOrderOffers, PointsSwitchProposesTheBalanceInFiveHundredsCappedAtTheTotal) {
    for (const auto& [balance, proposed] :
         std::vector<std::pair<std::string, std::string>>{
             {"12345", "12000"}, {"80000", "50000"}, {"12345.5", "12000"},
             // A balance counts by the digits it starts with ("1e39" is 1 point, too few to
             // offer); one below zero, without digits or past the ceiling offers what none does.
             {"12345abc", "12000"}, {"1e39", "0"},
             {"0", ""}, {"-12345", ""}, {"abc", ""}, {"100000001", ""}}) {
        SCOPED_TRACE(balance);
        openWithTotal("100", balance);
        pointsSwitch();
        EXPECT_EQ(pointsField(), proposed);
        EXPECT_EQ(total(), "¥" + std::to_string(100 - (proposed.empty() ? 0 : std::stol(proposed) / 500)));
        pointsSwitch();
        EXPECT_EQ(total(), "¥100");
        order();
        ASSERT_TRUE(sentOrder());
        EXPECT_EQ(sentOrder()->fields["usePoint"].toString(), "0");
        nav->popViewController(false);
        d.pump(1);
    }
}

// The points pay at most what is left after the coupon or the staff cut: 985 yuan of a fare of
// 1000 after 15 off, proposed from the balance or typed, one yuan below, at and above it.
TEST_F(FlightOrderOffers, PointsAreCappedAtWhatIsLeftAfterACouponOrAStaffCut) {
    struct Case {
        const char* balance;
        const char* typed;  // nullptr: the points the switch proposes
        const char* applied;
        const char* label;
        const char* total;
    } cases[] = {
        {"492000", nullptr, "492000", "可抵人民币984元", "¥1"},
        {"492500", nullptr, "492500", "可抵人民币985元", "¥0"},
        {"493000", nullptr, "492500", "可抵人民币985元", "¥0"},
        {"1000000", "492000", "492000", "可抵人民币984元", "¥1"},
        {"1000000", "492500", "492500", "可抵人民币985元", "¥0"},
        {"1000000", "493000", "492500", "可抵人民币985元", "¥0"},
    };
    for (const bool staff : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(staff ? "staff cut, " : "coupon, ") + c.balance + " " + (c.typed ? c.typed : "proposed"));
            openWithTotal("1000", c.balance, staff ? "[]" : kTwoCoupons,
                          staff ? R"([{"coupontype":"1","couponamount":"1000","fullsubtract":"15","couponno":"S1"}])" : "[]");
            if (!staff) {
                couponSwitch();
                tick(1);
            }
            ASSERT_EQ(total(), "¥985");
            pointsSwitch();
            if (c.typed) enterPoints(c.typed);
            EXPECT_EQ(pointsField(), c.applied);
            EXPECT_TRUE(reveal(c.label));
            EXPECT_EQ(total(), c.total);
            nav->popViewController(false);
            d.pump(1);
        }
    }
}

TEST_F(FlightOrderOffers, TypedPointsAreRoundedCappedAndExplained) {
    openWithTotal("1000", "3200");
    pointsSwitch();
    struct Case {
        std::string typed, applied, label;
    };
    for (const auto& c : std::vector<Case>{{"1999", "1500", "可抵人民币3元"},
                                           {"300", "0", ""},
                                           {"9999", "3000", "可抵人民币6元"},
                                           // more points than any balance holds: still the balance
                                           {"999999999", "3000", "可抵人民币6元"},
                                           {"", "0", ""}}) {
        SCOPED_TRACE(c.typed);
        enterPoints(c.typed);
        EXPECT_EQ(pointsField(), c.applied);
        if (!c.label.empty()) {
            EXPECT_TRUE(d.sees(c.label)) << d.describe();
        }
        EXPECT_EQ(total(), "¥" + std::to_string(1000 - std::stol(c.applied) / 500));
    }
    // Only digits reach the field.
    ASSERT_TRUE(reveal(FlightOffersRows::kPointsPlaceholder));
    ASSERT_TRUE(d.clear(FlightOffersRows::kPointsPlaceholder));
    ASSERT_TRUE(d.typeInto(FlightOffersRows::kPointsPlaceholder, "1 2.5a"));
    auto field = d.findAs<pf::TextField>(FlightOffersRows::kPointsPlaceholder);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "125");
}

// Typed points above the balance give the balance in 500s however many digits they have: past
// what a long holds as well as within it.
TEST_F(FlightOrderOffers, TypedPointsOfAnyLengthAboveTheBalanceGiveTheBalance) {
    openWithTotal("792", "150250");
    pointsSwitch();
    for (const size_t digits : {20u, 309u, 400u}) {
        SCOPED_TRACE(digits);
        enterPoints(std::string(digits, '9'));
        EXPECT_EQ(pointsField(), "150000");
        EXPECT_TRUE(d.sees("可抵人民币300元")) << d.describe();
        EXPECT_EQ(total(), "¥492");
    }
}

// While points are typed, the label says the whole yuan they are worth at every keystroke, before
// the entry ends: the typed figure ÷ 500, truncated.
TEST_F(FlightOrderOffers, TheLabelFollowsEveryKeystrokeInWholeYuan) {
    openWithTotal("1000", "3200");
    pointsSwitch();
    ASSERT_TRUE(reveal(FlightOffersRows::kPointsPlaceholder));
    ASSERT_TRUE(d.clear(FlightOffersRows::kPointsPlaceholder)) << d.lastError();
    auto label = [&] {
        auto shown = std::dynamic_pointer_cast<pf::Label>(d.findContaining("可抵人民币"));
        return shown ? shown->text() : "";
    };
    for (const auto& [key, shown] : std::vector<std::pair<std::string, std::string>>{
             {"1", "可抵人民币0元"}, {"9", "可抵人民币0元"}, {"9", "可抵人民币0元"}, {"9", "可抵人民币3元"}, {"9", "可抵人民币39元"}}) {
        ASSERT_TRUE(d.type(key)) << d.lastError();
        d.pump(0);
        EXPECT_EQ(label(), shown) << key;
    }
    ASSERT_TRUE(d.deleteBackward());
    d.pump(0);
    EXPECT_EQ(label(), "可抵人民币3元") << "1999 again";
}

}  // namespace
}  // namespace flightorder_test
