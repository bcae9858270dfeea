// The README's flight booked on the demo service with the member's flight voucher beside the staff
// cut, then with all the points as well, and its payment page reached on every road into it: from
// the order form that made it, from 我的订单, from the flight orders and from the order detail. On
// each the fee lines add up to what is paid and none is "零头": the form names its own voucher,
// points and staff cut. The demo keeps the order's price lines as its `totalAmount`, the voucher
// alone as its `couponAmount`, and both coupons in its `couponList` (the voucher, type "0", and the
// staff rule, type "1", its `fullsubtract` the cut taken): the flight orders name each coupon from
// that list; 我的订单 and the order detail read the voucher from `couponAmount` and hand the staff
// cut over, which the page names as the others do, "员工特权".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoAgainstShell.h"
#include "app/FeatureHooks.h"
#include "platform/foundation/Strings.h"
#include "support/PriceLines.h"

namespace {

using harness::PriceLines;

class DemoFlightPayRoads : public DemoAgainstShell {
protected:
    void SetUp() override {
        DemoAgainstShell::SetUp();
        // As the program starts: the device stands in 北京, and the launch loads the airports.
        DemoService::applyPlaceSearch();
        FeatureHooks::install();
        start({});
        // The member has a payment password (135790), kept by the service.
        harness::beginDemoSession(*demo);
        ASSERT_NE(demo->answer("member/saveinformation", {{"memberId", DemoService::kDemoMemberId}, {"paymentCode", "135790"}})
                      .body.find("\"1000\""),
                  std::string::npos);
        // Logged in, the personal centre's first card put away.
        run({"tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000", "type 请输入密码 abc123", "tap 登录", "wait 2",
             "tap meAccess", "wait 2", "dismiss", "back", "wait 1"});
    }

    // The payment page on screen: what it pays and, its fee detail opened, its lines.
    std::pair<std::string, PriceLines> page() {
        std::string amount;
        for (const auto& text : d.visibleTexts()) {
            if (pf::hasPrefix(text, "应付总额:")) amount = text;
        }
        if (amount.empty()) {
            ADD_FAILURE() << "no payment page\n" << d.describe();
            return {};
        }
        run({"tap " + amount, "wait 1"});
        return {amount, harness::priceLinesUnder(d, "费用明细")};
    }
};

TEST_F(DemoFlightPayRoads, EveryRoadNamesEachDeductionAndAddsUpToWhatIsPaid) {
    // The README's flight: 海岛航空 WQ6201 from 北京 to 上海 tomorrow, its economy cabin.
    const std::vector<std::string> flightForm{"tap searchAccess", "wait 1", "tap 机票", "wait 2", "tap 到达城市", "wait 2",
                                              "tap 上海 #1", "wait 1", "tap 出发日期", "wait 2", "tap 明天", "wait 1",
                                              "tap 查询", "wait 2", "tap 海岛航空 WQ6201", "wait 1", "tap 预订", "wait 2"};
    // The voucher FL2026A01, the first of the offers once the coupons are switched on.
    const std::vector<std::string> voucher{"tap offersFold", "wait 1", "drag up 150", "tap couponSwitch", "wait 1",
                                           "tap 使用 #1", "wait 1"};
    // The points payment password asked as an order spends points.
    const std::vector<std::string> keypad{"wait 1", "tap 1", "tap 3", "tap 5", "tap 7", "tap 9", "tap 0", "wait 3"};
    const std::vector<std::string> leavePayment{"back", "wait 1", "alert 取消支付", "wait 2"};
    const std::vector<std::string> leaveFlightForm{"back", "wait 1", "back", "wait 1", "back", "wait 1", "back", "wait 1"};
    const std::vector<std::string> waiting{"tap meAccess", "wait 2", "tap 我的订单", "wait 2"};
    const std::vector<std::string> leaveWaiting{"back", "wait 1", "back", "wait 1"};
    auto with = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    struct Road {
        const char* name;
        std::vector<std::string> open, close;
    };
    const std::vector<Road> roads = {
        {"我的订单", with(waiting, {"tap 去支付 #1", "wait 2"}), with(leavePayment, leaveWaiting)},
        {"机票订单", with(waiting, {"tap flightOrdersStrip", "wait 2", "tap 去支付 #1", "wait 2"}),
         with(with(leavePayment, {"back", "wait 1"}), leaveWaiting)},
        {"订单明细", with(waiting, {"tap WQ6201", "wait 2", "tap 去支付", "wait 2"}),
         with(with(leavePayment, {"back", "wait 1"}), leaveWaiting)},
    };
    struct Booking {
        const char* name;
        std::vector<std::string> offers;
        const char* paid;
        PriceLines form, waitPay, flightOrders, detail;
        std::vector<std::string> password = {};  // what booking asks
    };
    const PriceLines fares = {{"成人票", "￥985 * 1"}, {"民航发展基金", "￥50 * 1"}, {"意外险", "￥30 * 1"}};
    auto after = [&fares](const PriceLines& tail) {
        PriceLines lines = fares;
        lines.insert(lines.end(), tail.begin(), tail.end());
        return lines;
    };
    const std::vector<Booking> bookings = {
        {"the voucher and the staff cut", voucher, "应付总额:  ￥995", after({{"代金券", "-￥50"}, {"员工特权", "-￥20"}}),
         after({{"代金券", "-￥50"}, {"员工特权", "-￥20"}}), after({{"代金券", "-￥50"}, {"员工特权", "-￥20"}}),
         after({{"代金券", "-￥50"}, {"员工特权", "-￥20"}})},
        // All the member's points, 150000, are 300 yuan.
        {"the voucher, the staff cut and points", with(voucher, {"tap pointsSwitch", "wait 1"}), "应付总额:  ￥695",
         after({{"代金券", "-￥50"}, {"积分", "-￥300"}, {"员工特权", "-￥20"}}),
         after({{"代金券", "-￥50"}, {"积分", "-￥300"}, {"员工特权", "-￥20"}}),
         after({{"积分", "-￥300"}, {"代金券", "-￥50"}, {"员工特权", "-￥20"}}),
         after({{"代金券", "-￥50"}, {"积分抵现", "-￥300"}, {"员工特权", "-￥20"}}), keypad},
    };
    for (const auto& b : bookings) {
        SCOPED_TRACE(b.name);
        run(with(with(with(flightForm, b.offers), {"tap 预订", "wait 3"}), b.password));
        const auto [amount, lines] = page();
        EXPECT_EQ(amount, b.paid);
        EXPECT_EQ(lines, b.form) << "from the order form";
        run(with(leavePayment, leaveFlightForm));
        for (const auto& [road, tail] : {std::pair{0, b.waitPay}, {1, b.flightOrders}, {2, b.detail}}) {
            SCOPED_TRACE(roads[road].name);
            run(roads[road].open);
            const auto [roadAmount, roadLines] = page();
            EXPECT_EQ(roadAmount, b.paid);
            EXPECT_EQ(roadLines, tail);
            run(roads[road].close);
        }
        // Cancelled, the order gives the voucher back for the next booking.
        run(with(waiting, {"tap 取消 #1", "wait 1", "alert 确定", "wait 2", "back", "wait 1", "back", "wait 1"}));
    }
}

}  // namespace
