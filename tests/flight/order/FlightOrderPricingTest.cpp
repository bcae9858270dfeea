// The flight order form's money without the screen: totals, insurance per leg, the staff cut,
// coupons, points and the price detail's lines, each threshold at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FlightOrderRecords.h"
#include "core/booking/RedPacketOrderModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/search/ProductOffersModel.h"

namespace flightorder_test {
namespace {

// The coupons the order uses, as it sends them (their pool codes, in order).
std::vector<std::string> usedCoupons(const FlightOrderPricing& p) {
    std::vector<std::string> codes;
    for (const auto& used : p.usedRedPackMutArr()) codes.push_back(used->poolCode);
    return codes;
}

using Pricing = FlightOrderPricing;
using Line = FlightOrderPricing::PriceLine;

std::shared_ptr<FlightEmplayerFullCutModel> staffRule(const std::string& threshold, const std::string& cut) {
    return FlightEmplayerFullCutModel::fromDictionary(json(
        R"({"coupontype":"1","couponno":"S1","couponamount":")" + threshold + R"(","fullsubtract":")" + cut + R"("})"));
}

// K1: 20 yuan from a spend of 500; K2: 15 yuan, no minimum.
std::vector<std::shared_ptr<FlightCouponModel>> twoCoupons() {
    return FlightCouponModel::arrayOfModelsFromDictionaries(json(
        R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":20,"useType":"1","moneyHightline":"500"}}},)"
        R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":"15"}}}])"));
}

// A one-way order of `adults` and `children` on a fare with no tax, insurance off: the total
// before offers is fare × adults.
Pricing oneWay(const std::string& fare, size_t adults = 1, size_t children = 0) {
    Pricing p;
    p.setLegs(flight("", fare, "0", "0"), "Y");
    p.setPassengers(adults, children);
    p.setYiWaiXian(false);
    p.refreshPrice();
    return p;
}

// The same with the two coupons listed and their switch on.
Pricing withCoupons(const std::string& fare) {
    Pricing p = oneWay(fare);
    p.setCoupons(twoCoupons());
    p.setRedPacketSwitch(true);
    return p;
}

// The same with 15 yuan off by `offer` ("coupon": K2 taken; "staff": a cut whose threshold is the
// fare), or as it is ("").
Pricing withOffer(const std::string& fare, const std::string& offer) {
    Pricing p = offer == "coupon" ? withCoupons(fare) : oneWay(fare);
    if (offer == "coupon") p.useRedPacketForPrice(15, 1);
    if (offer == "staff") p.setStaffRule(staffRule(fare, "15"));
    p.refreshPrice();
    return p;
}

TEST(FlightOrderPricing, TotalsOfTheBottomBar) {
    const char* outside = R"("channel_Type":"51BOOK")";
    struct Case {
        std::string name;
        std::string adultFare, childFare, tax;
        bool outOutside;                       // the outbound flight is "51BOOK"
        std::optional<std::string> returnLeg;  // the return flight's extra keys; none one way
        size_t adults, children;
        bool insured;
        std::string threshold, cut;  // staff rule, none when empty
        long total, staffCut;
    };
    const std::vector<Case> cases = {
        {"one adult, truncated", "1280.5", "640", "50", false, {}, 1, 0, false, "", "", 1330, 0},
        {"two adults, truncated once", "1280.5", "640", "50", false, {}, 2, 0, false, "", "", 2661, 0},
        // Added exactly: their single-precision values come to 729.99998.
        {"fen that add up to yuan", "680.3", "0", "49.7", false, {}, 1, 0, false, "", "", 730, 0},
        {"adult and child, insured", "1000", "500", "50", false, {}, 1, 1, true, "", "", 1610, 0},
        {"insurance needs a passenger", "1000", "500", "50", false, {}, 0, 0, true, "", "", 0, 0},
        {"one-way outside leg: no insurance", "1000", "500", "50", true, std::nullopt, 1, 0, true, "", "", 1050, 0},
        {"staff one below the threshold", "949", "0", "50", false, {}, 1, 0, false, "1000", "15", 999, 0},
        {"staff at the threshold", "950", "0", "50", false, {}, 1, 0, false, "1000", "15", 985, 15},
        {"staff one above the threshold", "951", "0", "50", false, {}, 1, 0, false, "1000", "15", 986, 15},
        {"staff threshold 0", "950", "0", "50", false, {}, 1, 0, false, "0", "15", 1000, 0},
        {"staff cut once at three times the threshold", "1450", "0", "50", false, {}, 2, 0, false, "1000", "15", 2985, 15},
        {"staff rule in hundredths", "950", "0", "50", false, {}, 1, 0, false, "1000.00", "15.5", 985, 15},
        // A threshold or cut counts by the digits it starts with; one below zero or without digits
        // counts as a missing one (no cut), a cut past the ceiling cuts nothing and a threshold past
        // it is reached by no base.
        {"staff cut below zero", "950", "0", "50", false, {}, 1, 0, false, "1000", "-15", 1000, 0},
        {"staff cut with letters", "950", "0", "50", false, {}, 1, 0, false, "1000", "15abc", 985, 15},
        {"staff cut with an exponent", "950", "0", "50", false, {}, 1, 0, false, "1000", "1e39", 999, 1},
        {"staff cut past the ceiling", "950", "0", "50", false, {}, 1, 0, false, "1000", "100000001", 1000, 0},
        {"staff cut at the ceiling", "950", "0", "50", false, {}, 1, 0, false, "1000", "100000000", -99999000, 100000000},
        {"staff cut NaN", "950", "0", "50", false, {}, 1, 0, false, "1000", "NaN", 1000, 0},
        {"staff cut empty", "950", "0", "50", false, {}, 1, 0, false, "1000", "", 1000, 0},
        {"staff threshold with letters", "950", "0", "50", false, {}, 1, 0, false, "1000abc", "15", 985, 15},
        {"staff threshold with letters, one above the base", "950", "0", "50", false, {}, 1, 0, false, "1001元", "15", 1000, 0},
        {"staff threshold below zero", "950", "0", "50", false, {}, 1, 0, false, "-1000", "15", 1000, 0},
        {"staff threshold with a blank", "950", "0", "50", false, {}, 1, 0, false, "10 00", "15", 985, 15},
        {"staff threshold past the ceiling", "950", "0", "50", false, {}, 1, 0, false, "100000001", "15", 1000, 0},
        {"staff looks at the base, not the insurance", "940", "0", "50", false, {}, 1, 0, true, "1000", "15", 1020, 0},
        // Adult: return 800 + the outbound taxes 50 again + outbound 1000 + 50 = 1900; child: 500 + 400.
        {"round trip, adult and child, insured twice", "1000", "500", "50", false, "", 1, 1, true, "", "", 2920, 0},
        {"round trip, return outside: insured once", "1000", "500", "50", false, outside, 2, 0, true, "", "", 3860, 0},
        {"round trip, not insured", "1000", "500", "50", false, "", 2, 0, false, "", "", 3800, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pricing p;
        p.setLegs(flight(c.outOutside ? outside : "", c.adultFare, c.childFare, c.tax), "Y");
        if (c.returnLeg) p.setReturnLeg(flight(*c.returnLeg, "800", "400", "70"), "Y");
        if (!c.threshold.empty()) p.setStaffRule(staffRule(c.threshold, c.cut));
        p.setYiWaiXian(c.insured);
        p.setPassengers(c.adults, c.children);
        EXPECT_FALSE(p.refreshPrice());
        EXPECT_EQ(p.totalPrices(), c.total);
        EXPECT_EQ(p.emplayerMemberCutMoney(), c.staffCut);
    }
}

TEST(FlightOrderPricing, LegsOfTheOutsideSupplier) {
    struct Case {
        bool roundTrip, outOutside, backOutside;
        bool children, allOutside, outInsured, backInsured;
        std::string insurance;  // what the payment page is told for two passengers
    };
    const std::vector<Case> cases = {
        {false, false, false, true, false, true, true, "60"},
        {false, true, false, false, true, false, true, "60"},
        {true, false, false, true, false, true, true, "120"},
        {true, false, true, false, false, true, false, "120"},
        {true, true, false, false, false, false, true, "120"},
        {true, true, true, false, true, false, false, "120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.roundTrip << c.outOutside << c.backOutside);
        Pricing p;
        auto out = flight(c.outOutside ? R"("channel_Type":"51BOOK")" : "");
        auto back = flight(c.backOutside ? R"("channel_Type":"51BOOK")" : "");
        p.setLegs(out, "Y");
        if (c.roundTrip) p.setReturnLeg(back, "Y");
        p.setPassengers(1, 1);
        EXPECT_EQ(p.checkIfCanSelectChild(), c.children);
        EXPECT_EQ(p.allLegsOutsideSupplied(), c.allOutside);
        EXPECT_EQ(p.legInsured(out), c.outInsured);
        EXPECT_EQ(p.legInsured(back), c.backInsured);
        EXPECT_EQ(p.insuranceText(), c.insurance);
        p.setYiWaiXian(false);
        EXPECT_FALSE(p.legInsured(back));
        EXPECT_EQ(p.insuranceText(), "");
    }
}

TEST(FlightOrderPricing, MinimumSpendCouponAtItsEdges) {
    // K1 needs a total of 500: refused one below, taken at it and one above.
    for (const auto& [fare, taken] : std::vector<std::pair<std::string, bool>>{{"499", false}, {"500", true}, {"501", true}}) {
        SCOPED_TRACE(fare);
        Pricing p = withCoupons(fare);
        const auto refused = p.useRedPacketForPrice(20, 0);
        p.refreshPrice();
        if (taken) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(usedCoupons(p), std::vector<std::string>{"K1"});
            EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{true, false}));
            EXPECT_EQ(p.totalPrices(), std::stol(fare) - 20);
        } else {
            EXPECT_EQ(refused, "500");
            EXPECT_TRUE(usedCoupons(p).empty());
            EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{false, false}));
            EXPECT_EQ(p.totalPrices(), 499);
        }
    }
}

TEST(FlightOrderPricing, MinimumSpendCouponInPlaceOfAnother) {
    // With K2 (15) taken, the total is fare − 15; K1 in its place looks at that total.
    for (const auto& [fare, taken] : std::vector<std::pair<std::string, bool>>{{"514", false}, {"515", true}, {"516", true}}) {
        SCOPED_TRACE(fare);
        Pricing p = withCoupons(fare);
        ASSERT_FALSE(p.useRedPacketForPrice(15, 1));
        p.refreshPrice();
        const auto refused = p.useRedPacketForPrice(20, 0);
        p.refreshPrice();
        ASSERT_EQ(p.usedRedPackMutArr().size(), 1u);
        if (taken) {
            EXPECT_FALSE(refused);
            EXPECT_EQ(p.usedRedPackMutArr()[0]->poolCode, "K1");
            EXPECT_EQ(p.usedRedPackMutArr()[0]->quotAmount, "20");
            EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{true, false}));
            EXPECT_EQ(p.totalPrices(), std::stol(fare) - 20);
        } else {
            EXPECT_EQ(refused, "500");
            EXPECT_EQ(p.usedRedPackMutArr()[0]->poolCode, "K2") << "the first coupon stays";
            EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{false, true}));
            EXPECT_EQ(p.totalPrices(), 499);
        }
    }
}

TEST(FlightOrderPricing, ACouponIsReplacedGivenUpAndCountsOnlyWhileItsSwitchIsOn) {
    Pricing p = withCoupons("1000");
    ASSERT_FALSE(p.useRedPacketForPrice(20, 0));
    ASSERT_FALSE(p.useRedPacketForPrice(15, 1));
    p.refreshPrice();
    EXPECT_EQ(usedCoupons(p), std::vector<std::string>{"K2"});
    EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{false, true}));
    EXPECT_EQ(p.usedRedPackAmount(), 15);
    EXPECT_EQ(p.totalPrices(), 985);
    // Off: the choice is kept but not counted, and the last amount stays.
    p.setRedPacketSwitch(false);
    p.refreshPrice();
    EXPECT_EQ(p.totalPrices(), 1000);
    EXPECT_EQ(usedCoupons(p), std::vector<std::string>{"K2"});
    EXPECT_EQ(p.usedRedPackAmount(), 15);
    p.setRedPacketSwitch(true);
    p.deuseRedPacketForPrice(1);
    p.refreshPrice();
    EXPECT_TRUE(usedCoupons(p).empty());
    EXPECT_TRUE(p.usedRedPackMutArr().empty());
    EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{false, false}));
    EXPECT_EQ(p.totalPrices(), 1000);
    // A new coupon list that still holds the chosen coupon keeps it, ticked where the list now has
    // it; one that no longer holds it gives it up, and says so.
    EXPECT_FALSE(p.useRedPacketForPrice(20, 0));
    EXPECT_FALSE(p.setCoupons(twoCoupons()));
    EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{true, false}));
    EXPECT_EQ(usedCoupons(p), std::vector<std::string>{"K1"});
    auto swapped = twoCoupons();
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(p.setCoupons(swapped));
    EXPECT_EQ(p.redPacketStatesArray(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(p.setCoupons(twoCoupons()));
    auto others = twoCoupons();
    others.erase(others.begin());
    EXPECT_TRUE(p.setCoupons(others));
    EXPECT_EQ(p.redPacketStatesArray(), std::vector<bool>{false});
    EXPECT_TRUE(usedCoupons(p).empty());
    EXPECT_TRUE(p.usedRedPackMutArr().empty());
    p.refreshPrice();
    EXPECT_EQ(p.totalPrices(), 1000);
    EXPECT_FALSE(p.useRedPacketForPrice(15, 0)) << "K2, now first, can be chosen";
    EXPECT_EQ(usedCoupons(p), std::vector<std::string>{"K2"});
}

TEST(FlightOrderPricing, PointsSwitchProposesTheBalanceInFiveHundredsCappedAtTheTotal) {
    struct Case {
        long balance;
        std::string fare;
        std::string proposed, label;
        std::string offer{};  // 15 off first (withOffer): the cap is what is left
    };
    const std::vector<Case> cases = {
        {12345, "100", "12000", "可抵人民币24元"},  {80000, "100", "50000", "可抵人民币100元"},
        {499, "100", "0", "可抵人民币0元"},          {500, "100", "500", "可抵人民币1元"},
        {501, "100", "500", "可抵人民币1元"},        {49999, "100", "49500", "可抵人民币99元"},
        {50000, "100", "50000", "可抵人民币100元"}, {50001, "100", "50000", "可抵人民币100元"},
        {2000, "20", "2000", "可抵人民币4元", "coupon"}, {2500, "20", "2500", "可抵人民币5元", "coupon"},
        {3000, "20", "2500", "可抵人民币5元", "coupon"}, {2000, "20", "2000", "可抵人民币4元", "staff"},
        {2500, "20", "2500", "可抵人民币5元", "staff"},  {3000, "20", "2500", "可抵人民币5元", "staff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " " + c.offer);
        Pricing p = withOffer(c.fare, c.offer);
        const long left = std::stol(c.fare) - (c.offer.empty() ? 0 : 15);
        p.setBalance(c.balance);
        p.setPointsSwitch(true);
        EXPECT_EQ(p.vipScore(), c.proposed);
        EXPECT_EQ(p.usedVIPScore(), c.proposed);
        EXPECT_EQ(p.scoreToMoney(), c.label);
        EXPECT_FALSE(p.refreshPrice()) << "nothing to cut back";
        EXPECT_EQ(p.totalPrices(), left - std::stol(c.proposed) / 500);
        p.setPointsSwitch(false);
        EXPECT_EQ(p.vipScore(), "0");
        EXPECT_EQ(p.usedVIPScore(), "0");
        p.refreshPrice();
        EXPECT_EQ(p.totalPrices(), left);
    }
}

TEST(FlightOrderPricing, TypedPointsAreCappedRoundedAndExplained) {
    // A balance of 3,200 points and 1000 yuan, or 4 yuan, to pay.
    struct Case {
        std::string fare, typed, applied, label;
        std::string offer{};  // 15 off first (withOffer): the cap is what is left
    };
    const std::vector<Case> cases = {
        {"1000", "1999", "1500", "可抵人民币3元"},
        {"1000", "300", "0", "此积分不足1元哦"},
        {"1000", "499", "0", "此积分不足1元哦"},
        {"1000", "500", "500", "可抵人民币1元"},
        {"1000", "501", "500", "可抵人民币1元"},
        {"1000", "3200", "3000", "可抵人民币6元"},   // the balance itself, in 500s
        {"1000", "3201", "3000", "可抵人民币6元"},   // above the balance: the balance in 500s
        {"1000", "9999", "3000", "可抵人民币6元"},
        // Past the ceiling, past what a long holds, past what a double holds: still above the balance.
        {"1000", std::string(20, '9'), "3000", "可抵人民币6元"},
        {"1000", std::string(309, '9'), "3000", "可抵人民币6元"},
        {"1000", std::string(400, '9'), "3000", "可抵人民币6元"},
        {"1000", "", "0", "此积分不足1元哦"},
        {"4", "1999", "1500", "可抵人民币3元"},
        {"4", "2000", "2000", "可抵人民币4元"},      // the whole total
        {"4", "2001", "2000", "可抵人民币4元"},      // above it: cut to the total
        {"4", "2500", "2000", "可抵人民币4元"},
        {"20", "2000", "2000", "可抵人民币4元", "coupon"}, {"20", "2500", "2500", "可抵人民币5元", "coupon"},
        {"20", "3000", "2500", "可抵人民币5元", "coupon"}, {"20", "2000", "2000", "可抵人民币4元", "staff"},
        {"20", "2500", "2500", "可抵人民币5元", "staff"},  {"20", "3000", "2500", "可抵人民币5元", "staff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fare + " / " + c.typed + " " + c.offer);
        Pricing p = withOffer(c.fare, c.offer);
        p.setBalance(3200);
        p.setPointsSwitch(true);
        p.refreshPrice();
        p.enterPoints(c.typed);
        EXPECT_EQ(p.vipScore(), c.applied);
        EXPECT_EQ(p.usedVIPScore(), c.applied);
        EXPECT_EQ(p.scoreToMoney(), c.label);
        EXPECT_FALSE(p.refreshPrice()) << "nothing to cut back";
        EXPECT_EQ(p.totalPrices(), std::stol(c.fare) - (c.offer.empty() ? 0 : 15) - std::stol(c.applied) / 500);
    }
}

// A new balance (asked for again after an order) cuts the points applied to it in 500s: points
// the order spent are not counted again. A balance that still holds them leaves them.
TEST(FlightOrderPricing, ANewBalanceCutsThePointsAppliedToIt) {
    struct Case {
        long balance;
        bool cut;
        const char* applied;
        long total;
    } cases[] = {
        {150000, false, "50000", 900}, {50000, false, "50000", 900}, {50499, false, "50000", 900},
        {49999, true, "49500", 901},   {500, true, "500", 999},      {499, true, "0", 1000},
        {0, true, "0", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        Pricing p = oneWay("1000");
        p.setBalance(150000);
        p.setPointsSwitch(true);
        p.refreshPrice();
        p.enterPoints("50000");
        ASSERT_EQ(p.refreshPrice(), false);
        ASSERT_EQ(p.totalPrices(), 900);
        EXPECT_EQ(p.setBalance(c.balance), c.cut);
        p.refreshPrice();
        EXPECT_EQ(p.orignalVIPScore(), c.balance);
        EXPECT_EQ(p.vipScore(), c.applied);
        EXPECT_EQ(p.usedVIPScore(), c.applied) << "the points row explains them";
        EXPECT_EQ(p.settledPoints(), c.applied);
        EXPECT_EQ(p.totalPrices(), c.total);
        const long yuan = std::stol(c.applied) / 500;
        EXPECT_EQ(p.scoreToMoney(), "可抵人民币" + std::to_string(yuan) + "元");
        const auto lines = p.priceLines();
        const auto points = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.title == "积分"; });
        if (yuan > 0) {
            ASSERT_NE(points, lines.end());
            EXPECT_EQ(points->amount, "-￥" + std::to_string(yuan));
        } else {
            EXPECT_EQ(points, lines.end());
        }
    }
}

TEST(FlightOrderPricing, PointsBeyondTheTotalAreCutBackToItOnce) {
    // 60,000 points (120 yuan) against 100: cut to 50,000. Points equal to the total stay.
    struct Case {
        std::string typed;
        bool cut;
        std::string applied;
        long total;
    };
    const std::vector<Case> cases = {
        {"49500", false, "49500", 1}, {"50000", false, "50000", 0}, {"50500", true, "50000", 0},
        {"60000", true, "50000", 0},  {"999", false, "500", 99},  // typed points go in 500s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Pricing p = oneWay("130");
        p.setBalance(100000);
        p.setPointsSwitch(true);
        p.refreshPrice();
        p.enterPoints(c.typed);  // 130 to pay: taken as typed, in 500s
        p.setYiWaiXian(false);
        p.setLegs(flight("", "100", "0", "0"), "Y");  // the total drops to 100
        EXPECT_EQ(p.refreshPrice(), c.cut);
        EXPECT_EQ(p.vipScore(), c.applied);
        EXPECT_EQ(p.totalPrices(), c.total);
        if (c.cut) {
            EXPECT_EQ(p.usedVIPScore(), "50000");
            EXPECT_EQ(p.scoreToMoney(), "可抵人民币100元");
        }
    }
    // No passenger left: the points are cut to nothing.
    Pricing p = oneWay("100");
    p.setBalance(100000);
    p.setPointsSwitch(true);
    p.refreshPrice();
    p.enterPoints("100000");
    EXPECT_EQ(p.vipScore(), "50000");
    p.setPassengers(0, 0);
    EXPECT_TRUE(p.refreshPrice());
    EXPECT_EQ(p.vipScore(), "0");
    EXPECT_EQ(p.totalPrices(), 0);
}

TEST(FlightOrderPricing, OffersCombineInOrderAndThePointsPayWhatIsLeft) {
    // 1000 + 30 insurance − 15 staff − 20 coupon = 995 before points; 500 points take 1.
    Pricing p;
    p.setLegs(flight("", "950", "0", "50"), "Y");
    p.setPassengers(1, 0);
    p.setStaffRule(staffRule("1000", "15"));
    p.setCoupons(twoCoupons());
    p.setBalance(1499);
    p.refreshPrice();
    p.setRedPacketSwitch(true);
    ASSERT_FALSE(p.useRedPacketForPrice(20, 0));
    p.refreshPrice();
    p.setPointsSwitch(true);
    EXPECT_EQ(p.vipScore(), "1000");
    p.refreshPrice();
    EXPECT_EQ(p.totalPrices(), 993);
    EXPECT_EQ(p.priceLines(), (std::vector<Line>{{"成人票", "￥950 * 1"},
                                                 {"民航发展基金", "￥50 * 1"},
                                                 {"航空意外险", "￥30 * 1"},
                                                 {"代金券", "-￥20"},
                                                 {"积分", "-￥2"},
                                                 {"员工特权", "-￥15"}}));
}

TEST(FlightOrderPricing, PriceDetailLines) {
    struct Case {
        std::string name;
        bool roundTrip, returnOutside, insured;
        size_t adults, children;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        // 1280.5 twice and the fund are 2661; the fares print without decimals, and the yuan they
        // leave out is named.
        {"one way, two adults", false, false, false, 2, 0,
         {{"成人票", "￥1280 * 2"}, {"民航发展基金", "￥50 * 2"}, {"其他费用", "￥1"}}},
        {"round trip, adult and child, insured",
         true, false, true, 1, 1,
         {{"成人票", "￥1280 * 1"},
          {"儿童票", "￥640 * 1"},
          {"成人票(返程)", "￥800 * 1"},
          {"儿童票(返程)", "￥400 * 1"},
          {"民航发展基金", "￥50 * 2"},
          {"航空意外险", "￥30 * 4"}}},
        {"round trip, return outside",
         true, true, true, 1, 1,
         {{"成人票", "￥1280 * 1"},
          {"儿童票", "￥640 * 1"},
          {"成人票(返程)", "￥800 * 1"},
          {"儿童票(返程)", "￥400 * 1"},
          {"民航发展基金", "￥50 * 2"},
          {"航空意外险", "￥30 * 2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pricing p;
        p.setLegs(flight(), "Y");
        if (c.roundTrip) p.setReturnLeg(flight(c.returnOutside ? R"("channel_Type":"51BOOK")" : "", "800", "400"), "Y");
        p.setYiWaiXian(c.insured);
        p.setPassengers(c.adults, c.children);
        p.refreshPrice();
        EXPECT_EQ(p.priceLines(), c.lines);
    }
    // The fares print rounded and the fund truncated, the total adds them exactly: what the lines
    // leave out of the total is named last, a charge when the total is more ("其他费用"), a
    // deduction when it is less ("其他优惠"). 680.3 + 49.7 with insurance, a coupon of 19 and a
    // staff cut of 20 pay 721.
    struct Held {
        const char* fare;
        const char* tax;
        long total;
        std::vector<Line> lines;
    };
    const Held held[] = {
        {"680.3", "49.7", 721,
         {{"成人票", "￥680 * 1"}, {"民航发展基金", "￥49 * 1"}, {"航空意外险", "￥30 * 1"}, {"代金券", "-￥19"},
          {"员工特权", "-￥20"}, {"其他费用", "￥1"}}},
        {"680.6", "49.3", 720,
         {{"成人票", "￥681 * 1"}, {"民航发展基金", "￥49 * 1"}, {"航空意外险", "￥30 * 1"}, {"代金券", "-￥19"},
          {"员工特权", "-￥20"}, {"其他优惠", "-￥1"}}},
        {"680", "50", 721,
         {{"成人票", "￥680 * 1"}, {"民航发展基金", "￥50 * 1"}, {"航空意外险", "￥30 * 1"}, {"代金券", "-￥19"},
          {"员工特权", "-￥20"}}},
    };
    for (const auto& c : held) {
        SCOPED_TRACE(std::string(c.fare) + " + " + c.tax);
        Pricing p;
        p.setLegs(flight("", c.fare, "0", c.tax), "Y");
        p.setPassengers(1, 0);
        p.setStaffRule(staffRule("100", "20"));
        p.setCoupons(FlightCouponModel::arrayOfModelsFromDictionaries(
            json(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":"19"}}}])")));
        p.setRedPacketSwitch(true);
        p.refreshPrice();
        ASSERT_FALSE(p.useRedPacketForPrice(19, 0));
        p.refreshPrice();
        EXPECT_EQ(p.totalPrices(), c.total);
        EXPECT_EQ(p.priceLines(), c.lines);
    }
    // The points line from 500 points on, while their switch is on.
    for (const auto& [typed, line] : std::vector<std::pair<std::string, bool>>{{"499", false}, {"500", true}, {"1499", true}}) {
        SCOPED_TRACE(typed);
        Pricing p = oneWay("1000");
        p.setBalance(100000);
        p.setPointsSwitch(true);
        p.refreshPrice();
        p.enterPoints(typed);
        p.refreshPrice();
        const auto lines = p.priceLines();
        const bool shown = std::find(lines.begin(), lines.end(), Line{"积分", typed == "1499" ? "-￥2" : "-￥1"}) != lines.end();
        EXPECT_EQ(shown, line);
    }
}

}  // namespace
}  // namespace flightorder_test
