// The flight order form's total and price detail.
#include "FlightOrderFixture.h"

#include "widgets/NewFlightPriceDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"

namespace flightorder_test {
namespace {

class FlightOrderPrice : public FlightOrderTest {
protected:
    void insuranceOff() {
        if (form->isYiWaiXian()) form->unfoldAccidentInsuranceInfo();
    }
    void staffRule(const std::string& threshold, const std::string& cut) {
        service.reply("staffWelfare/QueryCouponRules",
                      okReply(R"([{"coupontype":"1","couponamount":")" + threshold + R"(","fullsubtract":")" + cut +
                              R"(","couponno":"S1"}])"));
    }
};

TEST_F(FlightOrderPrice, TotalsOfTheBottomBar) {
    struct Case {
        std::string name;
        std::string adultFare, childFare, tax;
        bool roundTrip, returnOutside, insurance;
        std::vector<std::string> kinds;  // "1" adult, "2" child
        std::string threshold, cut;      // staff rule, none when empty
        std::string expected;
        long staffCut;
    };
    const std::vector<Case> cases = {
        {"one adult, truncated", "1280.5", "640", "50", false, false, false, {"1"}, "", "", "¥1330", 0},
        {"two adults, truncated once", "1280.5", "640", "50", false, false, false, {"1", "1"}, "", "", "¥2661", 0},
        {"adult and child, insurance", "1000", "500", "50", false, false, true, {"1", "2"}, "", "", "¥1610", 0},
        {"staff at the threshold", "950", "0", "50", false, false, false, {"1"}, "1000", "15", "¥985", 15},
        {"staff below the threshold", "949", "0", "50", false, false, false, {"1"}, "1000", "15", "¥999", 0},
        {"staff threshold 0", "950", "0", "50", false, false, false, {"1"}, "0", "15", "¥1000", 0},
        {"staff cut once", "1450", "0", "50", false, false, false, {"1", "1"}, "1000", "15", "¥2985", 15},
        {"staff looks at the base only", "940", "0", "50", false, false, true, {"1"}, "1000", "15", "¥1020", 0},
        {"no passenger", "1000", "0", "50", false, false, true, {}, "", "", "¥0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        if (!c.threshold.empty()) staffRule(c.threshold, c.cut);
        open(flight("", c.adultFare, c.childFare, c.tax));
        if (!c.insurance) insuranceOff();
        std::vector<std::shared_ptr<TravellerModel>> people;
        for (size_t i = 0; i < c.kinds.size(); ++i) people.push_back(traveller("P" + std::to_string(i), c.kinds[i]));
        choose(people);
        EXPECT_EQ(total(), c.expected);
        EXPECT_EQ(form->emplayerMemberCutMoney(), c.staffCut);
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderPrice, RoundTripInsuranceSkipsTheOutsideLeg) {
    quietStartup();
    open(flight("", "1000", "500", "50"), flight(R"("channel_Type":"51BOOK")", "800", "400", "70"));
    choose({traveller("A", "1"), traveller("B", "1")});
    // Adult: return 800 + the outbound taxes 50 again + outbound 1000 + 50 = 1900; two: 3800;
    // insurance on the outbound leg only: 2 × 30.
    EXPECT_EQ(total(), "¥3860");
    form->moneyTableDetailShow();
    EXPECT_EQ(form->moneyTitleArray(),
              (std::vector<std::string>{"成人票", "成人票(返程)", "民航发展基金", "航空意外险"}));
    EXPECT_EQ(form->moneyContentArray().back(), "￥30 * 2");
    EXPECT_EQ(form->moneyContentArray()[2], "￥50 * 4");
}

TEST_F(FlightOrderPrice, PointsBeyondTheTotalAreCutBackToIt) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"60000"})"));
    open(flight("", "50", "0", "50"));
    choose({traveller("A", "1")});
    ASSERT_EQ(total(), "¥130") << "100 and 30 of insurance";
    ASSERT_TRUE(d.tap("offersFold"));
    d.pump(0);
    auto sw = labelIn<pf::Switch>(cell(form->pointsSection(), 0), Form::kPointsSwitchTag);
    ASSERT_TRUE(d.tapView(sw));
    d.pump(0);
    ASSERT_EQ(form->vipScore(), "60000") << "the whole balance: 120 yuan of 130";
    ASSERT_EQ(total(), "¥10");

    // The total drops to 100 under 60,000 points: they are cut to 50,000.
    form->unfoldAccidentInsuranceInfo();
    EXPECT_EQ(form->vipScore(), "50000");
    EXPECT_EQ(form->usedVIPScore(), "50000");
    EXPECT_EQ(form->scoreToMoney(), "可抵人民币100元");
    EXPECT_EQ(total(), "¥0");
    choose({});
    EXPECT_EQ(total(), "¥0");
    EXPECT_EQ(form->vipScore(), "0") << "no passenger: nothing left for the points";
}

TEST_F(FlightOrderPrice, PriceDetailLines) {
    struct Case {
        std::string name;
        bool roundTrip, returnOutside, insurance;
        std::vector<std::string> kinds;
        std::vector<std::string> titles;
        std::string insuranceLine;
    };
    const std::vector<Case> cases = {
        {"one way, two adults", false, false, false, {"1", "1"}, {"成人票", "民航发展基金"}, ""},
        {"round trip, adult and child, insurance", true, false, true, {"1", "2"},
         {"成人票", "儿童票", "成人票(返程)", "儿童票(返程)", "民航发展基金", "航空意外险"}, "￥30 * 4"},
        {"round trip, return outside", true, true, true, {"1", "2"},
         {"成人票", "儿童票", "成人票(返程)", "儿童票(返程)", "民航发展基金", "航空意外险"}, "￥30 * 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quietStartup();
        if (c.roundTrip) {
            open(flight(), flight(c.returnOutside ? R"("channel_Type":"51BOOK")" : ""));
        } else {
            open();
        }
        if (!c.insurance) form->unfoldAccidentInsuranceInfo();
        std::vector<std::shared_ptr<TravellerModel>> people;
        for (size_t i = 0; i < c.kinds.size(); ++i) people.push_back(traveller("P" + std::to_string(i), c.kinds[i]));
        choose(people);
        ASSERT_TRUE(d.tap("明细")) << d.lastError();
        d.pump(1);
        auto list = form->myflightcell();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->titleArray(), c.titles);
        EXPECT_EQ(list->frame().height(), 44.0 * double(c.titles.size()));
        if (!c.insuranceLine.empty()) {
            EXPECT_EQ(list->contentArray().back(), c.insuranceLine);
        }
        if (!c.roundTrip) {
            EXPECT_EQ(list->contentArray().front(), "￥1280 * 2") << "fares print without decimals";
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderPrice, PointsLineFromFiveHundredAndTheDimLayerClosesAtOnce) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"100000"})"));
    open();
    choose({traveller("A", "1")});
    ASSERT_TRUE(d.tap("offersFold"));
    d.pump(0);
    auto sw = labelIn<pf::Switch>(cell(form->pointsSection(), 0), Form::kPointsSwitchTag);
    ASSERT_TRUE(d.tapView(sw));
    d.pump(0);
    for (const auto& [entered, line] : std::vector<std::pair<std::string, std::string>>{{"1499", "-￥2"}, {"499", ""}}) {
        SCOPED_TRACE(entered);
        cell(form->pointsSection(), 1);
        ASSERT_TRUE(d.clear(Form::kPointsPlaceholder)) << d.lastError();
        ASSERT_TRUE(d.typeInto(Form::kPointsPlaceholder, entered)) << d.lastError();
        ASSERT_TRUE(d.pressReturn()) << d.lastError();
        d.pump(0);
        form->moneyTableDetailShow();
        const auto& titles = form->moneyTitleArray();
        const auto at = std::find(titles.begin(), titles.end(), "积分");
        if (line.empty()) {
            EXPECT_EQ(at, titles.end());
        } else {
            ASSERT_NE(at, titles.end());
            EXPECT_EQ(form->moneyContentArray()[size_t(at - titles.begin())], line);
        }
    }

    ASSERT_TRUE(d.tap("明细"));
    d.pump(1);
    ASSERT_TRUE(form->dimBtn());
    EXPECT_EQ(form->displayPriceDetailBtn()->imageForState(pf::ControlState::Normal)->name(), "home_arrow_bottom");
    ASSERT_TRUE(d.tap("priceDetailDim")) << d.lastError();
    d.pump(0);
    EXPECT_FALSE(form->dimBtn()) << "closed at once, without the animation";
    EXPECT_FALSE(form->myflightcell());
    EXPECT_EQ(form->displayPriceDetailBtn()->imageForState(pf::ControlState::Normal)->name(), "home_arrow_top");
}

}  // namespace
}  // namespace flightorder_test
