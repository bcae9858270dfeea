// The hotel booking form's book button: checks, password steps, the order request and its outcomes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "HotelWriteFixture.h"
#include "hotel/HotelDetailWriteRoomNumCell.h"
#include "hotel/HotelDetailWriteSwitchTableViewCell.h"
#include "platform/ui/Switch.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/net/NetworkInterfaces.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlayPCM.h"

namespace hoteltest {
namespace {

class HotelBookingOrderTest : public HotelWriteTest {
protected:
    void fill(size_t guests = 1) {
        std::vector<std::shared_ptr<TravellerModel>> list;
        for (size_t i = 0; i < guests; ++i) list.push_back(guest("客" + std::to_string(i + 1)));
        chooseGuests(list);
        chooseContact();
    }
    // A prepaid form with the points switch on.
    void prepayWithPoints(long points, const std::string& price = "358.00") {
        setPoints(points);
        open(writePlan("2", price));
        ASSERT_TRUE(d->tap("youHuiQuanYiButton"));
        d->pump(0);
        auto row = std::dynamic_pointer_cast<HotelDetailWriteSwitchTableViewCell>(
            table()->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 5)));
        ASSERT_TRUE(row);
        ASSERT_TRUE(d->tapView(row->switchBtn()));
        d->pump(0);
    }
    void book() {
        ASSERT_TRUE(d->tapView(form->payBtn())) << d->lastError();
        d->pump(0.5);
    }
    std::shared_ptr<HotelNewPayViewController> payScreen() {
        return std::dynamic_pointer_cast<HotelNewPayViewController>(topScreen());
    }
};

TEST_F(HotelBookingOrderTest, ThOrderKeysInTheirOrder) {
    open(writePlan("0"), "2016-02-28", "2016-03-01");
    fill();
    std::vector<std::string> keys;
    for (const auto& [key, value] : form->orderParameters()) keys.push_back(key);
    const std::vector<std::string> expected{
        "numberOfDays", "sourceType", "booking.chainCode", "booking.hotelCode", "booking.hotelName", "booking.crsResNo",
        "booking.extraResNo", "booking.roomCode", "booking.roomName", "pricePolicyId", "booking.rateCode", "booking.adults",
        "booking.childs", "booking.numofRooms", "booking.startDate", "booking.endDate", "booking.guaranteeType",
        "booking.cardType", "booking.cardNumber", "booking.cardName", "booking.expirationDate", "booking.comments",
        "booking.earliestTime", "booking.lastTime", "booking.payAmount", "booking.bookerEntity.cardNo",
        "booking.bookerEntity.firstName", "booking.bookerEntity.lastName", "booking.bookerEntity.title",
        "booking.bookerEntity.mobile", "booking.bookerEntity.email", "booking.dailyDetails[0].DailyDate",
        "booking.dailyDetails[0].dailyPrice", "booking.dailyDetails[1].DailyDate", "booking.dailyDetails[1].dailyPrice",
        "booking.guestes[0].firstName", "booking.guestes[0].lastName", "booking.guestes[0].chinesName",
        "booking.guestes[0].gender", "booking.guestes[0].title", "booking.guestes[0].mobile", "booking.guestes[0].email",
        "booking.guestes[0].certificateNo", "booking.totalAmount", "booking.points", "booking.pointsDeduction",
        "booking.couponCode", "booking.couponAmount", "booking.cashPrice", "booking.prepayYN", "booking.accountID",
        "welfareRoomYN"};
    EXPECT_EQ(keys, expected);

    book();
    const Value f = orderFields();
    const std::pair<const char*, const char*> sent[] = {
        {"numberOfDays", "2"}, {"sourceType", "TH"}, {"booking.hotelCode", "H7"}, {"booking.roomCode", "SKD"},
        {"booking.rateCode", "P1"}, {"booking.numofRooms", "1"}, {"booking.earliestTime", "12:00"},
        {"booking.dailyDetails[0].DailyDate", "2016-02-28"}, {"booking.dailyDetails[0].dailyPrice", "358.00"},
        {"booking.dailyDetails[1].DailyDate", "2016-02-29"}, {"booking.dailyDetails[1].dailyPrice", "358.00"},
        {"booking.bookerEntity.firstName", "王芳"}, {"booking.guestes[0].gender", "男"},
        {"booking.payAmount", "716.0"}, {"booking.totalAmount", "716"}, {"booking.points", "0"},
        {"booking.pointsDeduction", "0"}, {"booking.couponCode", ""}, {"booking.couponAmount", "0"},
        {"booking.prepayYN", "N"}, {"booking.accountID", "M1"}, {"welfareRoomYN", "N"}};
    for (const auto& [key, value] : sent) EXPECT_EQ(f[key].asString(), value) << key;
    EXPECT_EQ(f.dict().size(), keys.size());
}

TEST_F(HotelBookingOrderTest, CtOrderNamesTheOtherGuestsAndTheDeviceAddress) {
    for (const Value& code : {Value(""), Value::null()}) {
        open(writePlan("0", "358.00", {{"welfareRoomYN", "Y"}}), "2016-02-28", "2016-02-29",
             Value::makeDict({{"name", "锦江之星"}, {"hotelCode", code}, {"hotelId", "88"}}));
        auto row = cell<HotelDetailWriteRoomNumCell>(1, 0);
        d->tapView(row->addBtn());
        d->pump(0);
        chooseGuests({guest("甲"), guest("乙", "13700000002"), guest("丙")});
        chooseContact();
        service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"满房"}})"));
        book();
        d->pump(1);
        ASSERT_TRUE(d->pressAlertButton("确认"));
        d->pump(0.5);
        const Value f = orderFields();
        EXPECT_EQ(f["sourceType"].asString(), "CT");
        EXPECT_EQ(f["rfo.hotelInfo.hotelId"].asString(), "88");
        EXPECT_EQ(f["rfo.guestInfo.guestName"].asString(), "甲");
        EXPECT_EQ(f["rfo.guestInfo.otherGuests"].asString(), "乙,丙");
        EXPECT_EQ(f["rfo.guestInfo.guestMobile"].asString(), "13900001111");  // the first guest has none
        EXPECT_EQ(f["rfo.platInfo.orderIP"].asString(), "127.0.0.1");         // no "en0"
        EXPECT_EQ(f["booking.guestes[2].chinesName"].asString(), "丙");
        EXPECT_EQ(f["welfareRoomYN"].asString(), "Y");
        EXPECT_FALSE(f.dict().count("booking.hotelCode"));
    }
}

TEST_F(HotelBookingOrderTest, ChecksInOrderPostNothing) {
    setPoints(3000);
    open(writePlan("2", "200"));
    auto refusedWith = [&](const std::string& text) {
        book();
        EXPECT_TRUE(d->sees(text)) << d->describe();
        EXPECT_TRUE(d->pressAlertButton(d->sees("去设置") ? "去设置" : "确定"));
        d->pump(0.5);
    };
    refusedWith("请选择入住人");
    auto rooms = cell<HotelDetailWriteRoomNumCell>(1, 0);
    d->tapView(rooms->addBtn());
    d->tapView(rooms->addBtn());
    d->pump(0);
    chooseGuests({guest("甲"), guest("乙"), guest("丙")});
    d->tapView(rooms->minusBtn());
    d->tapView(rooms->minusBtn());
    d->pump(0);
    refusedWith("该订单最多住2人");
    chooseGuests({guest("甲")});
    refusedWith("请选择联系人");
    chooseContact();
    ASSERT_TRUE(d->tap("youHuiQuanYiButton"));
    d->pump(0);
    auto points = cell<HotelDetailWriteSwitchTableViewCell>(5, 0);
    d->tapView(points->switchBtn());
    d->pump(0);
    book();
    EXPECT_TRUE(d->sees("您还未设置积分支付密码,未保障您的支付安全,请设置积分支付密码"));
    EXPECT_TRUE(d->sees("取消"));
    ASSERT_TRUE(d->pressAlertButton("去设置"));
    d->pump(1);
    auto screen = lastOpened(Routes::kSetPayPassword);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->params["titleName"].asString(), "设置支付密码");
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
}

TEST_F(HotelBookingOrderTest, PointsUnderTwoHundredYuanPostAtOnceAndMoreAskTheKeypad) {
    setPassword("123456");
    prepayWithPoints(99500, "300");  // 199 yuan of points, 101 to pay
    fill();
    EXPECT_EQ(form->remainingPrice(), 199);
    service.reply(kSaveOrder, reply("1000", Value::makeDict({{"serialId", "9"}})));
    service.delay(kSaveOrder, 2.0);
    ASSERT_TRUE(d->tapView(form->payBtn()));
    d->pump(0);
    EXPECT_TRUE(d->sees("预订中...")) << d->describe();
    EXPECT_FALSE(keypadUp());
    d->pump(3);
    EXPECT_EQ(service.requests(kSaveOrder).size(), 1u);

    service.delay(kSaveOrder, 0);
    prepayWithPoints(100000, "300");  // 200 yuan
    fill();
    book();
    ASSERT_TRUE(keypadUp()) << d->describe();
    enterOnKeypad("654321");
    EXPECT_TRUE(d->sees("密码输入错误"));
    auto notice = ProgressOverlayPCM::currentOverlay();
    EXPECT_TRUE(d->find(ProgressOverlayPCM::kErrorIcon)) << d->describe();
    EXPECT_FALSE(d->find(ProgressOverlayPCM::kSuccessIcon));
    EXPECT_TRUE(keypadUp());  // the keypad stays
    EXPECT_EQ(service.requests(kSaveOrder).size(), 1u);
    ASSERT_TRUE(d->tap(ZCTradeInputView::kFindTitle)) << d->lastError();
    d->pump(1);
    auto screen = lastOpened(Routes::kSetPayPassword);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->params["titleName"].asString(), "找回密码");
}

TEST_F(HotelBookingOrderTest, AnOrderPaidWhollyWithPointsShowsTheSheetThenTheKeypad) {
    setPassword("123456");
    prepayWithPoints(200000);  // 179000 points cover 358
    chooseGuests({guest("韩梅梅", "", "2", "G12345678")});
    chooseContact();
    EXPECT_EQ(form->truePayPrice(), 0);
    book();
    auto sheet = form->hotelPayWithPoints();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(d->sees("¥358.0*1晚")) << d->describe();
    EXPECT_TRUE(d->sees("护照:G12345678"));
    EXPECT_TRUE(d->seesContaining("取消后使用的优惠券将不予返还")) << d->describe();  // a hotel with a code
    EXPECT_FALSE(keypadUp());
    ASSERT_TRUE(d->tapView(sheet->pointPayBtn()));
    d->pump(0.5);
    EXPECT_TRUE(keypadUp());
    EXPECT_FALSE(sheet->coverView());
    EXPECT_FALSE(sheet->superview());
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
}

TEST_F(HotelBookingOrderTest, PayAtHotelGoesToTheSuccessPage) {
    open(writePlan("0"));
    fill();
    service.reply(kSaveOrder, reply("1000", Value::makeDict({{"serialId", "123"}, {"getScore", "35"}})));
    book();
    d->pump(1);
    auto page = lastOpened(Routes::kPaySuccess);
    ASSERT_TRUE(page) << d->describe();
    EXPECT_EQ(page->params["orderNum"].asString(), "TH123");
    EXPECT_EQ(page->params["cashbackPoints"].asString(), "35");
    EXPECT_EQ(page->params["reserveType"].toInt(), 0);
    EXPECT_EQ(page->params["orderSourceType"].toInt(), 2);
    EXPECT_EQ(page->params["payAmount"].asString(), "358.0");
    EXPECT_EQ(page->params["cityCode"].asString(), "SHA");
    EXPECT_EQ(form->orderNum(), std::optional<std::string>("123"));
    // Back after an order leaves without asking.
    form->backHome();
    d->pump(1);
    EXPECT_TRUE(pf::ShownAlert::visible().empty());
}

TEST_F(HotelBookingOrderTest, PrepayWithCashLeftGoesToThePaymentScreen) {
    setPassword("123456");
    prepayWithPoints(150000);
    fill();
    EXPECT_EQ(form->remainingPrice(), 300);
    service.reply(kSaveOrder, reply("1000", json(R"([{"serialId":"456","getScore":"8"}])")));
    book();
    ASSERT_TRUE(keypadUp());
    enterOnKeypad("123456");
    d->pump(1);
    const Value f = orderFields();
    EXPECT_EQ(f["booking.points"].asString(), "150000");
    EXPECT_EQ(f["booking.pointsDeduction"].asString(), "300");
    EXPECT_EQ(f["booking.payAmount"].asString(), "58.0");
    EXPECT_EQ(f["booking.prepayYN"].asString(), "Y");
    auto pay = payScreen();
    ASSERT_TRUE(pay) << d->describe();
    EXPECT_EQ(pay->orderNum(), "456");
    EXPECT_EQ(pay->getScore(), "8");
    EXPECT_EQ(pay->travellCardPrice(), 300);
    EXPECT_FALSE(pay->isCreditOrder());
    EXPECT_EQ(pay->roomPrice(), 358);
}

TEST_F(HotelBookingOrderTest, AGuaranteeIsHandedOnUnposted) {
    open(writePlan("1"));
    fill();
    book();
    EXPECT_TRUE(service.requests(kSaveOrder).empty());
    auto pay = payScreen();
    ASSERT_TRUE(pay) << d->describe();
    EXPECT_TRUE(pay->isCreditOrder());
    EXPECT_EQ(pay->orderNum(), "");
    EXPECT_EQ(pay->roomType(), "城景大床");
    EXPECT_FALSE(form->orderNum());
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
        open(writePlan("0"));
        fill();
        c.script();
        book();
        d->pump(1);
        EXPECT_TRUE(d->sees("提示")) << c.text;
        EXPECT_TRUE(d->sees(c.text)) << d->describe();
        EXPECT_TRUE(d->pressAlertButton("确认"));
        d->pump(0.5);
        EXPECT_FALSE(form->orderNum());
        EXPECT_FALSE(lastOpened(Routes::kPaySuccess));
    }
}

// A plan price that is no finite number reads as absent (a stay of no price goes to the points
// sheet, as one of 0 does), and one below zero posts no order: the form says the order failed.
// Whatever is posted holds no amount that is no finite number or below zero.
TEST_F(HotelBookingOrderTest, PlanPricesThatAreNoFiniteNumberOrBelowZeroPostNoSuchAmount) {
    enum class Outcome { Posted, Refused, PointsSheet };
    struct Case {
        const char* price;
        Outcome outcome;
    } cases[] = {{"NaN", Outcome::PointsSheet}, {"1e400", Outcome::PointsSheet}, {"-100", Outcome::Refused},
                 {"-1", Outcome::Refused},      {"0", Outcome::PointsSheet},     {"1", Outcome::Posted}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        open(writePlan("0", c.price));
        fill();
        service.reply(kSaveOrder, json(R"({"result":{"code":"1010","msg":"房量不足"}})"));
        const size_t posted = service.requestCount(kSaveOrder);
        book();
        d->pump(1);
        EXPECT_EQ(service.requestCount(kSaveOrder), posted + (c.outcome == Outcome::Posted ? 1 : 0));
        EXPECT_EQ(d->sees("很遗憾您的订单生成失败了，请您稍后再试"), c.outcome == Outcome::Refused);
        EXPECT_EQ(d->sees(HotelPayWithPoints::kPayTitle), c.outcome == Outcome::PointsSheet);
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
            EXPECT_TRUE(d->pressAlertButton("确认"));
        }
        d->pump(0.5);
    }
}

TEST_F(HotelBookingOrderTest, AReplyTheClientHandledAddsNoAlert) {
    open(writePlan("0"));
    fill();
    service.reply(kSaveOrder, json(R"({"result":{"code":"3005","msg":"系统维护中"}})"));
    book();
    d->pump(1);
    EXPECT_FALSE(d->sees("确认")) << d->describe();
    EXPECT_FALSE(form->orderNum());
}

TEST_F(HotelBookingOrderTest, LeavingBeforeAnOrderAsks) {
    open(writePlan("0"));
    form->backHome();
    d->pump(0);
    EXPECT_TRUE(d->sees("您的订单尚未完成,是否确定要离开当前页面"));
    ASSERT_TRUE(d->pressAlertButton("欢乐继续"));
    d->pump(1);
    EXPECT_EQ(topScreen(), form);
    auto nav = form->navigationController();
    form->backHome();
    ASSERT_TRUE(d->pressAlertButton("残忍退出"));
    d->pump(1);
    EXPECT_NE(nav->topViewController(), form);
}

}  // namespace
}  // namespace hoteltest
