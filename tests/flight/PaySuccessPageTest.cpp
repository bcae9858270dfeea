// The payment-success page as the hotel screens open it: its lines by order kind, and the hotel
// order detail it opens.
#include <gtest/gtest.h>

#include "base/Router.h"
#include "base/Routes.h"
#include "flight/FlightRoutes.h"
#include "flight/TRPaySuccessViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "support/Json.h"

using harness::json;

namespace {

class NotedScreen : public pf::ViewController {
public:
    explicit NotedScreen(pf::Value p) : params(std::move(p)) {}
    pf::Value params;
};

std::shared_ptr<TRPaySuccessViewController> page(const std::string& params) {
    return std::dynamic_pointer_cast<TRPaySuccessViewController>(Router::screen(Routes::kPaySuccess, json(params)));
}

}  // namespace

TEST(PaySuccessPage, HotelLinesByReserveType) {
    pf::ScreenDriver d;
    FlightRoutes::registerRoutes();
    auto paid = page(R"({"orderSourceType":2,"reserveType":2,"orderNum":"TH123","totalPrice":"1800",
                         "payAmount":"1650","cashbackPoints":"","outDate":"2016-12-30"})");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->headline(), "恭喜您，您的订单已支付成功!");
    EXPECT_EQ(paid->orderLine(), "订单号:TH123    已付金额:1650元");
    EXPECT_EQ(paid->rewardLine(), "您的奖励积分1800将于1月1日充值到你的账户");
    auto nothingPaid = page(R"({"orderSourceType":2,"reserveType":2,"orderNum":"TH1","payAmount":"0"})");
    EXPECT_EQ(nothingPaid->orderLine(), "订单号:TH1    已付金额:0元");
    EXPECT_EQ(nothingPaid->rewardLine(), "");
    auto booked = page(R"({"orderSourceType":2,"reserveType":0,"orderNum":"TH9","payAmount":"1650"})");
    EXPECT_EQ(booked->headline(), "恭喜您，您的订单已预订成功!");
    EXPECT_EQ(booked->orderLine(), "");
    EXPECT_EQ(booked->rewardLine(), "");
}

TEST(PaySuccessPage, OrderDetailOpensTheHotelOrderOfThePage) {
    pf::ScreenDriver d;
    FlightRoutes::registerRoutes();
    pf::UserDefaults::standard().setString("usermemberid", "M1");
    std::vector<pf::Value> opened;
    Router::registerScreen(Routes::kHotelOrderDetail, [&opened](const pf::Value& params) {
        opened.push_back(params);
        return std::make_shared<NotedScreen>(params);
    });
    auto booked = page(R"({"orderSourceType":2,"reserveType":0,"orderNum":"TH9","productName":"澜庭酒店",
                           "totalPrice":"1800","payAmount":"1650","roomTypeId":"SK","hotelModel":{"hotelId":"H9"}})");
    d.showScreen(booked);
    d.pump(1);
    ASSERT_TRUE(d.tap("查看订单详情")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["code"].asString(), "TH9");
    EXPECT_EQ(opened[0]["model"], json(R"({"orderNum":"TH9","orderType":"2","memberId":"M1","productName":"澜庭酒店",
        "totalAmount":"1800","payAmount":"1650","orderStatus":"1",
        "hotelbean":{"hotelCode":"H9","roomCode":"SK","prepayYN":"N"}})"));
    EXPECT_TRUE(opened[0]["showNavigationRight"].toBool());
}
