// The demo service as one world: what the demo member does stays done (security settings, points,
// the wallet, the order book, kept in a file across services), and the hotel list answers what it
// is asked, each hotel with rooms and plans of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoService.h"
#include "DemoLogin.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "hotel/HotelResultViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"

using pf::Value;

namespace {

namespace fs = std::filesystem;

using Fields = std::map<std::string, std::string>;
using Names = std::vector<std::string>;
using harness::madeOrders;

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
    static std::string codeOf(const Value& reply) { return reply["result"]["code"].asString(); }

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

// A flight order is kept with what it costs and how it is paid, to the fen: it costs its price
// lines (fares, fund, insurance: the form's `totalAmount`) less the staff privilege of a staff
// coupon sent, what the lines hold beyond the voucher, the points and what is left to pay; the
// privilege and the voucher are its coupons, so that its lines less its coupons and points are
// what is left to pay. Its legs have their cities, and their airports with the terminal booked.
TEST_F(DemoWorld, AFlightOrderKeepsWhatItCostsHowItIsPaidAndWhere) {
    const std::string staffCoupon = std::string("YG2016001") + '\n';  // a list field: each element ends its line
    struct Case {
        const char* what;
        Fields form;
        const char* price;    // the order's total, listed and detailed
        const char* toPay;    // what is left to pay
        const char* coupons;  // its coupons: voucher and privilege
    };
    const Case cases[] = {
        {"the staff privilege", {{"totalAmount", "1361"}, {"waitPayAmount", "1341"}, {"couponCodes[]", staffCoupon}},
         "1341", "1341", "20"},
        {"privilege, voucher and points",
         {{"totalAmount", "1361"}, {"waitPayAmount", "1191"}, {"couponAmount", "50"}, {"pointsDeduction", "100.000000"},
          {"usePoint", "50000"}, {"couponCodes[]", staffCoupon}},
         "1341", "1191", "70"},
        {"a staff coupon that takes nothing", {{"totalAmount", "1361"}, {"waitPayAmount", "1361"}, {"couponCodes[]", staffCoupon}},
         "1361", "1361", "0"},
        {"a fen taken", {{"totalAmount", "1361"}, {"waitPayAmount", "1360.99"}, {"couponCodes[]", staffCoupon}},
         "1360.99", "1360.99", "0.01"},
        {"a fen more to pay than the lines", {{"totalAmount", "1361"}, {"waitPayAmount", "1361.01"}, {"couponCodes[]", staffCoupon}},
         "1361", "1361.01", "0"},
        {"no staff coupon sent", {{"totalAmount", "1361"}, {"waitPayAmount", "1341"}}, "1361", "1341", "0"},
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
        const Value order = answer("flightEngine/queryOrderDetail", {{"orderNo", made["data"]["orderNum"].asString()}})["data"];
        EXPECT_EQ(order["totalAmount"].asString(), c.price);
        EXPECT_EQ(order["waitPayAmount"].asString(), c.toPay);
        EXPECT_EQ(order["couponAmount"].asString(), c.coupons);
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
        {"the wallet again", debit(waiting, "438"), DemoService::kPaidText},
        {"Alipay after the wallet", answer("pay/alipay/gopay", {{"orderNum", "TH" + waiting}}), DemoService::kPaidText},
        {"WeChat Pay after the wallet", answer("pay/tenpay/gopay", {{"orderNum", "TH" + waiting}}), DemoService::kPaidText},
        {"a booking paid at the hotel", debit(booked, "458"), DemoService::kNotPayableText},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.what);
        EXPECT_EQ(codeOf(a.reply), DemoService::kNotPayableCode);
        EXPECT_EQ(a.reply["result"]["msg"].asString(), a.text);
    }
    EXPECT_EQ(wallet(), "4562.00");
    EXPECT_EQ(item(booked)["orderStatus"].asString(), "3");
}

// The wallet (5000.00 at first) pays up to its balance, to the fen.
TEST_F(DemoWorld, TheWalletPaysUpToItsBalance) {
    struct Case {
        const char* money;
        const char* code;
        const char* left;
    };
    const Case cases[] = {
        {"5000.00", "1000", "0.00"},                        // all of it
        {"4999.99", "1000", "0.01"},                        // a fen less
        {"5000.01", DemoService::kShortCode, "5000.00"},    // a fen more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        DemoService fresh{std::string(BuildPaths::resourcesDir()) + "/demo"};
        const std::string number =
            answerOf(fresh, "hotelOfHte/saveOrder", booking("P104", "Y", "5000", c.money))["data"]["serialId"].asString();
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

TEST_F(DemoWorld, WhatTheMemberDidOutlivesTheService) {
    const std::string file = (fs::path(pf::Sandbox::home()) / "demo-service.json").string();
    std::string number;
    {
        DemoService first{std::string(BuildPaths::resourcesDir()) + "/demo"};
        first.keepStateIn(file);
        answerOf(first, "member/saveinformation", {{"paymentCode", "135790"}});
        number = answerOf(first, "hotelOfHte/saveOrder", booking("P104", "Y", "438", "238", "100000"))["data"]["serialId"].asString();
        answerOf(first, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "238"}});
    }
    DemoService second{std::string(BuildPaths::resourcesDir()) + "/demo"};
    second.keepStateIn(file);
    EXPECT_EQ(second.points(), DemoService::kStartPoints - 100000);
    EXPECT_EQ(madeOrders(second), Names{number});
    EXPECT_EQ(answerOf(second, DemoService::kSecurityPath, {})["data"]["paymentCode"].asString(), pf::md5Hex("135790"));
    EXPECT_EQ(answerOf(second, DemoService::kWalletPath, {})["data"]["bamances"].asString(), "4762.00");
    EXPECT_EQ(codeOf(answerOf(second, "wallet/addConsume", {{"consumeOrder", number}, {"totalMoney", "238"}})),
              DemoService::kNotPayableCode);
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
    EXPECT_EQ(answer("staffWelfare/QueryCouponRules", {{"orderType", "2"}})["data"][0]["starttime"].asString(), "2026/02/10");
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
        EXPECT_EQ(paid["result"]["msg"].asString(), DemoService::kNotPayableText);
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
}

TEST_F(DemoWorld, TheDemoHasACustomerServiceNumberUnlessOneIsConfigured) {
    ASSERT_FALSE(service.start().empty());
    auto& settings = AppSettings::shared();
    service.applyTo(settings);
    EXPECT_EQ(settings.serviceTelephone(), DemoService::kDemoServiceTelephone);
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
