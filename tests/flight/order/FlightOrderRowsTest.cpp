// The flight order form's table: sections, rows and what they show.
#include "FlightOrderFixture.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/TravellerViewController.h"

#include "flight/order/FligtRedPacketCell.h"
#include "flight/order/NewWriteOrderCell.h"
#include "flight/order/TRAccidentInsuranceInfoCell.h"
#include "widgets/TRFlightPassengerCell.h"
#include "platform/ui/RangeTapLabel.h"
#include "flight/order/TRUseAccountBalance.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebView.h"

namespace flightorder_test {
namespace {

class FlightOrderRows : public FlightOrderTest {
protected:
    void unfoldOffers() {
        ASSERT_TRUE(d.tap("offersFold")) << d.lastError();
        d.pump(0);
    }
    // Taps the switch with the tag in the row.
    void tapSwitch(long section, long row, long tag) {
        auto sw = labelIn<pf::Switch>(cell(section, row), tag);
        ASSERT_TRUE(sw);
        ASSERT_TRUE(d.tapView(sw)) << d.lastError();
        d.pump(0);
    }
};

TEST_F(FlightOrderRows, OneWayHasEightSectionsRoundTripNineAndOffersStartFolded) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"12345"})"));
    open();
    auto table = form->myTableView();
    EXPECT_EQ(table->numberOfSections(), 8);
    EXPECT_EQ(table->numberOfRowsInSection(1), 2) << "passenger header and contact";
    EXPECT_EQ(table->numberOfRowsInSection(form->pointsSection()), 0);
    EXPECT_EQ(table->numberOfRowsInSection(form->couponSection()), 0);
    EXPECT_EQ(table->numberOfRowsInSection(form->reimbursedSection()), 3);
    unfoldOffers();
    EXPECT_EQ(table->numberOfRowsInSection(form->pointsSection()), 1);
    EXPECT_EQ(table->numberOfRowsInSection(form->couponSection()), 1);
    auto points = labelIn<pf::Label>(cell(form->pointsSection(), 0), Form::kPointsLabelTag);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->text(), "可用积分(12345) 可抵￥24元");
    EXPECT_EQ(points->attributedText().attributesAt(points->attributedText().length() - 4).foregroundColor,
              pf::Color::rgb255(253, 55, 96))
        << "the amount is red";

    nav->popViewController(false);
    d.pump(1);
    open(flight(), flight(R"("flightNo":"CA1502")"));
    EXPECT_EQ(form->myTableView()->numberOfSections(), 9);
    auto back = std::dynamic_pointer_cast<NewWriteOrderCell>(cell(1, 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cangWeiStr, "Y") << "no cabin text given: the cabin code";
    EXPECT_EQ(form->roundCangWeiStr(), "Y");
}

TEST_F(FlightOrderRows, SegmentLineAndStops) {
    quietStartup();
    open(flight(R"("isstop":"1","stopInfos":[{"city":"北京"},{"city":"合肥"}])"));
    auto seg = std::dynamic_pointer_cast<NewWriteOrderCell>(cell(0, 0));
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->flihgtNo()->text(), "海岛航空 CA1501 机型738 05月03日");
    EXPECT_EQ(seg->arriveTime()->text(), "08:00");
    EXPECT_EQ(seg->leftTime()->text(), "10:15");
    EXPECT_EQ(seg->leftDate()->text(), "经停");
    EXPECT_EQ(seg->leftOrReturn()->text(), "合肥");
    EXPECT_TRUE(seg->goOrBackImage()->hidden) << "one way: no trip mark";

    nav->popViewController(false);
    d.pump(1);
    open(flight(R"("isstop":"1","stopInfos":[{"city":"合肥"}])"));
    seg = std::dynamic_pointer_cast<NewWriteOrderCell>(cell(0, 0));
    EXPECT_EQ(seg->leftDate()->text(), "");
    EXPECT_EQ(seg->leftOrReturn()->text(), "");
}

TEST_F(FlightOrderRows, OutsideSuppliedLegsRefuseChildrenAndInsurance) {
    quietStartup();
    open(flight(R"("channel_Type":"51BOOK")"));
    auto header = labelIn<pf::Label>(cell(1, 0), Form::kPassengerCountTag);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), "成人0人,儿童不可预订");
    choose({traveller("张三", "1")});
    header = labelIn<pf::Label>(cell(1, 0), Form::kPassengerCountTag);
    EXPECT_EQ(header->text(), "成人1人,儿童不可预订");
    auto table = form->myTableView();
    EXPECT_EQ(table->rectForRowAtIndexPath({form->insuranceSection(), 0}).height(), 0);
    EXPECT_EQ(table->rectForHeaderInSection(form->insuranceSection()).height(), 0);
    auto agreement = cell(form->reimbursedSection(), 2);
    ASSERT_TRUE(agreement);
    EXPECT_TRUE(d.sees("锂电池及危险品须知"));
    EXPECT_FALSE(d.sees("航空组合险保险条款"));

    tapAndWait("选择乘机人");
    auto picker = std::dynamic_pointer_cast<TravellerViewController>(nav->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->canSelectChild);
    EXPECT_EQ(picker->travelType, 1);
    EXPECT_EQ(picker->selectedPassengerArray.size(), 1u);
}

TEST_F(FlightOrderRows, RoundTripWithOneOutsideLegKeepsInsuranceAndBothLinks) {
    quietStartup();
    open(flight(), flight(R"("channel_Type":"51BOOK")"));
    EXPECT_GT(form->myTableView()->rectForRowAtIndexPath({form->insuranceSection(), 0}).height(), 0);
    ASSERT_TRUE(cell(form->reimbursedSection(), 2));
    EXPECT_TRUE(d.sees("航空组合险保险条款"));
    EXPECT_TRUE(d.sees("锂电池及危险品须知"));
    auto header = labelIn<pf::Label>(cell(2, 0), Form::kPassengerCountTag);
    EXPECT_EQ(header->text(), "成人0人,儿童不可预订");

    // A tapped range opens its page, read from the bundle, under its own title bar.
    ASSERT_TRUE(cell(form->reimbursedSection(), 2));
    tapAndWait("航空组合险保险条款");
    auto page = nav->topViewController();
    ASSERT_NE(page, form);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_TRUE(d.sees("航空组合险保险条款说明"));
    auto web = d.findAs<pf::WebView>("file://" + pf::Sandbox::bundlePath() + "/");
    ASSERT_TRUE(web);
    EXPECT_NE(web->htmlString().find("航空意外险及航空组合险保险条款"), std::string::npos);
    tapAndWait("返回");
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(FlightOrderRows, NoCouponAndNoPointsRowsAndCouponRows) {
    quietStartup();
    open();
    unfoldOffers();
    tapSwitch(form->couponSection(), 0, Form::kCouponSwitchTag);
    EXPECT_EQ(form->myTableView()->numberOfRowsInSection(form->couponSection()), 2);
    EXPECT_EQ(cell(form->couponSection(), 1)->textLabel()->text(), Form::kNoCoupon);
    tapSwitch(form->pointsSection(), 0, Form::kPointsSwitchTag);
    EXPECT_EQ(cell(form->pointsSection(), 1)->textLabel()->text(), Form::kNoPoints);

    nav->popViewController(false);
    d.pump(1);
    service.reply("coupon/couponlist.json",
                  okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"endeffectTime":"2026-12-31 23:59:59",)"
                          R"("ezyCoupon":{"ticketMainTitle":"春节红包","discount":20,"useType":1}}},)"
                          R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"endeffectTime":"2026-1-2",)"
                          R"("ezyCoupon":{"ticketMainTitle":"立减券","discount":"15","useType":"2"}}}])"));
    open();
    unfoldOffers();
    EXPECT_EQ(cell(form->couponSection(), 0)->contentView()->viewWithTag(Form::kCouponCountTag)->displayText(),
              "可用优惠券(2张)");
    tapSwitch(form->couponSection(), 0, Form::kCouponSwitchTag);
    auto first = std::dynamic_pointer_cast<FligtRedPacketCell>(cell(form->couponSection(), 1));
    auto second = std::dynamic_pointer_cast<FligtRedPacketCell>(cell(form->couponSection(), 2));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->title()->text(), "春节红包  (满减20元)");
    EXPECT_EQ(first->endTime()->text(), "过期时间 2026-12-31 ");
    EXPECT_EQ(second->title()->text(), "立减券  (直减15元)");
    EXPECT_EQ(second->endTime()->text(), "过期时间 2026-1-2") << "a shorter text is shown whole";
    EXPECT_FALSE(first->useBtn()->isSelected());
}

TEST_F(FlightOrderRows, ReimbursementSwitchShowsItsRowsAndTheFirstTapFoldsThem) {
    quietStartup();
    open();
    auto row = cell(form->reimbursedSection(), 0);
    auto sw = d.findAs<pf::Switch>("reimbursedSwitch");
    ASSERT_TRUE(sw);
    EXPECT_TRUE(sw->isOn()) << "the rows are unfolded";
    ASSERT_TRUE(d.tapView(sw));
    d.pump(0);
    EXPECT_FALSE(form->isUnfoldReimbursed());
    EXPECT_EQ(form->myTableView()->numberOfRowsInSection(form->reimbursedSection()), 2);
    cell(form->reimbursedSection(), 0);
    ASSERT_TRUE(d.tap("reimbursedSwitch"));
    d.pump(0);
    EXPECT_EQ(form->myTableView()->numberOfRowsInSection(form->reimbursedSection()), 3);
}

TEST_F(FlightOrderRows, PassengerRowsReportTheirZonesAndAReusedRowBecomesAContactRow) {
    quietStartup();
    service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"李四","mmobile":"139"}])"));
    open();
    choose({traveller("张三", "1"), traveller("小明", "2")});
    auto row = std::dynamic_pointer_cast<TRFlightPassengerCell>(cell(1, 2));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel()->text(), "小明");
    EXPECT_EQ(row->phoneOrId()->text(), "身份证:");
    EXPECT_EQ(row->phoneOrIdLabel()->text(), "CERT-小明");
    EXPECT_EQ(row->indexRow, 2);

    // The right zone edits the passenger of the row.
    ASSERT_TRUE(d.tapView(row->rightZone()));
    d.pump(1);
    auto edit = std::dynamic_pointer_cast<AddTravellerViewController>(nav->topViewController());
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isEdit);
    EXPECT_EQ(edit->travellerModel, form->passengers()[1]);
    // What the form hands back replaces the passenger of the row it was opened from.
    auto edited = traveller("小明", "2");
    ASSERT_TRUE(edit->onOutcome);
    edit->onOutcome({Contracts::TravellerOutcome::Kind::Saved, edited});
    EXPECT_EQ(form->passengers()[1], edited);
    nav->popViewController(false);
    d.pump(1);

    // Removing the one child leaves its row to the contact: "联系方式:", zones that do nothing.
    row = std::dynamic_pointer_cast<TRFlightPassengerCell>(cell(1, 2));
    ASSERT_TRUE(d.tapView(row->leftZone())) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(frontAlert().message, Form::kRemoveQuestion);
    EXPECT_EQ(frontAlert().buttons, (std::vector<std::string>{"取消", "确认"}));
    press("取消");
    EXPECT_EQ(form->passengers().size(), 2u);
    ASSERT_TRUE(d.tapView(row->leftZone())) << d.lastError();
    d.pump(0.5);
    press("确认");
    EXPECT_EQ(form->passengers().size(), 1u);
    auto reused = std::dynamic_pointer_cast<TRFlightPassengerCell>(cell(1, 2));
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->cellType(), 0u);
    EXPECT_EQ(reused->phoneOrId()->text(), "联系方式:");
    EXPECT_EQ(reused->nameLabel()->text(), "李四");
    ASSERT_TRUE(d.tapView(reused->leftZone()));
    d.pump(0.5);
    EXPECT_FALSE(frontAlert().shown);
}

}  // namespace
}  // namespace flightorder_test
