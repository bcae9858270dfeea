// The demo service's hotel orders, wallet, card check and payment pages, and the demo's payment
// apps, as the hotel payment and order screens use them.
#include <gtest/gtest.h>

#include "app/DemoService.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/WeChatClient.h"
#include "support/Json.h"

using pf::Value;

namespace {

class HotelOrdersDemo : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};

    Value hotelAsk(const std::string& path, const std::map<std::string, std::string>& fields) {
        auto a = service.answer(path, fields);
        EXPECT_EQ(a.status, 200) << path;
        return Value::parseJson(a.body).value_or(Value());
    }
    std::string code(const Value& reply) { return reply["result"]["code"].asString(); }
    Value bookItem(const std::string& number) {
        Value list = hotelAsk("commonOrder/orderList", {{"orderType", "2"}, {"toPage", "0"}});
        for (const auto& item : list["data"].arr()) {
            if (item["orderNum"].asString() == number) return item;
        }
        return Value();
    }
};

}  // namespace

TEST_F(HotelOrdersDemo, AHotelOrderOfTheBookIsSearchedPaidAndCancelled) {
    Value found = hotelAsk("hotelOfHte/searchOrder", {{"booking.crsResNo", "TH260115001"}});
    ASSERT_EQ(code(found), "1000");
    const Value& stay = found["data"]["stayInfoEntity"];
    EXPECT_EQ(stay["cityOrder"]["orderStatus"].asString(), "1");
    EXPECT_EQ(stay["cityOrder"]["checkin"].asString(), "2026-02-10 12:00:00");
    EXPECT_EQ(stay["cityOrder"]["hotelName"].asString(), "澜庭酒店(北京王府井店)");
    EXPECT_EQ(stay["bookingEntity"]["status"].asString(), "1");
    EXPECT_EQ(stay["prePayStatus"].asString(), "Y");
    EXPECT_EQ(code(hotelAsk("hotelOfHte/searchOrder", {{"rfo.serialIds", "THCT251215003"}})), "1000");
    EXPECT_EQ(code(hotelAsk("hotelOfHte/searchOrder", {{"booking.crsResNo", "TH000"}})), "1001");

    // The wallet pays it: the balance goes down by what the order leaves to pay (936, whatever
    // more the debit names) and the order is paid.
    EXPECT_EQ(hotelAsk(DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5000.00");
    EXPECT_EQ(code(hotelAsk("wallet/addConsume", {{"consumeOrder", "TH260115001"}, {"totalMoney", "5000.01"}})), "1000");
    EXPECT_EQ(hotelAsk(DemoService::kWalletPath, {})["data"]["bamances"].asString(), "4064.00");
    EXPECT_EQ(bookItem("TH260115001")["orderStatus"].asString(), "2");

    // A cancel sets status 8.
    EXPECT_EQ(code(hotelAsk("hotelOfHte/deleteOrder", {{"booking.crsResNo", "TH251230002"}})), "1000");
    EXPECT_EQ(bookItem("TH251230002")["orderStatus"].asString(), "8");
    EXPECT_EQ(bookItem("TH251230002")["hotelbean"]["status"].asString(), "8");
}

TEST_F(HotelOrdersDemo, GuaranteedBookingEntersTheBookAsBooked) {
    EXPECT_EQ(code(hotelAsk("hotelOfHte/checkCardNo", {{"rfo.creditCardInfo.cardNumber", "6225880012345678"}})), "1000");
    EXPECT_EQ(code(hotelAsk("hotelOfHte/checkCardNo", {{"rfo.creditCardInfo.cardNumber", "622588001234567"}})),
              "2001");
    Value saved = hotelAsk("hotelOfHte/saveOrder", {{"booking.totalAmount", "1800"},
                                                    {"booking.payAmount", "1650"},
                                                    {"booking.hotelName", "澜庭酒店"},
                                                    {"booking.startDate", "2026-02-10"},
                                                    {"booking.endDate", "2026-02-13"},
                                                    {"booking.numofRooms", "2"},
                                                    {"rfo.creditCardInfo.cardNumber", "6225880012345678"}});
    ASSERT_EQ(code(saved), "1000");
    const std::string number = saved["data"]["serialId"].asString();
    Value item = bookItem(number);
    EXPECT_EQ(item["orderStatus"].asString(), "3");
    EXPECT_EQ(item["productName"].asString(), "澜庭酒店");
    EXPECT_EQ(item["hotelbean"]["numofRooms"].asString(), "2");
    Value found = hotelAsk("hotelOfHte/searchOrder", {{"booking.crsResNo", "TH" + number}});
    EXPECT_EQ(found["data"]["stayInfoEntity"]["cityOrder"]["roomQuantity"].asString(), "2");
}

TEST_F(HotelOrdersDemo, PaymentPagesOnTheHostAndTheDemosPaymentApps) {
    ASSERT_FALSE(service.start().empty());
    service.applyTo(AppSettings::shared());
    auto got = std::make_shared<ServiceReply>();
    ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainHost() + "pay/alipay/gopay",
                                        Value::makeDict({{"orderNum", "TH260115001"}, {"prodType", "2"}}),
                                        [got](const ServiceReply& reply) { *got = reply; });
    driver.pump(1);
    ASSERT_TRUE(got->accepted());
    EXPECT_TRUE(got->data.isString());
    EXPECT_EQ(bookItem("TH260115001")["orderStatus"].asString(), "2") << "the demo's payment apps always pay";

    DemoService::applyPaymentApps();
    Value result;
    pf::AlipayClient::shared().payOrder(got->data.asString(), "alipaySchemeQorvane",
                                        [&result](const Value& r) { result = r; });
    driver.pump(0);
    EXPECT_EQ(result["resultStatus"].asString(), "9000");
    EXPECT_TRUE(pf::WeChatClient::shared().sendPayRequest({}));
}
