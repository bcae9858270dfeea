#pragma once
// The hotel payment screens against the fake service: a logged-in member ("M1"), the real
// payment-password screen, a stand-in for the payment-success page that notes what it was opened
// with, the keypad typed on, and the payment screen opened by its route.
#include <memory>
#include <string>
#include <vector>

#include "../HotelFixture.h"
#include "account/AccountRoutes.h"
#include "base/screens/FlightScreens.h"
#include "flight/FlightRoutes.h"
#include "flight/TRPaySuccessViewController.h"
#include "hotel/HotelRoutes.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ShownAlert.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/FrontAlert.h"
#include "support/PayKeypad.h"
#include "support/Notices.h"

namespace hotelpaytest {

using harness::json;
using pf::Value;

class HotelPayTest : public hoteltest::HotelTest {
protected:
    std::shared_ptr<HotelNewPayViewController> screen;

    void SetUp() override {
        HotelTest::SetUp();
        FlightRoutes::registerRoutes();
        AccountRoutes::registerRoutes();
        HotelRoutes::registerRoutes();
        logIn("M1");
        Router::registerScreen(Routes::kPaySuccess, [this](const Routes::PaySuccess& params) {
            successPages.push_back(describe(params));
            return std::make_shared<pf::ViewController>();
        });
    }
    // What the payment-success pages were opened with, in turn.
    std::vector<Value> successPages;
    harness::PayKeypad keypad() { return harness::PayKeypad(d); }

    // 300 a night, 2 rooms, 3 nights, 100 by points and 50 by voucher: 1800 in all, 1650 in cash.
    static Routes::HotelPay anOrder() {
        return {.hotelName = "澜庭酒店",
                .hotelCode = "H1",
                .orderNum = "123",
                .getScore = "180",
                .prodType = "2",
                .roomType = "高级大床房",
                .roomName = "高级大床房",
                .inDate = "2026-02-10",
                .outDate = "2026-02-13",
                .nights = 3,
                .roomNum = 2,
                .roomPrice = 300,
                .travellCardPrice = 100,
                .redPacketPrice = 50};
    }
    // The payment screen of an order that exists, opened by its route over the opener.
    void open(const Routes::HotelPay& order = anOrder()) {
        nav->setViewControllers({opener}, false);
        ASSERT_TRUE(Router::push(*opener, Routes::kHotelPay, order, false));
        d.pump(1);
        screen = topAs<HotelNewPayViewController>();
        ASSERT_TRUE(screen);
    }

    // What the order's own request ("hotelOfHte/searchOrder") answers of TH123.
    void orderReported(const std::string& status) {
        service.reply("hotelOfHte/searchOrder",
                      json(R"({"result":{"code":"1000","msg":""},"data":{"stayInfoEntity":{"cityOrder":{"serialId":"TH123","orderStatus":")" +
                           status + R"("}}}})"));
    }

    static std::string alertMessage() { return harness::frontAlert().message; }
    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return harness::overlayIcon(d, overlay);
            }
        }
        return "";
    }
};

}  // namespace hotelpaytest
