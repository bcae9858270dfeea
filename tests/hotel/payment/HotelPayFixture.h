#pragma once
// The hotel payment screens against the fake service: a logged-in member ("M1"), the real
// payment-password screen, a stand-in for the payment-success page that notes what it was opened
// with, the keypad typed on, and the payment screen opened by its route.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../HotelFixture.h"
#include "account/AccountRoutes.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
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
#include "support/HostileInput.h"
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

    // The member's wallet holds 5000 yuan, pays without the keypad, and the service takes its
    // debits.
    void walletPaysAtOnce() {
        service.reply("wallet/getWalletMoney", json(R"({"result":{"code":"1000","msg":""},"data":{"bamances":"5000"}})"));
        service.reply("wallet/addConsume", json(R"({"result":{"code":"1000","msg":"ok"},"data":{}})"));
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        defaults().setString("isOnoff", "1");
    }
    // On the payment screen: the wallet chosen and "支付" tapped.
    void payByWalletHere() {
        ASSERT_TRUE(d.tap("支付宝支付")) << d.lastError();
        d.pump(0);
        ASSERT_TRUE(d.tap("钱包支付")) << d.lastError();
        d.pump(0);
        ASSERT_TRUE(d.tap(HotelNewPayViewController::kPayTitle)) << d.lastError();
        d.pump(1);
    }

    // The totals an order paid again is tried with (JSON), its rooms, what it pays ("" when
    // refused: no integer value of a plain decimal above 0 within the ceiling), its nights, and its
    // breakdown's room line when the case is about it: whole totals as they stand, totals with fen
    // by their integer value, then every hostile amount, none of which is paid (" 12", "+12",
    // "936abc", "1800元", 1e20 as a number). With no cuts, the room line alone adds up to what is
    // paid.
    struct PaidAgain {
        std::string total;
        const char* rooms;
        std::string paid;
        long nights = 2;
        std::string line{};
    };
    static std::vector<PaidAgain> paidAgainCases() {
        std::vector<PaidAgain> cases = {
            {R"("937")", "1", "937"},
            {R"("1001")", "2", "1001"},
            {"1001", "2", "1001"},
            {R"("1001.00")", "2", "1001"},
            {R"("1240.9")", "1", "1240"},
            {R"("1.60")", "1", "1"},
            {R"("1.00")", "1", "1"},
            {R"("1800")", "2", "1800", 3, "￥ 300 * 2间 *3晚"},
            {R"("1000")", "2", "1000", 3, "共￥ 1000 (2间 *3晚)"},
            {R"("1000.50")", "2", "1000", 3, "共￥ 1000 (2间 *3晚)"},
            {R"("1800.50")", "2", "1800", 3, "￥ 300 * 2间 *3晚"},
            {R"("1800.99")", "2", "1800", 3, "￥ 300 * 2间 *3晚"},
            {R"("1240.999")", "1", "1240"},
            {R"("1002")", "2", "1002", 3, "￥ 167 * 2间 *3晚"},
            {R"("1003")", "2", "1003", 3, "共￥ 1003 (2间 *3晚)"},
            {R"("1002")", "1", "1002", 3, "￥ 334 * 1间 *3晚"},
            {R"("1800元")", "2", ""},
            {R"("1.8e3")", "2", ""},
            {R"(" 1800")", "2", ""},
            {"1e20", "1", ""},
            {"2e15", "1", ""},
            {"-1e20", "1", ""},
            {"2e-7", "1", ""},
        };
        for (const auto& hostile : harness::hostileAmounts()) cases.push_back({hostile, "1", ""});
        return cases;
    }
    // An order paid again: `tapPay` taps its pay button. With `paid` empty, no payment screen
    // opens and the payment's failure text shows; otherwise the screen shows `paid` to pay (and,
    // when `line` is given, its breakdown starts with that line), the wallet debits it and
    // "支付成功" follows. Nothing else is debited; the alert is closed.
    void payAgainByWallet(const std::function<bool()>& tapPay, const std::string& paid, const std::string& line = "") {
        const size_t debits = service.requestCount("wallet/addConsume");
        ASSERT_TRUE(tapPay()) << d.lastError();
        d.pump(1);
        if (paid.empty()) {
            EXPECT_FALSE(topAs<HotelNewPayViewController>());
            EXPECT_EQ(alertMessage(), "您的支付好像出现了问题，请重新支付");
        } else {
            ASSERT_TRUE(topAs<HotelNewPayViewController>());
            EXPECT_TRUE(d.sees("应付总额: ￥" + paid)) << d.describe();
            if (!line.empty()) {
                ASSERT_TRUE(d.tap("应付总额: ￥" + paid)) << d.lastError();
                d.pump(0);
                EXPECT_TRUE(d.sees(line)) << d.describe();
                EXPECT_TRUE(d.sees("-￥ 0"));
                ASSERT_TRUE(d.tap("应付总额: ￥" + paid)) << d.lastError();
                d.pump(0);
            }
            ASSERT_NO_FATAL_FAILURE(payByWalletHere());
            ASSERT_EQ(service.requestCount("wallet/addConsume"), debits + 1);
            EXPECT_EQ(service.lastRequest("wallet/addConsume")->fields["totalMoney"].asString(), paid);
            EXPECT_EQ(alertMessage(), "支付成功");
        }
        EXPECT_EQ(service.requestCount("wallet/addConsume"), debits + (paid.empty() ? 0 : 1));
        if (alert()) {
            ASSERT_NO_FATAL_FAILURE(press(alert()->buttonTitles().front(), 1));
        }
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
