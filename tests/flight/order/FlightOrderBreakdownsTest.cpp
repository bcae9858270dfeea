// Every breakdown the flight road shows adds up, as a person reads it, to what is paid, over a
// table of generated orders (fares and taxes of one and two decimals, with and without a child,
// insurance, a coupon, a staff cut and points): the form's "明细" to the total its bar shows, and
// the fee detail of the payment page the order opens to what that page pays.
#include "FlightOrderFixture.h"

#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "flight/order/FligtRedPacketCell.h"
#include "support/PriceLines.h"

namespace flightorder_test {
namespace {

class FlightOrderBreakdowns : public FlightOrderTest {};

TEST_F(FlightOrderBreakdowns, EachAddsUpToWhatIsPaid) {
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));  // points need a payment password
    for (const auto& o : harness::generatedOrders(16)) {
        SCOPED_TRACE(o.name);
        const std::string coupon = std::to_string(o.coupon), staffCut = std::to_string(o.staffCut);
        quietStartup();
        service.reply("coupon/couponlist.json",
                      okReply(o.coupon ? R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"券",)"
                                         R"("discount":")" + coupon + R"("}}}])"
                                       : "[]"));
        service.reply("staffWelfare/QueryCouponRules",
                      okReply(o.staffCut ? R"([{"couponno":"S-1","coupontype":"1","couponamount":"100","fullsubtract":")" +
                                               staffCut + R"("}])"
                                         : "[]"));
        service.reply(kPointsPath, okReply(R"({"usable_score":")" + std::to_string(o.points) + R"("})"));
        open(flight(R"("fueltax":")" + o.fuelTax + "\"", o.fare, o.childFare, o.airportTax));
        if (!o.insured) insuranceOff();
        std::vector<std::shared_ptr<TravellerModel>> people = {traveller("A", "1")};
        if (o.child) people.push_back(traveller("B", "2"));
        ASSERT_TRUE(choose(people));
        if (o.coupon || o.points) unfoldOffers();
        if (o.coupon) {
            couponSwitch();
            auto row = holderOf<FligtRedPacketCell>("券  (直减" + coupon + "元)");
            ASSERT_NE(row, nullptr);
            ASSERT_TRUE(tapInRow(row->useBtn()));
        }
        if (o.points) pointsSwitch();
        // The fares and taxes added as written and truncated once, 30 a passenger insured, less the
        // offers.
        const long passengers = o.child ? 2 : 1;
        const long paid = o.fen() / 100 + (o.insured ? 30 * passengers : 0) - o.coupon - o.staffCut - o.points / 500;
        EXPECT_EQ(total(), "¥" + std::to_string(paid));
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        const auto lines = detailLines();
        EXPECT_EQ(harness::fenOfLines(lines), paid * 100) << harness::linesText(lines);
        ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
        d.pump(0);

        // The order the service makes of it, its total the form's gross: the payment page.
        const long gross = paid + o.coupon + o.staffCut + o.points / 500;
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath,
                      okReply(R"({"orderNum":"F1","orderTime":"2026-01-15 10:00:00","totalAmount":")" +
                              std::to_string(gross) + R"(","waitPayAmount":")" + std::to_string(paid) + R"("})"));
        order();
        d.pump(1);
        ASSERT_TRUE(sentOrder());
        EXPECT_EQ(sentOrder()->fields["waitPayAmount"].toString(), std::to_string(paid));
        const std::string amount = "应付总额:  ￥" + std::to_string(paid);
        ASSERT_TRUE(d.tap(amount)) << d.lastError() << d.describe();
        d.pump(0);
        const auto fees = harness::priceLinesUnder(d, "费用明细");
        EXPECT_EQ(harness::fenOfLines(fees), paid * 100) << harness::linesText(fees);
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

}  // namespace
}  // namespace flightorder_test
