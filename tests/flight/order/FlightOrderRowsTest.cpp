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

// An identity number of a child born on 2020-03-07.
constexpr const char* kChildId = "110101202003071238";

class FlightOrderRows : public FlightOrderTest {
protected:
    // The segment cards on the form.
    std::vector<std::shared_ptr<NewWriteOrderCell>> segments() {
        std::vector<std::shared_ptr<NewWriteOrderCell>> cards;
        for (const auto& v : d.visibleViews()) {
            if (auto card = std::dynamic_pointer_cast<NewWriteOrderCell>(v)) cards.push_back(card);
        }
        return cards;
    }
};

TEST_F(FlightOrderRows, OneWayHasOneSegmentRoundTripTwoAndOffersStartFolded) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"12345"})"));
    open();
    EXPECT_EQ(segments().size(), 1u);
    EXPECT_TRUE(reveal("选择乘机人"));
    EXPECT_TRUE(reveal("联系方式:")) << "passenger header and contact";
    EXPECT_FALSE(reveal("pointsSwitch")) << "folded";
    EXPECT_FALSE(d.sees("couponSwitch"));
    EXPECT_TRUE(reveal("暂不提供行程单邮寄，如您需要行程单请在乘机7日内，前往机场柜台或航空公司售票处索取。"));
    EXPECT_TRUE(reveal("航空组合险保险条款")) << "the agreement row";
    unfoldOffers();
    EXPECT_TRUE(reveal("pointsSwitch"));
    EXPECT_TRUE(reveal("couponSwitch"));
    EXPECT_FALSE(d.sees(FlightOffersRows::kPointsPlaceholder)) << "one row each while their switches are off";
    auto points = revealed<pf::Label>("可用积分(12345) 可抵￥24元");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->attributedText().attributesAt(points->attributedText().length() - 4).foregroundColor,
              pf::Color::rgb255(253, 55, 96))
        << "the amount is red";

    nav->popViewController(false);
    d.pump(1);
    open(flight(), flight(R"("flightNo":"CA1502")"));
    ASSERT_TRUE(reveal("海岛航空 CA1502 机型738 05月03日"));
    auto back = holderOf<NewWriteOrderCell>("海岛航空 CA1502 机型738 05月03日");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cangWeiStr, "Y") << "no cabin text given: the cabin code";
    EXPECT_TRUE(reveal("海岛航空 CA1501 机型738 05月03日"));
    EXPECT_EQ(segments().size(), 2u);
}

TEST_F(FlightOrderRows, SegmentLineAndStops) {
    quietStartup();
    open(flight(R"("isstop":"1","stopInfos":[{"city":"北京"},{"city":"合肥"}])"));
    auto seg = holderOf<NewWriteOrderCell>("海岛航空 CA1501 机型738 05月03日");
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
    seg = holderOf<NewWriteOrderCell>("海岛航空 CA1501 机型738 05月03日");
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->leftDate()->text(), "");
    EXPECT_EQ(seg->leftOrReturn()->text(), "");
}

TEST_F(FlightOrderRows, OutsideSuppliedLegsRefuseChildrenAndInsurance) {
    quietStartup();
    open(flight(R"("channel_Type":"51BOOK")"));
    EXPECT_TRUE(reveal("成人0人,儿童不可预订"));
    ASSERT_TRUE(choose({traveller("张三", "1")}));
    EXPECT_TRUE(reveal("成人1人,儿童不可预订"));
    EXPECT_TRUE(reveal("锂电池及危险品须知"));
    EXPECT_FALSE(d.sees("航空组合险保险条款"));
    EXPECT_FALSE(reveal("insuranceSwitch")) << "no insurance row";
    EXPECT_FALSE(d.sees("航空意外险"));

    // The flight picker ("常用旅客") holds the passenger chosen and refuses a child.
    travellers({traveller("张三", "1"), traveller("小明", "2")});
    tapOnForm("选择乘机人", 1);
    EXPECT_TRUE(d.sees(TravellerViewController::kFlightTitle));
    ASSERT_TRUE(harness::pickTravellers(d, {"小明"}));
    EXPECT_EQ(frontAlert().message, "您预订的航班暂不支持儿童票！");
}

TEST_F(FlightOrderRows, RoundTripWithOneOutsideLegKeepsInsuranceAndBothLinks) {
    quietStartup();
    open(flight(), flight(R"("channel_Type":"51BOOK")"));
    EXPECT_TRUE(reveal("insuranceSwitch"));
    EXPECT_TRUE(d.sees("航空意外险"));
    EXPECT_TRUE(reveal("成人0人,儿童不可预订"));
    ASSERT_TRUE(reveal("航空组合险保险条款"));
    EXPECT_TRUE(d.sees("锂电池及危险品须知"));

    // A tapped range opens its page, read from the bundle, under its own title bar.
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
    EXPECT_FALSE(d.sees(" 暂无优惠券,无法使用"));
    couponSwitch();
    EXPECT_TRUE(reveal(" 暂无优惠券,无法使用"));
    EXPECT_FALSE(d.sees(FlightOffersRows::kNoPoints));
    pointsSwitch();
    EXPECT_TRUE(reveal(FlightOffersRows::kNoPoints));

    nav->popViewController(false);
    d.pump(1);
    service.reply("coupon/couponlist.json",
                  okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"endeffectTime":"2026-12-31 23:59:59",)"
                          R"("ezyCoupon":{"ticketMainTitle":"春节红包","discount":20,"useType":1}}},)"
                          R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"endeffectTime":"2026-1-2",)"
                          R"("ezyCoupon":{"ticketMainTitle":"立减券","discount":"15","useType":"2"}}}])"));
    open();
    unfoldOffers();
    EXPECT_TRUE(reveal("可用优惠券(2张)"));
    couponSwitch();
    auto first = holderOf<FligtRedPacketCell>("春节红包  (满减20元)");
    auto second = holderOf<FligtRedPacketCell>("立减券  (直减15元)");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->endTime()->text(), "过期时间 2026-12-31 ");
    EXPECT_EQ(second->title()->text(), "立减券  (直减15元)");
    EXPECT_EQ(second->endTime()->text(), "过期时间 2026-1-2") << "a shorter text is shown whole";
    EXPECT_FALSE(first->useBtn()->isSelected());
}

TEST_F(FlightOrderRows, ReimbursementSwitchShowsItsRowsAndTheFirstTapFoldsThem) {
    quietStartup();
    open();
    const std::string notice = "暂不提供行程单邮寄，如您需要行程单请在乘机7日内，前往机场柜台或航空公司售票处索取。";
    auto sw = revealed<pf::Switch>("reimbursedSwitch");
    ASSERT_TRUE(sw);
    EXPECT_TRUE(sw->isOn()) << "the rows are unfolded";
    EXPECT_TRUE(reveal("锂电池及危险品须知"));
    tapOnForm("reimbursedSwitch", 0);
    EXPECT_FALSE(reveal("锂电池及危险品须知")) << "the first tap folds the agreement row";
    EXPECT_TRUE(reveal(notice)) << "the notice stays";
    tapOnForm("reimbursedSwitch", 0);
    EXPECT_TRUE(reveal("锂电池及危险品须知"));
}

TEST_F(FlightOrderRows, PassengerRowsReportTheirZonesAndAReusedRowBecomesAContactRow) {
    quietStartup();
    service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"李四","mmobile":"139"}])"));
    service.reply("traveler/saveOrUpdate", okReply());
    open();
    ASSERT_TRUE(choose({traveller("张三", "1"), traveller("小明", "2", "", kChildId)}));
    auto row = holderOf<TRFlightPassengerCell>("小明");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->phoneOrId()->text(), "身份证:");
    EXPECT_EQ(row->phoneOrIdLabel()->text(), kChildId);
    EXPECT_EQ(row->indexRow, 2);

    // The right zone edits the passenger of the row; what the form saves replaces it.
    ASSERT_TRUE(d.tapView(row->rightZone()));
    d.pump(1);
    ASSERT_NE(nav->topViewController(), form);
    auto name = d.findAs<pf::TextField>("小明");
    ASSERT_TRUE(name) << "the traveller form holds the passenger of the row\n" << d.describe();
    ASSERT_TRUE(d.clear("小明"));
    ASSERT_TRUE(d.type("小华")) << d.lastError();
    ASSERT_TRUE(d.pressReturn());
    ASSERT_TRUE(d.tap(AddTravellerViewController::kSaveTitle)) << d.lastError();
    d.pump(1);
    ASSERT_EQ(nav->topViewController(), form) << frontAlert().message << d.describe();
    EXPECT_TRUE(reveal("小华"));
    EXPECT_TRUE(d.sees("张三"));
    EXPECT_FALSE(d.sees("小明"));

    // Removing the one child leaves its row to the contact: "联系方式:", zones that do nothing.
    row = holderOf<TRFlightPassengerCell>("小华");
    ASSERT_TRUE(row);
    ASSERT_TRUE(d.tapView(row->leftZone())) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(frontAlert().message, "确认删除该乘机人吗?");
    EXPECT_EQ(frontAlert().buttons, (std::vector<std::string>{"取消", "确认"}));
    press("取消");
    EXPECT_TRUE(reveal("小华"));
    ASSERT_TRUE(d.tapView(row->leftZone())) << d.lastError();
    d.pump(0.5);
    press("确认");
    EXPECT_FALSE(reveal("小华"));
    EXPECT_TRUE(reveal("成人1人,儿童0人"));
    auto reused = holderOf<TRFlightPassengerCell>("李四");
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->phoneOrId()->text(), "联系方式:");
    ASSERT_TRUE(d.tapView(reused->leftZone()));
    d.pump(0.5);
    EXPECT_FALSE(frontAlert().shown);
}

TEST_F(FlightOrderRows, TravellersAndAContactChosenInThePickers) {
    quietStartup();
    service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"李四","mmobile":"13900000001"},)"
                                                  R"({"id":"C2","msurname":"赵六","mmobile":"13900000002"}])"));
    open();
    ASSERT_TRUE(choose({traveller("张三", "1"), traveller("小明", "2")}));
    EXPECT_TRUE(reveal("成人1人,儿童1人"));
    tapOnForm("联系方式:", 1);
    ASSERT_TRUE(harness::pickContact(d, "赵六"));
    ASSERT_EQ(nav->topViewController(), form);
    EXPECT_TRUE(reveal("赵六"));
    EXPECT_TRUE(d.sees("13900000002"));
    order();
    ASSERT_TRUE(sentOrder());
    EXPECT_EQ(sentOrder()->fields["contactName"].toString(), "赵六");
    EXPECT_EQ(sentOrder()->fields["contactMobile"].toString(), "13900000002");
    EXPECT_EQ(sentOrder()->fields["poiList[0].passenger[0].passengerName"].toString(), "张三");
    EXPECT_EQ(sentOrder()->fields["poiList[0].passenger[1].passengerName"].toString(), "小明");
}

}  // namespace
}  // namespace flightorder_test
