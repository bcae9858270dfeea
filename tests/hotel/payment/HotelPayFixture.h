#pragma once
// The hotel payment screens against the fake service: a logged-in member ("M1"), the real
// payment-password screen, a stand-in for the payment-success page that notes what it was opened
// with, the keypad typed on, and helpers to open the payment screen and read what it shows.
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
#include "support/PayKeypad.h"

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
        defaults().setString("usermemberid", "M1");
        Router::registerScreen(Routes::kPaySuccess, [this](const Routes::PaySuccess& params) {
            successPages.push_back(describe(params));
            return std::make_shared<pf::ViewController>();
        });
    }
    // What the payment-success pages were opened with, in turn.
    std::vector<Value> successPages;
    harness::PayKeypad keypad() const { return harness::PayKeypad(*d); }

    // 300 a night, 2 rooms, 3 nights, 100 by points and 50 by voucher: 1800 in all, 1650 in cash.
    std::shared_ptr<HotelNewPayViewController> makeOrder() {
        auto s = std::make_shared<HotelNewPayViewController>();
        s->setHotelName("澜庭酒店");
        s->setHotelCode("H1");
        s->setRoomName("高级大床房");
        s->setRoomType("高级大床房");
        s->setOrderNum("123");
        s->setProdType("2");
        s->setGetScore("180");
        s->setInDate("2026-02-10");
        s->setOutDate("2026-02-13");
        s->setRoomPrice(300);
        s->setRoomNum(2);
        s->setNights(3);
        s->setTravellCardPrice(100);
        s->setRedPacketPrice(50);
        return s;
    }
    void open(std::shared_ptr<HotelNewPayViewController> s) {
        screen = std::move(s);
        d->showScreen(screen);
        d->pump(1);
    }

    // What the order's own request ("hotelOfHte/searchOrder") answers of TH123.
    void orderReported(const std::string& status) {
        service.reply("hotelOfHte/searchOrder",
                      json(R"({"result":{"code":"1000","msg":""},"data":{"stayInfoEntity":{"cityOrder":{"serialId":"TH123","orderStatus":")" +
                           status + R"("}}}})"));
    }

    std::shared_ptr<pf::ShownAlert> alert() const { return pf::ShownAlert::front(); }
    std::string alertMessage() const { return alert() ? alert()->alertMessage() : std::string(); }
    // Answers the front alert and lets its block and a push run.
    bool press(const std::string& button) {
        if (!d->pressAlertButton(button)) return false;
        d->pump(1);
        return true;
    }
    // The screen on top of the window's navigation stack.
    std::shared_ptr<pf::ViewController> top() const {
        auto window = d->window();
        auto nav = window ? std::dynamic_pointer_cast<pf::NavigationController>(window->rootViewController()) : nullptr;
        return nav ? nav->topViewController() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> topAs() const {
        return std::dynamic_pointer_cast<T>(top());
    }
    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d->find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return overlay->icon() ? overlay->icon()->name() : std::string("(none)");
            }
        }
        return "";
    }
};

}  // namespace hotelpaytest
