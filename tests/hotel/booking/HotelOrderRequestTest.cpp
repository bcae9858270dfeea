// The fields of "hotelOfHte/saveOrder" on their own: both shapes key by key, the guests, the
// nights, and the amounts with points and a coupon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "hotel/HotelBookingPrice.h"
#include "hotel/HotelDetailRoomModel.h"
#include "core/HotelModel.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/foundation/Value.h"
#include "support/Json.h"

namespace {

using harness::json;
using pf::Value;

std::shared_ptr<TravellerModel> guest(const std::string& name, const std::string& phone = "",
                                      const std::string& sex = "0") {
    return TravellerModel::fromDictionary(Value::makeDict({{"userName", name},
                                                           {"fristName", name + "F"},
                                                           {"lastName", name + "L"},
                                                           {"sex", sex},
                                                           {"phone", phone},
                                                           {"certNo", name + "号"}}));
}

class HotelOrderRequestTest : public ::testing::Test {
protected:
    HotelOrderRequest order;
    HotelBookingPrice price;

    void SetUp() override {
        order.hotel = HotelModel::fromDictionary(
            json(R"({"name":"和平饭店","hotelCode":"H7","chainCode":"ZQV","hotelId":"70"})"));
        order.room = HotelDetailRoomModel::fromDictionary(
            json(R"({"roomName":"高级大床房","roomTypeCode":"SKD","roomTypeId":"RT01"})"));
        order.plan = HotelPolicyModel::fromDictionary(json(R"({"policyId":"P1","avgAmount":"358.00"})"));
        order.guests = {guest("李雷", "13700000001")};
        order.contact = ContactModel::fromDictionary(
            json(R"({"msurname":"王芳","mmobile":"13900001111","memail":"w@example.com"})"));
        order.checkIn = "2016-02-28";
        order.checkOut = "2016-03-01";
        order.rooms = 1;
        order.arriveTime = "18:00";
        order.memberId = "M1";
        order.clientAddress = "10.0.0.8";
        stay(358, 2);
    }
    void stay(long rate, long nights) {
        price.setStay(rate, nights);
        price.refresh();
    }
    // The fields, the amounts taken from the price as it stands.
    HotelOrderRequest::Fields fields() {
        order.takeAmounts(price);
        return order.fields();
    }
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& [key, value] : fields()) out.push_back(key);
        return out;
    }
    Value sent() {
        Value out = Value::makeDict();
        for (const auto& [key, value] : fields()) out.set(key, value);
        return out;
    }
};

const std::vector<std::string> kGuestKeys = {"firstName", "lastName", "chinesName", "gender",
                                             "title",     "mobile",   "email",      "certificateNo"};
const std::vector<std::string> kCommonEnd = {"booking.totalAmount",  "booking.points",     "booking.pointsDeduction",
                                             "booking.couponCode",   "booking.couponAmount", "booking.cashPrice",
                                             "booking.prepayYN",     "booking.accountID",   "welfareRoomYN"};

std::vector<std::string> guestKeys(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        for (const auto& k : kGuestKeys) out.push_back("booking.guestes[" + std::to_string(i) + "]." + k);
    }
    return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(HotelOrderRequestTest, ThShapeKeyByKey) {
    EXPECT_EQ(keys(), joined({{"numberOfDays", "sourceType", "booking.chainCode", "booking.hotelCode",
                               "booking.hotelName", "booking.crsResNo", "booking.extraResNo", "booking.roomCode",
                               "booking.roomName", "pricePolicyId", "booking.rateCode", "booking.adults",
                               "booking.childs", "booking.numofRooms", "booking.startDate", "booking.endDate",
                               "booking.guaranteeType", "booking.cardType", "booking.cardNumber", "booking.cardName",
                               "booking.expirationDate", "booking.comments", "booking.earliestTime",
                               "booking.lastTime", "booking.payAmount", "booking.bookerEntity.cardNo",
                               "booking.bookerEntity.firstName", "booking.bookerEntity.lastName",
                               "booking.bookerEntity.title", "booking.bookerEntity.mobile",
                               "booking.bookerEntity.email", "booking.dailyDetails[0].DailyDate",
                               "booking.dailyDetails[0].dailyPrice", "booking.dailyDetails[1].DailyDate",
                               "booking.dailyDetails[1].dailyPrice"},
                              guestKeys(1),
                              kCommonEnd}));
    EXPECT_EQ(sent(), json(R"({
        "numberOfDays":"2","sourceType":"TH","booking.chainCode":"ZQV","booking.hotelCode":"H7",
        "booking.hotelName":"和平饭店","booking.crsResNo":"","booking.extraResNo":"","booking.roomCode":"SKD",
        "booking.roomName":"高级大床房","pricePolicyId":"P1","booking.rateCode":"P1","booking.adults":"1",
        "booking.childs":"0","booking.numofRooms":"1","booking.startDate":"2016-02-28","booking.endDate":"2016-03-01",
        "booking.guaranteeType":"","booking.cardType":"","booking.cardNumber":"","booking.cardName":"",
        "booking.expirationDate":"","booking.comments":"","booking.earliestTime":"18:00","booking.lastTime":"18:00",
        "booking.payAmount":"716.0","booking.bookerEntity.cardNo":"","booking.bookerEntity.firstName":"王芳",
        "booking.bookerEntity.lastName":"","booking.bookerEntity.title":"","booking.bookerEntity.mobile":"13900001111",
        "booking.bookerEntity.email":"w@example.com",
        "booking.dailyDetails[0].DailyDate":"2016-02-28","booking.dailyDetails[0].dailyPrice":"358.00",
        "booking.dailyDetails[1].DailyDate":"2016-02-29","booking.dailyDetails[1].dailyPrice":"358.00",
        "booking.guestes[0].firstName":"李雷F","booking.guestes[0].lastName":"李雷L",
        "booking.guestes[0].chinesName":"李雷","booking.guestes[0].gender":"男","booking.guestes[0].title":"",
        "booking.guestes[0].mobile":"13700000001","booking.guestes[0].email":"",
        "booking.guestes[0].certificateNo":"李雷号",
        "booking.totalAmount":"716","booking.points":"0","booking.pointsDeduction":"0","booking.couponCode":"",
        "booking.couponAmount":"0","booking.cashPrice":"","booking.prepayYN":"N","booking.accountID":"M1",
        "welfareRoomYN":"N"})"));
}

TEST_F(HotelOrderRequestTest, CtShapeKeyByKey) {
    order.hotel = HotelModel::fromDictionary(json(R"({"name":"锦江之星","hotelCode":"","hotelId":"88"})"));
    order.guests = {guest("甲"), guest("乙", "13700000002", "1"), guest("丙")};
    order.rooms = 2;
    price.setRooms(2);
    price.refresh();
    EXPECT_EQ(keys(), joined({{"numberOfDays", "sourceType", "rfo.hotelInfo.hotelId", "rfo.hotelInfo.hotelName",
                               "rfo.hotelInfo.roomTypeId", "booking.roomName", "rfo.hotelInfo.policyId",
                               "booking.payAmount", "rfo.hotelInfo.totalAmountPrice", "rfo.hotelInfo.protocolAmount",
                               "rfo.bookInfo.comeDate", "rfo.bookInfo.leaveDate", "rfo.bookInfo.rooms",
                               "rfo.bookInfo.arriveTime", "rfo.guestInfo.contactName", "rfo.guestInfo.contactMobile",
                               "rfo.guestInfo.guestName", "rfo.guestInfo.guestMobile", "rfo.guestInfo.contactEmail",
                               "rfo.platInfo.orderIP"},
                              guestKeys(3),
                              {"rfo.guestInfo.otherGuests"},
                              kCommonEnd}));
    const Value f = sent();
    const std::pair<const char*, const char*> expected[] = {
        {"numberOfDays", "2"}, {"sourceType", "CT"}, {"rfo.hotelInfo.hotelId", "88"},
        {"rfo.hotelInfo.hotelName", "锦江之星"}, {"rfo.hotelInfo.roomTypeId", "RT01"},
        {"booking.roomName", "高级大床房"}, {"rfo.hotelInfo.policyId", "P1"}, {"booking.payAmount", "1432.0"},
        {"rfo.hotelInfo.totalAmountPrice", "358.00"}, {"rfo.hotelInfo.protocolAmount", "358.00"},
        {"rfo.bookInfo.comeDate", "2016-02-28"}, {"rfo.bookInfo.leaveDate", "2016-03-01"},
        {"rfo.bookInfo.rooms", "2"}, {"rfo.bookInfo.arriveTime", "18:00"}, {"rfo.guestInfo.contactName", "王芳"},
        {"rfo.guestInfo.contactMobile", "13900001111"}, {"rfo.guestInfo.guestName", "甲"},
        {"rfo.guestInfo.guestMobile", "13900001111"},  // the first guest has no phone: the contact's
        {"rfo.guestInfo.contactEmail", "w@example.com"}, {"rfo.platInfo.orderIP", "10.0.0.8"},
        {"booking.guestes[1].gender", "女"}, {"booking.guestes[1].mobile", "13700000002"},
        {"booking.guestes[2].chinesName", "丙"}, {"rfo.guestInfo.otherGuests", "乙,丙"},
        {"booking.totalAmount", "1432"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(f[key].asString(), value) << key;

    // The first guest's own phone; a second guest without a name is not among the others.
    order.guests = {guest("甲", "13700000001"), guest(""), guest("丙")};
    EXPECT_EQ(sent()["rfo.guestInfo.guestMobile"].asString(), "13700000001");
    EXPECT_EQ(sent()["rfo.guestInfo.otherGuests"].asString(), "丙");
    order.guests = {guest("甲")};
    EXPECT_EQ(sent()["rfo.guestInfo.otherGuests"].asString(), "");
}

TEST_F(HotelOrderRequestTest, TheShapeFollowsThePresenceOfTheHotelCode) {
    const std::pair<Value, const char*> cases[] = {
        {json(R"({"hotelCode":"H7"})"), "TH"}, {json(R"({"hotelCode":""})"), "CT"},
        {json(R"({"hotelCode":null})"), "CT"}, {json(R"({})"), "CT"}};
    for (const auto& [hotel, shape] : cases) {
        order.hotel = HotelModel::fromDictionary(hotel);
        EXPECT_EQ(sent()["sourceType"].asString(), shape) << shape;
        EXPECT_EQ(HotelOrderRequest::hasHotelCode(order.hotel.get()), std::string(shape) == "TH");
    }
    EXPECT_FALSE(HotelOrderRequest::hasHotelCode(nullptr));
}

TEST_F(HotelOrderRequestTest, AmountsWithPointsAndACoupon) {
    // 2 nights of 358: 716; 100 yuan of points and a coupon of 40.
    price.setUsablePoints(100000);
    price.setPointsOn(true);
    price.endPointsEntry("50000");
    price.setCoupons({RedPecketModel::fromCouponElement(
        json(R"({"couponno":"CP9","coupontype":"3","couponamount":"40"})"))});
    price.setCouponsOn(true);
    price.useCoupon(0, true);
    order.prepaid = true;
    const Value f = sent();
    EXPECT_EQ(f["booking.payAmount"].asString(), "576.0");
    EXPECT_EQ(f["booking.totalAmount"].asString(), "716");
    EXPECT_EQ(f["booking.points"].asString(), "50000");
    EXPECT_EQ(f["booking.pointsDeduction"].asString(), "100");
    EXPECT_EQ(f["booking.couponCode"].asString(), "CP9");
    EXPECT_EQ(f["booking.couponAmount"].asString(), "40");
    EXPECT_EQ(f["booking.prepayYN"].asString(), "Y");
    // The pay amount stays in the place the shape gave it.
    EXPECT_EQ(keys()[24], "booking.payAmount");

    // Dropped, the coupon is named no more.
    price.dropCoupon(0);
    EXPECT_EQ(sent()["booking.couponCode"].asString(), "");
    EXPECT_EQ(sent()["booking.couponAmount"].asString(), "0");
    EXPECT_EQ(sent()["booking.payAmount"].asString(), "616.0");
}

TEST_F(HotelOrderRequestTest, WelfareFlagAndTheNights) {
    const std::pair<const char*, const char*> welfare[] = {
        {R"({"welfareRoomYN":"Y"})", "Y"}, {R"({"welfareRoomYN":"N"})", "N"}, {R"({})", "N"}};
    for (const auto& [plan, flag] : welfare) {
        order.plan = HotelPolicyModel::fromDictionary(json(plan));
        EXPECT_EQ(sent()["welfareRoomYN"].asString(), flag) << plan;
    }
    order.checkOut = "2016-02-29";
    const Value one = sent();
    EXPECT_EQ(one["numberOfDays"].asString(), "1");
    EXPECT_EQ(one["booking.dailyDetails[0].DailyDate"].asString(), "2016-02-28");
    EXPECT_FALSE(one.dict().count("booking.dailyDetails[1].DailyDate"));
    order.checkOut = "2016-02-28";
    EXPECT_FALSE(sent().dict().count("booking.dailyDetails[0].DailyDate"));
    order.guests.clear();
    EXPECT_FALSE(sent().dict().count("booking.guestes[0].firstName"));
}

TEST_F(HotelOrderRequestTest, APlanPriceThatIsNoFiniteNumberGoesAsAbsent) {
    for (const char* amount : {"NaN", "1e400"}) {
        order.hotel = HotelModel::fromDictionary(json(R"({"hotelCode":"H7"})"));
        order.plan = HotelPolicyModel::fromDictionary(Value::makeDict({{"policyId", "P1"}, {"avgAmount", amount}}));
        const Value th = sent();
        EXPECT_EQ(th["booking.dailyDetails[0].dailyPrice"].asString(), "") << amount;
        order.hotel = HotelModel::fromDictionary(json(R"({"hotelId":"88"})"));
        const Value ct = sent();
        EXPECT_EQ(ct["rfo.hotelInfo.totalAmountPrice"].asString(), "") << amount;
        EXPECT_EQ(ct["rfo.hotelInfo.protocolAmount"].asString(), "") << amount;
    }
}

}  // namespace
