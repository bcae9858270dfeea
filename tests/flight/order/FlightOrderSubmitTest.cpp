// Submitting a flight order: the parameters sent, and where the created order leads.
#include "FlightOrderFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "flight/TRPaySuccessViewController.h"
#include "flight/order/FligtRedPacketCell.h"
#include "core/booking/RedPacketOrderModel.h"
#include "flight/order/TROrderInforModel.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "flight/pay/InlandTicketPriceCell.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Switch.h"

namespace flightorder_test {
namespace {

using OrderPayPage = InlandConfirmOrderViewController;

class FlightOrderSubmit : public FlightOrderTest {
protected:
    // A one-way (or round-trip) form of `people` with the default contact.
    void formOf(const std::vector<std::shared_ptr<TravellerModel>>& people,
                std::shared_ptr<NewFlightModel> back = nullptr, std::shared_ptr<NewFlightModel> out = nullptr) {
        quietStartup();
        open(out ? out : flight(), back);
        ASSERT_TRUE(choose(people));
    }
    // "预订" with the service answering `reply` at once.
    void submit(const pf::Value& reply) {
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, reply);
        order();
        d.pump(1);
    }
    // The order sent by "预订" (refused, so the form stays).
    pf::Value sent() {
        service.clearRequests();
        submit(refusedReply());
        press("确定");
        auto request = sentOrder();
        EXPECT_TRUE(request);
        return request ? request->fields : pf::Value();
    }
};

TEST_F(FlightOrderSubmit, OneAdultOneWayWithoutOffers) {
    formOf({traveller("A", "1")});
    insuranceOff();
    auto r = sent();
    EXPECT_EQ(r["writeTime"].toString(), "90");
    EXPECT_EQ(r["flightType"].toString(), "OW");
    EXPECT_EQ(r["couponAmount"].toString(), "0");
    EXPECT_EQ(r["couponCode"].toString(), "");
    EXPECT_TRUE(r["couponCodes"].isAbsent());
    EXPECT_EQ(r["usePoint"].toString(), "0");
    EXPECT_EQ(r["pointsDeduction"].toString(), "0.000000");
    EXPECT_EQ(r["totalAmount"].toString(), r["waitPayAmount"].toString());
    EXPECT_EQ(r["waitPayAmount"].toString(), "1330");
    EXPECT_EQ(r["contactName"].toString(), "王五");
    EXPECT_EQ(r["contactMobile"].toString(), "13800138000");
    EXPECT_EQ(r["memberId"].toString(), kMemberId);
    EXPECT_EQ(r["adultNum"].toString(), "1");
    EXPECT_EQ(r["childrenNum"].toString(), "0");
    EXPECT_EQ(r["totalPerson"].toString(), "1");
    EXPECT_EQ(r["poiList[0].depTime"].toString(), "0800");
    EXPECT_EQ(r["poiList[0].arrTime"].toString(), "1015");
    EXPECT_EQ(r["poiList[0].segment.selectCabin"].toString(), "Y");
    EXPECT_EQ(r["poiList[0].segment.policyMargin"].toString(), "0");
    EXPECT_EQ(r["poiList[0].passenger[0].isInsure"].toString(), "0");
    EXPECT_EQ(r["poiList[0].passenger[0].passagerType"].toString(), "ADULT");
    EXPECT_EQ(r["poiList[0].passenger[0].flightCabin.settlementPrice"].toString(), "1280.5");
    EXPECT_EQ(r["poiList[0].passenger[0].flightCabin.finalPrice"].toString(), "0");
    for (const auto& [key, value] : r.dict()) EXPECT_EQ(key.find("poiList[1]"), std::string::npos) << key;
}

TEST_F(FlightOrderSubmit, RoundTripWithAChildAndInsurancePerLeg) {
    auto child = traveller("C", "2");
    child->sex = "1";
    auto adult = traveller("A", "1");
    adult->phone = "13900000000";
    auto back = flight(R"("flightNo":"MU5102","departureTime":"2016-05-06 18:30")");
    auto out = flight(R"("childAirporttax":"")");
    formOf({adult, child}, back, out);
    auto r = sent();
    EXPECT_EQ(r["flightType"].toString(), "RT");
    EXPECT_EQ(r["childrenNum"].toString(), "1");
    EXPECT_EQ(r["poiList[1].segment.flightNo"].toString(), "MU5102");
    EXPECT_EQ(r["poiList[1].depTime"].toString(), "1830");
    for (const char* leg : {"poiList[0]", "poiList[1]"}) {
        const std::string p = leg;
        EXPECT_EQ(r[p + ".passenger[0].passagerType"].toString(), "ADULT") << p;
        EXPECT_EQ(r[p + ".passenger[1].passagerType"].toString(), "CHILD") << p;
        EXPECT_EQ(r[p + ".passenger[1].flightCabin.settlementPrice"].toString(), "640") << p;
        EXPECT_EQ(r[p + ".passenger[1].gender"].toString(), "Female") << p;
        EXPECT_EQ(r[p + ".passenger[0].gender"].toString(), "Male") << p;
        EXPECT_EQ(r[p + ".passenger[0].passengerPhone"].toString(), "13900000000") << p;
        EXPECT_EQ(r[p + ".passenger[1].passengerPhone"].toString(), "13800138000") << p;
        // Both legs sold by the airline: each passenger insured on each.
        EXPECT_EQ(r[p + ".passenger[1].isInsure"].toString(), "1") << p;
        EXPECT_EQ(r[p + ".passenger[0].insuranceAmount"].toString(), "30") << p;
    }
    // An empty child airport tax goes as "0", and the flight record keeps it.
    EXPECT_EQ(r["poiList[0].passenger[1].flightCabin.airportTax"].toString(), "0");
    EXPECT_EQ(out->childAirporttax, "0");
    EXPECT_EQ(r["poiList[0].passenger[0].flightCabin.airportTax"].toString(), "50");
    // The return leg's insurance switched off with the rest.
    insuranceOff();
    r = sent();
    EXPECT_EQ(r["poiList[1].passenger[0].isInsure"].toString(), "0");
    EXPECT_EQ(r["poiList[1].passenger[1].insuranceAmount"].toString(), "0");
}

TEST_F(FlightOrderSubmit, PointsCouponSwitchAndStaffRule) {
    quietStartup();
    service.reply(kPointsPath, okReply(R"({"usable_score":"1499"})"));
    service.reply("staffWelfare/QueryCouponRules",
                  okReply(R"([{"couponno":"S-1","coupontype":"1","fullsubtract":"15","couponamount":"1000"}])"));
    service.reply("coupon/couponlist.json",
                  okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"券","discount":"20"}}}])"));
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));  // 500 points and more need one
    open();
    ASSERT_TRUE(choose({traveller("A", "1")}));
    unfoldOffers();
    pointsSwitch();
    auto r = sent();
    EXPECT_EQ(r["usePoint"].toString(), "1000") << "the balance in whole yuan";
    EXPECT_EQ(r["pointsDeduction"].toString(), "2.000000");
    // 1330 − 15 staff + 30 insurance − 2 points = 1343; the gross adds the points and the staff cut back.
    EXPECT_EQ(r["waitPayAmount"].toString(), "1343");
    EXPECT_EQ(r["totalAmount"].toString(), "1360");
    ASSERT_EQ(r["couponCodes"].arr().size(), 1u);
    EXPECT_EQ(r["couponCodes"][0].toString(), "S-1");

    // A coupon chosen and its switch then turned off is not sent.
    couponSwitch();
    auto coupon = holderOf<FligtRedPacketCell>("券  (直减20元)");
    ASSERT_TRUE(coupon);
    ASSERT_TRUE(tapInRow(coupon->useBtn()));
    r = sent();
    EXPECT_EQ(r["couponAmount"].toString(), "20");
    EXPECT_EQ(r["couponCode"].toString(), "K1");
    EXPECT_EQ(r["totalAmount"].toString(), "1360");
    couponSwitch();
    r = sent();
    EXPECT_EQ(r["couponAmount"].toString(), "0");
    EXPECT_EQ(r["couponCode"].toString(), "");
    EXPECT_EQ(r["totalAmount"].toString(), "1360");
}

TEST_F(FlightOrderSubmit, CreatedOrderOpensThePaymentPage) {
    formOf({traveller("A", "1")});
    ASSERT_EQ(total(), "¥1360");
    service.delay(PCMNWE::kFlightOrderPath, 1);
    service.reply(PCMNWE::kFlightOrderPath, okReply(R"({"orderNum":"F001","orderTime":"2016-05-01 10:45:00","totalAmount":"1331"})"));
    order();
    d.pump(0.2);
    EXPECT_TRUE(d.sees(Form::kOrderBusy));
    d.pump(2);
    auto sent = sentOrder();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["writeTime"].toString(), "90");
    auto page = std::dynamic_pointer_cast<OrderPayPage>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "订单支付");
    EXPECT_EQ(page->orderNum, "F001");
    EXPECT_TRUE(d.sees("应付总额:  ￥1360")) << d.describe();
    EXPECT_EQ(page->type, 0);
    EXPECT_TRUE(d.sees("为保证出票,请在11:15前完成支付"));
    EXPECT_FALSE(page->navigationItem()->hidesBackButton());
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey(Form::kOrderNumKey).toString(), "F001");
    // The form's points and coupons were asked for again.
    EXPECT_EQ(service.requestCount(kPointsPath), 2u);
    EXPECT_EQ(service.requestCount("coupon/couponlist.json"), 2u);
    // Back on the form, the next payment page is told an order was made.
    nav->popViewController(false);
    d.pump(1);
    order();
    d.pump(2);
    page = std::dynamic_pointer_cast<OrderPayPage>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->type, 3);
}

TEST_F(FlightOrderSubmit, WhatIsLeftToPayDecidesBetweenThePaymentAndTheSuccessPage) {
    // The service says nothing is left: the success page, with the form's amount.
    formOf({traveller("A", "1")});
    insuranceOff();
    submit(okReply(R"({"orderNum":"F002","orderTime":"2016-05-01 10:45:00","totalAmount":"0.00","waitPayAmount":"0"})"));
    auto success = std::dynamic_pointer_cast<TRPaySuccessViewController>(nav->topViewController());
    ASSERT_TRUE(success);
    // A flight order's page: its headline and order line, no reward line for 0 points (the form
    // hands no points of its own), and the back arrow returns to the form.
    EXPECT_TRUE(d.sees("预订成功，准备开始愉快的旅程吧!"));
    EXPECT_TRUE(d.sees("查看订单详情"));
    EXPECT_TRUE(d.sees("订单号:F002    已付金额:0元")) << d.describe();
    EXPECT_FALSE(d.seesContaining("您的奖励积分")) << "the form's total, 0, gives no reward";
    ASSERT_TRUE(d.tap("返回")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Form>(nav->topViewController()));
    nav->popToViewController(list, false);
    d.pump(1);

    // The service's 100 still to pay wins over the form's figure; a total "0.00" leaves no way back.
    formOf({traveller("A", "1")});
    submit(okReply(R"({"orderNum":"F003","totalAmount":"0.00","waitPayAmount":"100"})"));
    auto page = std::dynamic_pointer_cast<OrderPayPage>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_TRUE(d.sees("应付总额:  ￥100"));
    EXPECT_TRUE(page->navigationItem()->hidesBackButton());
    EXPECT_FALSE(page->navigationItem()->leftBarButtonItem());
    EXPECT_TRUE(d.sees("为保证出票,请在出票时限内完成支付"));

    // A figure with fen pays its integer value, never rounded up. A figure that is no amount is
    // none, and so is one of fen alone (no debit, and not nothing left either): the form's amount
    // is paid, never nothing (nor the digits a figure starts with). The fee lines add up to what
    // is paid: the form's own to the form's amount; to the service's figure with what they leave out
    // named.
    const std::pair<const char*, long> figures[] = {
        {"1867.60", 1867}, {"1867.50", 1867}, {"1867.99", 1867}, {"1.00", 1},       {"1.60", 1},
        {"NaN", 1360},     {"1e400", 1360},   {"1e30", 1360},    {"12 40", 1360},   {"936abc", 1360},
        {"-0", 1360},      {"0.001", 1360},   {"0.60", 1360},    {"-936", 1360},    {"+12", 1360},
        {" 12", 1360},     {"100000001", 1360}, {"0.01", 1360}};
    for (const auto& [waitPay, paid] : figures) {
        SCOPED_TRACE(waitPay);
        nav->popToViewController(list, false);
        d.pump(1);
        formOf({traveller("A", "1")});
        ASSERT_EQ(total(), "¥1360");
        submit(okReply(std::string(R"({"orderNum":"F004","totalAmount":"NaN","waitPayAmount":")") + waitPay + R"("})"));
        ASSERT_TRUE(std::dynamic_pointer_cast<OrderPayPage>(nav->topViewController()));
        const std::string amountRow = "应付总额:  ￥" + std::to_string(paid);
        EXPECT_TRUE(d.sees(amountRow)) << d.describe();
        ASSERT_TRUE(d.tap(amountRow)) << d.lastError();
        d.pump(0);
        EXPECT_TRUE(d.sees("成人票")) << d.describe();
        EXPECT_FALSE(d.sees("票价总额"));
        if (paid > 1360) {
            EXPECT_TRUE(d.sees("其他费用") && d.sees("￥" + std::to_string(paid - 1360))) << d.describe();
        } else if (paid < 1360) {
            EXPECT_TRUE(d.sees("其他优惠") && d.sees("-￥" + std::to_string(1360 - paid))) << d.describe();
        }
    }
    // The created order's own total, when it reads, is the total the charged line names; what the
    // lines leave out of what is paid, less than a yuan, follows as "零头".
    nav->popToViewController(list, false);
    d.pump(1);
    formOf({traveller("A", "1")});
    submit(okReply(R"({"orderNum":"F005","totalAmount":"1359.60","waitPayAmount":"1359.20"})"));
    ASSERT_TRUE(std::dynamic_pointer_cast<OrderPayPage>(nav->topViewController()));
    ASSERT_TRUE(d.tap("应付总额:  ￥1359")) << d.lastError() << d.describe();
    d.pump(0);
    EXPECT_TRUE(d.sees("共￥ 1359.60")) << d.describe();
    EXPECT_TRUE(d.sees("零头"));
    EXPECT_TRUE(d.sees("-￥0.60"));
    EXPECT_FALSE(d.sees("成人票"));
}

TEST_F(FlightOrderSubmit, RefusedAndFailedOrders) {
    formOf({traveller("A", "1")});
    for (const pf::Value& reply : {refusedReply(), json("{}"), json(R"({"result":{"code":null}})")}) {
        submit(reply);
        EXPECT_EQ(frontAlert().title, "提示");
        EXPECT_EQ(frontAlert().message, "很遗憾您的订单生成失败了，请您稍后再试");
        EXPECT_EQ(frontAlert().buttons, std::vector<std::string>{"确定"});
        press("确定");
        EXPECT_EQ(nav->topViewController(), form) << "the form stays";
    }
    service.delay(PCMNWE::kFlightOrderPath, 0);
    service.drop(PCMNWE::kFlightOrderPath);
    order();
    d.pump(1);
    EXPECT_EQ(frontAlert().message, "很遗憾您的订单生成失败了，请您稍后再试");
    press("确定");

    // "1001": the service's words, then back to the flight list.
    submit(json(R"({"result":{"code":"1001","msg":"舱位已售完"}})"));
    EXPECT_EQ(frontAlert().title, "提示");
    EXPECT_EQ(frontAlert().message, "舱位已售完");
    EXPECT_EQ(frontAlert().buttons, std::vector<std::string>{"确认"});
    press("确认");
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), list);
}

// A fare of the reply that is no amount (a plain decimal within the ceiling) goes out as absent;
// one below zero is refused as a negative price, one past the ceiling (its float value, infinite
// too) as an order that cannot be made, and no order is posted.
TEST_F(FlightOrderSubmit, FaresThatAreNoFiniteNumberOrBelowZeroPostNoSuchAmount) {
    struct Case {
        const char* price;
        const char* sent;  // the settlement price posted; nullptr: nothing is posted
        const char* refusal = "价格不能小于0";
    } cases[] = {{"NaN", ""},           {"1e400", nullptr, "很遗憾您的订单生成失败了，请您稍后再试"},  {"Infinity", ""},
                 {"1e39", nullptr, "很遗憾您的订单生成失败了，请您稍后再试"},  {"12 40", ""},         {"936abc", ""},    {"-0", ""},
                 {"100000001", nullptr, "很遗憾您的订单生成失败了，请您稍后再试"},
                 {"-0.01", nullptr},    {"-1", nullptr},   {"-0.001", nullptr}, {"0", "0"},
                 {"0.01", "0.01"},      {"0.001", "0.001"}, {"1240.9", "1240.9"},
                 // Fare and tax at the ceiling: their total passes it.
                 {"100000000", nullptr, "很遗憾您的订单生成失败了，请您稍后再试"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        formOf({traveller("A", "1")}, nullptr, flight("", c.price, "640", c.price));
        const size_t posted = service.requestCount("flightEngine/createFlightOrder");
        submit(refusedReply());
        if (!c.sent) {
            EXPECT_EQ(service.requestCount("flightEngine/createFlightOrder"), posted);
            EXPECT_EQ(frontAlert().message, c.refusal);
            press("确定");
            continue;
        }
        ASSERT_EQ(service.requestCount("flightEngine/createFlightOrder"), posted + 1);
        auto sent = service.lastRequest("flightEngine/createFlightOrder");
        EXPECT_EQ(sent->fields["poiList[0].passenger[0].flightCabin.settlementPrice"].toString(), c.sent);
        EXPECT_EQ(sent->fields["poiList[0].passenger[0].flightCabin.airportTax"].toString(), c.sent);
        for (const auto& key : ownFields(*sent)) {
            const std::string value = sent->fields[key].toString();
            EXPECT_TRUE(std::isfinite(std::strtod(value.c_str(), nullptr))) << key << "=" << value;
        }
        press("确定");
    }
}

// A fare, a tax or the cabin's final price below zero is refused as a negative price whatever its
// digits: one of more than six decimals goes as absent, yet it is below zero and nothing is posted;
// zero written with a minus sign is no amount below zero. The total stays above zero (a positive
// fare or tax beside it, insurance 30 a passenger), so only the figure itself can refuse the order.
TEST_F(FlightOrderSubmit, AFareATaxOrAFinalPriceBelowZeroIsRefusedWhateverItsDigits) {
    struct Case {
        const char* name;
        const char* fare;
        const char* tax;
        const char* childFare = nullptr;  // a child flies too when given
        const char* childTax = "0";
        bool posted = false;
        const char* finalPrice = nullptr;  // the cabin's, when given
    } cases[] = {
        {"a fare of sixteen decimals", "-19.999999999999996", "640"},
        {"a tax of sixteen decimals", "640", "-19.999999999999996"},
        {"a fare below a millionth", "-0.0000001", "640"},
        {"a fare of six decimals", "-0.000001", "640"},
        {"a fare after a blank", " -10", "640"},
        {"a child's fare", "640", "50", "-19.999999999999996"},
        {"a child's tax", "640", "50", "320", "-0.0000001"},
        {"zero with a minus sign", "-0.0000000", "640", nullptr, "0", true},
        {"a fare above zero of seven decimals", "0.0000001", "640", nullptr, "0", true},
        {"a final price below a millionth", "640", "50", nullptr, "0", false, "-0.0000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<TravellerModel>> people = {traveller("A", "1")};
        if (c.childFare) people.push_back(traveller("B", "2"));
        auto out = flight(std::string(R"("childAirporttax":")") + c.childTax + "\"", c.fare,
                          c.childFare ? c.childFare : "0", c.tax);
        if (c.finalPrice) cabinOf(out)->finalPrice = c.finalPrice;
        formOf(people, nullptr, out);
        const size_t posted = service.requestCount(PCMNWE::kFlightOrderPath);
        submit(refusedReply());
        EXPECT_EQ(service.requestCount(PCMNWE::kFlightOrderPath), posted + (c.posted ? 1 : 0));
        EXPECT_EQ(frontAlert().message == "价格不能小于0", !c.posted) << frontAlert().message;
        press("确定");
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

// A fare or a tax counts as its float value (" 680" and "680元" are 680, whatever follows the
// figure dropped), and the total adds them exactly. A fare, a tax or a total past the ceiling
// (100,000,000) never makes an order: the bar shows it as its float value adds up, and "预订" says
// the order cannot be made and posts nothing. The form is insured: 30 a passenger.
TEST_F(FlightOrderSubmit, FaresAndTaxesCountByTheirValueAndNoneOrNoTotalPastTheCeilingIsOrdered) {
    struct Case {
        const char* fare;
        const char* tax;
        size_t adults;
        const char* bar;
        // What the order posts (totalAmount, waitPayAmount, settlementPrice, airportTax of the first
        // passenger); empty: nothing is posted.
        std::vector<std::string> posted;
    } cases[] = {
        {"680", "60", 1, "¥770", {"770", "770", "680", "60"}},
        {" 680", "60", 1, "¥770", {"770", "770", "", "60"}},
        {"680元", "60", 1, "¥770", {"770", "770", "", "60"}},
        {"680", " 60", 1, "¥770", {"770", "770", "680", ""}},
        {"100000001", "60", 1, "¥100000090", {}},
        {"99999999999999999999", "60", 1, "¥100000002004087734272", {}},
        {"680", "100000001", 1, "¥100000710", {}},
        {"60000000", "0", 2, "¥120000060", {}},
        // The total at the ceiling, one below and one above it (fares 49,999,970 a head and
        // insurance 60).
        {"49999969.5", "0", 2, "¥99999999", {"99999999", "99999999", "49999969.5", "0"}},
        {"49999970", "0", 2, "¥100000000", {"100000000", "100000000", "49999970", "0"}},
        {"49999970.5", "0", 2, "¥100000001", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fare) + " + " + c.tax + " × " + std::to_string(c.adults));
        std::vector<std::shared_ptr<TravellerModel>> people = {traveller("A", "1")};
        if (c.adults == 2) people.push_back(traveller("B", "1"));
        formOf(people, nullptr, flight("", c.fare, "0", c.tax));
        EXPECT_EQ(total(), c.bar);
        service.clearRequests();
        submit(refusedReply());
        EXPECT_EQ(frontAlert().message, "很遗憾您的订单生成失败了，请您稍后再试");
        press("确定");
        const auto order = sentOrder();
        EXPECT_EQ(order.has_value(), !c.posted.empty()) << "posted";
        if (order && !c.posted.empty()) {
            const std::string passenger = "poiList[0].passenger[0].flightCabin.";
            EXPECT_EQ((std::vector<std::string>{order->fields["totalAmount"].toString(),
                                                order->fields["waitPayAmount"].toString(),
                                                order->fields[passenger + "settlementPrice"].toString(),
                                                order->fields[passenger + "airportTax"].toString()}),
                      c.posted);
        }
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

// Two adults at 60,000,000 a head are past the ceiling: they reach no staff threshold (of
// "99999999999", nor of "100000000") and no voucher's minimum of "99999999999", which no base
// within the ceiling could reach either; the voucher's warning names the minimum as written.
TEST_F(FlightOrderSubmit, AFarePastTheCeilingReachesNoThresholdAndNoMinimum) {
    for (const char* threshold : {"99999999999", "100000000"}) {
        SCOPED_TRACE(threshold);
        quietStartup();
        service.reply("staffWelfare/QueryCouponRules",
                      okReply(std::string(R"([{"coupontype":"1","couponamount":")") + threshold +
                              R"(","fullsubtract":"15","couponno":"S1"}])"));
        service.reply("coupon/couponlist.json",
                      okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"满减券",)"
                              R"("discount":"20","useType":"1","moneyHightline":"99999999999"}}}])"));
        open(flight("", "60000000", "0", "0"));
        insuranceOff();
        ASSERT_TRUE(choose({traveller("A", "1"), traveller("B", "1")}));
        EXPECT_EQ(total(), "¥120000000");
        EXPECT_TRUE(reveal(std::string("员工特权:满 ") + threshold + " 减 15"));
        unfoldOffers();
        couponSwitch();
        auto row = holderOf<FligtRedPacketCell>("满减券  (满减20元)");
        ASSERT_TRUE(row);
        ASSERT_TRUE(tapInRow(row->useBtn()));
        EXPECT_EQ(frontAlert().title, "警告");
        EXPECT_EQ(frontAlert().message, "此优惠券必须消费满99999999999元才能使用");
        press("确定");
        EXPECT_EQ(total(), "¥120000000");
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
        const auto lines = detailLines();
        const auto staff = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "员工特权"; });
        ASSERT_NE(staff, lines.end());
        EXPECT_EQ(staff->second, "-￥0");
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == "代金券"; }), 0);
        ASSERT_TRUE(d.tap("明细"));
        d.pump(1);
        service.clearRequests();
        submit(refusedReply());
        EXPECT_EQ(frontAlert().message, "很遗憾您的订单生成失败了，请您稍后再试");
        press("确定");
        EXPECT_FALSE(sentOrder()) << "nothing is posted";
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

// A base past the ceiling makes no order whatever is taken off it and whoever's fare passes it: a
// fare of "100000001" less a coupon of 15 with no minimum, and a child's fare past it beside an
// adult's of 680, are refused and post nothing. At the ceiling the order is posted.
TEST_F(FlightOrderSubmit, ABasePastTheCeilingIsRefusedWhateverIsTakenOffAndWhoeverItIsFor) {
    struct Case {
        const char* adult;
        const char* child;  // nullptr: no child on the order
        bool coupon;        // a coupon of 15, no minimum, taken
        const char* posted; // the totalAmount and couponAmount posted; nullptr: nothing is posted
    } cases[] = {
        {"100000001", nullptr, true, nullptr},
        {"100000000", nullptr, true, "100000000 less 15"},
        {"99999999", nullptr, true, "99999999 less 15"},
        {"680", "100000001", false, nullptr},
        {"680", "99999321", false, nullptr},
        {"680", "99999320", false, "100000000 less 0"},
        {"680", "99999319", false, "99999999 less 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.adult) + (c.child ? std::string(" + child ") + c.child : " less 15"));
        quietStartup();
        service.reply("coupon/couponlist.json",
                      okReply(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券",)"
                              R"("discount":"15"}}}])"));
        open(flight("", c.adult, c.child ? c.child : "0", "0"));
        insuranceOff();
        std::vector<std::shared_ptr<TravellerModel>> people = {traveller("A", "1")};
        if (c.child) people.push_back(traveller("C", "2"));
        ASSERT_TRUE(choose(people));
        if (c.coupon) {
            unfoldOffers();
            couponSwitch();
            auto row = holderOf<FligtRedPacketCell>("立减券  (直减15元)");
            ASSERT_TRUE(row);
            ASSERT_TRUE(tapInRow(row->useBtn()));
            EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
        }
        service.clearRequests();
        submit(refusedReply());
        EXPECT_EQ(frontAlert().message, "很遗憾您的订单生成失败了，请您稍后再试");
        press("确定");
        const auto order = sentOrder();
        EXPECT_EQ(order.has_value(), c.posted != nullptr) << "posted";
        if (order && c.posted) {
            EXPECT_EQ(order->fields["totalAmount"].toString() + " less " + order->fields["couponAmount"].toString(), c.posted);
        }
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

TEST(FlightOrderRecords, CreatedOrderReadsItsAmountAndLists) {
    auto order = TROrderInforModel::fromDictionary(
        harness::json(R"({"orderNum":"F1","totalAmount":"0.5","flightPnrs":[{"pnr":"ABC123"}],)"
                      R"("flightSegmentInfos":[{"flightNo":"CA1"},{"flightNo":"CA2"}]})"));
    EXPECT_TRUE(order->hasAmount());
    ASSERT_EQ(order->flightPnrs.size(), 1u);
    EXPECT_EQ(order->flightPnrs[0]->pnr, "ABC123");
    EXPECT_EQ(order->flightSegmentInfos.size(), 2u);
    auto bare = TROrderInforModel::fromDictionary(harness::json(R"({"orderNum":"F2","orderTime":"t"})"));
    EXPECT_TRUE(bare->flightPnrs.empty());
    EXPECT_TRUE(bare->flightSegmentInfos.empty());
    EXPECT_EQ(bare->orderTime, "t");
    for (const char* amount : {"0", "0.00", ""}) {
        bare->totalAmount = amount;
        EXPECT_FALSE(bare->hasAmount()) << amount;
    }
}

}  // namespace
}  // namespace flightorder_test
