// Leaving the flight order form: the back question, the idle return, deleted contacts and the
// refund-and-change rules of a leg.
#include "FlightOrderFixture.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "common_info/AddContactViewController.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "widgets/TipOneView.h"
#include "flight/order/NewWriteOrderCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "widgets/TRFlightPassengerCell.h"

namespace flightorder_test {
namespace {

class FlightOrderLeaving : public FlightOrderTest {};

TEST_F(FlightOrderLeaving, BackAsksBeforeAnOrderAndLeavesAtOnceAfterOne) {
    quietStartup();
    open();
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(0);
    Front alert = frontAlert();
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, "您的订单尚未完成,是否确定要离开当前页面");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{Form::kStay, Form::kLeave}));
    press(Form::kStay);
    EXPECT_EQ(nav->topViewController(), form);
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(0);
    press(Form::kLeave);
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), list);

    open();
    pf::UserDefaults::standard().setString(Form::kOrderNumKey, "F0001");
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_EQ(nav->topViewController(), list);
}

TEST_F(FlightOrderLeaving, IdleFormReturnsToTheFlightListBelowIt) {
    for (bool roundTrip : {false, true}) {
        SCOPED_TRACE(roundTrip ? "round trip" : "one way");
        quietStartup();
        auto middle = std::make_shared<BaseViewController>();  // the return list of a round trip
        if (roundTrip) {
            nav->pushViewController(middle, false);
            d.pump(1);
            open(flight(), flight());
        } else {
            open();
        }
        d.pump(Form::kIdleSeconds - 2);
        EXPECT_FALSE(frontAlert().shown);
        d.pump(3);
        const Front alert = frontAlert();
        EXPECT_EQ(alert.title, "信息提示");
        EXPECT_EQ(alert.message, "由于长时间未操作，航班可能发生变动，请重新查询");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
        d.pump(Form::kIdleSeconds + 1);  // the timer stopped: no second alert under the first
        press("确定");
        d.pump(1);
        EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
        EXPECT_TRUE(nav->isNavigationBarHidden());
        // The stand-in list is not the flight list: only the form goes.
        EXPECT_EQ(nav->topViewController(), roundTrip ? std::static_pointer_cast<pf::ViewController>(middle)
                                                      : std::static_pointer_cast<pf::ViewController>(list));
        if (roundTrip) {
            nav->popViewController(false);
            d.pump(1);
        }
        nav->setNavigationBarHidden(false);
    }
}

TEST_F(FlightOrderLeaving, IdleFormReturnsToTheOneWayListWhichSearchesAgain) {
    // Every day of either way has the one flight; the form is opened by booking it on the lists.
    service.reply(PCMNWE::kFlightListPath, okReply("[" + flight()->toDictionary().toJson() + "]"));
    service.notFound({PCMNWE::kLowestPricePath});
    const auto book = [this] {
        tapAndWait("海岛航空 CA1501");
        tapAndWait("预订");
    };
    for (bool roundTrip : {false, true}) {
        SCOPED_TRACE(roundTrip ? "round trip" : "one way");
        quietStartup();
        auto flights = std::make_shared<NewTicketFlightListController>();
        flights->setIsRoundTrip(roundTrip);
        nav->pushViewController(flights, false);
        d.pump(1);
        book();
        if (roundTrip) book();  // the return list's flight
        ASSERT_TRUE(std::dynamic_pointer_cast<Form>(nav->topViewController()));
        ASSERT_EQ(nav->viewControllers().size(), roundTrip ? 4u : 3u);
        const size_t searches = service.requestCount(PCMNWE::kFlightListPath);
        d.pump(Form::kIdleSeconds + 1);
        press("确定");
        d.pump(1);
        EXPECT_EQ(nav->topViewController(), flights);
        EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), searches + 1)
            << "the list searched again";
        // Once: the list's next appearance does not search again.
        nav->pushViewController(std::make_shared<BaseViewController>(), false);
        d.pump(1);
        nav->popViewController(false);
        d.pump(1);
        EXPECT_EQ(service.requestCount(PCMNWE::kFlightListPath), searches + 1);
        nav->popToRootViewController(false);
        nav->setNavigationBarHidden(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderLeaving, APickerOpenedAndClosedRestartsTheIdleTime) {
    quietStartup();
    open();
    d.pump(500);
    service.notFound({"traveler/getAllTravelers"});  // the picker's own list
    tapOnForm("选择乘机人", 1);
    ASSERT_NE(nav->topViewController(), form);
    d.pump(200);
    EXPECT_FALSE(frontAlert().shown) << "stopped while hidden";
    ASSERT_TRUE(d.back()) << d.lastError();
    d.pump(1);
    ASSERT_EQ(nav->topViewController(), form);
    d.pump(590);
    EXPECT_FALSE(frontAlert().shown) << "600 s from the return, not from the opening";
    d.pump(15);
    EXPECT_EQ(frontAlert().message, "由于长时间未操作，航班可能发生变动，请重新查询");
}

TEST_F(FlightOrderLeaving, DeletedContactEmptiesTheContactRowOnlyWhenItIsTheFormsOwn) {
    quietStartup();
    service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"李四","mmobile":"139"}])"));
    open();
    ASSERT_TRUE(reveal("李四"));
    pf::NotificationCenter::defaultCenter().post(AddContactViewController::kDeleteNotification,
                                                 std::make_shared<std::string>("C2"));
    d.pump(0);
    EXPECT_TRUE(d.sees("李四"));
    pf::NotificationCenter::defaultCenter().post(AddContactViewController::kDeleteNotification,
                                                 std::make_shared<std::string>("C1"));
    d.pump(0);
    EXPECT_FALSE(d.sees("李四"));
    auto row = holderOf<TRFlightPassengerCell>("联系方式:");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel()->text(), "");
    ASSERT_TRUE(choose({traveller("A", "1")}));
    order();
    EXPECT_EQ(frontAlert().message, "联系人为空");
}

TEST_F(FlightOrderLeaving, RefundRulesPostTheLegAndShowNothingOnAFailure) {
    quietStartup();
    service.replyRaw("flightEngine/getModifyRefundStip", 500, "down");
    open();
    auto seg = holderOf<NewWriteOrderCell>("海岛航空 CA1501 机型738 05月03日");
    ASSERT_TRUE(seg);
    ASSERT_TRUE(d.tapView(shownInRow(seg, NewWriteOrderCell::kRuleTitle))) << d.lastError();
    d.pump(1);
    auto sent = service.lastRequest("flightEngine/getModifyRefundStip");
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"classCode", "airlineCode", "depDate", "depCode", "arrCode",
                                                       "price", "channelType"}));
    EXPECT_EQ(sent->fields["classCode"].toString(), "Y");
    EXPECT_EQ(sent->fields["airlineCode"].toString(), "CA");
    EXPECT_EQ(sent->fields["depDate"].toString(), "2016-5-3");
    EXPECT_EQ(sent->fields["depCode"].toString(), "PEK");
    EXPECT_EQ(sent->fields["arrCode"].toString(), "SHA");
    EXPECT_EQ(sent->fields["price"].toString(), "1280.5");
    EXPECT_EQ(sent->fields["channelType"].toString(), "WQ");
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_FALSE(d.findAs<TipOneView>("TipOneView"));

    // Any reply, a refusal too, opens the popup with what it holds.
    service.reply("flightEngine/getModifyRefundStip",
                  harness::merged(refusedReply(), R"({"airLineName":"海岛航空","h1":"50"})"));
    ASSERT_TRUE(d.tapView(shownInRow(seg, NewWriteOrderCell::kRuleTitle))) << d.lastError();
    d.pump(1.5);
    // The refusal's own values are shown, read at the top level as for any code but "1001".
    auto supplier = d.findContaining("产品供应商：海岛航空");
    ASSERT_TRUE(supplier) << d.describe();
    bool inPopup = false;
    for (auto v = supplier; v; v = v->superview()) inPopup = inPopup || std::dynamic_pointer_cast<TipOneView>(v);
    EXPECT_TRUE(inPopup);
    EXPECT_TRUE(d.sees("起飞前24小时外 ¥50/每人"));
    EXPECT_FALSE(d.sees("无备注信息"));
}

TEST_F(FlightOrderLeaving, TheFormIsTheReturnPointOfThePagesAfterIt) {
    quietStartup();
    open();
    auto later = std::make_shared<BaseViewController>();
    nav->pushViewController(later, false);
    d.pump(1);
    ASSERT_TRUE(Router::popToReturnPoint(*later, {Routes::kReturnFlightOrderForm}, false));
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), form);
}

}  // namespace
}  // namespace flightorder_test
