// The parameters of "flightEngine/createFlightOrder" without the screen: the whole request of a
// round trip, the insurance per leg, the coupon and points it carries and the passengers' gender.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FlightOrderRecords.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightOrderRequest.h"

namespace flightorder_test {
namespace {

// Every key of `expected` with its value, and no other key.
void expectParameters(const pf::Value& sent, const pf::Value& expected) {
    std::set<std::string> sentKeys, expectedKeys;
    for (const auto& [key, value] : sent.dict()) sentKeys.insert(key);
    for (const auto& [key, value] : expected.dict()) {
        expectedKeys.insert(key);
        EXPECT_EQ(sent[key].toJson(), value.toJson()) << key;
    }
    for (const auto& key : sentKeys) EXPECT_TRUE(expectedKeys.count(key)) << "not expected: " << key;
    for (const auto& key : expectedKeys) EXPECT_TRUE(sentKeys.count(key)) << "missing: " << key;
}

// The return flight MU5102 SHA→PEK on 2016-05-06 18:30–20:40, cabin "M" at 800 (child 400),
// airport tax 70, terminals T2 and T3; `extra` adds keys.
std::shared_ptr<NewFlightModel> returnFlight(const std::string& extra = "") {
    return flight(R"("flightNo":"MU5102","orgcity":"SHA","destcity":"PEK","departureTime":"2016-05-06 18:30",)"
                  R"("arriveTime":"2016-05-06 20:40","depTerm":"T2","arrTerm":"T3","cabins":[{"cabinCode":"M",)"
                  R"("adultTicketPrice":"800","childTicketprice":"400","pid":"P9","policymargin":"5","finalPrice":"790"}])" +
                      extra,
                  "800", "400", "70");
}

struct RoundTrip {
    std::shared_ptr<NewFlightModel> out = flight(), back;
    FlightOrderPricing pricing;
    FlightOrderRequest order;

    explicit RoundTrip(const std::string& returnExtra = "", bool insured = true) : back(returnFlight(returnExtra)) {
        auto adult = traveller("张三", "1", "T1", "110101199003070011");
        adult->phone = "13900000000";
        adult->birthday = "1990-03-07";
        auto child = traveller("张小", "2", "T2", "110101201003070021");
        child->birthday = "2010-03-07";
        order.legs = {{out, "Y", "2016-05-03"}, {back, "M", "2016-05-06"}};
        order.adults = {adult};
        order.children = {child};
        order.contact = contact();
        order.memberId = "M100";
        order.merchantName = "首都机场-虹桥机场";
        pricing.setLegs(out, "Y");
        pricing.setReturnLeg(back, "M");
        pricing.setPassengers(1, 1);
        pricing.setYiWaiXian(insured);
        pricing.refreshPrice();
    }
};

TEST(FlightOrderRequest, RoundTripOfAnAdultAndAChildInsuredWithACouponPointsAndTheStaffCut) {
    RoundTrip trip;
    auto& p = trip.pricing;
    p.setStaffRule(FlightEmplayerFullCutModel::fromDictionary(
        json(R"({"coupontype":"1","couponno":"S1","couponamount":"1000","fullsubtract":"15"})")));
    p.setCoupons(FlightCouponModel::arrayOfModelsFromDictionaries(
        json(R"([{"cardId":"K2","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":"15"}}}])")));
    p.setBalance(1200);
    p.refreshPrice();
    p.setRedPacketSwitch(true);
    ASSERT_FALSE(p.useRedPacketForPrice(15, 0));
    p.refreshPrice();
    p.setPointsSwitch(true);
    p.refreshPrice();
    // Adult: 800 + 50 again + 1280.5 + 50; child 640 + 400: 3220; − 15 staff + 4 × 30 insurance
    // − 15 coupon = 3310; − 2 of 1,000 points = 3308.
    ASSERT_EQ(p.totalPrices(), 3308);

    auto passenger = [](const std::string& name, const std::string& certNo, bool insured, const std::string& kind,
                        const std::string& gender, const std::string& phone, const std::string& policy,
                        const std::string& birthday, const std::string& fare, const std::string& tax,
                        const std::string& finalPrice) {
        return std::vector<std::pair<std::string, std::string>>{
            {"passengerName", name}, {"certType", "1"}, {"certNo", certNo},
            {"isInsure", insured ? "1" : "0"}, {"insuranceAmount", insured ? "30" : "0"}, {"passagerType", kind},
            {"gender", gender}, {"passengerPhone", phone}, {"flightCabin.policyId", policy},
            {"birthday", birthday}, {"flightCabin.settlementPrice", fare}, {"flightCabin.airportTax", tax},
            {"flightCabin.fuelTax", "0"}, {"flightCabin.finalPrice", finalPrice}};
    };
    pf::Value expected = json(R"({"writeTime":"90","couponAmount":"15","couponCode":"K2","couponCodes":["S1"],)"
                              R"("contactName":"王五","contactMobile":"13800138000","flightType":"RT","memberId":"M100",)"
                              R"("usePoint":"1000","pointsDeduction":"2.000000","totalAmount":"3340","waitPayAmount":"3308",)"
                              R"("totalPerson":"2","adultNum":"1","childrenNum":"1","merchantName":"首都机场-虹桥机场",)"
                              R"("poiList[0].segment.policyMargin":"0","poiList[0].orgCity":"PEK","poiList[0].dstCity":"SHA",)"
                              R"("poiList[0].fltDate":"2016-05-03","poiList[0].segment.flightNo":"CA1501",)"
                              R"("poiList[0].segment.channelType":"WQ","poiList[0].segment.selectCabin":"Y",)"
                              R"("poiList[0].segment.productType":"","poiList[0].planeModel":"738","poiList[0].depTerm":"",)"
                              R"("poiList[0].arrTerm":"","poiList[0].depTime":"0800","poiList[0].arrTime":"1015",)"
                              R"("poiList[1].segment.policyMargin":"5","poiList[1].orgCity":"SHA","poiList[1].dstCity":"PEK",)"
                              R"("poiList[1].fltDate":"2016-05-06","poiList[1].segment.flightNo":"MU5102",)"
                              R"("poiList[1].segment.channelType":"WQ","poiList[1].segment.selectCabin":"M",)"
                              R"("poiList[1].segment.productType":"P9","poiList[1].planeModel":"738","poiList[1].depTerm":"T2",)"
                              R"("poiList[1].arrTerm":"T3","poiList[1].depTime":"1830","poiList[1].arrTime":"2040"})");
    const std::vector<std::vector<std::pair<std::string, std::string>>> people[] = {
        {passenger("张三", "110101199003070011", true, "ADULT", "Male", "13900000000", "", "1990-03-07", "1280.5", "50", "0"),
         passenger("张小", "110101201003070021", true, "CHILD", "Female", "13800138000", "", "2010-03-07", "640", "0", "0")},
        {passenger("张三", "110101199003070011", true, "ADULT", "Male", "13900000000", "P9", "1990-03-07", "800", "70", "790"),
         passenger("张小", "110101201003070021", true, "CHILD", "Female", "13800138000", "P9", "2010-03-07", "400", "0", "790")},
    };
    for (size_t leg = 0; leg < 2; ++leg) {
        for (size_t j = 0; j < people[leg].size(); ++j) {
            for (const auto& [key, value] : people[leg][j]) {
                expected.set("poiList[" + std::to_string(leg) + "].passenger[" + std::to_string(j) + "]." + key, value);
            }
        }
    }
    ASSERT_EQ(expected.dict().size(), 16u + 2 * 13 + 4 * 14);
    expectParameters(PCMNWE::flightOrderFields(trip.order.parameters(p)), expected);

    // The kinds of key: 15 of the order (and the staff rule's codes), 13 per leg, 14 per passenger.
    std::set<std::string> kinds;
    for (const auto& [key, value] : expected.dict()) {
        std::string kind = key;
        for (const char* index : {"[0]", "[1]"}) {
            for (size_t at; (at = kind.find(index)) != std::string::npos;) kind.erase(at, 3);
        }
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), 43u);
}

TEST(FlightOrderRequest, EachLegCarriesItsOwnInsurance) {
    struct Case {
        std::string returnExtra;
        bool insured;
        std::string outInsure, backInsure;
    };
    const std::vector<Case> cases = {
        {"", true, "1", "1"},
        {R"(,"channel_Type":"51BOOK")", true, "1", "0"},
        {"", false, "0", "0"},
        {R"(,"channel_Type":"51BOOK")", false, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnExtra + (c.insured ? " insured" : ""));
        RoundTrip trip(c.returnExtra, c.insured);
        const auto r = PCMNWE::flightOrderFields(trip.order.parameters(trip.pricing));
        for (const char* who : {"passenger[0]", "passenger[1]"}) {
            EXPECT_EQ(r[std::string("poiList[0].") + who + ".isInsure"].toString(), c.outInsure) << who;
            EXPECT_EQ(r[std::string("poiList[0].") + who + ".insuranceAmount"].toString(), c.outInsure == "1" ? "30" : "0");
            EXPECT_EQ(r[std::string("poiList[1].") + who + ".isInsure"].toString(), c.backInsure) << who;
            EXPECT_EQ(r[std::string("poiList[1].") + who + ".insuranceAmount"].toString(), c.backInsure == "1" ? "30" : "0");
        }
    }
}

TEST(FlightOrderRequest, OneAdultOneWayWithoutOffersAndTheRecordsItFillsIn) {
    auto out = flight(R"("childAirporttax":"","childFueltax":"")");
    FlightOrderPricing p;
    p.setLegs(out, "Y");
    p.setPassengers(1, 1);
    p.setYiWaiXian(false);
    p.refreshPrice();
    FlightOrderRequest order;
    order.legs = {{out, "Y", "2016-05-03"}};
    order.adults = {traveller("A", "1")};
    order.children = {traveller("C", "")};  // a traveller of no type goes as a child
    order.memberId = "M100";
    ASSERT_EQ(p.vipScore(), "");
    const auto r = PCMNWE::flightOrderFields(order.parameters(p));
    EXPECT_EQ(r["flightType"].toString(), "OW");
    EXPECT_EQ(r["couponAmount"].toString(), "0");
    EXPECT_EQ(r["couponCode"].toString(), "");
    EXPECT_TRUE(r["couponCodes"].isAbsent());
    EXPECT_EQ(r["usePoint"].toString(), "0");
    EXPECT_EQ(p.vipScore(), "0") << "the points the order sent are kept";
    EXPECT_EQ(r["pointsDeduction"].toString(), "0.000000");
    EXPECT_EQ(r["totalAmount"].toString(), "1970");
    EXPECT_EQ(r["waitPayAmount"].toString(), "1970");
    EXPECT_EQ(r["contactName"].toString(), "");
    EXPECT_EQ(r["contactMobile"].toString(), "");
    EXPECT_EQ(r["poiList[0].passenger[1].passagerType"].toString(), "CHILD");
    EXPECT_EQ(r["poiList[0].passenger[1].passengerPhone"].toString(), "");
    // Empty child taxes and the cabin's final price go as "0", and the records keep them.
    EXPECT_EQ(r["poiList[0].passenger[1].flightCabin.airportTax"].toString(), "0");
    EXPECT_EQ(r["poiList[0].passenger[1].flightCabin.fuelTax"].toString(), "0");
    EXPECT_EQ(out->childAirporttax, "0");
    EXPECT_EQ(out->childFueltax, "0");
    EXPECT_EQ(cabinOf(out)->finalPrice, "0");
    for (const auto& [key, value] : r.dict()) EXPECT_EQ(key.find("poiList[1]"), std::string::npos) << key;
}

TEST(FlightOrderRequest, TheCouponGoesOnlyWhileItsSwitchIsOnAndTheGrossAmountAddsTheOffersBack) {
    RoundTrip trip;
    auto& p = trip.pricing;
    p.setCoupons(FlightCouponModel::arrayOfModelsFromDictionaries(
        json(R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":20,"useType":"1","moneyHightline":"500"}}},)"
             R"({"cardId":"K2","ezyCouponRuleCanalEntity":{"ezyCoupon":{"discount":"15"}}}])")));
    p.setBalance(100000);
    p.setRedPacketSwitch(true);
    ASSERT_FALSE(p.useRedPacketForPrice(15, 1));
    ASSERT_FALSE(p.useRedPacketForPrice(20, 0));  // in its place
    p.refreshPrice();
    p.setPointsSwitch(true);
    p.enterPoints("1499");
    p.refreshPrice();
    auto r = PCMNWE::flightOrderFields(trip.order.parameters(p));
    EXPECT_EQ(r["couponAmount"].toString(), "20");
    EXPECT_EQ(r["couponCode"].toString(), "K1");
    EXPECT_EQ(r["usePoint"].toString(), "1000");
    EXPECT_EQ(r["pointsDeduction"].toString(), "2.000000");
    EXPECT_EQ(r["waitPayAmount"].toString(), std::to_string(p.totalPrices()));
    EXPECT_EQ(r["totalAmount"].toString(), std::to_string(p.totalPrices() + 2 + 20));
    p.setRedPacketSwitch(false);
    p.refreshPrice();
    r = PCMNWE::flightOrderFields(trip.order.parameters(p));
    EXPECT_EQ(r["couponAmount"].toString(), "0");
    EXPECT_EQ(r["couponCode"].toString(), "");
    EXPECT_EQ(r["totalAmount"].toString(), std::to_string(p.totalPrices() + 2));
}

TEST(FlightOrderRequest, GenderFromTheIdentityNumberWhenNoSexIsKnown) {
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"1", "1", "110101199003070011", "Female"},  // the sex wins
        {"0", "1", "110101199003070021", "Male"},
        {"", "1", "110101199003070021", "Female"},  // 17th digit even
        {"", "1", "110101199003070011", "Male"},    // odd
        {"", "1", "11010119900307001", "Male"},     // 17 characters tell nothing
        {"", "2", "110101199003070021", "Male"},    // a passport number tells nothing
    };
    for (const auto& [sex, certType, certNo, gender] : cases) {
        auto t = traveller("A", "1", "", certNo);
        t->sex = sex;
        t->certType = certType;
        EXPECT_EQ(FlightOrderRequest::gender(*t), gender) << sex << " " << certNo;
    }
}

}  // namespace
}  // namespace flightorder_test
