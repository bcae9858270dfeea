// The order records as the order list and flight order detail replies fill them.
#include "OrdersFixture.h"
#include "core/orders/PCMOrderListModel.h"
#include "core/orders/SegmentsListModel.h"
#include "support/Json.h"

using pf::Value;

namespace {

TEST(OrderRecords, OrderListItemsCarryTheirFlightOrHotelPart) {
    ServiceReply reply = ServiceReply::fromReply(orderReplyFile("orderList"));
    ASSERT_TRUE(reply.accepted());
    auto items = reply.records<PCMOrderListModel>();
    ASSERT_EQ(items.size(), 3u);

    // A flight item: the whole order in its flight part.
    const auto& flightItem = *items[0];
    EXPECT_EQ(flightItem.orderType, "1");
    EXPECT_EQ(flightItem.createDate, "2026-01-09 20:05:11");
    EXPECT_TRUE(flightItem.joinIn);
    EXPECT_EQ(flightItem.hotelbean, nullptr);
    ASSERT_NE(flightItem.flightorder, nullptr);
    const auto& order = *flightItem.flightorder;
    EXPECT_EQ(order.waitPayAmount, "4880");
    EXPECT_EQ(order.flightType, "RT");
    EXPECT_TRUE(order.useYouHuiJuan);
    ASSERT_EQ(order.flightSegments.size(), 2u);
    EXPECT_EQ(order.flightSegments[0]->flightNo, "CZ3108");
    EXPECT_EQ(order.flightSegments[0]->dispartureCityCode, "北京");
    EXPECT_EQ(order.flightSegments[0]->departureDate, "2026-02-14 09:30:00");
    EXPECT_EQ(order.flightSegments[1]->classCode, "B");
    EXPECT_EQ(order.flightSegments[1]->backPrice, "1530");

    ASSERT_EQ(order.flightPassengers.size(), 3u);
    const auto& adult = *order.flightPassengers[0];
    EXPECT_EQ(adult.passengerName, "张伟");
    ASSERT_NE(adult.flightCabin, nullptr);
    EXPECT_EQ(adult.flightCabin->tktPrice, "1700");
    EXPECT_EQ(adult.flightCabin->fuelTax, "60");
    EXPECT_EQ(adult.flightCabin->pnr, "PNR01");
    ASSERT_EQ(adult.orderInsures.size(), 1u);
    EXPECT_EQ(adult.orderInsures[0]->insureTypeName, "航空意外险");
    EXPECT_FALSE(adult.isOpen);
    // Every passenger type but "ADULT" counts as a child.
    EXPECT_TRUE(adult.isAdult());
    EXPECT_FALSE(order.flightPassengers[1]->isAdult());  // "CHILD"
    EXPECT_FALSE(order.flightPassengers[2]->isAdult());  // "INFANT"
    EXPECT_EQ(order.flightPassengers[2]->flightCabin->tktPrice, "170");

    ASSERT_NE(order.flightContact, nullptr);
    EXPECT_EQ(order.flightContact->contactUsername, "张伟");
    EXPECT_EQ(order.flightContact->mobilePhone, "13800138000");
    ASSERT_EQ(order.flightTktNums.size(), 2u);
    EXPECT_EQ(order.flightTktNums[0]->passengerCode, "110101199001011234");
    EXPECT_EQ(order.flightTktNums[1]->pnr, "PNR02");
    ASSERT_EQ(order.flightDelivery.size(), 1u);
    EXPECT_EQ(order.flightDelivery[0]->receiver, "张伟");
    EXPECT_DOUBLE_EQ(order.flightDelivery[0]->price, 12.5);  // sent as a number
    ASSERT_EQ(order.couponList.size(), 2u);
    EXPECT_EQ(order.couponList[0]->id, 301);
    EXPECT_EQ(order.couponList[0]->coupontype, "1");
    EXPECT_EQ(order.couponList[0]->fullsubtract, "100");
    EXPECT_EQ(order.couponList[1]->couponamount, "20");

    // A hotel item: its hotel part only.
    const auto& hotelItem = *items[1];
    EXPECT_EQ(hotelItem.orderNum, "THCT2001");
    EXPECT_FALSE(hotelItem.joinIn);
    EXPECT_EQ(hotelItem.flightorder, nullptr);
    ASSERT_NE(hotelItem.hotelbean, nullptr);
    const auto& hotel = *hotelItem.hotelbean;
    EXPECT_EQ(hotel.hotelName, "澜庭酒店(上海外滩店)");
    EXPECT_EQ(hotel.roomName, "豪华双床房");
    EXPECT_EQ(hotel.startDate, "2026-01-20");
    EXPECT_EQ(hotel.endDate, "2026-01-21");
    EXPECT_EQ(hotel.numofRooms, "2");
    EXPECT_EQ(hotel.points, "25000");
    EXPECT_EQ(hotel.pointsDeduction, "50");
    EXPECT_EQ(hotel.getScore, "117");
    EXPECT_EQ(hotel.contactMobile, "13800138000");
    EXPECT_EQ(hotel.hotelCode, "SH002");
    EXPECT_EQ(hotel.roomCode, "SK");
    EXPECT_EQ(hotel.prepayYN, "Y");
    EXPECT_EQ(hotel.chainName, "澜庭");

    // An item with neither part still builds.
    const auto& bare = *items[2];
    EXPECT_EQ(bare.orderNum, "X300");
    EXPECT_EQ(bare.flightorder, nullptr);
    EXPECT_EQ(bare.hotelbean, nullptr);
    EXPECT_FALSE(bare.joinIn);
}

TEST(OrderRecords, FlightOrderDetailKeepsRefundResultsPerPassengerAndSegment) {
    ServiceReply reply = ServiceReply::fromReply(orderReplyFile("flightOrderDetail"));
    auto order = reply.record<PCMFlightOrderModel>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->flightSegments.size(), 2u);
    // A round trip lists each traveller once per segment.
    ASSERT_EQ(order->flightPassengers.size(), 4u);
    EXPECT_EQ(order->flightPassengers[0]->certNo, order->flightPassengers[2]->certNo);
    EXPECT_EQ(order->flightPassengers[2]->flightCabin->segmentCode, "2");
    EXPECT_EQ(order->flightPassengers[3]->status, "3");

    auto first = order->cancelEntry("110101199001011234", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->actualRefundAmount, "1700");
    EXPECT_EQ(first->createTime, "2026-01-06 09:00:00");
    EXPECT_EQ(first->insurePrice, "30");
    EXPECT_EQ(first->processfeeamount, "120");
    auto second = order->cancelEntry("110101199001011234", 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->createTime, "2026-01-06 09:00:01");
    EXPECT_EQ(order->cancelEntry("110101199001011234", 2), nullptr);
    EXPECT_EQ(order->cancelEntry("310101198505052345", 0), nullptr);

    ASSERT_NE(order->refundTicketInfo, nullptr);
    const auto& refund = *order->refundTicketInfo;
    EXPECT_EQ(refund.totalAmout, "3640");
    EXPECT_EQ(refund.insuranceAmount, "60");
    EXPECT_EQ(refund.refundTicketFare, "240");
    EXPECT_EQ(refund.refundTotalPoint, "10");
    EXPECT_EQ(refund.couponAmount, "0.0");
    EXPECT_EQ(refund.refundTotalFare, "3330");

    // No deliveries, tickets or coupons in the reply: the lists stay empty.
    EXPECT_TRUE(order->flightDelivery.empty());
    EXPECT_TRUE(order->flightTktNums.empty());
    EXPECT_TRUE(order->couponList.empty());
    EXPECT_EQ(order->customOrderStatus(), "退票中");
    EXPECT_TRUE(order->is51Book());
}

TEST(OrderRecords, StatusTextFollowsTheStatusCodeReadAsAnInteger) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "待支付"},   {"2", "出票中"},   {"3", "已出票"},   {"4", "退票中"},  {"5", "部分退票"},
        {"6", "退票失败"}, {"8", "已取消"},   {"9", "已删除"},   {"10", "申请变更"}, {"11", "变更成功"},
        {"12", "变更失败"}, {"13", "已完成"},  {"21", "退款中"},  {"22", "已退款"},
        {"7", "无"},       {"14", "无"},      {"20", "无"},      {"0", "无"},      {"23", "无"},
        {"", "无"},        {"abc", "无"},     {"03", "已出票"},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        auto order = PCMFlightOrderModel::fromDictionary(Value::makeDict({{"orderStatus", code}}));
        EXPECT_EQ(order->customOrderStatus(), text);
    }
    // A status sent as a number reads the same; a missing one has no text.
    EXPECT_EQ(PCMFlightOrderModel::fromDictionary(Value::makeDict({{"orderStatus", 22}}))->customOrderStatus(), "已退款");
    EXPECT_EQ(PCMFlightOrderModel().customOrderStatus(), "无");
}

TEST(OrderRecords, OnlyTheExactChannelNameMarksTheOutsideSupplier) {
    const std::pair<Value, bool> cases[] = {
        {"51BOOK", true}, {"51book", false}, {" 51BOOK", false}, {"51BOOK ", false}, {"", false}, {Value(), false},
    };
    for (const auto& [channel, expected] : cases) {
        SCOPED_TRACE(channel.toJson());
        Value dict = Value::makeDict();
        if (!channel.isNil()) dict.set("channelType", channel);
        EXPECT_EQ(PCMFlightOrderModel::fromDictionary(dict)->is51Book(), expected);
    }
}

TEST(OrderRecords, SearchShapedFlightCarriesItsCabins) {
    auto flight = SegmentsListModel::fromDictionary(harness::json(R"({
        "flightNo": "CA1501", "originCity": "北京", "destinationCity": "上海", "priceingIndex": "2",
        "cabins": [{"cabinCode": "Y", "inventory": "A", "cabinCodeDesc": "经济舱", "productOffers": [{"p": 1}]},
                   "not a cabin"]})"));
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->priceingIndex, 2);
    ASSERT_EQ(flight->cabins.size(), 1u);
    EXPECT_EQ(flight->cabins[0]->cabinCodeDesc, "经济舱");
    EXPECT_EQ(flight->cabins[0]->productOffers, harness::json(R"([{"p": 1}])"));
}

}  // namespace
