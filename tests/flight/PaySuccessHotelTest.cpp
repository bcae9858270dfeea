// The payment-success page of a hotel order, as a member sees it: the lines each booking kind
// shows with no room left for the others, the detail row in place of the flight's button, the
// red envelope in the list's footer, and the navigation bar it hands back.
#include <gtest/gtest.h>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "core/orders/PCMOrderListModel.h"
#include "flight/FlightRoutes.h"
#include "flight/TRPaySuccessViewController.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"
#include "support/ScreenFixture.h"

using harness::json;

namespace {

class PaySuccessHotel : public harness::ScreenTest {
protected:
    std::vector<pf::Value> detailsOpened;

    void SetUp() override {
        ScreenTest::SetUp();
        FlightRoutes::registerRoutes();
        logIn("M1");
        Router::registerScreen(Routes::kHotelOrderDetail,
                               [this](const Routes::HotelOrderDetail& params, std::function<void(const std::string&)>) {
            detailsOpened.push_back(describe(params));
            return std::make_shared<pf::ViewController>();
        });
        share(false);
    }
    void share(bool offered) {
        service.reply("share/searchShareContent",
                      json(offered ? R"({"result":{"code":"1000","msg":""},"data":[{}]})"
                                   : R"({"result":{"code":"2001","msg":""},"data":[]})"));
    }
    // The page opened by route over a screen, as the booking form and the payment screen do.
    void open(const Routes::PaySuccess& params) {
        nav->popToRootViewController(false);
        d.pump(0);
        ASSERT_TRUE(Router::push(*opener, Routes::kPaySuccess, params, false));
        d.pump(1);
    }
    pf::Rect frameOf(const std::string& text) {
        auto v = d.find(text);
        return v ? v->convertRectTo(v->bounds(), nullptr) : pf::Rect(-1000, -1000, 0, 0);
    }
};

TEST_F(PaySuccessHotel, EachKindShowsItsLinesAndLeavesNoRoomForTheOthers) {
    struct Case {
        const char* name;
        Routes::PaySuccess params;
        const char* headline;
        const char* orderLine;   // nullptr: none
        const char* rewardLine;  // nullptr: none
    } cases[] = {
        {"paid at the hotel", {.reserveType = 0, .cashbackPoints = "35", .payAmount = "358.0", .outDate = "2016-12-30"},
         "恭喜您，您的订单已预订成功!", nullptr, nullptr},
        {"guaranteed", {.reserveType = 1, .cashbackPoints = "35", .payAmount = "358.0", .outDate = "2016-12-30"},
         "恭喜您，您的订单已支付成功!", nullptr, nullptr},
        {"prepaid", {.reserveType = 2, .totalPrice = "1800", .payAmount = "1650", .outDate = "2016-12-30"},
         "恭喜您，您的订单已支付成功!", "订单号:TH123    已付金额:1650元", "您的奖励积分1800将于1月1日充值到你的账户"},
        {"prepaid wholly by points", {.reserveType = 2, .cashbackPoints = "35", .payAmount = "0.0", .outDate = "2016-12-30"},
         "恭喜您，您的订单已支付成功!", "订单号:TH123    已付金额:0元", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Routes::PaySuccess params = c.params;
        params.orderSourceType = 2;
        params.orderNum = "TH123";
        open(params);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(d.sees("订单成功"));
        ASSERT_TRUE(d.sees(c.headline)) << d.describe();
        EXPECT_EQ(d.seesContaining("订单号:"), c.orderLine != nullptr);
        EXPECT_EQ(d.seesContaining("您的奖励积分"), c.rewardLine != nullptr);
        double above = frameOf(c.headline).maxY();
        if (c.orderLine) {
            EXPECT_EQ(frameOf(c.orderLine).minY() - above, 5) << d.describe();
            above = frameOf(c.orderLine).maxY();
        }
        if (c.rewardLine) {
            EXPECT_EQ(frameOf(c.rewardLine).minY() - above, 9) << d.describe();
            above = frameOf(c.rewardLine).maxY();
        }
        // 18 points down, the grey line closes the header; the detail row follows it.
        EXPECT_EQ(frameOf(TRPaySuccessViewController::kHotelDetailTitle).minY() - above, 18 + 1 + 10) << d.describe();
        EXPECT_TRUE(d.sees("申请返现/修改取消/路线导航"));
        EXPECT_TRUE(d.sees("contactHotel"));
        EXPECT_FALSE(d.sees("查看订单详情"));
        EXPECT_FALSE(d.sees("分享红包"));
    }
}

TEST_F(PaySuccessHotel, TheDetailRowOpensTheOrderWithTheBarShownAndNavBgBack) {
    open({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH123", .productName = "和平饭店", .totalPrice = "716",
          .payAmount = "576.0", .roomTypeId = "RT01", .hotelModel = json(R"({"hotelId":"70"})")});
    ASSERT_FALSE(HasFatalFailure());
    nav->navigationBar()->setBackgroundImage(pf::Image::named("navBgRed"));
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "the page's own red bar stands in";
    ASSERT_TRUE(d.tap("申请返现/修改取消/路线导航")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(detailsOpened.size(), 1u);
    EXPECT_EQ(detailsOpened[0]["code"].asString(), "TH123");
    EXPECT_EQ(detailsOpened[0]["model"], PCMOrderListModel::fromDictionary(json(R"({"orderNum":"TH123","orderType":"2",
        "memberId":"M1","productName":"和平饭店","totalAmount":"716","payAmount":"576.0","orderStatus":"1",
        "hotelbean":{"hotelCode":"70","roomCode":"RT01","prepayYN":"Y"}})"))->toDictionary());
    EXPECT_FALSE(nav->isNavigationBarHidden()) << "shown again for the detail";
    ASSERT_TRUE(nav->navigationBar()->backgroundImage());
    EXPECT_EQ(nav->navigationBar()->backgroundImage()->name(), "navBg");

    // Back on the page the bar hides again; leaving by the back arrow gives it back once more.
    nav->popViewController(false);
    d.pump(1);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    nav->navigationBar()->setBackgroundImage(pf::Image::named("navBgRed"));
    Router::registerScreen(Routes::kHotelOrderList,
                           [](const Routes::HotelOrderList&) { return std::make_shared<pf::ViewController>(); });
    ASSERT_TRUE(d.tap("返回")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_EQ(nav->navigationBar()->backgroundImage()->name(), "navBg");
}

TEST_F(PaySuccessHotel, TheRedEnvelopeLiesInTheListsFooter) {
    share(true);
    const std::pair<int, const char*> cases[] = {{0, "亲，您已成功预订了酒店，送你幸运红包，打开看看吧!"},
                                                 {2, "亲，您的订单已支付成功，送你幸运红包，打开看看吧!"}};
    for (const auto& [reserveType, text] : cases) {
        SCOPED_TRACE(reserveType);
        open({.orderSourceType = 2, .reserveType = static_cast<unsigned long>(reserveType), .orderNum = "TH9",
              .payAmount = "100"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(d.sees(text)) << d.describe();
        EXPECT_GE(frameOf(text).minY(), frameOf("申请返现/修改取消/路线导航").maxY()) << "below the detail row";
        ASSERT_TRUE(d.tap("分享红包")) << d.lastError();
        d.pump(1);
        EXPECT_TRUE(d.sees("朋友圈")) << "the share panel";
    }
    EXPECT_EQ(service.requestCount("share/searchShareContent"), 4u);
}

}  // namespace
