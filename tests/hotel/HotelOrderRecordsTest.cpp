// The hotel order records of the hotel order query, and the order summary the detail shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hotel/orders/HotelSimilarCityModel.h"
#include "support/Json.h"
#include "support/TestPaths.h"

using pf::Value;

namespace {

// The `stayInfoEntity` of tests/hotel/fixtures/searchOrder.json.
Value stayInfoOfReplyFile() {
    std::ifstream in(TestPaths::sourceDir() + "/tests/hotel/fixtures/searchOrder.json");
    std::stringstream text;
    text << in.rdbuf();
    return pf::Value::parseJson(text.str()).value_or(Value())["data"]["stayInfoEntity"];
}

TEST(HotelOrderRecords, StayInformationHoldsItsBookingAndGuests) {
    auto stay = PCMHotelDOrderModel::fromDictionary(stayInfoOfReplyFile());
    ASSERT_NE(stay, nullptr);
    EXPECT_EQ(stay->prePayStatus, "Y");
    EXPECT_EQ(stay->points, "25000");
    EXPECT_EQ(stay->getScore, "93");
    ASSERT_NE(stay->bookingEntity, nullptr);
    EXPECT_EQ(stay->bookingEntity->status, "2");
    EXPECT_EQ(stay->bookingEntity->numofRooms, "2");
    EXPECT_EQ(stay->bookingEntity->breakfast, "1");
    EXPECT_EQ(PCMHotelDOrderBookModel::statusText(stay->bookingEntity->status), "已支付");
    ASSERT_EQ(stay->guestes.size(), 2u);
    EXPECT_EQ(stay->guestes[0]->chinesName, "张伟");
    EXPECT_EQ(stay->guestes[1]->chinesName, "李娜");
}

TEST(HotelOrderRecords, BookingAndOrderStatusTexts) {
    const std::pair<const char*, const char*> booking[] = {
        {"1", "未支付"}, {"2", "已支付"}, {"3", "已取消"}, {"4", "处理\n退订中"}, {"5", "已退订"},
        {"6", "待确认"}, {"7", "已确认"}, {"8", "订单异常"}, {"9", ""}, {"0", ""}, {"", ""}, {"x", ""},
        {" 2", "已支付"}, {"2.0", "已支付"}, {"+5", "已退订"},  // by the code's integer value
    };
    for (const auto& [code, text] : booking) {
        SCOPED_TRACE(code);
        EXPECT_EQ(PCMHotelDOrderBookModel::statusText(code), text);
    }
    const std::pair<const char*, const char*> order[] = {
        {"1", "待支付"}, {"2", "已支付"}, {"3", "已预订"}, {"6", "退订失败"}, {"8", "已取消"},
        {"13", "已完成"}, {"19", "预订失败，退款中"}, {"20", "未入住"}, {"21", "退款中"}, {"22", "已退款"},
        {"4", ""}, {"5", ""}, {"9", ""}, {"23", ""}, {"", ""},
        {" 13", "已完成"}, {"22.0", "已退款"}, {"+19", "预订失败，退款中"}, {"1e3", "待支付"},
    };
    for (const auto& [code, text] : order) {
        SCOPED_TRACE(code);
        EXPECT_EQ(HotelSimilarCityModel::orderStatusText(code), text);
    }
}

TEST(HotelOrderRecords, EmptyCityOrderGivesTheSummaryDerivedFromTheStay) {
    struct Case {
        const char* what;
        Value cityOrder;  // nil: no key
        bool derived;
    };
    const Case cases[] = {
        {"absent", Value(), true},
        {"null", Value::null(), true},
        {"empty object", Value::makeDict(), true},
        {"empty text", "", true},
        {"empty list", Value::makeArray(), true},
        {"an order without check-in", harness::json(R"({"serialId": "THCT88", "hotelName": "城市订单酒店"})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Value stay = stayInfoOfReplyFile();
        if (!c.cityOrder.isNil()) stay.set("cityOrder", c.cityOrder);
        auto summary = HotelSimilarCityModel::orderSummary(stay);
        ASSERT_NE(summary, nullptr);
        if (c.derived) {
            EXPECT_EQ(summary->serialId, "5201314");
            EXPECT_EQ(summary->checkin, "2016-05-01 14:00:00");
        } else {
            // Used as it is: nothing is filled in from the stay.
            EXPECT_EQ(summary->serialId, "THCT88");
            EXPECT_EQ(summary->hotelName, "城市订单酒店");
            EXPECT_EQ(summary->checkin, "");
            EXPECT_EQ(summary->bookingMan, "");
        }
    }
}

TEST(HotelOrderRecords, DerivedSummaryTakesEachFieldFromItsSource) {
    auto summary = HotelSimilarCityModel::orderSummary(stayInfoOfReplyFile());
    EXPECT_EQ(summary->hotelName, "澜庭酒店(北京王府井店)");
    EXPECT_EQ(summary->hotelAddress, "北京市东城区王府井大街1号");
    EXPECT_EQ(summary->hotelTel, "010-65120000");
    EXPECT_EQ(summary->roomName, "高级大床房");  // the first room
    EXPECT_EQ(summary->checkin, "2016-05-01 14:00:00");
    EXPECT_EQ(summary->checkout, "2016-05-03 12:00:00");
    EXPECT_EQ(summary->bookingMan, "张伟");
    EXPECT_EQ(summary->bookingMobile, "13800138000");
    EXPECT_EQ(summary->guestName, "张伟");  // family name first
    EXPECT_EQ(summary->serialId, "5201314");
    EXPECT_EQ(summary->totalAmount, "936");
    EXPECT_EQ(summary->payAmount, "886");
    EXPECT_EQ(summary->orderStatus, "2");
    EXPECT_EQ(HotelSimilarCityModel::orderStatusText(summary->orderStatus), "已支付");
    EXPECT_EQ(summary->roomQuantity, "2");
    EXPECT_EQ(summary->amount, "");
    EXPECT_TRUE(summary->guestes.isNil());

    // Missing sources leave their fields empty: no hotel, no family name, no dates, no booking.
    Value stay = stayInfoOfReplyFile();
    for (const char* key : {"hotelbean", "guestLastName", "arrival", "departure", "bookingEntity"}) stay.remove(key);
    auto bare = HotelSimilarCityModel::orderSummary(stay);
    EXPECT_EQ(bare->hotelName, "");
    EXPECT_EQ(bare->hotelAddress, "");
    EXPECT_EQ(bare->hotelTel, "");
    EXPECT_EQ(bare->roomName, "");
    EXPECT_EQ(bare->guestName, "伟");
    EXPECT_EQ(bare->checkin, "");
    EXPECT_EQ(bare->checkout, "");
    EXPECT_EQ(bare->orderStatus, "");
    EXPECT_EQ(bare->roomQuantity, "");
    EXPECT_EQ(bare->serialId, "5201314");

    // A hotel without rooms: no room name.
    stay = stayInfoOfReplyFile();
    stay.set("hotelbean", harness::json(R"({"name": "无房型酒店", "roomList": []})"));
    EXPECT_EQ(HotelSimilarCityModel::orderSummary(stay)->roomName, "");
}

}  // namespace
