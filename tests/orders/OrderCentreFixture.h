#pragma once
// What the order centre's tests share: the order centre's routes with stand-ins for the screens
// of other folders it opens, the route and parameters of the screen on top, a flight order and
// list items built from JSON, and the member logged in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AfterSaleFixture.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/OrdersScreens.h"
#include "orders/OrdersRoutes.h"
#include "support/RouteStandIn.h"

constexpr const char* kListPath = "commonOrder/orderList";
constexpr const char* kDetailPath = "flightEngine/queryOrderDetail";
constexpr const char* kCancelPath = "flightEngine/cancelFlightOrder";
constexpr const char* kDeletePath = "commonOrder/deleteCommon";
constexpr const char* kHotelCancelPath = "hotelOfHte/deleteOrder";
constexpr const char* kHotelsPath = "hotel/hotelRecommon";

// A flight order awaiting payment: PEK → SHA, 2 adults at 1200 (taxes 50) and a child at 600
// without taxes, insured, 2460 to pay.
inline pf::Value flightOrderValue(const std::string& number = "F1", const std::string& status = "1") {
    auto order = harness::json(R"({"orderStatus":"1","channelType":"WQ","orderTime":"2026-01-10 09:30:00",
        "waitPayAmount":"2460","totalAmount":"2460","adultNum":"2","childrenNum":"1","totalPerson":"3",
        "couponAmount":"0","points":"0","pointsDeduction":"0",
        "flightContact":{"mobilePhone":"13900001111"},
        "flightSegments":[{"flightNo":"CA1501","classCode":"Y","disparture":"PEK","arrival":"SHA",
          "dispartureCityCode":"北京","arrivalCityCode":"上海","depTerm":"T3","arrTerm":"T2",
          "departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00","backPrice":"900"}],
        "flightPassengers":[
          {"passengerName":"张一","certType":"1","certNo":"110101199001011234","passagerType":"ADULT","isInsure":"1",
           "flightCabin":{"tktPrice":"1200","fuelTax":"0","airportTax":"50"}},
          {"passengerName":"张二","certType":"1","certNo":"110101199202021234","passagerType":"ADULT","isInsure":"1",
           "flightCabin":{"tktPrice":"1200","fuelTax":"0","airportTax":"50"}},
          {"passengerName":"张小","certType":"2","certNo":"E1234567","passagerType":"CHILD","isInsure":"1",
           "flightCabin":{"tktPrice":"600","fuelTax":"0","airportTax":"0"}}]})");
    order.set("orderNum", number);
    order.set("orderStatus", status);
    return order;
}

// An item of the order list holding a flight order.
inline pf::Value flightItem(const pf::Value& order, const std::string& createDate = "2026-01-10 09:30:00") {
    auto item = pf::Value::makeDict({{"orderNum", order["orderNum"]},
                                     {"orderType", "1"},
                                     {"orderStatus", order["orderStatus"]},
                                     {"createDate", createDate},
                                     {"productName", "机票订单"}});
    item.set("flightorder", order);
    return item;
}

// An item of the order list holding a hotel order.
inline pf::Value hotelItem(const std::string& number, const std::string& status,
                           const std::string& createDate = "2026-01-09 12:00:00") {
    auto item = harness::json(R"J({"orderType":"2","productName":"澜帆酒店(外滩店)","totalAmount":"599",
        "payAmount":"599","hotelbean":{"hotelName":"澜帆酒店(外滩店)","chainName":"澜帆酒店","roomName":"大床房",
        "numofRooms":"1","startDate":"2026-03-06","endDate":"2026-03-08","totalAmount":"599","points":"1000",
        "pointsDeduction":"2","couponAmount":"10","getScore":"59","contactMobile":"13900002222","hotelCode":"H1"}})J");
    item.set("orderNum", number);
    item.set("orderStatus", status);
    item.set("createDate", createDate);
    return item;
}

inline pf::Value listOf(std::initializer_list<pf::Value> items) {
    auto list = pf::Value::makeArray();
    for (const auto& item : items) list.push(item);
    return list;
}

class OrderCentreTest : public AfterSaleTest {
protected:
    void SetUp() override {
        AfterSaleTest::SetUp();
        OrdersRoutes::registerRoutes();
        harness::standIn(Routes::kFlightOrderPay);
        harness::standIn(Routes::kHotelPay);
        harness::standIn(Routes::kHotelOrderList);
        harness::standIn(Routes::kHotelResult);
        harness::standIn(Routes::kFlightList);
        Router::registerScreen(Routes::kHotelOrderDetail,
                               [](const Routes::HotelOrderDetail& p, std::function<void(const std::string&)>) {
                                   return std::make_shared<harness::RouteStandIn>(Routes::kHotelOrderDetail.name,
                                                                                  describe(p));
                               });
        knowAirports({{"PEK", "北京"}, {"SHA", "上海"}, {"CAN", "广州"}});
        service.notFound({"wqflight/createBXBaseLn"});  // the insurance row's own question
        logIn();
    }

    // The route of the screen on top when it is a stand-in ("" otherwise), and its parameters.
    std::string topRoute() const {
        const std::string name = top() ? top()->typeName() : "";
        const auto space = name.find(' ');
        return space == std::string::npos ? "" : name.substr(0, space);
    }
    pf::Value topParams() const {
        const std::string name = top() ? top()->typeName() : "";
        const auto space = name.find(' ');
        if (space == std::string::npos) return pf::Value();
        return pf::Value::parseJson(name.substr(space + 1)).value_or(pf::Value());
    }
};
