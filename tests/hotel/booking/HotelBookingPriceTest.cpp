// The booking's amount, points and coupons on their own: tables of stays, entries and coupons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/booking/RedPacketOrderModel.h"
#include "core/Amounts.h"
#include "hotel/HotelBookingPrice.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/foundation/Value.h"

namespace {

using pf::Value;

std::shared_ptr<RedPecketModel> coupon(const std::string& no, const std::string& type, const std::string& amount,
                                       const std::string& minimum = "", const std::string& required = "0") {
    return RedPecketModel::fromCouponElement(Value::makeDict({{"couponno", no},
                                                              {"coupontype", type},
                                                              {"couponamount", amount},
                                                              {"fullsubtract", minimum},
                                                              {"is_required", required}}));
}

// A stay of `total` yuan (one room, one night) with the points switch on and `usable` points.
HotelBookingPrice priced(long total, long usable = 0) {
    HotelBookingPrice price;
    price.setStay(total, 1);
    price.setUsablePoints(usable);
    price.refresh();
    return price;
}

HotelBookingPrice::CouponAnswer use(HotelBookingPrice& price, long index, bool on = true) {
    return price.useCoupon(index, on);
}

TEST(HotelBookingPrice, RoomTotalIsTheWholeRateTimesNightsAndRooms) {
    struct Case {
        long rate, nights, rooms;
        long total;
        const char* shown;
        const char* detail;
    } cases[] = {{358, 3, 2, 2148, "￥2148", "¥358*2间*3"}, {358, 1, 1, 358, "￥358", "¥358*1间*1"},
                 {0, 2, 1, 0, "￥0", "¥0*1间*2"}};
    for (const auto& c : cases) {
        HotelBookingPrice price;
        price.setStay(c.rate, c.nights);
        price.setRooms(c.rooms);
        price.refresh();
        EXPECT_EQ(price.totalPrice(), c.total) << c.rate;
        EXPECT_EQ(price.priceString(), c.shown);
        EXPECT_EQ(price.truePayPrice(), float(c.total));
        EXPECT_EQ(price.cashAmount(), c.total);
        const auto [titles, amounts] = price.detailLines("高级大床房");
        EXPECT_EQ(titles, std::vector<std::string>{"高级大床房"});
        EXPECT_EQ(amounts, std::vector<std::string>{c.detail});
    }
}

// A nightly rate past the ceiling is summed as one past it, so the stay is never cheap and its
// total is refused when booked; the amount and the detail show the rate's own integer value × nights
// × rooms less what is taken off, in full, never the ceiling's figure nor a small one.
TEST(HotelBookingPrice, ARatePastTheCeilingShowsItsOwnFigure) {
    struct Case {
        const char* rate;  // the integer value as written
        long nights, rooms, usable, voucher;
        const char* shown;
        const char* detail;
    } cases[] = {
        {"100000000000000000000", 1, 1, 0, 0, "￥100000000000000000000", "¥100000000000000000000*1间*1"},
        {"100000000000000000000", 3, 2, 0, 0, "￥600000000000000000000", "¥100000000000000000000*2间*3"},
        {"99999999999999999999", 3, 2, 0, 0, "￥599999999999999999994", "¥99999999999999999999*2间*3"},
        {"100000000000000000000", 1, 1, 150000, 0, "￥99999999999999999700", "¥100000000000000000000*1间*1"},
        {"100000000000000000000", 1, 1, 0, 40, "￥99999999999999999960", "¥100000000000000000000*1间*1"},
        {"100000000000000000000", 1, 1, 150000, 40, "￥99999999999999999660", "¥100000000000000000000*1间*1"},
        {"100000001", 1, 1, 0, 0, "￥100000001", "¥100000001*1间*1"},
        {"100000001", 1, 1, 500, 0, "￥100000000", "¥100000001*1间*1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " × " + std::to_string(c.nights * c.rooms));
        HotelBookingPrice price;
        price.setStay(Amounts::kPastCeiling, c.nights, c.rate);
        price.setRooms(c.rooms);
        price.setUsablePoints(c.usable);
        price.refresh();
        price.setPointsOn(c.usable > 0);
        if (c.usable > 0) price.useMostPoints();
        if (c.voucher > 0) {
            price.setCoupons({coupon("C3", "3", std::to_string(c.voucher))});
            price.setCouponsOn(true);
            ASSERT_EQ(use(price, 0).kind, HotelBookingPrice::CouponAnswer::Kind::Taken);
        }
        price.refresh();
        EXPECT_GT(price.totalPrice(), Amounts::kCeiling) << "never a stay that can be booked";
        EXPECT_EQ(price.priceString(), c.shown);
        EXPECT_EQ(price.detailLines("房").second.front(), c.detail);
    }
}

TEST(HotelBookingPrice, PointsFilledInAreTheMostTheMemberCanUse) {
    struct Case {
        long total, usable;
        const char* points;
        long yuan;
        const char* shown;
    } cases[] = {
        {200, 3000, "3000", 6, "￥194"},        {200, 150000, "100000", 200, "￥0"},  // cut to the order
        {200, 99999, "99500", 199, "￥1"},      {200, 100000, "100000", 200, "￥0"},
        {200, 100001, "100000", 200, "￥0"},    {200, 499, "0", 0, "￥200"},  // below one yuan: none
        {200, 500, "500", 1, "￥199"},          {200, 501, "500", 1, "￥199"},
    };
    for (const auto& c : cases) {
        auto price = priced(c.total, c.usable);
        price.setPointsOn(true);
        price.useMostPoints();
        price.refresh();
        EXPECT_EQ(price.usedVIPScore(), c.points) << c.usable;
        EXPECT_EQ(price.remainingPrice(), c.yuan) << c.usable;
        EXPECT_EQ(price.scoreToMoney(), "可抵人民币" + std::to_string(c.yuan) + "元");
        EXPECT_EQ(price.priceString(), c.shown) << c.usable;
        EXPECT_EQ(price.cashAmount(), c.total - c.yuan);
    }
}

TEST(HotelBookingPrice, AnEntryEndsCutToTheOrderInWholeYuan) {
    struct Case {
        const char* typed;
        const char* points;
        long yuan;
    } cases[] = {{"1234", "1000", 2}, {"499", "0", 0},         {"500", "500", 1},         {"501", "500", 1},
                 {"99999", "99500", 199}, {"100000", "100000", 200}, {"100001", "100000", 200}, {"-500", "0", 0},
                 {"", "0", 0}};
    for (const auto& c : cases) {
        auto price = priced(200, 200000);
        price.setPointsOn(true);
        price.endPointsEntry(c.typed);
        EXPECT_EQ(price.usedVIPScore(), c.points) << c.typed;
        EXPECT_EQ(price.remainingPrice(), c.yuan) << c.typed;
        EXPECT_EQ(price.priceString(), "￥" + std::to_string(200 - c.yuan)) << c.typed;
    }
}

TEST(HotelBookingPrice, AnEntryAboveTheUsablePointsIsRefusedAndTheSwitchOffUsesNone) {
    auto price = priced(200, 3000);
    for (const auto& [typed, refused] :
         std::vector<std::pair<std::string, bool>>{{"2999", false}, {"3000", false}, {"3001", true}, {"3000.5", true},
                                                   // Its decimal value, as the float reader reads it.
                                                   {" 3001", true}, {"3001分", true}, {"3.001e3", true}, {"3e3", false},
                                                   {"0x10000", false}, {"inf", false}, {"nan", false}}) {
        EXPECT_EQ(price.exceedsUsablePoints(typed), refused) << typed;
    }
    price.setPointsOn(true);
    price.endPointsEntry("3000");
    ASSERT_EQ(price.priceString(), "￥194");
    price.clearPoints();
    price.refresh();
    EXPECT_EQ(price.usedVIPScore(), "0");
    EXPECT_EQ(price.priceString(), "￥200");

    price.endPointsEntry("3000");
    price.setPointsOn(false);
    EXPECT_FALSE(price.pointsOn());
    EXPECT_EQ(price.usedVIPScore(), "0");
    EXPECT_EQ(price.remainingPrice(), 0);
    EXPECT_EQ(price.priceString(), "￥200");
    // Points chosen but the switch off take nothing off.
    price.endPointsEntry("3000");
    EXPECT_EQ(price.remainingPrice(), 6);
    EXPECT_EQ(price.priceString(), "￥200");
    EXPECT_EQ(price.detailLines("房").first, std::vector<std::string>{"房"});
}

TEST(HotelBookingPrice, CouponsByTypeAndTheMinimumSpend) {
    using Kind = HotelBookingPrice::CouponAnswer::Kind;
    struct Case {
        const char* name;
        long total;
        std::shared_ptr<RedPecketModel> coupon;
        Kind answer;
        const char* shown;
        const char* taken;  // the whole yuan the order names; nullptr: none taken
        const char* minimum = "300";  // BelowMinimum: the spend the warning names, as written
    } cases[] = {
        {"full-subtract, one below its minimum", 299, coupon("C1", "1", "30", "300"), Kind::BelowMinimum, "￥299", nullptr},
        {"full-subtract, at its minimum", 300, coupon("C1", "1", "30", "300"), Kind::Taken, "￥270", "30"},
        {"full-subtract, one above", 301, coupon("C1", "1", "30", "300"), Kind::Taken, "￥271", "30"},
        {"full-subtract, its minimum no amount", 500, coupon("C1", "1", "30", "300abc"), Kind::Taken, "￥470", "30"},
        // The minimum by its integer value: blanks, a sign and whatever follows the digits aside.
        {"full-subtract, 300元 one below", 299, coupon("C1", "1", "30", "300元"), Kind::BelowMinimum, "￥299", nullptr},
        {"full-subtract, 300元 at it", 300, coupon("C1", "1", "30", "300元"), Kind::Taken, "￥270", "30"},
        {"full-subtract, blank 300 one below", 299, coupon("C1", "1", "30", " 300"), Kind::BelowMinimum, "￥299",
         nullptr},
        {"full-subtract, +300 one below", 299, coupon("C1", "1", "30", "+300"), Kind::BelowMinimum, "￥299", nullptr},
        {"full-subtract, 300abc one below", 299, coupon("C1", "1", "30", "300abc"), Kind::BelowMinimum, "￥299",
         nullptr},
        {"full-subtract, 1e3 reads 1", 299, coupon("C1", "1", "30", "1e3"), Kind::Taken, "￥269", "30"},
        // A minimum up to the ceiling is reached as any other; one past it by no stay, not even one
        // past the ceiling too. Whole yuan throughout: 16777217 is not reached by 16777216.
        {"full-subtract, at the ceiling", 100'000'000, coupon("C1", "1", "30", "100000000"), Kind::Taken,
         "￥99999970", "30"},
        {"full-subtract, the ceiling one below", 99'999'999, coupon("C1", "1", "30", "100000000"), Kind::BelowMinimum,
         "￥99999999", nullptr, "100000000"},
        {"full-subtract, past the ceiling", 100'000'000, coupon("C1", "1", "30", "100000001"), Kind::BelowMinimum,
         "￥100000000", nullptr, "100000001"},
        {"full-subtract, past the ceiling on a stay past it", 100'000'002, coupon("C1", "1", "30", "100000001"),
         Kind::BelowMinimum, "￥100000002", nullptr, "100000001"},
        {"full-subtract, far past the ceiling", 500, coupon("C1", "1", "30", "99999999999"), Kind::BelowMinimum,
         "￥500", nullptr, "99999999999"},
        // The warning names the integer value as written, past a long too, never a long's limit.
        {"full-subtract, twenty digits", 500, coupon("C1", "1", "30", "99999999999999999999"), Kind::BelowMinimum,
         "￥500", nullptr, "99999999999999999999"},
        {"full-subtract, 0300 one below", 299, coupon("C1", "1", "30", "0300"), Kind::BelowMinimum, "￥299", nullptr},
        {"full-subtract, 16777217 one below", 16'777'216, coupon("C1", "1", "30", "16777217"), Kind::BelowMinimum,
         "￥16777216", nullptr, "16777217"},
        {"full-subtract, 16777217 at it", 16'777'217, coupon("C1", "1", "30", "16777217"), Kind::Taken, "￥16777187",
         "30"},
        {"full-subtract, its minimum empty", 500, coupon("C1", "1", "30", ""), Kind::Taken, "￥470", "30"},
        {"full-subtract, its minimum below zero", 500, coupon("C1", "1", "30", "-10"), Kind::Taken, "￥470", "30"},
        {"discount of 0.9", 500, coupon("C2", "2", "0.9"), Kind::Taken, "￥450", "50"},
        {"discount, its share truncated", 333, coupon("C2", "2", "0.85"), Kind::Taken, "￥284", "49"},
        // 15 % of 1000 is 150 exactly, though 1 − 0.85 in single precision makes it 149.99997.
        {"discount worked out exactly", 1000, coupon("C2", "2", "0.85"), Kind::Taken, "￥850", "150"},
        {"plain", 500, coupon("C3", "3", "40"), Kind::Taken, "￥460", "40"},
        {"other type", 500, coupon("C4", "7", "25.8"), Kind::Taken, "￥475", "25"},
        // Three decimals: the integer value takes and is sent, and the minimum is reached by it.
        {"plain of three decimals", 500, coupon("C3", "3", "40.505"), Kind::Taken, "￥460", "40"},
        {"full-subtract of three decimals, one below", 299, coupon("C1", "1", "20.505", "300.999"), Kind::BelowMinimum,
         "￥299", nullptr},
        {"full-subtract of three decimals, at it", 300, coupon("C1", "1", "20.505", "300.999"), Kind::Taken, "￥280", "20"},
        {"full-subtract of three decimals, one above", 301, coupon("C1", "1", "20.505", "300.999"), Kind::Taken, "￥281",
         "20"},
        // Worth nothing: never taken, so never ticked nor sent.
        {"plain worth 0.5", 500, coupon("C3", "3", "0.5"), Kind::NothingOff, "￥500", nullptr},
        {"plain of 40abc", 500, coupon("C3", "3", "40abc"), Kind::Taken, "￥460", "40"},
        {"plain worth more than the ceiling", 500, coupon("C3", "3", "100000001"), Kind::NothingOff, "￥500", nullptr},
        {"full-subtract worth 0.999", 500, coupon("C1", "1", "0.999", "300"), Kind::NothingOff, "￥500", nullptr},
        {"plain worth 1", 500, coupon("C3", "3", "1"), Kind::Taken, "￥499", "1"},
        {"discount leaving the whole price", 500, coupon("C2", "2", "1"), Kind::NothingOff, "￥500", nullptr},
        {"discount that is no share", 500, coupon("C2", "2", "abc"), Kind::NothingOff, "￥500", nullptr},
        {"discount coming to less than a yuan", 1, coupon("C2", "2", "0.5"), Kind::NothingOff, "￥1", nullptr},
        {"discount coming to a yuan", 2, coupon("C2", "2", "0.5"), Kind::Taken, "￥1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto price = priced(c.total);
        price.setCoupons({c.coupon});
        price.setCouponsOn(true);
        const auto answer = use(price, 0);
        EXPECT_EQ(answer.kind, c.answer);
        if (c.answer == Kind::BelowMinimum) {
            EXPECT_EQ(answer.minimum, std::string(c.minimum));  // "300", "300元" and "300.999" alike
            price.dropCoupon(0);  // what the alert's dismissal does
        }
        EXPECT_EQ(price.priceString(), c.shown);
        EXPECT_EQ(price.coupons()[0]->isSelected, c.taken != nullptr);
        if (!c.taken) {
            EXPECT_FALSE(price.lastUsedCoupon());
            EXPECT_EQ(price.detailLines("房").first.size(), 1u);
            continue;
        }
        ASSERT_TRUE(price.lastUsedCoupon());
        EXPECT_EQ(price.lastUsedCoupon()->poolCode, c.coupon->couponno);
        EXPECT_EQ(price.lastUsedCoupon()->quotAmount, c.taken);
        EXPECT_EQ(price.cashAmount(), c.total - Value(std::string(c.taken)).toInt());
        const auto [titles, amounts] = price.detailLines("房");
        ASSERT_EQ(titles, (std::vector<std::string>{"房", "代金券"}));
        EXPECT_EQ(amounts[1], std::string("-￥") + c.taken);
    }
}

TEST(HotelBookingPrice, OneCouponAtATimeAndDroppingGivesBackWhatItTook) {
    auto price = priced(500);
    price.setCoupons({coupon("C1", "1", "30", "300"), coupon("C2", "2", "0.9"), coupon("C3", "3", "40")});
    price.setCouponsOn(true);
    use(price, 1);
    ASSERT_EQ(price.priceString(), "￥450");
    use(price, 1, false);
    EXPECT_EQ(price.priceString(), "￥500");
    EXPECT_EQ(price.redPecketPrice(), 0);
    EXPECT_FALSE(price.lastUsedCoupon());

    // The discount is worked out on what is left once the coupon taken before is dropped.
    use(price, 2);
    use(price, 1);
    ASSERT_TRUE(price.lastUsedCoupon());
    EXPECT_EQ(price.lastUsedCoupon()->poolCode, "C2");
    EXPECT_EQ(price.lastUsedCoupon()->quotAmount, "50");
    EXPECT_FALSE(price.coupons()[2]->isSelected);
    EXPECT_EQ(price.priceString(), "￥450");

    // Off, every coupon goes at once; on again, nothing is taken until a coupon is used.
    price.setCouponsOn(false);
    EXPECT_FALSE(price.lastUsedCoupon());
    EXPECT_EQ(price.redPecketPrice(), 0);
    EXPECT_FALSE(price.coupons()[1]->isSelected);
    EXPECT_EQ(price.priceString(), "￥500");
    price.setCouponsOn(true);
    EXPECT_EQ(price.priceString(), "￥500");

    // A coupon taken with the switch then off is not counted.
    use(price, 2);
    ASSERT_EQ(price.priceString(), "￥460");
    EXPECT_EQ(price.useCoupon(7, true).kind, HotelBookingPrice::CouponAnswer::Kind::Ignored);
    EXPECT_EQ(price.useCoupon(-1, true).kind, HotelBookingPrice::CouponAnswer::Kind::Ignored);
}

TEST(HotelBookingPrice, ARefilledListKeepsWhatIsTakenAndMarksTheRequired) {
    auto price = priced(500);
    price.setCoupons({coupon("C1", "3", "40"), coupon("C2", "3", "20", "", "1")});
    EXPECT_EQ(price.couponCount(), 2);
    EXPECT_FALSE(price.coupons()[0]->isSelected);
    EXPECT_TRUE(price.coupons()[1]->isSelected);  // required: shown chosen…
    EXPECT_EQ(price.priceString(), "￥500");        // …and counted only once used
    price.setCouponsOn(true);
    use(price, 0);
    price.setCoupons({coupon("C1", "3", "40"), coupon("C2", "3", "20"), coupon("C3", "3", "10")});
    EXPECT_EQ(price.couponCount(), 3);
    EXPECT_TRUE(price.coupons()[0]->isSelected);
    EXPECT_FALSE(price.coupons()[1]->isSelected);
    price.refresh();
    EXPECT_EQ(price.priceString(), "￥460");
}

TEST(HotelBookingPrice, PointsAreCutToWhatTheCouponLeaves) {
    auto price = priced(200, 150000);
    price.setCoupons({coupon("C3", "3", "50")});
    price.setCouponsOn(true);
    use(price, 0);
    price.setPointsOn(true);
    price.useMostPoints();
    EXPECT_TRUE(price.refresh()) << "the points were cut";
    EXPECT_EQ(price.usedVIPScore(), "75000");
    EXPECT_EQ(price.remainingPrice(), 150);
    EXPECT_EQ(price.scoreToMoney(), "可抵人民币150元");
    EXPECT_EQ(price.priceString(), "￥0");
    EXPECT_EQ(price.truePayPrice(), 0);
    EXPECT_EQ(price.cashAmount(), 0);
    const auto [titles, amounts] = price.detailLines("高级大床房");
    EXPECT_EQ(titles, (std::vector<std::string>{"高级大床房", "代金券", "积分"}));
    EXPECT_EQ(amounts, (std::vector<std::string>{"¥200*1间*1", "-￥50", "-￥150"}));
    EXPECT_FALSE(price.refresh()) << "cut once, the points fit";

    // Points that leave one yuan are not cut.
    auto fits = priced(200, 150000);
    fits.setCoupons({coupon("C3", "3", "50")});
    fits.setCouponsOn(true);
    use(fits, 0);
    fits.setPointsOn(true);
    fits.endPointsEntry("74500");
    EXPECT_EQ(fits.usedVIPScore(), "74500");
    EXPECT_EQ(fits.priceString(), "￥1");
    fits.endPointsEntry("75500");  // one yuan too many: cut
    EXPECT_EQ(fits.usedVIPScore(), "75000");
    EXPECT_EQ(fits.priceString(), "￥0");
}

// A new balance cuts the points used to it in 500s (points an order spent are not counted again);
// a balance that still holds them leaves them as they are.
TEST(HotelBookingPrice, ANewBalanceCutsThePointsUsedToIt) {
    struct Case {
        long usable;
        bool cut;
        const char* points;
        const char* shown;
    } cases[] = {
        {150000, false, "50000", "￥100"}, {50000, false, "50000", "￥100"}, {49999, true, "49500", "￥101"},
        {50499, false, "50000", "￥100"},  {500, true, "500", "￥199"},      {499, true, "0", "￥200"},
        {0, true, "0", "￥200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usable);
        auto price = priced(200, 150000);
        price.setPointsOn(true);
        price.endPointsEntry("50000");
        ASSERT_EQ(price.priceString(), "￥100");
        EXPECT_EQ(price.setUsablePoints(c.usable), c.cut);
        price.refresh();
        EXPECT_EQ(price.usablePoints(), c.usable);
        EXPECT_EQ(price.usedVIPScore(), c.points);
        EXPECT_EQ(price.priceString(), c.shown);
        EXPECT_EQ(price.cashAmount(), Value(std::string(c.shown).substr(3)).toInt());
        const auto [titles, amounts] = price.detailLines("房");
        const long yuan = Value(std::string(c.points)).toInt() / 500;
        EXPECT_EQ(titles.size(), yuan > 0 ? 2u : 1u);
        if (yuan > 0) {
            EXPECT_EQ(amounts[1], "-￥" + std::to_string(yuan));
        }
    }
}

// A new coupon list drops a taken coupon it no longer holds, giving back what it took; one it
// still holds stays taken.
TEST(HotelBookingPrice, ANewListDropsATakenCouponItNoLongerHolds) {
    auto price = priced(500);
    price.setCoupons({coupon("C1", "3", "40"), coupon("C2", "3", "20")});
    price.setCouponsOn(true);
    use(price, 0);
    ASSERT_EQ(price.priceString(), "￥460");
    EXPECT_FALSE(price.setCoupons({coupon("C2", "3", "20"), coupon("C1", "3", "40")}));
    EXPECT_TRUE(price.coupons()[1]->isSelected);
    EXPECT_EQ(price.priceString(), "￥460");
    EXPECT_TRUE(price.setCoupons({coupon("C2", "3", "20")}));
    EXPECT_FALSE(price.coupons()[0]->isSelected);
    EXPECT_FALSE(price.lastUsedCoupon());
    EXPECT_EQ(price.redPecketPrice(), 0);
    EXPECT_EQ(price.priceString(), "￥500");
    EXPECT_EQ(price.cashAmount(), 500);
    EXPECT_EQ(price.detailLines("房").first.size(), 1u);
    EXPECT_FALSE(price.setCoupons({}));
    EXPECT_EQ(price.couponCount(), 0);
}

}  // namespace
