// The flight order form's total and price detail as the member sees them (the rules themselves:
// FlightOrderPricingTest).
#include "FlightOrderFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "widgets/TRFlightPassengerCell.h"

namespace flightorder_test {
namespace {

class FlightOrderPrice : public FlightOrderTest {
protected:
    // A staff rule; a threshold that starts with a quote, or is a JSON literal, goes as written.
    void staffRule(const std::string& threshold, const std::string& cut) {
        const bool raw = threshold.front() == '"' || threshold == "null" || threshold == "true";
        service.reply("staffWelfare/QueryCouponRules",
                      okReply(R"([{"coupontype":"1","couponamount":)" + (raw ? threshold : '"' + threshold + '"') +
                              R"(,"fullsubtract":")" + cut + R"(","couponno":"S1"}])"));
    }
};

TEST_F(FlightOrderPrice, TotalsOfTheBottomBar) {
    struct Case {
        std::string name;
        std::string adultFare, childFare, tax;
        bool insurance;
        std::vector<std::string> kinds;  // "1" adult, "2" child
        std::string threshold, cut;      // staff rule, none when empty; JSON text of the threshold
        std::string expected, staffLine;
        // The threshold as the staff row shows it when it is not the text of `threshold` (a text
        // shows as written; null and a flag show nothing).
        const char* shownThreshold = nullptr;
    };
    const std::vector<Case> cases = {
        {"one adult, truncated", "1280.5", "640", "50", false, {"1"}, "", "", "¥1330", ""},
        {"two adults, truncated once", "1280.5", "640", "50", false, {"1", "1"}, "", "", "¥2661", ""},
        // 1280.1 + 49.9 is 1330 exactly, though their single-precision values add up to 1329.99997.
        {"fen that add up to yuan", "1280.1", "640", "49.9", false, {"1"}, "", "", "¥1330", ""},
        {"fen that add up to yuan, twice", "1280.1", "640", "49.9", false, {"1", "1"}, "", "", "¥2660", ""},
        {"fen that add up to yuan, 680.3 and 49.7", "680.3", "0", "49.7", false, {"1"}, "", "", "¥730", ""},
        {"adult and child, insurance", "1000", "500", "50", true, {"1", "2"}, "", "", "¥1610", ""},
        {"staff at the threshold", "950", "0", "50", false, {"1"}, "1000", "15", "¥985", "-￥15"},
        {"staff below the threshold", "949", "0", "50", false, {"1"}, "1000", "15", "¥999", "-￥0"},
        {"staff threshold 0", "950", "0", "50", false, {"1"}, "0", "15", "¥1000", "-￥0"},
        {"staff cut once", "1450", "0", "50", false, {"1", "1"}, "1000", "15", "¥2985", "-￥15"},
        {"staff threshold in hundredths", "951", "0", "50", false, {"1"}, "1000.50", "15", "¥986", "-￥15"},
        {"staff looks at the base only", "940", "0", "50", true, {"1"}, "1000", "15", "¥1020", "-￥0"},
        {"staff one above the threshold", "951", "0", "50", false, {"1"}, "1000", "15", "¥986", "-￥15"},
        // The row shows the threshold and the cut as the service wrote them, zeros before a figure
        // kept; the cut taken is the integer value.
        {"staff cut with zeros before it", "950", "0", "50", false, {"1"}, "1000", "0015", "¥985", "-￥15"},
        // A threshold counts by the digits it starts with ("1e3" 1); one without digits or below
        // zero asks nothing and cuts nothing.
        {"staff threshold empty", "950", "0", "50", false, {"1"}, R"("")", "15", "¥1000", "-￥0", ""},
        {"staff threshold no number", "950", "0", "50", false, {"1"}, R"("abc")", "15", "¥1000", "-￥0", "abc"},
        {"staff threshold below zero", "950", "0", "50", false, {"1"}, R"("-1000")", "15", "¥1000", "-￥0", "-1000"},
        {"staff threshold an exponent", "950", "0", "50", false, {"1"}, R"("1e3")", "15", "¥985", "-￥15", "1e3"},
        {"staff threshold with a unit", "950", "0", "50", false, {"1"}, R"("1000元")", "15", "¥985", "-￥15", "1000元"},
        {"staff threshold with a unit, one above", "950", "0", "50", false, {"1"}, R"("1001元")", "15", "¥1000", "-￥0", "1001元"},
        {"staff threshold null", "950", "0", "50", false, {"1"}, "null", "15", "¥1000", "-￥0", ""},
        {"staff threshold a flag", "950", "0", "50", false, {"1"}, "true", "15", "¥1000", "-￥0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        if (!c.threshold.empty()) staffRule(c.threshold, c.cut);
        open(flight("", c.adultFare, c.childFare, c.tax));
        if (!c.insurance) insuranceOff();
        std::vector<std::shared_ptr<TravellerModel>> people;
        for (size_t i = 0; i < c.kinds.size(); ++i) people.push_back(traveller("P" + std::to_string(i), c.kinds[i]));
        ASSERT_TRUE(choose(people));
        EXPECT_EQ(total(), c.expected);
        if (!c.threshold.empty()) {
            const std::string threshold = c.shownThreshold ? c.shownThreshold : c.threshold;
            EXPECT_TRUE(reveal("员工特权:满 " + threshold + " 减 " + c.cut));
            EXPECT_TRUE(d.sees("-￥" + c.cut)) << "the staff row's cut";
        }
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
        const auto lines = detailLines();
        const auto staff = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "员工特权"; });
        if (c.staffLine.empty()) {
            EXPECT_EQ(staff, lines.end());
        } else {
            ASSERT_NE(staff, lines.end());
            EXPECT_EQ(staff->second, c.staffLine);
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderPrice, RemovingEveryPassengerLeavesNothingToPay) {
    quietStartup();
    open(flight("", "1000", "0", "50"));
    ASSERT_TRUE(choose({traveller("A", "1")}));
    ASSERT_EQ(total(), "¥1080");
    auto row = holderOf<TRFlightPassengerCell>("A");
    ASSERT_TRUE(row);
    ASSERT_TRUE(d.tapView(row->leftZone()));
    d.pump(0.5);
    press("确认");
    EXPECT_EQ(total(), "¥0");
}

TEST_F(FlightOrderPrice, RoundTripInsuranceSkipsTheOutsideLeg) {
    quietStartup();
    open(flight("", "1000", "500", "50"), flight(R"("channel_Type":"51BOOK")", "800", "400", "70"));
    ASSERT_TRUE(choose({traveller("A", "1"), traveller("B", "1")}));
    // Adult: return 800 + the outbound taxes 50 again + outbound 1000 + 50 = 1900; two: 3800;
    // insurance on the outbound leg only: 2 × 30.
    EXPECT_EQ(total(), "¥3860");
    ASSERT_TRUE(d.tap("明细"));
    d.pump(1);
    EXPECT_EQ(detailLines(), (std::vector<std::pair<std::string, std::string>>{{"成人票", "￥1000 * 2"},
                                                                             {"成人票(返程)", "￥800 * 2"},
                                                                             {"民航发展基金", "￥50 * 4"},
                                                                             {"航空意外险", "￥30 * 2"}}));
}

TEST_F(FlightOrderPrice, PointsBeyondTheTotalAreCutBackToIt) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"60000"})"));
    open(flight("", "50", "0", "50"));
    ASSERT_TRUE(choose({traveller("A", "1")}));
    ASSERT_EQ(total(), "¥130") << "100 and 30 of insurance";
    unfoldOffers();
    pointsSwitch();
    ASSERT_EQ(total(), "¥10") << "the whole balance: 120 yuan of 130";
    ASSERT_TRUE(reveal("可抵人民币120元"));
    ASSERT_NE(d.findAs<pf::TextField>(FlightOffersRows::kPointsPlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(FlightOffersRows::kPointsPlaceholder)->text(), "60000");

    // The total drops to 100 under 60,000 points: they are cut to 50,000.
    insuranceOff();
    EXPECT_EQ(total(), "¥0");
    ASSERT_TRUE(reveal("可抵人民币100元"));
    EXPECT_EQ(d.findAs<pf::TextField>(FlightOffersRows::kPointsPlaceholder)->text(), "50000");
}

// The lines of the price detail. The fares (1280.5 an adult each way) print without decimals, so
// the lines leave out of the total the half yuan of each: what they leave out is named last, as
// "其他费用", and they add up to the total.
TEST_F(FlightOrderPrice, PriceDetailLines) {
    struct Case {
        std::string name;
        bool roundTrip, returnOutside, insurance;
        std::vector<std::string> kinds;
        std::vector<std::string> titles;
        std::string insuranceLine;
        std::string leftOut;  // the amount of "其他费用"
    };
    const std::vector<Case> cases = {
        {"one way, two adults", false, false, false, {"1", "1"}, {"成人票", "民航发展基金", "其他费用"}, "", "￥1"},
        {"round trip, adult and child, insurance", true, false, true, {"1", "2"},
         {"成人票", "儿童票", "成人票(返程)", "儿童票(返程)", "民航发展基金", "航空意外险", "其他费用"}, "￥30 * 4", "￥1"},
        {"round trip, return outside", true, true, true, {"1", "1"},
         {"成人票", "成人票(返程)", "民航发展基金", "航空意外险", "其他费用"}, "￥30 * 2", "￥2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        if (c.roundTrip) {
            open(flight(), flight(c.returnOutside ? R"("channel_Type":"51BOOK")" : ""));
        } else {
            open();
        }
        if (!c.insurance) insuranceOff();
        std::vector<std::shared_ptr<TravellerModel>> people;
        for (size_t i = 0; i < c.kinds.size(); ++i) people.push_back(traveller("P" + std::to_string(i), c.kinds[i]));
        ASSERT_TRUE(choose(people));
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        auto panel = d.findAs<NewFlightPriceDetail>(FlightOrderBar::kPriceDetailId);
        ASSERT_TRUE(panel);
        const auto lines = detailLines();
        std::vector<std::string> titles;
        for (const auto& line : lines) titles.push_back(line.first);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(panel->frame().height(), 44.0 * double(c.titles.size()));
        for (const auto& title : c.titles) EXPECT_TRUE(d.sees(title)) << title;
        ASSERT_EQ(lines.size(), c.titles.size());
        EXPECT_EQ(lines.back().second, c.leftOut);
        if (!c.insuranceLine.empty()) {
            EXPECT_EQ(lines[lines.size() - 2].second, c.insuranceLine);
        }
        if (!c.roundTrip) {
            EXPECT_EQ(lines.front().second, "￥1280 * 2") << "fares print without decimals";
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderPrice, PointsLineFromFiveHundredAndTheDimLayerClosesAtOnce) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"100000"})"));
    open();
    ASSERT_TRUE(choose({traveller("A", "1")}));
    unfoldOffers();
    pointsSwitch();
    for (const auto& [entered, line] : std::vector<std::pair<std::string, std::string>>{{"1499", "-￥2"}, {"499", ""}}) {
        SCOPED_TRACE(entered);
        enterPoints(entered);
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
        const auto lines = detailLines();
        const auto at = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "积分"; });
        if (line.empty()) {
            EXPECT_EQ(at, lines.end());
        } else {
            ASSERT_NE(at, lines.end());
            EXPECT_EQ(at->second, line);
        }
        ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
        d.pump(0);
    }

    ASSERT_TRUE(d.tap("明细"));
    d.pump(1);
    ASSERT_TRUE(d.sees("priceDetailDim"));
    auto detail = d.findAs<pf::Button>("明细");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->imageForState(pf::ControlState::Normal)->name(), "home_arrow_bottom");
    ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(d.sees("priceDetailDim")) << "closed at once, without the animation";
    EXPECT_FALSE(d.findAs<NewFlightPriceDetail>(FlightOrderBar::kPriceDetailId));
    EXPECT_EQ(detail->imageForState(pf::ControlState::Normal)->name(), "home_arrow_top");
}

}  // namespace
}  // namespace flightorder_test
