// The hotel booking form's book button: checks, password steps, the order request and its
// outcomes, from the tap to the next screen. The request's shapes are tabled in
// HotelOrderRequestTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "HotelWriteFixture.h"
#include "account/ZCTradeInputView.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/payment/CSTimerPickView.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/lists/PickerView.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

namespace hoteltest {
namespace {

class HotelBookingOrderTest : public HotelWriteTest {
protected:
    // A prepaid form with the points switch on.
    void prepayWithPoints(long points, const std::string& price = "358.00") {
        setPoints(points);
        open(writePlan("2", price));
        ASSERT_TRUE(unfold());
        ASSERT_TRUE(flip("pointsSwitch"));
    }
    std::shared_ptr<HotelNewPayViewController> payScreen() {
        return topAs<HotelNewPayViewController>();
    }
    // Back from the form: whether it asked before leaving (no order yet).
    bool backAsksBeforeLeaving() {
        if (!d.back()) return false;
        d.pump(0);
        const bool asked = d.sees(HotelDetailWriteViewController::kLeaveQuestion);
        if (asked) d.pressAlertButton(HotelDetailWriteViewController::kStay);
        d.pump(1);
        return asked;
    }
    static bool reported(const std::string& event) {
        const auto& events = pf::Analytics::shared().events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST_F(HotelBookingOrderTest, ThOrderAsSent) {
    open(writePlan("0", "358.00", {{"welfareRoomYN", "Y"}}), "2016-02-28", "2016-03-01");
    fill();
    service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
    book("预订");
    d.pump(1);
    const Value f = orderFields();
    const std::pair<const char*, const char*> sent[] = {
        {"numberOfDays", "2"}, {"sourceType", "TH"}, {"booking.hotelCode", "H7"}, {"booking.roomCode", "SKD"},
        {"booking.rateCode", "P1"}, {"booking.numofRooms", "1"}, {"booking.earliestTime", "12:00"},
        {"booking.dailyDetails[0].DailyDate", "2016-02-28"}, {"booking.dailyDetails[0].dailyPrice", "358.00"},
        {"booking.dailyDetails[1].DailyDate", "2016-02-29"}, {"booking.dailyDetails[1].dailyPrice", "358.00"},
        {"booking.bookerEntity.firstName", "王芳"}, {"booking.bookerEntity.mobile", "13900001111"},
        {"booking.guestes[0].chinesName", "李雷"}, {"booking.guestes[0].firstName", "Lei"},
        {"booking.guestes[0].certificateNo", "110101199003074514"}, {"booking.guestes[0].gender", "男"},
        {"booking.payAmount", "716.0"}, {"booking.totalAmount", "716"}, {"booking.points", "0"},
        {"booking.pointsDeduction", "0"}, {"booking.couponCode", ""}, {"booking.couponAmount", "0"},
        {"booking.prepayYN", "N"}, {"booking.accountID", "M1"}, {"welfareRoomYN", "Y"}};
    for (const auto& [key, value] : sent) EXPECT_EQ(f[key].asString(), value) << key;
    EXPECT_EQ(f.dict().size(), 52u);
    EXPECT_TRUE(reported("submit_hotel_reserve"));
    EXPECT_TRUE(reported("discover_hotel_homeprice"));
}

TEST_F(HotelBookingOrderTest, CtOrderNamesTheOtherGuestsAndTheDeviceAddress) {
    for (const Value& code : {Value(""), Value::null()}) {
        open(writePlan("0"), "2016-02-28", "2016-02-29",
             Value::makeDict({{"name", "锦江之星"}, {"hotelCode", code}, {"hotelId", "88"}}));
        ASSERT_TRUE(addRooms(2));
        fill({"甲", "乙", "丙"});
        service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
        book("预订");
        d.pump(1);
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(0.5);
        const Value f = orderFields();
        EXPECT_EQ(f["sourceType"].asString(), "CT");
        EXPECT_EQ(f["rfo.hotelInfo.hotelId"].asString(), "88");
        EXPECT_EQ(f["rfo.bookInfo.rooms"].asString(), "3");
        EXPECT_EQ(f["rfo.guestInfo.guestName"].asString(), "甲");
        EXPECT_EQ(f["rfo.guestInfo.otherGuests"].asString(), "乙,丙");
        EXPECT_EQ(f["rfo.guestInfo.guestMobile"].asString(), "13900001111");  // the first guest has none
        EXPECT_EQ(f["rfo.platInfo.orderIP"].asString(), "127.0.0.1");         // no "en0"
        EXPECT_EQ(f["booking.guestes[1].mobile"].asString(), "13700000002");
        EXPECT_EQ(f["booking.guestes[2].chinesName"].asString(), "丙");
        EXPECT_FALSE(f.dict().count("booking.hotelCode"));
    }
}

TEST_F(HotelBookingOrderTest, ChecksInOrderPostNothing) {
    setPoints(3000);
    open(writePlan("2", "200"));
    auto refusedWith = [&](const std::string& text) {
        book("预付");
        EXPECT_TRUE(d.sees(text)) << d.describe();
        EXPECT_TRUE(d.pressAlertButton(d.sees("去设置") ? "去设置" : "确定"));
        d.pump(0.5);
    };
    refusedWith("请选择入住人");
    ASSERT_TRUE(addRooms(2));
    ASSERT_TRUE(chooseGuests({"甲", "乙", "丙"}));
    ASSERT_TRUE(reveal("减少房间"));
    ASSERT_TRUE(d.tap("减少房间"));
    ASSERT_TRUE(d.tap("减少房间"));
    d.pump(0);
    refusedWith("该订单最多住2人");
    ASSERT_TRUE(chooseGuests({"乙", "丙"}));  // unticked: 甲 stays
    refusedWith("请选择联系人");
    ASSERT_TRUE(chooseContact());
    ASSERT_TRUE(unfold());
    ASSERT_TRUE(flip("pointsSwitch"));
    book("预付");
    EXPECT_TRUE(d.sees("您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码"));
    EXPECT_TRUE(d.sees("取消"));
    ASSERT_TRUE(d.pressAlertButton("去设置"));
    d.pump(1);
    auto screen = lastOpened(Routes::kSetPayPassword.name);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->params["titleName"].asString(), "设置支付密码");
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
}

TEST_F(HotelBookingOrderTest, PointsUnderTwoHundredYuanPostAtOnceAndMoreAskTheKeypad) {
    setPassword("123456");
    service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
    struct Case {
        long points;
        bool keypad;
    } cases[] = {{99500, false}, {100000, true}, {100500, true}};  // 199, 200 and 201 yuan of points
    int wrongs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        prepayWithPoints(c.points, "300");
        fill();
        const size_t before = service.requestCount(kSaveOrder);
        service.delay(kSaveOrder, 2.0);
        book("预付");
        EXPECT_EQ(keypad().up(), c.keypad);
        if (!c.keypad) {
            EXPECT_TRUE(d.sees("预订中...")) << d.describe();
            d.pump(3);
            EXPECT_EQ(service.requestCount(kSaveOrder), before + 1);
            EXPECT_EQ(orderFields()["booking.pointsDeduction"].asString(), "199");
            ASSERT_TRUE(d.pressAlertButton("确认"));
            continue;
        }
        // A wrong password: the error notice, the keypad stays with its tries, nothing is sent.
        service.delay(kSaveOrder, 0);
        ASSERT_TRUE(keypad().type("654321"));
        EXPECT_TRUE(d.sees("密码输入错误"));
        EXPECT_TRUE(d.find(ProgressOverlayPCM::kErrorIcon)) << d.describe();
        EXPECT_FALSE(d.find(ProgressOverlayPCM::kSuccessIcon));
        EXPECT_TRUE(keypad().up());
        // The tries left count down over the wrong passwords of both bookings.
        EXPECT_TRUE(d.sees("您还有" + std::to_string(3 - wrongs++) + "次机会")) << d.describe();
        EXPECT_EQ(service.requestCount(kSaveOrder), before);
        // Forgotten: the password screen to find it.
        ASSERT_TRUE(keypad().forgot(1));
        auto screen = lastOpened(Routes::kSetPayPassword.name);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->params["titleName"].asString(), "找回密码");
        EXPECT_FALSE(keypad().up());
        EXPECT_EQ(service.requestCount(kSaveOrder), before);
    }
}

TEST_F(HotelBookingOrderTest, AnOrderPaidWhollyWithPointsGoesThroughTheSheetAndTheKeypadToTheSuccessPage) {
    setPassword("123456");
    prepayWithPoints(200000);  // 179000 points cover 358
    fill({"韩梅梅"});
    EXPECT_EQ(price(), "￥0");
    service.reply(kSaveOrder, reply("1000", json(R"({"serialId":"777","getScore":"0"})")));
    book("预付");
    EXPECT_TRUE(d.sees("¥358.0*1晚")) << d.describe();
    EXPECT_TRUE(d.sees("护照:G12345678"));
    EXPECT_TRUE(d.sees("应付积分：179000（抵现金358）"));
    EXPECT_TRUE(d.seesContaining("取消后使用的优惠券将不予返还")) << d.describe();  // a hotel with a code
    EXPECT_FALSE(keypad().up());
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kPayTitle)) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(keypad().up());
    EXPECT_FALSE(d.sees("hotelPayWithPointsCover"));
    EXPECT_TRUE(service.requests(kSaveOrder).empty());

    ASSERT_TRUE(keypad().type("123456", 1));
    const Value f = orderFields();
    EXPECT_EQ(f["booking.points"].asString(), "179000");
    EXPECT_EQ(f["booking.pointsDeduction"].asString(), "358");
    EXPECT_EQ(f["booking.payAmount"].asString(), "0.0");
    EXPECT_EQ(f["booking.prepayYN"].asString(), "Y");
    auto page = lastOpened(Routes::kPaySuccess.name);
    ASSERT_TRUE(page) << "nothing left to pay: the success page";
    EXPECT_EQ(page->params["payAmount"].asString(), "0.0");
    EXPECT_EQ(page->params["totalPrice"].asString(), "358");
    EXPECT_EQ(page->params["orderNum"].asString(), "TH777");
    EXPECT_EQ(page->params["reserveType"].toInt(), 2);
    EXPECT_TRUE(reported("hotel_reserve_success"));
    EXPECT_TRUE(reported("submit_hotel_payment"));
}

TEST_F(HotelBookingOrderTest, ThePointsSheetClosesWithoutBooking) {
    setPassword("123456");
    prepayWithPoints(200000);
    fill();
    book("预付");
    ASSERT_TRUE(d.sees("hotelPayWithPointsCover"));
    ASSERT_TRUE(d.tap(HotelPayWithPoints::kCloseLabel)) << d.lastError();
    d.pump(0.5);
    EXPECT_FALSE(d.sees("hotelPayWithPointsCover"));
    EXPECT_FALSE(keypad().up());
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
    EXPECT_TRUE(formOnTop());
}

TEST_F(HotelBookingOrderTest, PayAtHotelGoesToTheSuccessPage) {
    open(writePlan("0"));
    fill();
    service.reply(kSaveOrder, reply("1000", Value::makeDict({{"serialId", "123"}, {"getScore", "35"}})));
    book("预订");
    d.pump(1);
    auto page = lastOpened(Routes::kPaySuccess.name);
    ASSERT_TRUE(page) << d.describe();
    EXPECT_EQ(page->params["orderNum"].asString(), "TH123");
    EXPECT_EQ(page->params["cashbackPoints"].asString(), "35");
    EXPECT_EQ(page->params["reserveType"].toInt(), 0);
    EXPECT_EQ(page->params["orderSourceType"].toInt(), 2);
    EXPECT_EQ(page->params["payAmount"].asString(), "358.0");
    EXPECT_EQ(page->params["totalPrice"].asString(), "358");
    EXPECT_EQ(page->params["cityCode"].asString(), "SHA");
    EXPECT_EQ(page->params["cityName"].asString(), "上海");
    EXPECT_EQ(page->params["productName"].asString(), "和平饭店");
    EXPECT_EQ(page->params["outDate"].asString(), "2016-02-29");
    EXPECT_EQ(page->params["roomTypeId"].asString(), "RT01");
    EXPECT_EQ(page->params["hotelModel"]["hotelId"].asString(), "70");
    EXPECT_TRUE(reported("hotel_reserve_success"));
    // Back on the form after an order, it leaves without asking.
    nav->popViewController(false);
    d.pump(1);
    ASSERT_TRUE(formOnTop());
    EXPECT_FALSE(backAsksBeforeLeaving());
    EXPECT_FALSE(formOnTop());
}

TEST_F(HotelBookingOrderTest, PrepayWithCashLeftGoesToThePaymentScreen) {
    setPassword("123456");
    setCoupons({coupon("C3", "3", "50")});
    prepayWithPoints(150000);
    ASSERT_TRUE(addRooms(1));  // 716: 300 yuan of points, a coupon of 50
    ASSERT_TRUE(flip("couponSwitch"));
    ASSERT_TRUE(useCoupon("代金券(抵50元)"));
    ASSERT_NE(pointsField(), nullptr);
    EXPECT_EQ(pointsField()->text(), "150000");
    EXPECT_EQ(price(), "￥366");
    fill();
    service.reply(kSaveOrder, reply("1000", json(R"([{"serialId":"456","getScore":"8"}])")));
    book("预付");
    ASSERT_TRUE(keypad().up());
    ASSERT_TRUE(keypad().type("123456", 1));
    const Value f = orderFields();
    EXPECT_EQ(f["booking.points"].asString(), "150000");
    EXPECT_EQ(f["booking.pointsDeduction"].asString(), "300");
    EXPECT_EQ(f["booking.couponCode"].asString(), "C3");
    EXPECT_EQ(f["booking.couponAmount"].asString(), "50");
    EXPECT_EQ(f["booking.payAmount"].asString(), "366.0");
    EXPECT_EQ(f["booking.totalAmount"].asString(), "716");
    EXPECT_EQ(f["booking.prepayYN"].asString(), "Y");
    EXPECT_FALSE(lastOpened(Routes::kPaySuccess.name));

    // The payment screen: the cash part, the breakdown of the rooms, nights, points and coupon.
    ASSERT_TRUE(payScreen()) << d.describe();
    EXPECT_TRUE(d.sees("订单支付"));
    EXPECT_TRUE(d.sees("应付总额: ￥366"));
    EXPECT_TRUE(d.sees("支付宝支付")) << "an order to pay, not a guarantee";
    ASSERT_TRUE(d.tap("应付总额: ￥366"));
    d.pump(0);
    for (const char* line : {"￥ 358 * 2间 *1晚", "-￥ 300", "-￥ 50"}) EXPECT_TRUE(d.sees(line)) << line;
    // Paid, the success page has the bare serial number as "TH…" and the order's points.
    service.reply("/pay/alipay/gopay", reply("1000", Value("signed")));
    service.reply("hotelOfHte/searchOrder",
                  reply("1000", json(R"({"stayInfoEntity":{"cityOrder":{"serialId":"TH456","orderStatus":"2"}}})")));
    ASSERT_TRUE(d.tap(HotelNewPayViewController::kPayTitle));
    d.pump(1);
    EXPECT_EQ(service.lastRequest("/pay/alipay/gopay")->fields["orderNum"].asString(), "TH456");
    ASSERT_TRUE(pf::AlipayClient::shared().completeNext(json(R"({"resultStatus":"9000","memo":""})")));
    d.pump(1);
    // The payment is confirmed by the order's own request, which names the hotel the form booked.
    auto asked = service.lastRequest("hotelOfHte/searchOrder");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->fields["booking.crsResNo"].asString(), "TH456");
    EXPECT_EQ(asked->fields["booking.hotelCode"].asString(), "H7");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    auto page = lastOpened(Routes::kPaySuccess.name);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->params["orderNum"].asString(), "TH456");
    EXPECT_EQ(page->params["cashbackPoints"].asString(), "8");
    EXPECT_EQ(page->params["totalPrice"].asString(), "716");
    EXPECT_EQ(page->params["payAmount"].asString(), "366");
}

// ---- A guarantee: handed on unposted, sent by the guarantee form ----

TEST_F(HotelBookingOrderTest, AGuaranteeIsHandedOnUnpostedAndTheGuaranteeFormSendsIt) {
    service.reply("hotelOfHte/getCardTypeList", reply("1000", json(R"([{"cardName":"招商银行"}])")));
    service.reply("hotelOfHte/checkCardNo", reply("1000"));
    service.reply(kSaveOrder, reply("1000", json(R"({"serialId":"9001"})")));
    open(writePlan("1"), "2016-02-28", "2016-03-02");
    ASSERT_TRUE(addRooms(1));
    fill();
    book("担保");
    d.pump(1);
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
    auto pay = payScreen();
    ASSERT_TRUE(pay) << d.describe();
    EXPECT_TRUE(d.sees("担保支付只能使用信用卡支付"));
    EXPECT_TRUE(d.sees("应付总额: ￥2148")) << "2 rooms × 3 nights, nothing taken off";
    EXPECT_TRUE(d.sees("  02月28日入住, 03月02日离店, 预订2间房")) << d.describe();

    // The card, its check, the guarantee form.
    ASSERT_TRUE(d.tap("请选择信用卡类型")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("招商银行")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.typeInto("请输入信用卡号", "6225880012345678")) << d.lastError();
    ASSERT_TRUE(d.tap("下一步"));
    d.pump(1);
    ASSERT_TRUE(d.typeInto("请输入持卡人姓名", "王芳")) << d.lastError();
    ASSERT_TRUE(d.tap("证件类型")) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.pressAlertButton("身份证"));
    d.pump(0.5);
    ASSERT_TRUE(d.typeInto("请输入证件号", "11010519491231002X")) << d.lastError();
    ASSERT_TRUE(d.tap("有效期")) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap(CSTimerPickView::kSureTitle));
    d.pump(1);
    ASSERT_TRUE(d.typeInto("背面3位CVV II码", "123")) << d.lastError();
    ASSERT_TRUE(d.typeInto("请输入银行预留手机号", "13912345678")) << d.lastError();
    d.window()->endEditing(true);
    d.pump(0);
    ASSERT_TRUE(d.tap("确认支付")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(service.requestCount(kSaveOrder), 1u) << d.describe();
    Value sent = orderFields();
    for (const char* key : {"rfo.creditCardInfo.cardNumber", "rfo.creditCardInfo.cardtype", "rfo.creditCardInfo.valiCode",
                            "rfo.creditCardInfo.masterName", "rfo.creditCardInfo.masterMobileNumber",
                            "rfo.creditCardInfo.periodDate", "rfo.creditCardInfo.certificatesType",
                            "rfo.creditCardInfo.certificatesNumber"}) {
        EXPECT_TRUE(sent.dict().count(key)) << key;
        sent.remove(key);
    }
    // The booking's own fields, as the form made them.
    EXPECT_EQ(sent, json(R"({
        "numberOfDays":"3","sourceType":"TH","booking.chainCode":"ZQV","booking.hotelCode":"H7",
        "booking.hotelName":"和平饭店","booking.crsResNo":"","booking.extraResNo":"","booking.roomCode":"SKD",
        "booking.roomName":"高级大床房","pricePolicyId":"P1","booking.rateCode":"P1","booking.adults":"1",
        "booking.childs":"0","booking.numofRooms":"2","booking.startDate":"2016-02-28","booking.endDate":"2016-03-02",
        "booking.guaranteeType":"","booking.cardType":"","booking.cardNumber":"","booking.cardName":"",
        "booking.expirationDate":"","booking.comments":"","booking.earliestTime":"12:00","booking.lastTime":"12:00",
        "booking.payAmount":"2148.0","booking.bookerEntity.cardNo":"","booking.bookerEntity.firstName":"王芳",
        "booking.bookerEntity.lastName":"","booking.bookerEntity.title":"","booking.bookerEntity.mobile":"13900001111",
        "booking.bookerEntity.email":"w@example.com",
        "booking.dailyDetails[0].DailyDate":"2016-02-28","booking.dailyDetails[0].dailyPrice":"358.00",
        "booking.dailyDetails[1].DailyDate":"2016-02-29","booking.dailyDetails[1].dailyPrice":"358.00",
        "booking.dailyDetails[2].DailyDate":"2016-03-01","booking.dailyDetails[2].dailyPrice":"358.00",
        "booking.guestes[0].firstName":"Lei","booking.guestes[0].lastName":"Li","booking.guestes[0].chinesName":"李雷",
        "booking.guestes[0].gender":"男","booking.guestes[0].title":"","booking.guestes[0].mobile":"",
        "booking.guestes[0].email":"","booking.guestes[0].certificateNo":"110101199003074514",
        "booking.totalAmount":"2148","booking.points":"0","booking.pointsDeduction":"0","booking.couponCode":"",
        "booking.couponAmount":"0","booking.cashPrice":"","booking.prepayYN":"N","booking.accountID":"M1",
        "welfareRoomYN":"N"})"));
    EXPECT_TRUE(reported("submit_hotel_guarantee"));
    EXPECT_FALSE(reported("submit_hotel_reserve"));

    // The form made no order itself: back on it, leaving asks.
    nav->popToViewController(nav->viewControllers()[1], false);
    d.pump(1);
    ASSERT_TRUE(formOnTop());
    EXPECT_TRUE(backAsksBeforeLeaving());
}

TEST_F(HotelBookingOrderTest, RefusalsAndFailuresAreSaid) {
    struct Case {
        std::function<void()> script;
        const char* text;
    } cases[] = {
        {[&] { service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"房量不足"}})")); }, "房量不足"},
        {[&] { service.delay(kSaveOrder, 0);
             service.drop(kSaveOrder); }, "很遗憾您的订单生成失败了，请您稍后再试"},
        // "1000" that names no order: the member is told.
        {[&] { service.reply(kSaveOrder, json(R"({"result":{"code":"1000","msg":""},"data":{"serialId":""}})")); },
         "很遗憾您的订单生成失败了，请您稍后再试"},
        {[&] { service.reply(kSaveOrder, json(R"({"result":{"code":"1000","msg":"订单异常"},"data":[]})")); }, "订单异常"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        open(writePlan("0"));
        fill();
        c.script();
        book("预订");
        d.pump(1);
        EXPECT_TRUE(d.sees("提示"));
        EXPECT_TRUE(d.sees(c.text)) << d.describe();
        EXPECT_TRUE(d.pressAlertButton("确认"));
        d.pump(0.5);
        EXPECT_FALSE(lastOpened(Routes::kPaySuccess.name));
        EXPECT_TRUE(formOnTop());
        EXPECT_TRUE(backAsksBeforeLeaving()) << "no order was made";
    }
}

// A plan price is its leading digits ("1e400" 1, "936abc" 936); one without digits reads as absent,
// and so does one below zero (a stay of no price goes to the points sheet, as one of 0 does); one
// below zero posts no order even after the sheet and the password: the form says the order failed.
// A price past the ceiling is never a stay of no price: it is booked at its price. Whatever is
// posted holds no amount that is no finite number or below zero.
TEST_F(HotelBookingOrderTest, PlanPricesThatAreNoFiniteNumberOrBelowZeroPostNoSuchAmount) {
    setPassword("123456");
    enum class Outcome { Posted, PointsSheet, RefusedAfterSheet, Refused };
    struct Case {
        const char* price;
        Outcome outcome;
    } cases[] = {{"NaN", Outcome::PointsSheet}, {"1e400", Outcome::Posted}, {"-100", Outcome::RefusedAfterSheet},
                 {"-1", Outcome::RefusedAfterSheet}, {"0", Outcome::PointsSheet}, {"1", Outcome::Posted},
                 {"12 40", Outcome::Posted}, {"936abc", Outcome::Posted}, {"-0", Outcome::PointsSheet},
                 {"1e39", Outcome::Posted}, {"abc", Outcome::PointsSheet}, {"100000000", Outcome::Posted},
                 {"100000001", Outcome::Refused}, {"99999999999", Outcome::Refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        open(writePlan("0", c.price));
        fill();
        service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"房量不足"}})"));
        const size_t posted = service.requestCount(kSaveOrder);
        book("预订");
        d.pump(1);
        EXPECT_EQ(d.sees(HotelPayWithPoints::kPayTitle),
                  c.outcome == Outcome::PointsSheet || c.outcome == Outcome::RefusedAfterSheet);
        if (c.outcome == Outcome::RefusedAfterSheet) {
            ASSERT_TRUE(d.tap(HotelPayWithPoints::kPayTitle)) << d.lastError();
            d.pump(1);
            ASSERT_TRUE(keypad().type("123456"));
            d.pump(1);
        }
        EXPECT_EQ(service.requestCount(kSaveOrder), posted + (c.outcome == Outcome::Posted ? 1 : 0));
        EXPECT_EQ(d.sees("很遗憾您的订单生成失败了，请您稍后再试"),
                  c.outcome == Outcome::RefusedAfterSheet || c.outcome == Outcome::Refused);
        for (const auto& sent : service.requests(kSaveOrder)) {
            for (const auto& [key, value] : sent.fields.dict()) {
                // The order's own fields (the envelope's device identifiers are no amounts).
                if (key.rfind("ai.", 0) == 0 || key.rfind("bi.", 0) == 0 || key == "sign") continue;
                const double number = std::strtod(value.toString().c_str(), nullptr);
                EXPECT_TRUE(std::isfinite(number) && (number >= 0 || key.find("obile") != std::string::npos))
                    << key << "=" << value.toString();
            }
        }
        if (c.outcome != Outcome::PointsSheet) {
            EXPECT_TRUE(d.pressAlertButton("确认"));
        } else {
            EXPECT_TRUE(d.tap(HotelPayWithPoints::kCloseLabel)) << d.lastError();  // the sheet closed
        }
        d.pump(0.5);
    }
}

TEST_F(HotelBookingOrderTest, AReplyTheClientHandledAddsNoAlert) {
    open(writePlan("0"));
    fill();
    service.reply(kSaveOrder, json(R"({"result":{"code":"3005","msg":"系统维护中"}})"));
    book("预订");
    d.pump(1);
    EXPECT_FALSE(d.sees("确认")) << d.describe();
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
    EXPECT_TRUE(backAsksBeforeLeaving());
}

TEST_F(HotelBookingOrderTest, LeavingBeforeAnOrderAsks) {
    open(writePlan("0"));
    ASSERT_TRUE(d.back());
    d.pump(0);
    EXPECT_TRUE(d.sees("您的订单尚未完成,是否确定要离开当前页面"));
    ASSERT_TRUE(d.pressAlertButton("欢乐继续"));
    d.pump(1);
    EXPECT_TRUE(formOnTop());
    ASSERT_TRUE(d.back());
    d.pump(0);
    ASSERT_TRUE(d.pressAlertButton("残忍退出"));
    d.pump(1);
    EXPECT_FALSE(formOnTop());
}

}  // namespace
}  // namespace hoteltest
