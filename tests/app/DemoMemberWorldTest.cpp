// The demo service as one world: what the demo member does stays done (security settings, points,
// the wallet, the order book, kept in a file across services), and the hotel list answers what it
// is asked, each hotel with rooms and plans of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoService.h"
#include "app/demo/DemoCalendar.h"
#include "app/FeatureHooks.h"
#include "DemoAgainstShell.h"
#include "DemoLogin.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "hotel/HotelResultViewController.h"
#include "lottery/DrawnProgress.h"
#include "lottery/LotteryProgressBar.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableViewCell.h"
#include "support/TextFit.h"
#include "support/ViewTree.h"

using pf::Value;

namespace {

namespace fs = std::filesystem;

using Fields = std::map<std::string, std::string>;
using Names = std::vector<std::string>;
using harness::madeOrders;

std::string codeOf(const Value& reply) { return reply["result"]["code"].asString(); }

class DemoWorld : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};

    void SetUp() override { harness::beginDemoSession(service); }

    Value answer(const std::string& path, const Fields& fields) { return answerOf(service, path, fields); }
    static Value answerOf(const DemoService& demo, const std::string& path, const Fields& fields) {
        auto a = demo.answer(path, fields);
        EXPECT_EQ(a.status, 200) << path;
        return Value::parseJson(a.body).value_or(Value());
    }

    // The book's item of an order.
    Value item(const std::string& number) {
        const Value list = answer("commonOrder/orderList", {{"toPage", "0"}});
        for (const auto& row : list["data"].arr()) {
            if (row["orderNum"].asString() == number) return row;
        }
        return Value();
    }

    // A booking form of 北京国贸大酒店 for one night, one room, one guest, on the plan `plan`.
    static Fields booking(const std::string& plan, const std::string& prepay, const std::string& total,
                          const std::string& pay, const std::string& points = "0") {
        return {{"sourceType", "TH"},
                {"booking.hotelCode", "DH001"},
                {"booking.hotelName", "北京国贸大酒店"},
                {"booking.roomCode", "SKD"},
                {"booking.roomName", "高级大床房"},
                {"booking.rateCode", plan},
                {"booking.numofRooms", "1"},
                {"booking.startDate", "2026-01-20"},
                {"booking.endDate", "2026-01-21"},
                {"booking.guestes[0].chinesName", "张伟"},
                {"booking.bookerEntity.firstName", "张伟"},
                {"booking.bookerEntity.mobile", "13800138000"},
                {"booking.totalAmount", total},
                {"booking.payAmount", pay},
                {"booking.points", points},
                {"booking.pointsDeduction", std::to_string(std::stol(points) / 500)},
                {"booking.prepayYN", prepay}};
    }
};

TEST_F(DemoWorld, ThePaymentPasswordSetIsReportedWithItsDigest) {
    Value before = answer(DemoService::kSecurityPath, {{"memberId", "10001"}});
    EXPECT_TRUE(before["data"]["paymentCode"].isNull());
    ASSERT_EQ(codeOf(answer("member/saveinformation", {{"memberId", "10001"}, {"paymentCode", "135790"}})), "1000");
    ASSERT_EQ(codeOf(answer("member/saveinformation", {{"memberId", "10001"}, {"isOnoff", "1"}})), "1000");
    Value after = answer(DemoService::kSecurityPath, {{"memberId", "10001"}});
    EXPECT_EQ(after["data"]["paymentCode"].asString(), pf::md5Hex("135790"));
    EXPECT_EQ(after["data"]["isOnoff"].asString(), "1");
    EXPECT_TRUE(after["data"]["gesturesPassword"].isNull());
    // A change replaces it; other saves leave it.
    answer("member/saveinformation", {{"memberId", "10001"}, {"paymentCode", "246801"}});
    answer("member/saveinformation", {{"memberId", "10001"}, {"gesturesPassword", "ABC"}, {"isGesture", "0"}});
    after = answer(DemoService::kSecurityPath, {{"memberId", "10001"}});
    EXPECT_EQ(after["data"]["paymentCode"].asString(), pf::md5Hex("246801"));
    EXPECT_EQ(after["data"]["gesturesPassword"].asString(), "ABC");
    EXPECT_EQ(after["data"]["isGesture"].asString(), "0");
}

// A booked hotel order is written with what was booked, and the order detail answers it: its own
// hotel, address, room with the plan booked, breakfast, guests, amounts and state.
TEST_F(DemoWorld, AHotelOrderKeepsWhatWasBooked) {
    struct Case {
        const char* what;
        Fields form;
        const char* status;      // in the book
        const char* prepaid;     // "Y" / "N"
        const char* breakfast;   // code of the plan's breakfast
        int pointsLeft;
    };
    const int start = DemoService::kStartPoints;
    const Case cases[] = {
        {"pay at the hotel", booking("P101", "N", "458", "458"), "3", "N", "0", start},
        {"prepaid, cash left", booking("P104", "Y", "438", "238", "100000"), "1", "Y", "2", start - 100000},
        {"prepaid, nothing left", booking("P104", "Y", "438", "0", "50000"), "2", "Y", "2", start - 150000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value saved = answer("hotelOfHte/saveOrder", c.form);
        ASSERT_EQ(codeOf(saved), "1000");
        const std::string number = saved["data"]["serialId"].asString();
        Value row = item(number);
        EXPECT_EQ(row["orderStatus"].asString(), c.status);
        EXPECT_EQ(row["hotelbean"]["prepayYN"].asString(), c.prepaid);
        EXPECT_EQ(row["productName"].asString(), "北京国贸大酒店");
        EXPECT_EQ(service.points(), c.pointsLeft);

        const Value stay = answer("hotelOfHte/searchOrder", {{"booking.crsResNo", number}})["data"]["stayInfoEntity"];
        EXPECT_EQ(stay["cityOrder"]["hotelName"].asString(), "北京国贸大酒店");
        EXPECT_EQ(stay["cityOrder"]["hotelAddress"].asString(), "朝阳区建国门外大街1号");
        EXPECT_EQ(stay["cityOrder"]["hotelTel"].asString(), "010-65052288");
        EXPECT_EQ(stay["cityOrder"]["roomName"].asString(), "高级大床房");
        EXPECT_EQ(stay["cityOrder"]["orderStatus"].asString(), c.status);
        EXPECT_EQ(stay["cityOrder"]["checkin"].asString(), "2026-01-20 12:00:00");
        EXPECT_EQ(stay["cityOrder"]["guestName"].asString(), "张伟");
        const Value& plans = stay["hotelbean"]["roomList"][0]["pricePolicyList"];
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_EQ(plans[0]["policyId"].asString(), c.form.at("booking.rateCode"));
        EXPECT_EQ(stay["bookingEntity"]["breakfast"].asString(), c.breakfast);
        EXPECT_EQ(stay["bookingEntity"]["status"].asString(), std::string(c.status) == "3" ? "7" : c.status);
        EXPECT_EQ(stay["prePayStatus"].asString(), c.prepaid);
        EXPECT_EQ(stay["totalAmount"].asString(), c.form.at("booking.totalAmount"));
        EXPECT_EQ(stay["payAmount"].asString(), c.form.at("booking.payAmount"));
    }
}

// A flight order is kept with what its form sent, to the fen: its total is its price lines (fares,
// fund, insurance: the form's `totalAmount`), its `couponAmount` the voucher, and what is left to
// pay; the staff privilege of a staff coupon sent is what the lines hold beyond the voucher, the
// points and what is left to pay, and each coupon is one of its own (its list and its detail
// alike): the voucher of no staff kind, the staff coupon's rule a full subtraction of the privilege
// it took.
// Its legs have their cities, and their airports with the terminal booked.
TEST_F(DemoWorld, AFlightOrderKeepsWhatItCostsHowItIsPaidAndWhere) {
    const std::string staffCoupon = std::string("YG2016001") + '\n';  // a list field: each element ends its line
    struct Case {
        const char* what;
        Fields form;
        const char* price;    // the order's total, listed and detailed
        const char* toPay;    // what is left to pay
        const char* coupons;  // its voucher
        Names couponList;     // each coupon: type, number, amount, full subtraction
    };
    const Case cases[] = {
        {"the staff privilege", {{"totalAmount", "1361"}, {"waitPayAmount", "1341"}, {"couponCodes[]", staffCoupon}},
         "1361", "1341", "0", {"1 YG2016001 500 20"}},
        {"privilege, voucher and points",
         {{"totalAmount", "1361"}, {"waitPayAmount", "1191"}, {"couponAmount", "50"}, {"couponCode", "C1"},
          {"pointsDeduction", "100.000000"}, {"usePoint", "50000"}, {"couponCodes[]", staffCoupon}},
         "1361", "1191", "50", {"0 C1 50 ", "1 YG2016001 500 20"}},
        {"a staff coupon that takes nothing", {{"totalAmount", "1361"}, {"waitPayAmount", "1361"}, {"couponCodes[]", staffCoupon}},
         "1361", "1361", "0", {}},
        {"a fen taken", {{"totalAmount", "1361"}, {"waitPayAmount", "1360.99"}, {"couponCodes[]", staffCoupon}},
         "1361", "1360.99", "0", {"1 YG2016001 500 0.01"}},
        {"a fen more to pay than the lines", {{"totalAmount", "1361"}, {"waitPayAmount", "1361.01"}, {"couponCodes[]", staffCoupon}},
         "1361", "1361.01", "0", {}},
        {"no staff coupon sent", {{"totalAmount", "1361"}, {"waitPayAmount", "1341"}}, "1361", "1341", "0", {}},
    };
    auto couponsOf = [](const Value& order) {
        Names listed;
        for (const auto& coupon : order["couponList"].arr()) {
            listed.push_back(coupon["coupontype"].toString() + " " + coupon["couponno"].toString() + " " +
                             coupon["couponamount"].toString() + " " + coupon["fullsubtract"].toString());
        }
        return listed;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fields form = c.form;
        form.insert({{"flightType", "OW"}, {"poiList[0].segment.flightNo", "WQ6201"}, {"poiList[0].orgCity", "PEK"},
                     {"poiList[0].dstCity", "SHA"}, {"poiList[0].depTerm", "T2"}, {"poiList[0].arrTerm", "T2"},
                     {"poiList[0].segment.selectCabin", "Y"}, {"poiList[0].fltDate", "2026-01-16"}});
        const Value made = answer("flightEngine/createFlightOrder", form);
        ASSERT_EQ(codeOf(made), "1000");
        EXPECT_EQ(made["data"]["totalAmount"].asString(), c.price);
        EXPECT_EQ(made["data"]["waitPayAmount"].asString(), c.toPay);
        const Value row = item(made["data"]["orderNum"].asString());
        EXPECT_EQ(row["totalAmount"].asString(), c.price);
        EXPECT_EQ(row["payAmount"].asString(), c.toPay);
        EXPECT_EQ(row["productName"].asString(), "北京-上海");
        EXPECT_EQ(couponsOf(row["flightorder"]), c.couponList);
        const Value order = answer("flightEngine/queryOrderDetail", {{"orderNo", made["data"]["orderNum"].asString()}})["data"];
        EXPECT_EQ(order["totalAmount"].asString(), c.price);
        EXPECT_EQ(order["waitPayAmount"].asString(), c.toPay);
        EXPECT_EQ(order["couponAmount"].asString(), c.coupons);
        EXPECT_EQ(couponsOf(order), c.couponList);
    }
    // The legs, either way: cities from the airports, the airport beside the terminal booked.
    struct Leg {
        const char* from;
        const char* to;
        const char* flightNo;
        Names shown;  // cities, airports, airline
    };
    const Leg legs[] = {
        {"PEK", "SHA", "WQ6201", {"北京", "上海", "首都机场T2", "虹桥机场T2", "海岛航空"}},
        {"SHA", "PEK", "WQ6201", {"上海", "北京", "虹桥机场T2", "首都机场T2", "海岛航空"}},
        {"PEK", "SHA", "ZZ0001", {"北京", "上海", "T2", "T2", ""}},  // a flight the schedule does not know
    };
    for (const auto& leg : legs) {
        SCOPED_TRACE(std::string(leg.flightNo) + " from " + leg.from);
        const Value made = answer("flightEngine/createFlightOrder",
                                  {{"totalAmount", "930"}, {"poiList[0].segment.flightNo", leg.flightNo},
                                   {"poiList[0].orgCity", leg.from}, {"poiList[0].dstCity", leg.to},
                                   {"poiList[0].depTerm", "T2"}, {"poiList[0].arrTerm", "T2"}});
        const Value segment =
            answer("flightEngine/queryOrderDetail", {{"orderNo", made["data"]["orderNum"].asString()}})["data"]["flightSegments"][0];
        EXPECT_EQ((Names{segment["dispartureCityCode"].asString(), segment["arrivalCityCode"].asString(),
                         segment["depTerm"].asString(), segment["arrTerm"].asString(), segment["airLineName"].asString()}),
                  leg.shown);
    }
}

// Only an order awaiting payment is paid; paying it again, or an order that needs no payment, is
// refused by the wallet and by the payment apps' orders alike, and takes nothing.
TEST_F(DemoWorld, APaidOrderIsNotPaidAgain) {
    const std::string waiting = answer("hotelOfHte/saveOrder", booking("P104", "Y", "438", "438"))["data"]["serialId"].asString();
    const std::string booked = answer("hotelOfHte/saveOrder", booking("P101", "N", "458", "458"))["data"]["serialId"].asString();
    auto wallet = [&] { return answer(DemoService::kWalletPath, {})["data"]["bamances"].asString(); };
    auto debit = [&](const std::string& order, const char* money) {
        return answer("wallet/addConsume", {{"consumeOrder", "TH" + order}, {"totalMoney", money}});
    };
    ASSERT_EQ(codeOf(debit(waiting, "438")), "1000");
    EXPECT_EQ(wallet(), "4562.00");
    EXPECT_EQ(item(waiting)["orderStatus"].asString(), "2");
    struct Attempt {
        const char* what;
        Value reply;
        const char* text;
    };
    const Attempt attempts[] = {
        {"the wallet again", debit(waiting, "438"), "该订单已支付"},
        {"Alipay after the wallet", answer("pay/alipay/gopay", {{"orderNum", "TH" + waiting}}), "该订单已支付"},
        {"WeChat Pay after the wallet", answer("pay/tenpay/gopay", {{"orderNum", "TH" + waiting}}), "该订单已支付"},
        {"a booking paid at the hotel", debit(booked, "458"), "该订单当前不能支付"},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(codeOf(a.reply), "1003");
        EXPECT_EQ(a.reply["result"]["msg"].asString(), a.text);
    }
    EXPECT_EQ(wallet(), "4562.00");
    EXPECT_EQ(item(booked)["orderStatus"].asString(), "3");
}

// The wallet (5000.00 at first) pays what is due up to its balance, to the fen: a points top-up is
// due the yuan its points are worth (500 points a yuan, rounded up to the fen: 565 points are
// 1.13, 6 points 0.02), and a sum sent keeps its fen exactly ("1.13" is 113 fen, "0.29" 29,
// whatever a binary fraction makes of them).
TEST_F(DemoWorld, TheWalletPaysUpToItsBalance) {
    struct Case {
        const char* points;  // the top-up's
        const char* money;
        const char* code;
        const char* left;
    };
    const Case cases[] = {
        {"2500000", "5000", "1000", "0.00"},                     // all of it
        {"2499995", "4999.99", "1000", "0.01"},                  // a fen less
        {"2500005", "5000.01", "1002", "5000.00"},  // a fen more
        {"565", "1.13", "1000", "4998.87"},
        {"145", "0.29", "1000", "4999.71"},
        {"1", "0.01", "1000", "4999.99"},   // a fifth of a fen is due a fen
        {"6", "0.01", "2001", "5000.00"},   // a fen and a fifth are due two
        {"6", "0.02", "1000", "4999.98"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.points) + " points, " + c.money);
        DemoService fresh{std::string(BuildPaths::resourcesDir()) + "/demo"};
        const std::string number = answerOf(fresh, "wallet/integralTopUp", {{"payScore", c.points}})["data"].asString();
        Value paid = answerOf(fresh, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", c.money}});
        EXPECT_EQ(codeOf(paid), c.code);
        EXPECT_EQ(answerOf(fresh, DemoService::kWalletPath, {})["data"]["bamances"].asString(), c.left);
    }
    // A cash top-up paid before the wallet was ever asked for adds to what it holds.
    DemoService fresh{std::string(BuildPaths::resourcesDir()) + "/demo"};
    const std::string topUp = answerOf(fresh, "wallet/addPayRecord", {{"payMoney", "20"}})["data"].asString();
    ASSERT_EQ(codeOf(answerOf(fresh, "pay/tenpay/gopay", {{"orderNum", topUp}})), "1000");
    EXPECT_EQ(answerOf(fresh, DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5020.00");
}

// A wallet debit's sum is read as the top-up reads its amount: digits, at most nine of yuan and two
// of fen. One that is no such sum, or 0, is refused as the top-up refuses a bad amount and takes
// nothing, on an order's debit and a top-up's alike; one that reads pays what is due (1 yuan here:
// a flight order of 1, a top-up of 500 points).
TEST_F(DemoWorld, AWalletDebitOfNoSumIsRefusedAndTakesNothing) {
    struct Case {
        const char* money;
        const char* code;
        const char* left;  // the wallet after the debit
    };
    const char* bad = "2001";  // refused as the top-up refuses a bad amount
    const Case cases[] = {
        {"1e19", bad, "5000.00"},
        {"-1", bad, "5000.00"},
        {"-0.01", bad, "5000.00"},
        {"NaN", bad, "5000.00"},
        {"inf", bad, "5000.00"},
        {"", bad, "5000.00"},
        {" 5", bad, "5000.00"},
        {"5.", bad, "5000.00"},
        {".5", bad, "5000.00"},
        {"1.131", bad, "5000.00"},
        {"0", bad, "5000.00"},
        {"0.00", bad, "5000.00"},
        {"1", "1000", "4999.00"},
        {"1.000000", "1000", "4999.00"},       // zeros past the fen
        {"999999999.99", "1000", "4999.00"},   // the most a sum can be
        {"1000000000.00", bad, "5000.00"},     // a fen above it
        {"1000000000", bad, "5000.00"},
    };
    // The debit of `money` for `order` at `demo`: its answer, and the wallet it leaves.
    auto expectDebit = [](const DemoService& demo, const std::string& order, const Case& c) {
        const Value paid = answerOf(demo, "wallet/addConsume", {{"consumeOrder", order}, {"totalMoney", c.money}});
        EXPECT_EQ(codeOf(paid), c.code);
        if (std::string(c.code) == "2001") {
            EXPECT_EQ(paid["result"]["msg"].asString(), "充值金额有误");
        }
        EXPECT_EQ(answerOf(demo, DemoService::kWalletPath, {})["data"]["bamances"].asString(), c.left);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.money + "\"");
        DemoService flight{std::string(BuildPaths::resourcesDir()) + "/demo"};
        harness::beginDemoSession(flight);
        const std::string order =
            answerOf(flight, "flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalAmount", "1"}})["data"]["orderNum"].asString();
        expectDebit(flight, order, c);
        EXPECT_EQ(answerOf(flight, "flightEngine/queryOrderDetail", {{"orderNo", order}})["data"]["orderStatus"].asString(),
                  std::string(c.code) == "1000" ? "2" : "1");

        DemoService topUp{std::string(BuildPaths::resourcesDir()) + "/demo"};
        harness::beginDemoSession(topUp);
        expectDebit(topUp, answerOf(topUp, "wallet/integralTopUp", {{"payScore", "500"}})["data"].asString(), c);
        EXPECT_EQ(topUp.points(), DemoService::kStartPoints + (std::string(c.code) == "1000" ? 500 : 0));
    }
}

// The wallet takes what an order is due, never what the debit names: a flight order its amount due,
// a hotel order what it leaves to pay, each by its whole yuan (their fen are never paid: the payment
// screens pay by the integer value), a cash top-up its yuan and a points top-up the yuan its points
// are worth (5000 points, 10 yuan). A sum below that is refused as a bad amount, and nothing
// changes: the wallet, the order still awaiting payment, the kept state to the byte and after a
// restart. So does a hotel order whose amount left to pay is no sum, or whose whole yuan are none
// (it leaves 0.50: it is due 0, which no sum pays).
TEST_F(DemoWorld, AWalletDebitTakesWhatIsDueAndRefusesLessChangingNothing) {
    using Make = std::function<std::string(const DemoService&)>;
    const Make flight1240 = [](const DemoService&) { return std::string("F20260115001"); };
    const Make flight10580 = [](const DemoService&) { return std::string("F20260115002"); };
    const Make flightWithFen = [](const DemoService& demo) {
        return answerOf(demo, "flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalAmount", "1361"}, {"waitPayAmount", "1360.99"}})
            ["data"]["orderNum"].asString();
    };
    const Make hotel936 = [](const DemoService&) { return std::string("TH260115001"); };
    auto hotelLeaving = [](const char* pay) -> Make {
        return [pay](const DemoService& demo) {
            return answerOf(demo, "hotelOfHte/saveOrder", booking("P104", "Y", "438", pay, "100000"))["data"]["serialId"].asString();
        };
    };
    const Make cash1000 = [](const DemoService& demo) {
        return answerOf(demo, "wallet/addPayRecord", {{"payMoney", "1000"}})["data"].asString();
    };
    const Make points5000 = [](const DemoService& demo) {
        return answerOf(demo, "wallet/integralTopUp", {{"payScore", "5000"}})["data"].asString();
    };
    const char* bad = "2001";
    struct Case {
        const char* what;
        Make make;
        const char* money;
        const char* code;
        const char* left;
    };
    const Case cases[] = {
        {"a flight order of 1240, a fen", flight1240, "0.01", bad, "5000.00"},
        {"a flight order of 1240, a fen below", flight1240, "1239.99", bad, "5000.00"},
        {"a flight order of 1240, all", flight1240, "1240", "1000", "3760.00"},
        {"a flight order of 1240, a fen above", flight1240, "1240.01", "1000", "3760.00"},
        {"a flight order of 1240, far above", flight1240, "4999", "1000", "3760.00"},
        {"a flight order of 10580, a fen", flight10580, "0.01", bad, "5000.00"},
        {"a flight order of 10580, all of it, past the wallet", flight10580, "10580", "1002", "5000.00"},
        {"a flight order of 1360.99, a fen below its yuan", flightWithFen, "1359.99", bad, "5000.00"},
        {"a flight order of 1360.99, its yuan", flightWithFen, "1360", "1000", "3640.00"},
        {"a flight order of 1360.99, all of it", flightWithFen, "1360.99", "1000", "3640.00"},
        {"a hotel order of 936, a fen", hotel936, "0.01", bad, "5000.00"},
        {"a hotel order of 936, a fen below", hotel936, "935.99", bad, "5000.00"},
        {"a hotel order of 936, all", hotel936, "936", "1000", "4064.00"},
        {"a hotel order of 936, a fen above", hotel936, "936.01", "1000", "4064.00"},
        {"a hotel order leaving 238.50, a fen below its yuan", hotelLeaving("238.50"), "237.99", bad, "5000.00"},
        {"a hotel order leaving 238.50, its yuan", hotelLeaving("238.50"), "238", "1000", "4762.00"},
        {"a hotel order leaving 238.50, its total", hotelLeaving("238.50"), "438", "1000", "4762.00"},
        {"a hotel order leaving 1e3", hotelLeaving("1e3"), "1000", bad, "5000.00"},
        {"a hotel order leaving 238.555", hotelLeaving("238.555"), "438", bad, "5000.00"},
        {"a hotel order leaving 0.50, due 0, nothing", hotelLeaving("0.50"), "0", bad, "5000.00"},
        {"a hotel order leaving 0.50, due 0, all of it", hotelLeaving("0.50"), "0.50", bad, "5000.00"},
        {"a cash top-up of 1000, a fen", cash1000, "0.01", bad, "5000.00"},
        {"a cash top-up of 1000, a fen below", cash1000, "999.99", bad, "5000.00"},
        {"a cash top-up of 1000, all", cash1000, "1000", "1000", "5000.00"},
        {"a cash top-up of 1000, a fen above", cash1000, "1000.01", "1000", "5000.00"},
        {"5000 points, a fen below", points5000, "9.99", bad, "5000.00"},
        {"5000 points, all", points5000, "10", "1000", "4990.00"},
        {"5000 points, a fen above", points5000, "10.01", "1000", "4990.00"},
    };
    const std::string resources = std::string(BuildPaths::resourcesDir()) + "/demo";
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.money + "\"");
        const std::string file = (fs::path(pf::Sandbox::home()) / ("due-" + std::to_string(++run) + ".json")).string();
        auto kept = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        std::string number, before;
        {
            DemoService demo{resources};
            demo.keepStateIn(file);
            harness::beginDemoSession(demo);
            number = c.make(demo);
            ASSERT_FALSE(number.empty());
            ASSERT_EQ(answerOf(demo, DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5000.00");
            ASSERT_EQ(codeOf(answerOf(demo, "commonOrder/orderList", {{"toPage", "0"}})), "1000");  // the book read
            before = kept();
            const Value paid = answerOf(demo, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", c.money}});
            EXPECT_EQ(codeOf(paid), c.code);
            if (std::string(c.code) == bad) {
                EXPECT_EQ(paid["result"]["msg"].asString(), "充值金额有误");
            }
            if (std::string(c.code) != "1000") {
                EXPECT_EQ(kept(), before) << "the kept state changed";
            }
        }
        // After a restart: the wallet, and whether the order is paid (a paid one refuses a second debit).
        DemoService again{resources};
        again.keepStateIn(file);
        harness::beginDemoSession(again);
        EXPECT_EQ(answerOf(again, DemoService::kWalletPath, {})["data"]["bamances"].asString(), c.left);
        const Value second = answerOf(again, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "999999999.99"}});
        EXPECT_EQ(second["result"]["msg"].asString() == "该订单已支付", std::string(c.code) == "1000");
    }
}

// The hotel payment's wallet debit names the order's total (`totalMoney`); the wallet gives what
// the order leaves to pay, as the payment screen shows it: a room of 438 with 200 yuan of points
// takes 238, never the 438 sent.
TEST_F(DemoWorld, AHotelOrdersWalletDebitTakesWhatTheOrderLeavesToPay) {
    struct Case {
        const char* pay;    // what the booking leaves to pay
        const char* money;  // the debit's sum
        const char* left;
    };
    const Case cases[] = {
        {"238.0", "438", "4762.00"},
        {"238.0", "238", "4762.00"},
        {"238.50", "238", "4762.00"},  // an amount with fen paid by its integer value
        {"238.50", "438", "4762.00"},  // as the client sends it: the order's total
        {"438", "438", "4562.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pay) + " sent " + c.money);
        DemoService fresh{std::string(BuildPaths::resourcesDir()) + "/demo"};
        const std::string number =
            answerOf(fresh, "hotelOfHte/saveOrder", booking("P104", "Y", "438", c.pay, "100000"))["data"]["serialId"].asString();
        ASSERT_EQ(codeOf(answerOf(fresh, "wallet/addConsume", {{"consumeOrder", "TH" + number}, {"totalMoney", c.money}})),
                  "1000");
        EXPECT_EQ(answerOf(fresh, DemoService::kWalletPath, {})["data"]["bamances"].asString(), c.left);
    }
}

// A flight order form's sums keep their fen exactly, as the order shows them.
TEST_F(DemoWorld, AFlightOrderKeepsTheFenOfItsSums) {
    const Value made = answer("flightEngine/createFlightOrder", {{"usePoint", "0"},
                                                                  {"totalPrices", "1.13"},
                                                                  {"waitPayAmount", "0.84"},
                                                                  {"couponAmount", "0.29"}});
    ASSERT_EQ(codeOf(made), "1000");
    const Value order = answer("flightEngine/queryOrderDetail", {{"orderNo", made["data"]["orderNum"].asString()}})["data"];
    EXPECT_EQ(order["totalAmount"].asString(), "1.13");
    EXPECT_EQ(order["waitPayAmount"].asString(), "0.84");
    EXPECT_EQ(order["couponAmount"].asString(), "0.29");
}

TEST_F(DemoWorld, WhatTheMemberDidOutlivesTheService) {
    const std::string file = (fs::path(pf::Sandbox::home()) / "demo-service.json").string();
    std::string number, flight;
    {
        DemoService first{std::string(BuildPaths::resourcesDir()) + "/demo"};
        first.keepStateIn(file);
        answerOf(first, "member/saveinformation", {{"paymentCode", "135790"}});
        number = answerOf(first, "hotelOfHte/saveOrder", booking("P104", "Y", "438", "238", "100000"))["data"]["serialId"].asString();
        answerOf(first, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "238"}});
        flight = answerOf(first, "flightEngine/createFlightOrder", {{"totalAmount", "880"}, {"couponAmount", "50"}, {"couponCode", "C1"}})
                     ["data"]["orderNum"].asString();
    }
    DemoService second{std::string(BuildPaths::resourcesDir()) + "/demo"};
    second.keepStateIn(file);
    EXPECT_EQ(second.points(), DemoService::kStartPoints - 100000);
    EXPECT_EQ(madeOrders(second), (Names{flight, number}));  // newest first
    // The voucher the flight order spent stays spent, and comes back with its cancel.
    auto flightVouchers = [&] {
        const Value offers = answerOf(second, "coupon/couponlist.json", {{"couponType", "1"}});
        Names cards;
        for (const auto& c : offers["data"].arr()) cards.push_back(c["cardId"].toString());
        return cards;
    };
    EXPECT_EQ(answerOf(second, "member/queryMembCommonInfo", {})["data"]["contEzyCoupon"].toString(), "1");
    EXPECT_EQ(flightVouchers(), Names{});
    EXPECT_EQ(codeOf(answerOf(second, "flightEngine/cancelFlightOrder", {{"orderNo", flight}, {"orderStatus", "8"}})), "1000");
    EXPECT_EQ(flightVouchers(), Names{"C1"});
    EXPECT_EQ(answerOf(second, DemoService::kSecurityPath, {})["data"]["paymentCode"].asString(), pf::md5Hex("135790"));
    EXPECT_EQ(answerOf(second, DemoService::kWalletPath, {})["data"]["bamances"].asString(), "4762.00");
    EXPECT_EQ(codeOf(answerOf(second, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "238"}})),
              "1003");
    // A damaged file is a fresh start.
    std::ofstream(file) << "{\"member\": ";
    DemoService third{std::string(BuildPaths::resourcesDir()) + "/demo"};
    third.keepStateIn(file);
    EXPECT_EQ(third.points(), DemoService::kStartPoints);
    EXPECT_TRUE(madeOrders(third).empty());
}

// The demo runs on the day it runs: the fixtures' dates move by the whole days since they were
// written (a birthday does not), an order's number carries the day it was made, and what is
// payable, refundable or valid is so by the time.
TEST_F(DemoWorld, TheDemoIsDatedFromTheDayItRuns) {
    constexpr double kDay = 24 * 3600;
    pf::Clock::advanceTo(pf::Clock::now() + 40 * kDay);  // 2026-02-24 10:00 on the device
    auto at = [](double seconds) { return pf::DateFormatter::format(pf::Clock::now() + seconds, "yyyy-MM-dd HH:mm:ss"); };
    // The orders awaiting payment, made minutes ago today and numbered from today; an older one
    // numbered from its own day, moved the same.
    struct Made {
        const char* number;
        double before;  // seconds before now
    };
    for (const Made& m : {Made{"F20260224001", 7.5 * 60}, Made{"TH260224001", 21 * 60 + 20}}) {
        SCOPED_TRACE(m.number);
        const Value order = item(m.number);
        EXPECT_EQ(order["createDate"].asString(), at(-m.before)) << "made as long before now as before the fixtures' moment";
        EXPECT_EQ(order["orderStatus"].asString(), "1");
    }
    EXPECT_TRUE(item("F20260115001").isNil()) << "no order keeps the number of the fixtures' day";
    const Value issued = item("F20260214003")["flightorder"];
    EXPECT_EQ(issued["orderNum"].asString(), "F20260214003");
    EXPECT_EQ(issued["flightSegments"][0]["orderNum"].asString(), "F20260214003");
    EXPECT_EQ(issued["flightSegments"][0]["departureDate"].asString(), "2026-03-09 07:50:00");
    EXPECT_EQ(answer("hotelOfHte/searchOrder", {{"booking.crsResNo", "TH260224001"}})["data"]["stayInfoEntity"]["crsResNo"].asString(),
              "TH260224001");
    EXPECT_EQ(answer("staffWelfare/QueryCouponRules", {{"orderType", "2"}})["data"][0]["endtime"].asString(),
              "2026-10-10 23:59:59")
        << "the hotel form's voucher valid as long as it was";
    EXPECT_EQ(demo::calendar::movedText("2026/01/01 起", 40), "2026/02/10 起");
    EXPECT_EQ(answer("traveler/getAllTravelers", {})["data"][0]["birthday"].asString(), "1990-03-07");

    // A voucher bound now lasts to the end of the year of the fixtures' moment, moved the same.
    ASSERT_EQ(codeOf(answer("coupon/bindcoupon.json", {{"couponcardcode", "QVDEMO50"}})), "1000");
    auto voucher = [&](const char* id) {
        const Value listed = answer("coupon/list.json", {});
        for (const auto& v : listed["data"]["root"].arr()) {
            if (v["id"].toString() == id) return v;
        }
        return Value();
    };
    EXPECT_EQ(voucher("B1")["ezyCouponRuleCanalEntity"]["endeffectTime"].asString(), "2027-02-09 23:59:59");
    EXPECT_EQ(voucher("V1")["isuse"].asString(), "2");
    EXPECT_EQ(voucher("V4")["isuse"].asString(), "0") << "its end moved, still past";

    // An issued order is done once its flight has left; a voucher expires at its end, where it was kept.
    pf::Clock::advanceTo(*pf::DateFormatter::parse("2026-03-09 07:49:59", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(item("F20260214003")["orderStatus"].asString(), "3");
    pf::Clock::advanceTo(*pf::DateFormatter::parse("2026-03-09 07:50:00", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(item("F20260214003")["orderStatus"].asString(), "13");
    pf::Clock::advanceTo(*pf::DateFormatter::parse("2027-02-10 00:00:00", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(voucher("B1")["isuse"].asString(), "0");
}

// The order forms offer the member's own vouchers that apply to them, those "我的代金券" lists as
// usable: the flight form's coupon list the flight vouchers, the hotel form's coupons the hotel
// vouchers (one with a minimum spend as a full-subtract coupon, one usable at payment as a plain
// one), each under its card id, the code the order sends. One bound joins them; one past its end
// leaves them; the staff rule of a flight order is no voucher and stays.
TEST_F(DemoWorld, TheOrderFormsOfferTheMembersOwnVouchersThatApply) {
    auto flightOffers = [&] { return answer("coupon/couponlist.json", {{"userCode", "10001"}, {"couponType", "1"}})["data"]; };
    auto hotelOffers = [&] { return answer("staffWelfare/QueryCouponRules", {{"memberId", "10001"}, {"orderType", "2"}})["data"]; };
    auto keysOf = [](const Value& list, const char* key) {
        Names keys;
        for (const auto& row : list.arr()) keys.push_back(row[key].toString());
        return keys;
    };
    const Value flight = flightOffers();
    EXPECT_EQ(keysOf(flight, "cardId"), Names{"C1"});
    const Value& kind = flight[0]["ezyCouponRuleCanalEntity"]["ezyCoupon"];
    EXPECT_EQ((Names{kind["ticketMainTitle"].toString(), kind["discount"].toString(), kind["useType"].toString(),
                     kind["moneyHightline"].toString(), flight[0]["ezyCouponRuleCanalEntity"]["endeffectTime"].toString()}),
              (Names{"机票代金券", "50", "1", "300", "2026-06-30 23:59:59"}));
    const Value hotel = hotelOffers();
    ASSERT_EQ(keysOf(hotel, "couponno"), Names{"C2"});
    EXPECT_EQ((Names{hotel[0]["coupontype"].toString(), hotel[0]["couponamount"].toString(), hotel[0]["endtime"].toString(),
                     hotel[0]["is_required"].toString()}),
              (Names{"3", "100", "2026-08-31 23:59:59", "0"}));
    EXPECT_EQ(keysOf(answer("staffWelfare/QueryCouponRules", {{"orderType", "1"}})["data"], "couponno"), Names{"YG2016001"});

    ASSERT_EQ(codeOf(answer("coupon/bindcoupon.json", {{"couponcardcode", "QVDEMO50"}})), "1000");
    EXPECT_EQ(keysOf(flightOffers(), "cardId"), (Names{"CB1", "C1"}));
    EXPECT_EQ(keysOf(hotelOffers(), "couponno"), Names{"C2"});
    // The bound one ends where it was kept (the fixture's move with the day).
    pf::Clock::advanceTo(*pf::DateFormatter::parse("2026-12-31 23:59:59", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(keysOf(flightOffers(), "cardId"), (Names{"CB1", "C1"})) << "usable to its last second";
    pf::Clock::advanceTo(*pf::DateFormatter::parse("2027-01-01 00:00:00", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(keysOf(flightOffers(), "cardId"), Names{"C1"});
    EXPECT_EQ(flightOffers()[0]["ezyCouponRuleCanalEntity"]["endeffectTime"].toString(), "2027-06-15 23:59:59");
}

// A hotel voucher with a minimum spend is offered as a full-subtract coupon: its face value off
// from a spend of its minimum.
TEST_F(DemoWorld, AHotelVoucherWithAMinimumIsAFullSubtractCoupon) {
    const fs::path fixtures = fs::path(pf::Sandbox::home()) / "fixtures";
    fs::copy(fs::path(BuildPaths::resourcesDir()) / "demo", fixtures, fs::copy_options::recursive);
    Value list = *Value::parseJson([&] {
        std::ifstream in(fixtures / "coupon" / "list.json.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    Value root = Value::makeArray();
    for (Value voucher : list["data"]["root"].arr()) {
        if (voucher["id"].toString() == "V4") {  // 满500减80, its end moved past the fixtures' moment
            voucher.set("isuse", "2");
            Value batch = voucher["ezyCouponRuleCanalEntity"];
            batch.set("endeffectTime", "2026-12-31 23:59:59");
            voucher.set("ezyCouponRuleCanalEntity", batch);
        }
        root.push(voucher);
    }
    Value data = list["data"];
    data.set("root", root);
    list.set("data", data);
    std::ofstream(fixtures / "coupon" / "list.json.json") << list.toJson();
    DemoService demo(fixtures.string());
    harness::beginDemoSession(demo);
    const Value offers = answerOf(demo, "staffWelfare/QueryCouponRules", {{"orderType", "2"}})["data"];
    ASSERT_EQ(offers.size(), 2u) << offers.toJson();
    EXPECT_EQ((Names{offers[1]["couponno"].toString(), offers[1]["coupontype"].toString(), offers[1]["couponamount"].toString(),
                     offers[1]["fullsubtract"].toString()}),
              (Names{"C4", "1", "80", "500"}));
}

// An order awaiting payment, flight or hotel, of the book or made here, is payable for thirty
// minutes from its making, to the second; then it is cancelled, refuses a payment and gives back
// the points it took, listed in the records.
TEST_F(DemoWorld, AnOrderUnpaidInItsThirtyMinutesIsCancelledAndGivesItsPointsBack) {
    const double moment = pf::Clock::now();  // the fixtures' moment, when the book is first read
    ASSERT_EQ(item("TH260115001")["orderStatus"].asString(), "1");
    const long start = DemoService::kStartPoints;
    driver.pump(60);
    const std::string hotel = answer("hotelOfHte/saveOrder", booking("P104", "Y", "438", "238", "100000"))["data"]["serialId"].asString();
    driver.pump(60);
    const std::string flight = answer("flightEngine/createFlightOrder",
                                      {{"usePoint", "20000"}, {"totalAmount", "1240"}, {"waitPayAmount", "1200"}})["data"]["orderNum"]
                                   .asString();
    ASSERT_EQ(service.points(), start - 120000);
    struct Case {
        std::string number;
        double made;  // seconds after the fixtures' moment
        long pointsBack;
        const char* money;
        const char* record;
    };
    const Case cases[] = {
        {"TH260115001", -(21 * 60 + 20), 0, "936", ""},
        {"F20260115002", -(14 * 60 + 49), 0, "10580", ""},
        {"F20260115001", -7.5 * 60, 0, "1240", ""},
        {hotel, 60, 100000, "238", "酒店订单取消"},
        {flight, 120, 20000, "1200", "机票订单取消"},
    };
    long points = start - 120000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        pf::Clock::advanceTo(moment + c.made + 30 * 60 - 1);
        EXPECT_EQ(item(c.number)["orderStatus"].asString(), "1");
        pf::Clock::advanceTo(moment + c.made + 30 * 60);
        EXPECT_EQ(item(c.number)["orderStatus"].asString(), "8");
        const Value paid = answer("wallet/addConsume", {{"consumeOrder", c.number}, {"totalMoney", c.money}});
        EXPECT_EQ(paid["result"]["msg"].asString(), "该订单当前不能支付");
        points += c.pointsBack;
        EXPECT_EQ(service.points(), points);
        if (c.pointsBack == 0) continue;
        const Value newest = answer("score/querymemList", {{"crvo.product_type", "0"}})["data"]["root"][0];
        EXPECT_EQ(newest["product_name"].asString(), c.record);
        EXPECT_EQ(newest["score_amount"].toInt(), c.pointsBack);
        EXPECT_EQ(newest["use_type"].asString(), "0");
    }
    EXPECT_EQ(answer(DemoService::kWalletPath, {})["data"]["bamances"].asString(), "5000.00");
    // The member's own cancel of an order awaiting payment gives its points back as well.
    const std::string cancelled[] = {
        answer("hotelOfHte/saveOrder", booking("P104", "Y", "438", "338", "50000"))["data"]["serialId"].asString(),
        answer("flightEngine/createFlightOrder", {{"usePoint", "5000"}, {"totalAmount", "880"}})["data"]["orderNum"].asString()};
    ASSERT_EQ(service.points(), points - 55000);
    EXPECT_EQ(codeOf(answer("hotelOfHte/deleteOrder", {{"booking.crsResNo", cancelled[0]}})), "1000");
    EXPECT_EQ(service.points(), points - 5000);
    EXPECT_EQ(codeOf(answer("flightEngine/cancelFlightOrder", {{"orderNo", cancelled[1]}, {"orderStatus", "8"}})), "1000");
    EXPECT_EQ(service.points(), points);
    // A paid hotel order cancelled gives none back: its points paid for it.
    const std::string paid = answer("hotelOfHte/saveOrder", booking("P104", "Y", "438", "338", "50000"))["data"]["serialId"].asString();
    ASSERT_EQ(codeOf(answer("wallet/addConsume", {{"consumeOrder", paid}, {"totalMoney", "338"}})), "1000");
    ASSERT_EQ(item(paid)["orderStatus"].asString(), "2");
    EXPECT_EQ(codeOf(answer("hotelOfHte/deleteOrder", {{"booking.crsResNo", paid}})), "1000");
    EXPECT_EQ(item(paid)["orderStatus"].asString(), "8");
    EXPECT_EQ(service.points(), points - 50000);
}

// Every answer that reads or changes the member answers as of now: once an order's thirty minutes
// to pay are over, the points and the vouchers it took are back on whatever the member asks first,
// with no order request before it. A hotel booked with all 150000 points and the hotel voucher
// (HT2026B02, card C2) and a flight booked with the flight voucher (FL2026A01, card C1), both left
// unpaid: each answer read on a service of its own at the last second of the thirty minutes, then
// at the end of them.
TEST_F(DemoWorld, EveryAnswerShowsWhatTheOrdersThirtyMinutesGaveBackFirst) {
    using Read = std::function<std::string(const Value&)>;
    auto cards = [](const char* key) {
        return [key](const Value& reply) {
            std::string listed;
            for (const auto& c : reply["data"].arr()) listed += c[key].toString() + " ";
            return listed;
        };
    };
    auto isuse = [](const Value& reply) {
        std::string listed;
        for (const auto& v : reply["data"]["root"].arr()) {
            if (v["cardId"].toString() == "C1" || v["cardId"].toString() == "C2") listed += v["cardId"].toString() + v["isuse"].toString() + " ";
        }
        return listed;
    };
    struct Case {
        const char* what;
        const char* path;
        Fields fields;
        Read read;
        const char* spent;     // at the last second of the thirty minutes
        const char* givenBack; // at their end
    };
    const Case cases[] = {
        {"the points", "score/queryScore", {}, [](const Value& v) { return v["data"]["usable_score"].toString(); }, "0", "150000"},
        {"the login's record", "member/login",
         {{"mobile", DemoService::kDemoMobile}, {"type", "1"}, {"code", DemoService::kDemoSmsCode}},
         [](const Value& v) { return v["data"]["totalScore"].toString(); }, "0", "150000"},
        {"the personal centre", "member/queryMembCommonInfo", {},
         [](const Value& v) { return v["data"]["dataMember"]["totalScore"].toString() + " " + v["data"]["contEzyCoupon"].toString(); },
         "0 0", "150000 2"},
        {"the vouchers", "coupon/list.json", {}, isuse, "C11 C21 ", "C12 C22 "},
        {"the flight form's coupons", "coupon/couponlist.json", {{"couponType", "1"}}, cards("cardId"), "", "C1 "},
        {"the hotel form's coupons", "staffWelfare/QueryCouponRules", {{"orderType", "2"}}, cards("couponno"), "", "C2 "},
        {"the points records", "score/querymemList", {{"crvo.product_type", "0"}},
         [](const Value& v) {
             const Value& newest = v["data"]["root"][0];
             return newest["product_name"].toString() + " " + newest["score_amount"].toString();
         },
         "酒店订单 150000", "酒店订单取消 150000"},
        {"a draw joined with all the points", "stob/addGameStob", {{"intoIntegral", "150000"}},
         [](const Value& v) { return codeOf(v); }, "1002", "1000"},
        {"a staff coupon exchanged", "staffWelfare/GenerateCouponTicket", {{"count", "1"}},
         [](const Value& v) { return codeOf(v); }, "1002", "1000"},
        {"a red envelope sent with all the points", "wechatRedPacket/SendingRedEnvelope",
         {{"redpt_amount", "150000"}, {"redpt_count", "1"}, {"type", "1"}},
         [](const Value& v) { return codeOf(v); }, "1002", "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DemoService fresh{std::string(BuildPaths::resourcesDir()) + "/demo"};
        harness::beginDemoSession(fresh);
        const double made = pf::Clock::now();
        Fields hotel = booking("P104", "Y", "438", "38", "150000");
        hotel.insert({{"booking.couponCode", "C2"}, {"booking.couponAmount", "100"}});
        ASSERT_EQ(codeOf(answerOf(fresh, "hotelOfHte/saveOrder", hotel)), "1000");
        ASSERT_EQ(codeOf(answerOf(fresh, "flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalAmount", "880"},
                                                                             {"waitPayAmount", "830"}, {"couponAmount", "50"},
                                                                             {"couponCode", "C1"}})),
                  "1000");
        pf::Clock::advanceTo(made + 30 * 60 - 1);
        EXPECT_EQ(c.read(answerOf(fresh, c.path, c.fields)), c.spent);
        pf::Clock::advanceTo(made + 30 * 60);
        EXPECT_EQ(c.read(answerOf(fresh, c.path, c.fields)), c.givenBack);
    }
}

// A voucher an order uses is spent: "我的代金券" lists it used, the personal centre counts one usable
// voucher fewer and the order form of its kind offers it no more. The cancel of its order while
// that awaits payment, by the member or when its thirty minutes are over, gives it back, as it
// gives the points back; a paid order cancelled keeps it spent.
TEST_F(DemoWorld, AVoucherUsedOnAnOrderIsSpentUntilItsUnpaidOrderIsCancelled) {
    struct Case {
        const char* what;
        const char* cardId;
        std::function<std::string()> book;  // the order made with the voucher: its number
        std::function<void(const std::string&)> cancel;
        const char* after;  // the voucher's `isuse` after the cancel
        long usable = 2;    // the member's usable vouchers before the order (the rows run one after the other)
    };
    const Case cases[] = {
        {"a flight order cancelled by the member", "C1",
         [&] {
             return answer("flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalAmount", "880"}, {"waitPayAmount", "830"},
                                                              {"couponAmount", "50"}, {"couponCode", "C1"}})["data"]["orderNum"]
                 .asString();
         },
         [&](const std::string& number) {
             EXPECT_EQ(codeOf(answer("flightEngine/cancelFlightOrder", {{"orderNo", number}, {"orderStatus", "8"}})), "1000");
         },
         "2"},
        {"a hotel order unpaid in its thirty minutes", "C2",
         [&] {
             Fields form = booking("P104", "Y", "438", "338");
             form.insert({{"booking.couponCode", "C2"}, {"booking.couponAmount", "100"}});
             return answer("hotelOfHte/saveOrder", form)["data"]["serialId"].asString();
         },
         [&](const std::string& number) {
             const double made = pf::Clock::now();
             pf::Clock::advanceTo(made + 30 * 60 - 1);
             ASSERT_EQ(item(number)["orderStatus"].asString(), "1");
             EXPECT_EQ(answer("staffWelfare/QueryCouponRules", {{"orderType", "2"}})["data"].size(), 0u) << "spent to the last second";
             pf::Clock::advanceTo(made + 30 * 60);
             ASSERT_EQ(item(number)["orderStatus"].asString(), "8");
         },
         "2"},
        {"a hotel order paid, then cancelled", "C2",
         [&] {
             Fields form = booking("P104", "Y", "438", "338");
             form.insert({{"booking.couponCode", "C2"}, {"booking.couponAmount", "100"}});
             const std::string number = answer("hotelOfHte/saveOrder", form)["data"]["serialId"].asString();
             EXPECT_EQ(codeOf(answer("wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "338"}})), "1000");
             return number;
         },
         [&](const std::string& number) {
             EXPECT_EQ(codeOf(answer("hotelOfHte/deleteOrder", {{"booking.crsResNo", number}})), "1000");
             ASSERT_EQ(item(number)["orderStatus"].asString(), "8");
         },
         "1"},
        {"a flight order paid, then cancelled", "C1",
         [&] {
             const std::string number =
                 answer("flightEngine/createFlightOrder", {{"usePoint", "0"}, {"totalAmount", "880"}, {"waitPayAmount", "830"},
                                                           {"couponAmount", "50"}, {"couponCode", "C1"}})["data"]["orderNum"]
                     .asString();
             EXPECT_EQ(codeOf(answer("wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "830"}})), "1000");
             return number;
         },
         [&](const std::string& number) {
             EXPECT_EQ(codeOf(answer("flightEngine/cancelFlightOrder", {{"orderNo", number}, {"orderStatus", "8"}})), "1000");
             ASSERT_EQ(item(number)["orderStatus"].asString(), "8");
         },
         "1", 1},  // the hotel voucher the paid hotel order kept is spent
    };
    auto isuse = [&](const std::string& cardId) {
        const Value listed = answer("coupon/list.json", {});
        for (const auto& v : listed["data"]["root"].arr()) {
            if (v["cardId"].toString() == cardId) return v["isuse"].toString();
        }
        return std::string("not listed");
    };
    auto usableCount = [&] { return answer("member/queryMembCommonInfo", {})["data"]["contEzyCoupon"].toString(); };
    // The cards the order form of the voucher's kind offers: the flight form's for "C1", the hotel's for "C2".
    auto offered = [&](const std::string& cardId) {
        const bool flight = cardId == "C1";
        const Value offers = flight ? answer("coupon/couponlist.json", {{"couponType", "1"}})
                                    : answer("staffWelfare/QueryCouponRules", {{"orderType", "2"}});
        Names cards;
        for (const auto& c : offers["data"].arr()) cards.push_back(c[flight ? "cardId" : "couponno"].toString());
        return cards;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(isuse(c.cardId), "2");
        ASSERT_EQ(usableCount(), std::to_string(c.usable));
        ASSERT_EQ(offered(c.cardId), Names{c.cardId});
        const std::string number = c.book();
        ASSERT_FALSE(number.empty());
        EXPECT_EQ(isuse(c.cardId), "1");
        EXPECT_EQ(usableCount(), std::to_string(c.usable - 1));
        EXPECT_EQ(offered(c.cardId), Names{});
        c.cancel(number);
        EXPECT_EQ(isuse(c.cardId), c.after);
        EXPECT_EQ(usableCount(), std::to_string(std::string(c.after) == "2" ? c.usable : c.usable - 1));
        EXPECT_EQ(offered(c.cardId), std::string(c.after) == "2" ? Names{c.cardId} : Names{});
    }
}

// A refund asked for gives no voucher back: the voucher its order used stays spent, as a paid
// order's cancel keeps it.
TEST_F(DemoWorld, ARefundKeepsTheVoucherItsOrderUsedSpent) {
    const std::string number = answer("flightEngine/createFlightOrder",
                                      {{"usePoint", "0"}, {"totalAmount", "880"}, {"waitPayAmount", "830"},
                                       {"couponAmount", "50"}, {"couponCode", "C1"}, {"poiList[0].segment.flightNo", "WQ6201"},
                                       {"poiList[0].orgCity", "PEK"}, {"poiList[0].dstCity", "SHA"},
                                       {"poiList[0].fltDate", "2026-01-20"}, {"poiList[0].passenger[0].passengerName", "张伟"},
                                       {"poiList[0].passenger[0].certNo", "110101199003078888"}})["data"]["orderNum"]
                                   .asString();
    ASSERT_FALSE(number.empty());
    ASSERT_EQ(codeOf(answer("wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "830"}})), "1000");
    ASSERT_EQ(codeOf(answer("flightEngine/subimtUnBookInfo",
                            {{"orderNum", number}, {"passengerCode[]", std::string("110101199003078888") + '\n'}})),
              "1000");
    ASSERT_EQ(item(number)["orderStatus"].asString(), "4");
    std::string flightVoucher;
    const Value vouchers = answer("coupon/list.json", {});
    for (const auto& v : vouchers["data"]["root"].arr()) {
        if (v["cardId"].toString() == "C1") flightVoucher = v["isuse"].toString();
    }
    EXPECT_EQ(flightVoucher, "1") << "used";
    EXPECT_EQ(answer("coupon/couponlist.json", {{"couponType", "1"}})["data"].size(), 0u);
    EXPECT_EQ(answer("member/queryMembCommonInfo", {})["data"]["contEzyCoupon"].toString(), "1");
}

// An order that names a voucher the member cannot use (none of that id, one already spent or used,
// one expired, one of the other kind) is refused as a missing thing is, and changes nothing: no
// order, no points spent, the kept state to the byte.
TEST_F(DemoWorld, AnOrderNamingAVoucherTheMemberCannotUseIsRefusedAndChangesNothing) {
    const std::string file = (fs::path(pf::Sandbox::home()) / "demo-service.json").string();
    service.keepStateIn(file);
    auto flight = [&](const char* card) {
        return answer("flightEngine/createFlightOrder",
                      {{"usePoint", "1000"}, {"totalAmount", "880"}, {"couponAmount", "30"}, {"couponCode", card}});
    };
    auto hotel = [&](const char* card) {
        Fields form = booking("P104", "Y", "438", "356", "1000");
        form.insert({{"booking.couponCode", card}, {"booking.couponAmount", "80"}});
        return answer("hotelOfHte/saveOrder", form);
    };
    const std::string spent = flight("C1")["data"]["orderNum"].asString();
    ASSERT_FALSE(spent.empty());
    auto kept = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = kept();
    const long points = service.points();
    ASSERT_EQ(points, DemoService::kStartPoints - 1000);
    struct Case {
        const char* what;
        std::function<Value()> order;
    };
    const Case cases[] = {
        {"a flight voucher spent here", [&] { return flight("C1"); }},
        {"a flight voucher the member does not have", [&] { return flight("C9"); }},
        {"a flight voucher used before", [&] { return flight("C3"); }},
        {"a flight voucher expired", [&] { return flight("C5"); }},
        {"a hotel voucher on a flight", [&] { return flight("C2"); }},
        {"a hotel voucher the member does not have", [&] { return hotel("C9"); }},
        {"a hotel voucher expired", [&] { return hotel("C4"); }},
        {"a flight voucher on a hotel", [&] { return hotel("C1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Value reply = c.order();
        EXPECT_EQ(codeOf(reply), "1001");
        EXPECT_EQ(reply["result"]["msg"].asString(), "代金券不可用");
        EXPECT_EQ(service.points(), points);
        EXPECT_EQ(madeOrders(service), Names{spent});
        EXPECT_TRUE(kept() == before) << "the kept state changed";
    }
    // The hotel voucher the member holds is taken.
    EXPECT_EQ(codeOf(hotel("C2")), "1000");
}

TEST_F(DemoWorld, TheDemoHasACustomerServiceNumberUnlessOneIsConfigured) {
    ASSERT_FALSE(service.start().empty());
    auto& settings = AppSettings::shared();
    service.applyTo(settings);
    EXPECT_EQ(settings.serviceTelephone(), "400-820-8820");
    settings.setServiceTelephone("95-000");
    service.applyTo(settings);
    EXPECT_EQ(settings.serviceTelephone(), "95-000");
}

// ---- The hotel list ----

// The names of the hotels a list request answers, and its count.
struct HotelPage {
    Names names;
    std::string count;
};

HotelPage hotelPage(const DemoService& demo, Fields fields) {
    fields.emplace("hotelCode", "ALL");
    fields.emplace("pageSize", "20");
    Value reply = Value::parseJson(demo.answer("hotelOfHte/getHotelInfo", fields).body).value_or(Value());
    HotelPage page{{}, reply["result"]["totalCount"].asString()};
    for (const auto& hotel : reply["data"].arr()) page.names.push_back(hotel["name"].asString());
    return page;
}

TEST_F(DemoWorld, TheHotelListAnswersItsSortFiltersAndCount) {
    const std::string guomaoLat = "39.9087", guomaoLng = "116.4605";
    struct Case {
        const char* what;
        Fields fields;
        Names first;  // the first hotels, in order
        const char* count;
    };
    const Case cases[] = {
        {"recommended: stars, then price", {}, {"北京国贸大酒店", "北京什刹海四合院宾馆", "北京望京国际酒店", "北京王府井饭店", "北京南站假日酒店"}, "13"},
        {"price up", {{"hqc.sortType", "1"}}, {"北京亦庄经济型酒店", "北京西站商务酒店", "北京国贸大酒店"}, "13"},
        {"price down", {{"hqc.sortType", "2"}}, {"北京王府井饭店", "北京望京国际酒店", "北京什刹海四合院宾馆"}, "13"},
        {"nearest first", {{"hqc.sortType", "5"}, {"latitude", guomaoLat}, {"longitude", guomaoLng}},
         {"北京国贸大酒店", "北京三里屯精品酒店", "北京王府井饭店", "北京前门宾馆"}, "13"},
        {"five stars", {{"hqc.starRatedId", "1"}}, {"北京国贸大酒店", "北京什刹海四合院宾馆", "北京望京国际酒店", "北京王府井饭店"}, "4"},
        {"four and three stars", {{"hqc.starRatedId", "2,3"}, {"hqc.sortType", "1"}}, {"北京前门宾馆", "北京西单商圈饭店", "北京南站假日酒店"}, "7"},
        // A price range holds its ends: 299 and 388 are the prices of two hotels.
        {"price range, ends held", {{"hqc.priceRange", "299,388"}}, {"北京国贸大酒店", "北京前门宾馆"}, "2"},
        {"price range, ends one inside", {{"hqc.priceRange", "300,387"}}, {}, "0"},
        {"price range, ends one outside", {{"hqc.priceRange", "298,389"}, {"hqc.sortType", "1"}}, {"北京国贸大酒店", "北京前门宾馆"}, "2"},
        {"business area 三里屯", {{"hqc.bizSectionId", "B02"}}, {"北京三里屯精品酒店"}, "1"},
        {"district 西城区", {{"sectionId", "D02"}}, {"北京什刹海四合院宾馆", "北京前门宾馆", "北京西单商圈饭店"}, "3"},
        {"station 王府井", {{"hqc.keyword", "王府井"}, {"hqc.searchFields", HotelResultViewController::kSearchFields}}, {"北京王府井饭店"}, "1"},
        {"keyword in names", {{"hqc.keyword", "门"}}, {"北京前门宾馆"}, "1"},
        {"3 km around 国贸", {{"hqc.latitude", guomaoLat}, {"hqc.longitude", guomaoLng}, {"hqc.radius", "3000"}},
         {"北京国贸大酒店", "北京三里屯精品酒店"}, "2"},
        {"five stars in 国贸", {{"hqc.starRatedId", "1"}, {"hqc.bizSectionId", "B01"}}, {"北京国贸大酒店"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HotelPage page = hotelPage(service, c.fields);
        EXPECT_EQ(page.count, c.count);
        EXPECT_EQ(page.names.size(), size_t(std::stoi(c.count)));
        page.names.resize(std::min(page.names.size(), c.first.size()));
        EXPECT_EQ(page.names, c.first);
    }
}

// Each hotel has room types of its own, and the list's price of a hotel is its cheapest plan with
// rooms left.
TEST_F(DemoWorld, EachHotelHasItsOwnRoomsAndItsListPriceIsItsCheapestPlan) {
    Value list = answer("hotelOfHte/getHotelInfo", {{"hotelCode", "ALL"}, {"pageSize", "20"}});
    std::set<std::string> plansSeen;
    for (const auto& hotel : list["data"].arr()) {
        SCOPED_TRACE(hotel["name"].asString());
        const std::string code = hotel["hotelCode"].asString();
        Value rooms = answer("hotelOfHte/getRoomInfo", {{"hotelCode", code}, {"hotelId", hotel["hotelId"].asString()}})["data"];
        ASSERT_FALSE(rooms.empty());
        double cheapest = 0;
        for (const auto& room : rooms.arr()) {
            for (const auto& plan : room["pricePolicyList"].arr()) {
                EXPECT_TRUE(plansSeen.insert(plan["policyId"].asString()).second) << "a plan of its own";
                const double price = plan["avgAmount"].toDouble();
                if (plan["surplusRooms"].toInt() > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
            }
        }
        EXPECT_EQ(hotel["lowestPrice"].toDouble(), cheapest);
    }
    // A hotel known by its id answers the same hotel.
    Value byId = answer("hotelOfHte/getHotelDetialInfo", {{"hotelId", "5003"}})["data"];
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[0]["name"].asString(), "北京西站商务酒店");
    EXPECT_EQ(byId[0]["lowestPrice"].asString(), "268");
}

TEST_F(DemoWorld, ASoldOutPlanIsNotTheListPrice) {
    const fs::path folder = fs::path(pf::Sandbox::home()) / "fixtures";
    fs::create_directories(folder / "hotelOfHte");
    std::ofstream(folder / "hotelOfHte" / "getHotelInfo.json")
        << R"({"result":{"code":"1000","msg":"成功"},"data":[{"hotelCode":"H1","name":"一家酒店"}]})";
    std::ofstream(folder / "hotelOfHte" / "getRoomInfo.json")
        << R"({"result":{"code":"1000","msg":"成功"},"data":[{"hotelCode":"H1","pricePolicyList":[
             {"policyId":"A","avgAmount":"100","surplusRooms":"0"},
             {"policyId":"B","avgAmount":"200","surplusRooms":"1"},
             {"policyId":"C","avgAmount":"201","surplusRooms":"1"}]}]})";
    DemoService own(folder.string());
    Value list = answerOf(own, "hotelOfHte/getHotelInfo", {{"hotelCode", "ALL"}});
    ASSERT_EQ(list["data"].size(), 1u);
    EXPECT_EQ(list["data"][0]["lowestPrice"].asString(), "200");
}

}  // namespace

namespace {

Value fixtureFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Value::parseJson(text.str()).value_or(Value());
}

// Every text of a value, with where it lies.
void textsOf(const Value& v, const std::string& at, std::vector<std::pair<std::string, std::string>>& out) {
    if (v.isString()) out.emplace_back(at, v.asString());
    if (v.isDict()) {
        for (const auto& [key, sub] : v.dict()) textsOf(sub, at + "." + key, out);
    }
    if (v.isArray()) {
        for (size_t i = 0; i < v.arr().size(); ++i) textsOf(v.arr()[i], at + "[" + std::to_string(i) + "]", out);
    }
}

}  // namespace

// The community of the demo world agrees with itself: a face written in a text is one of the face
// table's (so it is drawn as its picture), a post counts the likers it lists, and every member of
// the companions has an age for the age badges.
TEST(DemoCommunityWorld, FacesLikesAndAgesAgree) {
    const fs::path resources = BuildPaths::resourcesDir();
    const Value faces = fixtureFile(resources / "expressionImage_custom.json");
    ASSERT_TRUE(faces.isDict() && !faces.dict().empty());
    size_t facesWritten = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "demo")) {
        if (entry.path().extension() != ".json") continue;
        const Value reply = fixtureFile(entry.path());
        std::vector<std::pair<std::string, std::string>> texts;
        textsOf(reply, entry.path().filename().string(), texts);
        for (const auto& [at, text] : texts) {
            // "[name]": a face name of letters, digits or CJK characters between brackets.
            for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
                const size_t close = text.find(']', open);
                if (close == std::string::npos || close == open + 1) break;
                const std::string name = text.substr(open, close - open + 1);
                if (name.find_first_of(" \",:{}") != std::string::npos) continue;
                ++facesWritten;
                EXPECT_TRUE(faces.has(name)) << at << ": " << name << " is no face of the face table";
            }
        }
        if (entry.path().parent_path().filename() == "dt") {
            for (const auto& post : reply["data"].arr()) {
                if (!post.has("lcList")) continue;
                EXPECT_EQ(post["likeCount"].toString(), std::to_string(post["lcList"].arr().size()))
                    << entry.path().filename() << " " << post["ctId"].toString();
            }
        }
    }
    EXPECT_GT(facesWritten, 0u);
    const Value mates = fixtureFile(resources / "demo" / "tripmate" / "mates.json");
    ASSERT_FALSE(mates["data"]["members"].dict().empty());
    for (const auto& [id, member] : mates["data"]["members"].dict()) {
        EXPECT_GT(std::stol(member["age"].toString().empty() ? "0" : member["age"].toString()), 0) << id;
    }
}

// The member's own picture in a chat is signed with the member's name, as a text is: the chat
// shows the name under both.
TEST_F(DemoWorld, TheMembersOwnChatPictureCarriesTheSenderName) {
    const Fields member{{"bi.mi", "10001"}, {"memberId", "10001"}, {"senderId", "10001"}, {"receiverId", "10002"}};
    auto with = [&](Fields more) {
        more.insert(member.begin(), member.end());
        return more;
    };
    EXPECT_EQ(codeOf(answer("chat/sendMessage", with({{"senderName", "体验会员"}, {"content", "好的"}}))), "1000");
    EXPECT_EQ(codeOf(answer("chat/sendImage", with({{"imgStr", "AAAA"}}))), "1000");
    const Value page = answer("chat/viewMessages", with({{"contactId", "10002"}, {"toPage", "0"}}));
    size_t pictures = 0, texts = 0;
    for (const auto& m : page["data"]["root"].arr()) {
        if (m["sender"].toString() != "10001" || m["messageId"].toString().size() < 9) continue;  // sent here
        (m["length"].toInt() < 0 ? pictures : texts) += 1;
        EXPECT_EQ(m["senderNick"].toString(), "体验会员") << m.toJson();
    }
    EXPECT_EQ(pictures, 1u);
    (void)texts;
}

// ---- The demo world on screen ----

namespace {

// The demo world as one member, one wallet and one calendar: after each thing the member does, each
// figure it changes, as the demo service keeps it, is read on every screen that shows it. The demo
// runs on a day other than the one its fixtures were written for, so what is dated is dated from
// the day it runs.
class DemoWorldOnScreen : public DemoAgainstShell {
protected:
    // What a screen shows: `text` on the view `in` (an id or a text) or inside it, anywhere when
    // `in` is empty; with `in` kPicture, a picture by its name; with `in` kRowOf and a text, in the
    // list row that shows that text; `shown` false: not there.
    static constexpr const char* kPicture = "picture";
    static constexpr const char* kRowOf = "row of ";
    struct Sight {
        std::string in;
        std::string text;
        bool shown = true;
    };
    // A screen opened from the home pane, read, and closed back to the home pane. Its sights are
    // made from the kept state when the screen shows; `check` reads what a sight cannot (figures
    // the screen adds up, draws or compares).
    struct Read {
        std::string screen;
        std::vector<std::string> open;
        std::function<std::vector<Sight>()> sights;
        std::vector<std::string> close;
        std::function<void()> check = {};
    };
    // What the member does, from the home pane back to it, and the screens read after it.
    struct Row {
        std::string figure;
        std::vector<std::string> action;
        std::vector<Read> reads;
    };

    // The kept state as the demo service answers it, for the member logged in there.
    Value ask(const std::string& path, const Fields& fields = {}) {
        return Value::parseJson(demo->answer(path, fields).body).value_or(Value());
    }
    // The member's own profile (level, experience, sex, follows, fans, medals).
    Value profile() { return ask("snsindex/getIndexDetail")["data"]; }
    // Every order of the book, newest first.
    std::vector<Value> orders() {
        std::vector<Value> all;
        for (int page = 0; page < 10; ++page) {
            const Value list = ask(DemoService::kOrderBookPath, {{"orderType", "ALL"}, {"toPage", std::to_string(page)}});
            for (const auto& row : list["data"].arr()) all.push_back(row);
            if (list["data"].size() < size_t(DemoService::kOrdersPerPage)) break;
        }
        return all;
    }
    // The orders awaiting payment, of one type ("1" flights, "2" hotels) or, with "", all.
    std::vector<Value> awaiting(const std::string& type) {
        std::vector<Value> found;
        for (const auto& o : orders()) {
            if (o["orderStatus"].asString() == "1" && (type.empty() || o["orderType"].asString() == type)) found.push_back(o);
        }
        return found;
    }
    // The cash as the wallet shows it ("2419.00").
    std::string cash() { return ask(DemoService::kWalletPath)["data"]["bamances"].asString(); }

    bool seen(const Sight& sight) {
        if (sight.in == kPicture) return pf::contains(d.describe(), "\"" + sight.text + "\"");
        if (sight.in.empty()) return d.sees(sight.text);
        if (pf::hasPrefix(sight.in, kRowOf)) {
            const auto row = rowOf(sight.in.substr(std::string(kRowOf).size()));
            return row && d.within(row).sees(sight.text);
        }
        for (const auto& view : d.findAll(sight.in)) {
            if (pf::trim(view->displayText()) == sight.text || d.within(view).sees(sight.text)) return true;
        }
        return false;
    }

    // The texts of `view` and the views it holds, in the order they are held.
    static void textsOf(const pf::View& view, std::vector<std::string>& texts) {
        if (const std::string text = pf::trim(view.displayText()); !text.empty()) texts.push_back(text);
        for (const auto& inner : view.subviews()) textsOf(*inner, texts);
    }
    std::vector<std::string> textsOf(const std::shared_ptr<pf::View>& view) {
        std::vector<std::string> texts;
        if (view) textsOf(*view, texts);
        return texts;
    }
    static long number(const std::string& text) {
        const size_t at = text.find_first_of("0123456789");
        return at == std::string::npos ? -1 : std::strtol(text.c_str() + at, nullptr, 10);
    }
    // The fen of the amount a text shows after its "￥" ("-￥20" → −2000, "￥1281.5*1" → 128150),
    // times the count after its "*" when it has one; nullopt for a text that shows no amount.
    static std::optional<long> fenOf(const std::string& text) {
        const size_t sign = text.find("￥");
        if (sign == std::string::npos) return std::nullopt;
        const char* amount = text.c_str() + sign + std::string("￥").size();
        char* end = nullptr;
        const double yuan = std::strtod(amount, &end);
        if (end == amount) return std::nullopt;
        long fen = std::lround(yuan * 100);
        if (const size_t times = text.find('*', sign); times != std::string::npos) fen *= number(text.substr(times));
        return pf::hasPrefix(text, "-") ? -fen : fen;
    }
    // The price lines of a fare detail ("￥N * M" or "￥N*M", and "-￥N" for a deduction) add up, to
    // the fen, to `total` (a text that shows it).
    void expectLinesAddUpTo(const std::vector<std::string>& lines, const std::string& total) {
        long sum = 0;
        size_t counted = 0;
        for (const auto& text : lines) {
            const bool line = (pf::hasPrefix(text, "￥") && text.find('*') != std::string::npos) || pf::hasPrefix(text, "-￥");
            if (!line) continue;
            sum += fenOf(text).value_or(0);
            ++counted;
        }
        EXPECT_GE(counted, 3u) << d.describe();
        EXPECT_EQ(std::optional<long>(sum), fenOf(total)) << d.describe();
    }
    // The red share of the first progress bar in `view` (the front-most one on screen when none is
    // given) as it is drawn.
    double barShare(const std::shared_ptr<pf::View>& view = nullptr) {
        std::shared_ptr<LotteryProgressBar> bar = harness::firstOf<LotteryProgressBar>(view);
        for (const auto& shown : view ? std::vector<std::shared_ptr<pf::View>>{} : d.visibleViews()) {
            if (!bar) bar = std::dynamic_pointer_cast<LotteryProgressBar>(shown);
        }
        return bar ? drawnFill(*bar) : -1;
    }
    // The list row (a table cell) that shows `text`.
    std::shared_ptr<pf::View> rowOf(const std::string& text) {
        for (auto view = d.find(text); view; view = view->superview()) {
            if (std::dynamic_pointer_cast<pf::TableViewCell>(view)) return view;
        }
        return nullptr;
    }
    // The row of a list that holds `text` (a view whose id begins with `rowId`).
    std::shared_ptr<pf::View> rowWith(const std::string& text, const std::string& rowId) {
        for (auto view = d.find(text); view; view = view->superview()) {
            if (pf::hasPrefix(view->accessibilityIdentifier, rowId)) return view;
        }
        return nullptr;
    }

    void runRows(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.figure);
            ASSERT_FALSE(row.action.empty()) << "every row reads what an action left";
            run(row.action);
            ASSERT_TRUE(d.sees("HomeViewController")) << d.describe();
            for (const auto& read : row.reads) {
                SCOPED_TRACE(read.screen);
                run(read.open);
                for (const auto& sight : read.sights ? read.sights() : std::vector<Sight>{}) {
                    EXPECT_EQ(seen(sight), sight.shown) << sight.in << " " << sight.text << "\n" << d.describe();
                }
                if (read.check) read.check();
                run(read.close);
                ASSERT_TRUE(d.sees("HomeViewController")) << d.describe();
                ASSERT_EQ(d.coverOf(d.find("HomeViewController")), nullptr) << d.describe();
            }
        }
    }
};

}  // namespace

TEST_F(DemoWorldOnScreen, EachFigureIsOneOnEveryScreenAfterWhatChangesIt) {
    // Forty days and three hours after the fixtures' moment (2026-02-24 13:00 on the device).
    pf::Clock::advanceTo(pf::Clock::now() + 40 * 24 * 3600 + 3 * 3600);
    // As the program starts: the device stands in 北京, and the launch loads the airports, so that
    // the flight search leaves from there.
    DemoService::applyPlaceSearch();
    FeatureHooks::install();
    start({});
    // The member has a payment password (135790), kept by the service.
    harness::beginDemoSession(*demo);
    ASSERT_EQ(codeOf(ask("member/saveinformation", {{"memberId", DemoService::kDemoMemberId}, {"paymentCode", "135790"}})),
              "1000");
    const std::string sexBefore = profile()["sex"].asString();

    auto with = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const std::vector<std::string> keypad{"wait 1", "tap 1", "tap 3", "tap 5", "tap 7", "tap 9", "tap 0", "wait 2"};
    // The screens, opened from the home pane and closed back to it.
    const std::vector<std::string> centre{"tap meAccess", "wait 2"}, leaveCentre{"back", "wait 1"};
    const std::vector<std::string> wallet{"swipe left", "wait 2"}, leaveWallet{"swipe right", "wait 1"};
    const std::vector<std::string> ownPage = with(centre, {"tap 我的星享册", "wait 2"});
    const std::vector<std::string> leaveOwnPage{"back", "wait 1", "back", "wait 1"};
    const std::vector<std::string> records = with(wallet, {"tap 积分明细", "wait 2"});
    const std::vector<std::string> leaveRecords = with({"back", "wait 1"}, leaveWallet);
    const std::vector<std::string> games{"swipe down", "wait 2"}, leaveGames{"swipe up", "wait 1"};
    const std::vector<std::string> draw = with(games, {"tap banner_games_2", "wait 2"});
    const std::vector<std::string> leaveDraw = with({"back", "wait 1"}, leaveGames);
    const std::vector<std::string> hall = with(games, {"tap game_home_image2", "wait 2"});
    const std::vector<std::string> happyHall = with(games, {"tap game_home_image1", "wait 3"});
    const std::vector<std::string> waiting = with(centre, {"tap 我的订单", "wait 2"});
    const std::vector<std::string> leaveWaiting = with({"back", "wait 1"}, leaveCentre);
    const std::vector<std::string> flightOrders = with(waiting, {"tap flightOrdersStrip", "wait 2"});
    const std::vector<std::string> leaveFlightOrders = with({"back", "wait 1"}, leaveWaiting);
    const std::vector<std::string> hotelOrders = with(waiting, {"tap hotelOrdersStrip", "wait 2"});
    // The README's flight: the order form of 海岛航空 WQ6201 from 北京 to 上海 tomorrow, and back
    // from it (form, flights, search, discover pane).
    const std::vector<std::string> flightForm{"tap searchAccess", "wait 1", "tap 机票", "wait 2", "tap 到达城市", "wait 2",
                                              "tap 上海 #1", "wait 1", "tap 出发日期", "wait 2", "tap 明天", "wait 1",
                                              "tap 查询", "wait 2", "tap 海岛航空 WQ6201", "wait 1", "tap 预订", "wait 2"};
    const std::vector<std::string> leaveFlightForm{"back", "wait 1", "back", "wait 1", "back", "wait 1", "back", "wait 1"};
    // A form left before it made its order asks first.
    const std::vector<std::string> leaveNewFlightForm = with({"back", "wait 1", "alert 残忍退出", "wait 1"},
                                                             {"back", "wait 1", "back", "wait 1", "back", "wait 1"});
    // The README's hotel: 北京国贸大酒店's first prepaid plan for 张伟, with all the points it takes, up to
    // the payment password; and back from its form (hotel, list, discover pane).
    const std::vector<std::string> hotelPrepay{
        "tap searchAccess", "wait 1", "tap banner_discover_1", "wait 2", "tap 推荐排序", "wait 1", "tap 价格从低到高", "wait 1",
        "tap 北京国贸大酒店", "wait 2", "tap 展开全部报价", "wait 1", "tap 预付", "wait 2", "tap 添加入住人", "wait 2",
        "tap 张伟", "wait 1", "tap 完成", "wait 2", "tap 联系方式:", "wait 2", "tap 13800138000", "wait 1", "tap 完成",
        "wait 2", "tap youHuiQuanYiButton", "wait 1", "tap pointsSwitch", "wait 1", "tap 预付"};
    const std::vector<std::string> leaveHotelForm{"back", "wait 1", "back", "wait 1", "back", "wait 1", "back", "wait 1"};
    // Its form with the guest and contact picked and the offers unfolded (the list left in its
    // own order, which it keeps for the next time).
    const std::vector<std::string> hotelForm{
        "tap searchAccess", "wait 1", "tap banner_discover_1", "wait 2", "tap 北京国贸大酒店", "wait 2", "tap 展开全部报价", "wait 1",
        "tap 预付", "wait 2", "tap 添加入住人", "wait 2", "tap 张伟", "wait 1", "tap 完成", "wait 2", "tap 联系方式:", "wait 2",
        "tap 13800138000", "wait 1", "tap 完成", "wait 2", "tap youHuiQuanYiButton", "wait 1"};
    // Leaving a payment page unpaid.
    const std::vector<std::string> leavePayment{"back", "wait 1", "alert 取消支付", "wait 2"};

    // Figures the member's screens show, as the service keeps them.
    auto points = [this] { return std::to_string(demo->points()); };
    auto level = [this] { return std::to_string(std::strtol(profile()["level"].asString().c_str(), nullptr, 10) % 1000); };
    auto experience = [this] { return profile()["totalScore"].asString(); };
    auto toNextLevel = [this] { return profile()["upgradeScore"].asString(); };
    auto medals = [this] { return profile()["medalCount"].asString(); };
    auto follows = [this] { return std::stol(profile()["focusCount"].asString()); };
    auto fans = [this] { return std::stol(profile()["fansCount"].asString()); };
    auto wholeYuan = [](const std::string& yuan) { return yuan.substr(0, yuan.find('.')); };
    // The member's usable vouchers of a kind ("1" flight, "2" hotel), as "我的代金券" lists them.
    auto usableVouchers = [this](const std::string& kind) {
        long usable = 0;
        const Value listed = ask("coupon/list.json");
        for (const auto& v : listed["data"]["root"].arr()) {
            usable += v["isuse"].toString() == "2" && v["ezyCouponRuleCanalEntity"]["ezyCoupon"]["couponType"].toString() == kind;
        }
        return std::to_string(usable);
    };
    auto treasure = [this](const char* id) { return ask("stob/searchGameDetail", {{"id", id}})["data"]; };
    auto hallDraw = [this](const char* path, const char* id) {
        const Value page = ask(path, {{"pageIndex", "0"}, {"limit", "10"}});
        for (const auto& draw : page["data"]["root"].arr()) {
            if (draw["id"].toString() == id) return draw;
        }
        return Value();
    };
    auto share = [](const Value& draw) { return draw["gatherIntegral"].toDouble() / draw["integral"].toDouble(); };
    auto traveller = [this](const std::string& name) {
        const Value list = ask("traveler/getAllTravelers");
        for (const auto& t : list["data"].arr()) {
            if (t["userName"].asString() == name) return t;
        }
        return Value();
    };
    // The order the member booked last, as the book holds it (its whole flight order for a flight).
    auto booked = [this] {
        for (const auto& o : orders()) {
            if (pf::hasPrefix(o["orderNum"].asString(), "DEMO")) return o;
        }
        return Value();
    };
    auto bookedFlight = [&] { return booked()["flightorder"]; };
    // The README's flight as the README books it, without voucher or points: its fare 985, the
    // fund 50 and the insurance 30 make its total, 1065; the staff cut 满500减20 the form applies
    // takes 20 of it, and 1045 is paid.
    // Its row in an order list: its amount (a one-way row shows the order's total), status,
    // cities and airports.
    auto bookedRow = [&](const std::string& status) {
        const Value order = bookedFlight();
        const Value& leg = order["flightSegments"][0];
        const std::string row = kRowOf + leg["flightNo"].asString();
        return std::vector<Sight>{{row, "￥1065"}, {row, status},
                                  {row, leg["dispartureCityCode"].asString()}, {row, leg["arrivalCityCode"].asString()},
                                  {row, leg["depTerm"].asString()}, {row, leg["arrTerm"].asString()}};
    };
    const std::string today = pf::DateFormatter::format(pf::Clock::now(), "MM月dd日");

    auto levelRows = [this] {
        // The levels' table: a row a level, the experience it needs last.
        const auto texts = textsOf(d.find("levelsTable"));
        std::map<long, long> needs;
        for (size_t i = 3; i + 2 < texts.size(); i += 3) needs[number(texts[i])] = number(texts[i + 2]);
        return needs;
    };

    const std::vector<Row> rows = {
        {"after the login: the level and experience, the level's need reached, the next one's not, the rest to go; the medals",
         {"tap 登录", "type 请输入澜享汇/澜宾会注册手机号 13800138000", "type 请输入密码 abc123", "tap 登录", "wait 2",
          "tap meAccess", "wait 2", "dismiss", "back", "wait 1"},
         {{"personal centre", centre, [&] { return std::vector<Sight>{{"levelBadge", level()}}; }, leaveCentre},
          {"member level", with(centre, {"tap 我的权益", "wait 2"}), [&] { return std::vector<Sight>{{"levelBadge", level()}}; },
           with({"back", "wait 1"}, leaveCentre)},
          {"home page", ownPage, [&] { return std::vector<Sight>{{"等级", level()}, {"经验值", experience()}}; }, leaveOwnPage},
          {"experience and levels", with(ownPage, {"tap 经验值", "wait 2", "tap 等级权益", "wait 2"}),
           [&] { return std::vector<Sight>{{"integralLevel", level()}}; }, with({"back", "wait 1", "back", "wait 1"}, leaveOwnPage),
           [&] {
               const auto needs = levelRows();
               const long mine = std::stol(level()), reached = std::stol(experience());
               ASSERT_TRUE(needs.count(mine) && needs.count(mine + 1)) << d.describe();
               EXPECT_LE(needs.at(mine), reached);
               EXPECT_GT(needs.at(mine + 1), reached);
               EXPECT_EQ(needs.at(mine + 1) - reached, std::stol(toNextLevel()));
           }},
          {"experience", with(ownPage, {"tap 经验值", "wait 2"}),
           [&] {
               return std::vector<Sight>{{"", "已获取" + experience() + "经验积分"},
                                         {"", "距升下一级还差 " + toNextLevel() + " 经验积分"},
                                         {"integralLevel", level()}};
           },
           with({"back", "wait 1"}, leaveOwnPage)},
          // The medals held lit (their pictures on the strip and the walls), the others grey.
          {"home page's medals", ownPage,
           [&] {
               return std::vector<Sight>{{kPicture, "ttjl_small"}, {kPicture, "xed_small"}, {kPicture, "zjmj_small"},
                                         {kPicture, "sjmx_graysmall"}, {kPicture, "yhby_graysmall"}};
           },
           leaveOwnPage},
          {"the home page's wall", with(ownPage, {"tap 勋章1", "wait 2"}),
           [&] {
               return std::vector<Sight>{{"", "已收集了 " + medals() + " 枚勋章"}, {kPicture, "xieerduo"}, {kPicture, "zhongjiangmiji"},
                                         {kPicture, "shejiaomingxin1"}};
           },
           with({"back", "wait 1"}, leaveOwnPage)},
          {"my medals", {"push open medal 1", "wait 3", "dismiss"},
           [&] {
               return std::vector<Sight>{{"", "已收集了 " + medals() + " 枚勋章"}, {kPicture, "xieerduo"}, {kPicture, "zhongjiangmiji"},
                                         {kPicture, "shejiaomingxin1"}};
           },
           {"back", "wait 1"}}}},
        {"sex: changed on the profile",
         with(centre, {"tap 我的信息", "wait 2", "tap 性别", "wait 1", "alert 男", "wait 2", "back", "wait 1", "back", "wait 1"}),
         {{"profile", with(centre, {"tap 我的信息", "wait 2"}), [&] { return std::vector<Sight>{{"", "男"}}; },
           with({"back", "wait 1"}, leaveCentre), [&] { EXPECT_NE(profile()["sex"].asString(), sexBefore) << "the service keeps it"; }},
          {"home page", ownPage, [&] { return std::vector<Sight>{{"", "♂"}, {"", "♀", false}}; }, leaveOwnPage}}},
        {"follows and fans: 小王 followed back",
         with(ownPage, {"tap 粉丝数", "wait 2", "tap 小王", "wait 2", "tap 关注", "wait 2", "back", "wait 1", "back", "wait 1",
                        "back", "wait 1", "back", "wait 1"}),
         {{"home page", ownPage,
           [&] { return std::vector<Sight>{{"关注数", std::to_string(follows())}, {"粉丝数", std::to_string(fans())}}; }, leaveOwnPage},
          {"follows", with(ownPage, {"tap 关注数", "wait 2", "swipe up", "wait 2", "swipe up", "wait 2"}),
           [&] {
               return std::vector<Sight>{{"friendRow" + std::to_string(follows() - 1), "小王"},
                                         {"", "friendRow" + std::to_string(follows()), false}};
           },
           with({"back", "wait 1"}, leaveOwnPage)},
          {"fans", with(ownPage, {"tap 粉丝数", "wait 2"}),
           [&] {
               return std::vector<Sight>{{"", "friendRow" + std::to_string(fans() - 1)}, {"", "friendRow" + std::to_string(fans()), false}};
           },
           with({"back", "wait 1"}, leaveOwnPage)},
          {"小王's page", with(ownPage, {"tap 粉丝数", "wait 2", "tap 小王", "wait 2"}),
           [&] {
               const Value wang = ask("snsindex/getIndexDetail", {{"otherMemberId", "M2"}})["data"];
               return std::vector<Sight>{{"粉丝数", wang["fansCount"].asString()}, {"", "取消关注"}};
           },
           with({"back", "wait 1", "back", "wait 1"}, leaveOwnPage)}}},
        {"a draw's participations: three joined; the hall's bar shows the draw's share",
         with(draw, {"tap lotteryPlus", "wait 1", "tap lotteryPlus", "wait 1", "tap 立即参与", "wait 1", "tap 确定", "wait 3",
                     "alert 取消", "wait 1", "back", "wait 1", "swipe up", "wait 1"}),
         {{"the draw", draw,
           [&] {
               const Value g = treasure("G1001");
               return std::vector<Sight>{{"", "剩余" + g["gameSurplusPersonCout"].asString() + "人次"},
                                         {"", "您参与了:  " + std::to_string(g["lotteryNo"].size()) + "人次"}};
           },
           leaveDraw, [&] { EXPECT_NEAR(barShare(), share(treasure("G1001")), 0.01) << d.describe(); }},
          {"the hall", hall,
           [&] {
               const Value g = hallDraw("stob/searchGameProduct", "G1001");
               return std::vector<Sight>{{"", "剩余: " + g["gameSurplusPersonCout"].asString() + "人次"},
                                         {"", "您参与人次: " + g["myParticipationNumber"].asString() + "人次"}};
           },
           leaveDraw,
           [&] {
               const Value g = hallDraw("stob/searchGameProduct", "G1001");
               EXPECT_EQ(share(g), share(treasure("G1001")));
               EXPECT_NEAR(barShare(rowWith(g["gameName"].asString(), "lotteryRow")), share(g), 0.01) << d.describe();
           }},
          {"the records running", with(hall, {"tap 中奖查询", "wait 2", "tap 进行中", "wait 2"}),
           [&] {
               const Value g = treasure("G1001");
               return std::vector<Sight>{{"", "剩余: " + g["gameSurplusPersonCout"].asString() + "人次"},
                                         {"", "您参与人次: " + std::to_string(g["lotteryNo"].size()) + "人次"},
                                         {"", "本期您参与人次: 0人次", false}};
           },
           with({"back", "wait 1", "back", "wait 1"}, leaveGames)}}},
        {"points: a draw joined, 10000 topped up",
         with(wallet, {"tap 积分充值", "wait 2", "tap 现金充值", "wait 1", "clear rechargeAmount", "type rechargeAmount 20",
                       "tap 立即充值", "wait 2", "tap 支付宝", "wait 1", "tap 立即支付", "wait 1",
                       "open qorvanefromhtml://payresult:1000", "alert 确定", "wait 2", "swipe right", "wait 1"}),
         {{"home pane", {"wait 1"}, [&] { return std::vector<Sight>{{"scoreLabel", points()}}; }, {}},
          {"wallet", wallet, [&] { return std::vector<Sight>{{"", points() + "积分"}}; }, leaveWallet},
          {"personal centre", centre, [&] { return std::vector<Sight>{{"summaryTile0", points()}}; }, leaveCentre}}},
        {"points records: the exchange, the top-up and the join, today",
         with(with(centre, {"tap 员工福利", "wait 2", "tap 国际机票单程兑换券", "wait 1", "tap 立即兑换"}),
              with(keypad, {"back", "wait 1", "back", "wait 1", "back", "wait 1"})),
         {{"records", records,
           [&] {
               // The member's movements of today, each with its name and its signed amount.
               std::vector<Sight> sights{{"", today}};
               const std::string day = pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd");
               const Value movements = ask("score/querymemList", {{"crvo.product_type", "0"}});
               for (const auto& r : movements["data"]["root"].arr()) {
                   if (!pf::hasPrefix(r["expense_time"].asString(), day)) continue;
                   sights.push_back({"", r["product_name"].asString()});
                   sights.push_back({"", (r["use_type"].asString() == "1" ? "-" : "+") + r["score_amount"].toString()});
               }
               return sights;
           },
           leaveRecords},
          {"wallet", wallet, [&] { return std::vector<Sight>{{"", points() + "积分"}}; }, leaveWallet}}},
        {"cash and the orders awaiting payment: the first flight awaiting payment paid from the wallet",
         with(with(waiting, {"tap 去支付 #1", "wait 2", "tap 更换", "wait 1", "tap 钱包支付", "wait 1", "tap 支付"}),
              with(keypad, {"alert 确定", "wait 2", "back", "wait 1", "back", "wait 1", "back", "wait 1"})),
         {{"wallet", wallet, [&] { return std::vector<Sight>{{"", cash() + "元"}}; }, leaveWallet},
          {"personal centre", centre,
           [&] {
               return std::vector<Sight>{{"summaryTile1", wholeYuan(cash())},
                                         {"ordersBadge", std::to_string(awaiting("").size())}};
           },
           leaveCentre},
          {"awaiting payment", waiting,
           [&] {
               // Each flight awaiting payment by its flight; the one paid no more.
               std::vector<Sight> sights;
               const auto flights = awaiting("1");
               for (const auto& o : orders()) {
                   const bool waits = o["orderStatus"].asString() == "1", paid = o["orderStatus"].asString() == "2";
                   if (o["orderType"].asString() != "1" || !(waits || paid)) continue;
                   sights.push_back({"", o["flightorder"]["flightSegments"][0]["flightNo"].asString(), waits});
               }
               sights.push_back({"", "更多待支付机票订单", flights.size() > 1});
               return sights;
           },
           leaveWaiting},
          {"the round trip awaiting payment: its price lines add up to its amount", with(waiting, {"tap CZ3108", "wait 2", "tap 明细", "wait 1"}),
           {}, with({"back", "wait 1"}, leaveWaiting),
           [&] { expectLinesAddUpTo(d.visibleTexts(), d.find("orderAmount") ? d.find("orderAmount")->displayText() : ""); }}}},
        {"vouchers: a code bound",
         with(centre, {"tap summaryTile2", "wait 2", "type couponCodeField QVDEMO50", "tap 添加", "wait 2", "alert 确定", "wait 1",
                       "back", "wait 1", "back", "wait 1"}),
         {{"personal centre", centre,
           [&] { return std::vector<Sight>{{"summaryTile2", ask("member/queryMembCommonInfo")["data"]["contEzyCoupon"].toString()}}; },
           leaveCentre},
          {"vouchers", with(centre, {"tap summaryTile2", "wait 2"}), {}, with({"back", "wait 1"}, leaveCentre), [&] {
               const std::string screen = d.describe();
               long usable = 0;
               for (size_t at = screen.find("\"circle_use\""); at != std::string::npos; at = screen.find("\"circle_use\"", at + 1)) {
                   ++usable;
               }
               EXPECT_EQ(std::to_string(usable), ask("member/queryMembCommonInfo")["data"]["contEzyCoupon"].toString()) << screen;
           }},
          // The order forms offer the usable vouchers of their kind, the one bound among them.
          {"the flight order form", with(flightForm, {"tap offersFold", "wait 1"}),
           [&] { return std::vector<Sight>{{"", "可用优惠券(" + usableVouchers("1") + "张)"}}; }, leaveNewFlightForm},
          {"the hotel booking form", hotelForm, [&] { return std::vector<Sight>{{"", "代金券(" + usableVouchers("2") + "张)"}}; },
           with({"back", "wait 1", "alert 残忍退出", "wait 1"}, {"back", "wait 1", "back", "wait 1", "back", "wait 1"})}}},
        {"the flight the README books, left awaiting payment: one traveller, its places and its price lines",
         with(with(flightForm, {"tap 预订", "wait 3"}), with(leavePayment, leaveFlightForm)),
         {{"the order form's passenger", flightForm,
           [&] { return std::vector<Sight>{{"", "张伟"}, {"", traveller("张伟")["certNo"].asString()}}; }, leaveNewFlightForm,
           [&] {
               EXPECT_EQ(ask("wqflight/searchPreviousInfo")["data"]["passenger"]["certNo"], traveller("张伟")["certNo"]);
           }},
          {"the frequent travellers", with(centre, {"tap 设置", "wait 2", "tap 常用旅客/联系人", "wait 2"}),
           [&] { return std::vector<Sight>{{kRowOf + std::string("张伟"), traveller("张伟")["certNo"].asString()}}; },
           with({"back", "wait 1", "back", "wait 1"}, leaveCentre)},
          {"awaiting payment", waiting,
           [&] { return bookedRow("待支付"); },
           leaveWaiting},
          {"its price lines", with(waiting, {"tap WQ6201", "wait 2", "tap 明细", "wait 1"}),
           [&] {
               return std::vector<Sight>{{"orderAmount", "￥1045"}, {"", "员工特权"}, {"", "-￥20"}, {"", "代金券", false}};
           },
           with({"back", "wait 1"}, leaveWaiting),
           [&] { expectLinesAddUpTo(d.visibleTexts(), d.find("orderAmount") ? d.find("orderAmount")->displayText() : ""); }},
          {"its payment page", with(waiting, {"tap 去支付 #1", "wait 2"}),
           [&] { return std::vector<Sight>{{"", "应付总额:  ￥1045"}}; },
           with(leavePayment, leaveWaiting)}}},
        {"the flight the README books, paid from the wallet: its amounts and lines, the wallet, the points",
         with(with(waiting, {"tap 去支付 #1", "wait 2", "tap 更换", "wait 1", "tap 钱包支付", "wait 1", "tap 支付"}),
              with(keypad, {"alert 确定", "wait 2", "back", "wait 1", "back", "wait 1", "back", "wait 1"})),
         {{"flight orders", flightOrders,
           [&] { return bookedRow("出票中"); },
           leaveFlightOrders,
           [&] {
               // Listed at its total, kept with what was paid and no voucher, in its places.
               const Value order = bookedFlight();
               EXPECT_EQ(order["totalAmount"].asString(), "1065");
               EXPECT_EQ(order["waitPayAmount"].asString(), "1045");
               EXPECT_EQ(order["couponAmount"].asString(), "0");
               for (const char* place : {"dispartureCityCode", "arrivalCityCode", "depTerm", "arrTerm"}) {
                   EXPECT_GT(order["flightSegments"][0][place].asString().size(), 2u) << place;
               }
           }},
          {"its detail and fare detail", with(flightOrders, {"tap WQ6201", "wait 2", "tap 明细", "wait 1"}),
           [&] {
               const Value order = bookedFlight();
               const std::string cert = order["flightPassengers"][0]["certNo"].asString();
               // Its total in the header; in the fare detail the staff cut, no voucher, what was paid.
               return std::vector<Sight>{{"", "1065"},
                                         {"", cert.substr(0, 4) + std::string(cert.size() - 8, '*') + cert.substr(cert.size() - 4)},
                                         {"", "员工特权："}, {"", "-￥20"}, {"", "代金券：", false}, {"", "￥1045"}};
           },
           with({"back", "wait 2", "back", "wait 1"}, leaveFlightOrders),
           [&] {
               // The fare detail over the screen, its lines in the order it holds them.
               std::shared_ptr<pf::View> sheet;
               for (const auto& view : d.visibleViews()) {
                   if (!sheet && view->typeName() == "MoneyDetailMessage") sheet = view;
               }
               const auto texts = textsOf(sheet);
               const auto paid = std::find(texts.begin(), texts.end(), "支付金额:");
               ASSERT_TRUE(paid != texts.end() && paid + 1 != texts.end()) << d.describe();
               EXPECT_EQ(*(paid + 1), "￥1045");
               expectLinesAddUpTo(texts, *(paid + 1));
           }},
          {"wallet", wallet, [&] { return std::vector<Sight>{{"", cash() + "元"}, {"", points() + "积分"}}; }, leaveWallet},
          {"personal centre", centre,
           [&] { return std::vector<Sight>{{"summaryTile1", wholeYuan(cash())}, {"summaryTile0", points()}}; }, leaveCentre}}},
        {"a voucher spent: a hotel booked with the member's hotel voucher and left unpaid",
         with(with(hotelForm, {"swipe up", "wait 1", "tap couponSwitch", "wait 1", "swipe up", "wait 1", "tap 使用 #1", "wait 1",
                               "tap 预付", "wait 2"}),
              with(leavePayment, leaveHotelForm)),
         {// Of the three usable (the two of the fixture and the one bound), two are left; the used
          // ones are the fixture's and this one.
          {"personal centre", centre, [&] { return std::vector<Sight>{{"summaryTile2", "2"}}; }, leaveCentre},
          {"vouchers", with(centre, {"tap summaryTile2", "wait 2"}), {}, with({"back", "wait 1"}, leaveCentre),
           [&] {
               const std::string screen = d.describe();
               auto stamps = [&](const std::string& name) {
                   long n = 0;
                   for (size_t at = screen.find(name); at != std::string::npos; at = screen.find(name, at + 1)) ++n;
                   return n;
               };
               EXPECT_EQ(stamps("\"circle_use\""), 2) << screen;
               EXPECT_EQ(stamps("\"circle_useout\""), 2) << screen;
           }},
          {"the hotel booking form", hotelForm, [&] { return std::vector<Sight>{{"", "代金券(0张)"}}; },
           with({"back", "wait 1", "alert 残忍退出", "wait 1"}, {"back", "wait 1", "back", "wait 1", "back", "wait 1"})}}},
        {"a hotel booked with points and left unpaid, thirty-one minutes on: every order awaiting payment cancelled, the "
         "points and the voucher back; the draws by time as far off as the day says",
         with(with(hotelPrepay, keypad), with(leavePayment, with(leaveHotelForm, {"wait 1860"}))),
         {{"personal centre", centre,
           [&] {
               EXPECT_TRUE(awaiting("").empty());
               return std::vector<Sight>{{"", "ordersBadge", false}, {"summaryTile2", "3"}};
           },
           leaveCentre},
          {"the hotel booking form", hotelForm, [&] { return std::vector<Sight>{{"", "代金券(1张)"}}; },
           with({"back", "wait 1", "alert 残忍退出", "wait 1"}, {"back", "wait 1", "back", "wait 1", "back", "wait 1"})},
          {"awaiting payment", waiting, [&] { return std::vector<Sight>{{"", "去支付", false}, {"", "待支付", false}}; }, leaveWaiting},
          {"hotel orders", hotelOrders, [&] { return std::vector<Sight>{{"", "去支付", false}}; },
           with({"back", "wait 1"}, leaveWaiting),
           [&] {
               // Both hotels left unpaid, the one booked with the voucher and this one, are cancelled.
               const auto named = d.findAll(booked()["productName"].asString());
               EXPECT_EQ(named.size(), 2u) << d.describe();
               for (const auto& name : named) {
                   auto row = name;
                   while (row && !std::dynamic_pointer_cast<pf::TableViewCell>(row)) row = row->superview();
                   EXPECT_TRUE(row && d.within(row).sees("已取消")) << d.describe();
               }
           }},
          {"points records", records,
           [&] {
               const Value order = booked();
               EXPECT_GT(std::stol(order["usePoint"].asString()), 0) << "the hotel was booked with points";
               return std::vector<Sight>{{"", "酒店订单取消"}, {"", "+" + order["usePoint"].asString()}};
           },
           leaveRecords},
          {"wallet", wallet, [&] { return std::vector<Sight>{{"", points() + "积分"}}; }, leaveWallet},
          {"the happy draws", happyHall, {}, leaveDraw,
           [&] {
               // The draw by time reveals within a day or two of the day, counted to the second.
               const Value h = hallDraw("scoreGame/searchScoreGameList", "H2001");
               const auto end = pf::DateFormatter::parse(h["endDate"].asString(), "yyyy-MM-dd HH:mm:ss");
               ASSERT_TRUE(end) << h.toJson();
               const long hours = long((*end - pf::Clock::now()) / 3600);
               EXPECT_GT(hours, 0);
               EXPECT_LT(hours, 48);
               const auto shown = d.within(rowWith(h["gameName"].asString(), "lotteryRow")).find("hourtimeLabel");
               ASSERT_TRUE(shown) << d.describe();
               EXPECT_EQ(number(shown->displayText()), hours) << d.describe();
               EXPECT_TRUE(harness::showsWhole(shown)) << d.describe();
           }},
          {"the treasure draws", hall,
           [&] {
               const Value g = hallDraw("stob/searchGameProduct", "G1004");
               return std::vector<Sight>{{kRowOf + g["gameName"].asString(), "截止时间:" + g["endDate"].asString()},
                                         {kRowOf + g["gameName"].asString(), "即将开始"}};
           },
           leaveDraw,
           [&] {
               // The draw about to start begins after now and ends within days of it.
               const Value g = hallDraw("stob/searchGameProduct", "G1004");
               const auto begins = pf::DateFormatter::parse(g["beginDate"].asString(), "yyyy-MM-dd HH:mm:ss");
               const auto ends = pf::DateFormatter::parse(g["endDate"].asString(), "yyyy-MM-dd HH:mm:ss");
               ASSERT_TRUE(begins && ends) << g.toJson();
               EXPECT_GT(*begins, pf::Clock::now());
               EXPECT_LT(*ends - pf::Clock::now(), 14 * 24 * 3600.0);
           }}}},
    };
    runRows(rows);
}
