// The payment-success page as a flight order and the hotel screens open it by route: its lines by
// order kind, the share answer, the red envelope and its shares, the order details it opens and
// where its back arrow leads.
#include <gtest/gtest.h>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/OrdersScreens.h"
#include "core/orders/PCMOrderListModel.h"
#include "core/NotificationDataManager.h"
#include "flight/FlightRoutes.h"
#include "flight/TRPaySuccessViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "support/ScreenFixture.h"
#include "widgets/CustomAlertView.h"

using harness::json;

namespace {

class NotedScreen : public pf::ViewController {
public:
    explicit NotedScreen(pf::Value p) : params(std::move(p)) {}
    pf::Value params;
};

class FlightPaySuccess : public harness::ScreenTest {
protected:
    std::shared_ptr<TRPaySuccessViewController> shown;

    void SetUp() override {
        ScreenTest::SetUp();
        service.notFound({"share/searchShareContent"});  // asked at every opening; a test that reads it scripts it
        FlightRoutes::registerRoutes();
        logIn("M1");
        TRFlightSingleton::shareInstance()->setDepartDate(pf::DateFormatter::parse("2016-12-31", "yyyy-MM-dd"));
    }
    // The page opened by route over the opener.
    void open(const Routes::PaySuccess& params) {
        nav->popToRootViewController(false);
        d.pump(0);
        ASSERT_TRUE(Router::push(*opener, Routes::kPaySuccess, params, false));
        d.pump(1);
        shown = topAs<TRPaySuccessViewController>();
        ASSERT_TRUE(shown);
    }
};

TEST_F(FlightPaySuccess, HotelLinesByReserveType) {
    open({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH123", .cashbackPoints = "", .totalPrice = "1800",
          .payAmount = "1650", .outDate = "2016-12-30"});
    EXPECT_TRUE(d.sees(TRPaySuccessViewController::kPaidHeadline)) << d.describe();
    EXPECT_TRUE(d.sees("订单号:TH123    已付金额:1650元"));
    EXPECT_TRUE(d.sees("您的奖励积分1800将于1月1日充值到你的账户"));
    open({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH1", .payAmount = "0"});
    EXPECT_TRUE(d.sees("订单号:TH1    已付金额:0元"));
    EXPECT_FALSE(d.seesContaining("您的奖励积分")) << "no reward line without points";
    open({.orderSourceType = 2, .reserveType = 0, .orderNum = "TH9", .payAmount = "1650"});
    EXPECT_TRUE(d.sees(TRPaySuccessViewController::kBookedHeadline));
    EXPECT_FALSE(d.seesContaining("订单号:"));
    EXPECT_FALSE(d.seesContaining("您的奖励积分"));
}

TEST_F(FlightPaySuccess, OrderDetailOpensTheHotelOrderOfThePage) {
    std::vector<pf::Value> opened;
    Router::registerScreen(Routes::kHotelOrderDetail,
                           [&opened](const Routes::HotelOrderDetail& params, std::function<void(const std::string&)>) {
                               opened.push_back(describe(params));
                               return std::make_shared<NotedScreen>(describe(params));
                           });
    open({.orderSourceType = 2, .reserveType = 0, .orderNum = "TH9", .productName = "澜庭酒店", .totalPrice = "1800",
          .payAmount = "1650", .roomTypeId = "SK", .hotelModel = json(R"({"hotelId":"H9"})")});
    EXPECT_FALSE(d.sees("查看订单详情")) << "a hotel order has its row instead";
    ASSERT_TRUE(d.tap("订单详情")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["code"].asString(), "TH9");
    EXPECT_EQ(opened[0]["model"], PCMOrderListModel::fromDictionary(json(R"({"orderNum":"TH9","orderType":"2",
        "memberId":"M1","productName":"澜庭酒店","totalAmount":"1800","payAmount":"1650","orderStatus":"1",
        "hotelbean":{"hotelCode":"H9","roomCode":"SK","prepayYN":"N"}})"))->toDictionary());
    EXPECT_TRUE(opened[0]["showNavigationRight"].toBool());
}

TEST_F(FlightPaySuccess, LinesAfterTheShareAnswer) {
    service.delay("share/searchShareContent", 5);
    service.reply("share/searchShareContent", harness::reply("2001", "[]"));
    open({.orderSourceType = 1, .orderNum = "F001", .cashbackPoints = "108", .totalPrice = "1080", .payAmount = "1080", .orderPush = true});
    auto sent = service.lastRequest("share/searchShareContent");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["shareType"].toString(), "5");
    EXPECT_EQ(sent->fields["shareFunction"].toString(), "红包功能分享");
    EXPECT_EQ(sent->fields["memberId"].toString(), "M1");
    EXPECT_FALSE(d.sees(TRPaySuccessViewController::kFlightHeadline)) << "nothing before the answer";
    d.pump(5);
    EXPECT_TRUE(d.sees(TRPaySuccessViewController::kFlightHeadline));
    EXPECT_TRUE(d.sees("订单号:F001    已付金额:1080元"));
    EXPECT_TRUE(d.sees("您的奖励积分108将于1月1日充值到你的账户"));
    EXPECT_FALSE(d.sees("分享红包")) << "a refused answer offers no envelope";

    // Several orders on two lines, and no reward line without points.
    open({.orderSourceType = 1, .orderNum = "F1,F2", .cashbackPoints = "", .totalPrice = "0", .payAmount = "0"});
    d.pump(5);
    EXPECT_TRUE(d.sees("订单号:F1,F2\n已付金额:0元")) << d.describe();
    EXPECT_FALSE(d.seesContaining("您的奖励积分"));
}

TEST_F(FlightPaySuccess, OrderDetailOfOneOrSeveralOrders) {
    std::vector<std::pair<std::string, pf::Value>> opened;
    Router::registerScreen(Routes::kFlightOrderList, [&opened](const NoParams&) {
        opened.emplace_back(Routes::kFlightOrderList.name, pf::Value::makeDict());
        return std::make_shared<NotedScreen>(pf::Value::makeDict());
    });
    Router::registerScreen(Routes::kFlightOrderDetail, [&opened](const Routes::FlightOrderDetail& params) {
        opened.emplace_back(Routes::kFlightOrderDetail.name, describe(params));
        return std::make_shared<NotedScreen>(describe(params));
    });
    open({.orderSourceType = 1, .orderNum = "F1,F2", .payAmount = "10"});
    ASSERT_TRUE(d.tap("查看订单详情")) << d.lastError();
    d.pump(1);
    open({.orderSourceType = 1, .orderNum = "F3", .payAmount = "10"});
    ASSERT_TRUE(d.tap("查看订单详情")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].first, Routes::kFlightOrderList.name);
    EXPECT_EQ(opened[1].first, Routes::kFlightOrderDetail.name);
    EXPECT_EQ(opened[1].second, harness::json(R"({"orderNum":"F3","payDateTime":"","showHome":true})"));
}

TEST_F(FlightPaySuccess, RedEnvelopeSharesTheLinkOfTheOrder) {
    service.reply("share/searchShareContent", harness::reply("1000", R"([{"shareTitle":"旧"},{"shareTitle":"红包来了"}])"));
    open({.orderSourceType = 1, .orderNum = "F001", .payAmount = "1080"});
    ASSERT_TRUE(d.sees("分享红包")) << "an accepted answer offers the envelope";
    ASSERT_TRUE(d.tap("分享红包")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount("share/searchShareContent"), 2u);

    NotificationDataManager::sharedDataManager()->setIsQQInstalled(false);
    ASSERT_TRUE(d.tap("QQ")) << d.lastError();
    d.pump(0.5);
    auto alert = pf::ShownAlert::front();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "信息提示");
    EXPECT_EQ(alert->alertMessage(), "您还没有安装QQ客户端,暂不能使用该分享");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"确定"});
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());

    // The envelope opens the panel again; a choice closes it and shares.
    auto share = [&](const char* target) {
        ASSERT_TRUE(d.tap("分享红包")) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(d.tap(target)) << d.lastError();
        d.pump(1);
    };
    share("微信");
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    const auto first = pf::SocialShare::shared().shares()[0];
    EXPECT_EQ(first.platform, pf::SharePlatform::WechatSession);
    EXPECT_EQ(first.content.url, service.baseUrl() + "redpacket/queryRedPacket?orderNum=F001");
    EXPECT_EQ(first.content.title, "红包来了");

    // A link of the service is followed by the order number: the envelope asks again, and the
    // share after that answer carries the new link.
    service.reply("share/searchShareContent", harness::reply("1000", R"([{"shareLink":"https://s.example/r?n="}])"));
    share("取消");
    share("微信");
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 2u);
    EXPECT_EQ(pf::SocialShare::shared().shares()[1].content.url, "https://s.example/r?n=F001");
}

TEST_F(FlightPaySuccess, HotelShareKindAndBookedHeadline) {
    service.reply("share/searchShareContent", harness::reply("1000", "[{}]"));
    open({.orderSourceType = 2, .reserveType = 0, .orderNum = "TH9", .payAmount = "100"});
    EXPECT_EQ(service.lastRequest("share/searchShareContent")->fields["shareType"].toString(), "6");
    EXPECT_TRUE(d.sees("恭喜您，您的订单已预订成功!"));
    EXPECT_FALSE(d.seesContaining("订单号:"));
    EXPECT_TRUE(d.sees("亲，您已成功预订了酒店，送你幸运红包，打开看看吧!"));
}

}  // namespace

namespace {

class NamedScreen : public pf::ViewController {
public:
    explicit NamedScreen(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }

private:
    std::string name_;
};

TEST_F(FlightPaySuccess, BackArrowReturnsToWhereTheOrderCameFrom) {
    // Paid straight after the form: back to the form.
    open({.orderSourceType = 1, .orderNum = "F1", .orderPush = true});
    ASSERT_FALSE(HasFatalFailure());
    auto form = std::make_shared<NamedScreen>("InlandFlightsDetailViewController");
    Router::markReturnPoint(*form, Routes::kReturnFlightOrderForm);
    auto root = nav->viewControllers().front();
    nav->setViewControllers({root, form, shown}, false);
    d.pump(1);
    EXPECT_TRUE(d.sees("订单成功"));
    ASSERT_TRUE(d.tap("返回")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), form);

    // Otherwise the lowest order list or booking form in the stack.
    open({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH1"});
    auto lower = std::make_shared<NamedScreen>("PCMOrderListWaitPayViewController");
    auto upper = std::make_shared<NamedScreen>("HotelOrderListViewController");
    for (const auto& screen : {lower, upper}) Router::markReturnPoint(*screen, Routes::kReturnBookingOrOrders);
    nav->setViewControllers({nav->viewControllers().front(), lower, upper, shown}, false);
    d.pump(1);
    ASSERT_TRUE(d.tap("返回"));
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), lower);

    // With none of them: the hotel order list.
    std::vector<pf::Value> opened;
    Router::registerScreen(Routes::kHotelOrderList, [&opened](const Routes::HotelOrderList& params) {
        opened.push_back(describe(params));
        return std::make_shared<NotedScreen>(describe(params));
    });
    open({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH1"});
    ASSERT_TRUE(d.tap("返回"));
    d.pump(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["title"].toString(), "酒店订单");
}

}  // namespace
