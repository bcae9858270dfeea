// An unpaid flight order paid again from each screen that starts it (我的订单's "去支付", the flight
// orders' "去支付", the order detail's "去支付"), through the real screens of every folder: the
// payment page's fee lines name each deduction the screen reads, name what it cannot itemise as
// such, and add up to what is paid, with "零头" only for less than a yuan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppRoutes.h"
#include "base/Router.h"
#include "base/screens/OrdersScreens.h"
#include "platform/foundation/Strings.h"
#include "support/Json.h"
#include "support/PriceLines.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"

namespace {

using harness::json;
using harness::PriceLines;

class PayAgainLines : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppRoutes::registerAll();
        logIn("M1");
        service.reply("member/detailsSecurity", harness::refusedReply());
        service.reply("wallet/getWalletMoney", harness::okReply(R"({"bamances":"5000"})"));
        service.notFound({"hotel/hotelRecommon", "wqflight/createBXBaseLn"});
    }

    // The payment page reached from `road` for `order`, its fee detail opened: what it pays and the
    // lines it shows.
    std::pair<std::string, PriceLines> pageOf(const std::string& road, const pf::Value& order) {
        auto item = pf::Value::makeDict({{"orderNum", order["orderNum"]}, {"orderType", "1"}, {"orderStatus", "1"},
                                         {"createDate", "2026-01-15 09:50:00"}, {"productName", "机票订单"}});
        item.set("flightorder", order);
        auto items = pf::Value::makeArray();
        items.push(item);
        service.reply("commonOrder/orderList", harness::replyWithData("1000", items));
        service.reply("flightEngine/queryOrderDetail", harness::replyWithData("1000", order));
        nav->setViewControllers({opener}, false);
        d.pump(0);
        Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1", .title = "我的订单"}, false);
        d.pump(1);
        if (road == "机票订单") tapAndWait("flightOrdersStrip");
        if (road == "订单明细") tapAndWait("CA1501", 2);
        tapAndWait("去支付", 2);
        std::string amount;
        for (const auto& text : d.visibleTexts()) {
            if (text.rfind("应付总额:", 0) == 0) amount = text;
        }
        if (amount.empty()) {
            ADD_FAILURE() << "no payment page\n" << d.describe();
            return {};
        }
        tapAndWait(amount, 0);
        return {amount, harness::priceLinesUnder(d, "费用明细")};
    }
};

// Roads × deductions. The order: one adult at 762 with the fund 50, 812 in all, bought with a
// voucher (its `couponAmount`, and among its `couponList` as a coupon of no staff kind) and the
// staff cut 满500减20 (a full-subtract coupon of `couponList`), 742 to pay; then with 5000 points
// as well (10 yuan); then the same without a total; then a voucher of 20.505 and 1250.555 points
// worth 2 (789.495 to pay, 789 paid). 我的订单 and the detail read the voucher and the points and
// hand the staff cut over, which the page names "员工特权" below them; the flight orders read the
// coupons, the staff cut among them.
TEST_F(PayAgainLines, EachRoadNamesEachDeductionAndAddsUpToWhatIsPaid) {
    const PriceLines fares = {{"成人票", "￥762 * 1"}, {"民航发展基金", "￥50 * 1"}};
    struct Case {
        const char* name;
        const char* fields;  // the order's amounts and coupons
        const char* paid;
        PriceLines waitPay, flightOrders, detail;  // after the fares
    };
    const char* voucherAndStaff = R"("couponList":[{"coupontype":"0","couponno":"C1","couponamount":"50"},
        {"coupontype":"1","couponno":"YG2016001","couponamount":"500","fullsubtract":"20"}])";
    const std::vector<Case> cases = {
        {"voucher and staff cut",
         R"("totalAmount":"812","waitPayAmount":"742","couponAmount":"50","points":"0","pointsDeduction":"0",)",
         "应付总额:  ￥742",
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}},
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}},
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}}},
        {"voucher, staff cut and points",
         R"("totalAmount":"812","waitPayAmount":"732","couponAmount":"50","points":"5000","pointsDeduction":"10",)",
         "应付总额:  ￥732",
         {{"代金券", "-￥50"}, {"积分", "-￥10"}, {"员工特权", "-￥20"}},
         {{"积分", "-￥10"}, {"代金券", "-￥50"}, {"员工特权", "-￥20"}},
         {{"代金券", "-￥50"}, {"积分抵现", "-￥10"}, {"员工特权", "-￥20"}}},
        {"no total", R"("waitPayAmount":"742","couponAmount":"50","points":"0","pointsDeduction":"0",)", "应付总额:  ￥742",
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}},
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}},
         {{"代金券", "-￥50"}, {"员工特权", "-￥20"}}},
        {"a voucher and points of more decimals",
         R"("totalAmount":"812","waitPayAmount":"789.495","couponAmount":"20.505","points":"1250.555",
            "pointsDeduction":"2","couponList":[{"coupontype":"0","couponno":"C1","couponamount":"20.505"}],)",
         "应付总额:  ￥789",
         {{"代金券", "-￥20.505"}, {"积分", "-￥2"}, {"零头", "-￥0.495"}},
         {{"积分", "-￥2"}, {"代金券", "-￥20.505"}, {"零头", "-￥0.495"}},
         {{"代金券", "-￥20.505"}, {"积分抵现", "-￥2"}, {"零头", "-￥0.495"}}},
    };
    for (const auto& c : cases) {
        std::string fields = c.fields;
        if (fields.find("couponList") == std::string::npos) fields += voucherAndStaff + std::string(",");
        const auto order = json(R"({"orderNum":"F812","orderStatus":"1","orderTime":"2026-01-15 09:50:00",)" + fields +
                                R"("flightContact":{"mobilePhone":"13900001111"},
            "flightSegments":[{"flightNo":"CA1501","disparture":"PEK","arrival":"SHA","dispartureCityCode":"北京",
              "arrivalCityCode":"上海","departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00"}],
            "flightPassengers":[{"passengerName":"张一","certType":"1","certNo":"110101199001011234",
              "passagerType":"ADULT","isInsure":"0","flightCabin":{"tktPrice":"762","fuelTax":"0","airportTax":"50"}}]})");
        for (const auto& [road, tail] : {std::pair{"我的订单", c.waitPay}, {"机票订单", c.flightOrders}, {"订单明细", c.detail}}) {
            SCOPED_TRACE(std::string(c.name) + " from " + road);
            const auto [amount, lines] = pageOf(road, order);
            EXPECT_EQ(amount, c.paid);
            PriceLines expected = fares;
            expected.insert(expected.end(), tail.begin(), tail.end());
            EXPECT_EQ(lines, expected);
        }
    }
}

// Each road's payment page adds up, as a person reads its lines, to what it pays, over a table of
// generated orders (fares and taxes of one and two decimals, with and without a child, insurance,
// a voucher, a staff cut and points), the amount due the service's with its fen.
TEST_F(PayAgainLines, EachRoadAddsUpToWhatIsPaidOverGeneratedOrders) {
    for (const auto& o : harness::generatedOrders(16)) {
        const long due = o.dueFen();
        auto coupons = pf::Value::makeArray();
        if (o.coupon) {
            coupons.push(pf::Value::makeDict({{"coupontype", "0"}, {"couponno", "C1"}, {"couponamount", std::to_string(o.coupon)}}));
        }
        if (o.staffCut) {
            coupons.push(pf::Value::makeDict({{"coupontype", "1"}, {"couponno", "YG1"}, {"couponamount", "100"},
                                              {"fullsubtract", std::to_string(o.staffCut)}}));
        }
        auto passenger = [&o](const char* name, const char* kind, const std::string& fare, const std::string& fuel,
                              const std::string& airport) {
            auto p = pf::Value::makeDict({{"passengerName", name}, {"certType", "1"}, {"certNo", "110101199001011234"},
                                          {"passagerType", kind}, {"isInsure", o.insured ? "1" : "0"}});
            p.set("flightCabin", pf::Value::makeDict({{"tktPrice", fare}, {"fuelTax", fuel}, {"airportTax", airport}}));
            return p;
        };
        auto people = pf::Value::makeArray();
        people.push(passenger("张一", "ADULT", o.fare, o.fuelTax, o.airportTax));
        if (o.child) people.push(passenger("张小", "CHILD", o.childFare, "0", "0"));
        auto order = json(R"({"orderNum":"F812","orderStatus":"1","orderTime":"2026-01-15 09:50:00",
            "flightContact":{"mobilePhone":"13900001111"},
            "flightSegments":[{"flightNo":"CA1501","disparture":"PEK","arrival":"SHA","dispartureCityCode":"北京",
              "arrivalCityCode":"上海","departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00"}]})");
        harness::setFigures(order, o);
        order.set("couponList", coupons);
        order.set("flightPassengers", people);
        for (const char* road : {"我的订单", "机票订单", "订单明细"}) {
            SCOPED_TRACE(o.name + " from " + road);
            const auto [amount, lines] = pageOf(road, order);
            EXPECT_EQ(amount, "应付总额:  ￥" + std::to_string(due / 100));
            EXPECT_EQ(harness::fenOfLines(lines), due / 100 * 100) << harness::linesText(lines);
        }
    }
}

}  // namespace
