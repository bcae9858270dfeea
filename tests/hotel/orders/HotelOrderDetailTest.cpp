// One hotel order: its request, rows, cancellation, telephone sheet, price breakdown and paying
// again.
#include "../payment/HotelPayFixture.h"

#include "core/orders/PCMOrderListModel.h"
#include "widgets/NewFlightPriceDetail.h"
#include "hotel/HotelMapViewController.h"
#include "hotel/detail/TipDetailFareVIew.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "platform/controllers/Application.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "widgets/NoticeCommon.h"

using namespace hotelpaytest;

namespace {

constexpr const char* kSearch = "hotelOfHte/searchOrder";

// A stay of 2 rooms and 3 nights for 1000 yuan, `points` spent, arriving `arrival`.
Value stayReply(const std::string& arrival = "2026-02-10 14:00:00", const std::string& points = "0",
                const std::string& prePay = "N", const Value& extra = Value::makeDict()) {
    Value stay = json(R"({
        "departure":"2026-02-13 14:00:00","crsResNo":"TH5201314","booker":"张伟","bookerPhone":"13800138000",
        "guestLastName":"张","guestFirstName":"伟","totalAmount":"1000","payAmount":"950",
        "couponAmount":"0","getScore":"93",
        "bookingEntity":{"status":"1","totalAmount":"1000","payAmount":"950","numofRooms":"2","breakfast":"2",
                         "prepayYN":"Y","failDesc":"房间已满"},
        "guestes":[],
        "hotelbean":{"name":"澜庭酒店","address":"北京市东城区王府井大街1号","phone":"010-65120000",
                     "roomList":[{"roomTypeCodeDescription":"高级大床房","roomName":"大床房","bed":"大床","adsl":"5",
                                  "pricePolicyList":[{"roomBreakfast":"双早;含税"}]}]}})");
    stay.set("arrival", arrival);
    stay.set("points", points);
    stay.set("prePayStatus", prePay);
    for (const auto& [key, value] : extra.dict()) stay.set(key, value);
    return Value::makeDict({{"result", Value::makeDict({{"code", "1000"}, {"msg", ""}})},
                            {"data", Value::makeDict({{"stayInfoEntity", stay}})}});
}

std::shared_ptr<PCMOrderListModel> listItem(const std::string& number, const std::string& status = "1") {
    return PCMOrderListModel::fromDictionary(Value::makeDict(
        {{"orderNum", number},
         {"orderType", "2"},
         {"orderStatus", status},
         {"productName", "澜庭酒店"},
         {"totalAmount", "1000"},
         {"payAmount", "950"},
         {"hotelbean", Value::makeDict({{"hotelCode", "BJ001"}, {"roomCode", "SK"}, {"prepayYN", "Y"},
                                        {"points", "0"}, {"pointsDeduction", "0"}})}}));
}

class HotelOrderDetail : public HotelPayTest {
protected:
    std::shared_ptr<HotelOrderDetailViewController> detail;
    std::shared_ptr<HotelOrderListViewController> below;

    void openDetail(const std::string& number, const std::string& status = "1") {
        service.reply("commonOrder/orderList", json(R"({"result":{"code":"1000","msg":""},"data":[]})"));
        below = std::make_shared<HotelOrderListViewController>();
        d->showScreen(below);
        d->pump(1);
        detail = std::make_shared<HotelOrderDetailViewController>();
        detail->setCode(number);
        detail->setModel(listItem(number, status));
        below->navigationController()->pushViewController(detail, false);
        d->pump(1);
    }
    std::string rowText(long row, const std::function<std::string(pf::TableViewCell&)>& read) {
        auto cell = detail->tableView()->cellForRowAtIndexPath(pf::IndexPath{0, row});
        return cell ? read(*cell) : std::string("(no row)");
    }
    void cancel() {
        ASSERT_TRUE(d->tap("取消订单")) << d->lastError();
        d->pump(0);
    }
};

}  // namespace

TEST_F(HotelOrderDetail, TheOrderRequestNamesTheOrderByItsKind) {
    service.reply(kSearch, stayReply());
    openDetail("TH5201314");
    EXPECT_EQ(callerFields(*service.lastRequest(kSearch)),
              json(R"({"booking.crsResNo":"TH5201314","booking.hotelCode":"BJ001","booking.accountID":"M1",
                       "booking.bookerEntity.cardNo":"M1"})"));
    openDetail("THCT889");
    EXPECT_EQ(callerFields(*service.lastRequest(kSearch)), json(R"({"rfo.serialIds":"THCT889"})"));
}

TEST_F(HotelOrderDetail, RowsShowTheStay) {
    service.reply(kSearch, stayReply());
    openDetail("TH5201314");
    EXPECT_EQ(detail->title(), "澜庭酒店");
    for (const char* text : {"待支付", "￥1000", "在线支付", "澜庭酒店", "地址:北京市东城区王府井大街1号", "高级大床房",
                             "02月10日-02月13日", "共3晚  2间", "大床", "双早早餐", "免费有线宽带", "张伟",
                             "张伟  13800138000", "TH5201314", "去支付"}) {
        EXPECT_TRUE(d->sees(text)) << text;
    }
    EXPECT_TRUE(detail->bottomView()) << "an unpaid booking has the payment bar";
}

TEST_F(HotelOrderDetail, TextHelpers) {
    const std::pair<const char*, const char*> breakfast[] = {{"双早", "双早早餐"}, {"含早餐;x", "含早餐"}, {"无早", "无早餐"}};
    for (const auto& [plan, shown] : breakfast) {
        SCOPED_TRACE(plan);
        Value reply = stayReply();
        Value stay = reply["data"]["stayInfoEntity"];
        Value hotel = stay["hotelbean"];
        Value rooms = hotel["roomList"];
        Value room = rooms[size_t(0)];
        room.set("pricePolicyList", Value::makeArray({Value::makeDict({{"roomBreakfast", plan}})}));
        hotel.set("roomList", Value::makeArray({room}));
        stay.set("hotelbean", hotel);
        service.reply(kSearch, Value::makeDict({{"result", reply["result"]},
                                                {"data", Value::makeDict({{"stayInfoEntity", stay}})}}));
        openDetail("TH1");
        EXPECT_EQ(detail->breakfastText(), shown);
    }
    for (const auto& [code, text] : std::vector<std::pair<std::string, std::string>>{
             {"1", "有（全免）"}, {"8", "收费无线宽带"}, {"9", "无宽带"}, {"", "无宽带"}, {"0", "无宽带"}}) {
        EXPECT_EQ(HotelOrderDetailViewController::returnAdslWith(code), text) << code;
    }
    EXPECT_EQ(HotelOrderDetailViewController::telephoneNumbers("010-65120000"),
              std::vector<std::string>{"010-65120000"});
    EXPECT_EQ(HotelOrderDetailViewController::telephoneNumbers("010-65120000,65120001"),
              (std::vector<std::string>{"010-65120000", "010-65120001"}));
    EXPECT_EQ(HotelOrderDetailViewController::compareDateFrom("2026/02/10 14:00:00", "2026-02-13 12:00:00"), 2);
    EXPECT_EQ(HotelOrderDetailViewController::compareDateFrom("2026-02-10", "2026-02-13 12:00:00"), 0);
}

TEST_F(HotelOrderDetail, GuestsFallBackToTheSummaryName) {
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N",
                                     json(R"({"guestes":[{"chinesName":"李娜"},{"chinesName":"王强"}]})")));
    openDetail("TH1");
    EXPECT_EQ(detail->guestText(), "李娜,王强");
    service.reply(kSearch, stayReply());
    openDetail("TH2");
    EXPECT_EQ(detail->guestText(), "张伟");
}

TEST_F(HotelOrderDetail, CancelRules) {
    // Clock: 2026-01-15 10:00. Arrival 47 hours ahead is refused, 49 hours ahead goes out.
    struct Case {
        const char* name;
        const char* listStatus;
        const char* arrival;
        const char* prePay;
        const char* refusal;  // nullptr: the request goes out
    };
    const Case cases[] = {
        {"cancelled already", "8", "2026-03-01 14:00:00", "Y", "该订单已取消"},
        {"prepaid, 47 h ahead", "1", "2026-01-17 09:00:00", "Y", "48小时以内无法取消订单"},
        {"prepaid, 30 h ago", "1", "2026-01-14 04:00:00", "Y", "48小时以内无法取消订单"},
        {"prepaid, unreadable", "1", "明天", "Y", "48小时以内无法取消订单"},
        {"prepaid, 49 h ahead", "1", "2026-01-17 11:00:00", "Y", nullptr},
        {"prepaid, 3 days ago", "1", "2026-01-12 09:00:00", "Y", nullptr},
        {"pay at hotel, 1 h ahead", "1", "2026-01-15 11:00:00", "N", nullptr},
    };
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1009","msg":"不能取消"}})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.reply(kSearch, stayReply(c.arrival, "0", c.prePay));
        openDetail("TH1", c.listStatus);
        const size_t before = service.requestCount("hotelOfHte/deleteOrder");
        cancel();
        if (std::string(c.listStatus) != "8") {
            EXPECT_EQ(alertMessage(), "确认取消此订单?");
            ASSERT_TRUE(press("确定"));
        }
        if (c.refusal) {
            EXPECT_EQ(alertMessage(), c.refusal);
            EXPECT_EQ(service.requestCount("hotelOfHte/deleteOrder"), before);
        } else {
            EXPECT_EQ(service.requestCount("hotelOfHte/deleteOrder"), before + 1);
            EXPECT_EQ(alertMessage(), "不能取消");
        }
        ASSERT_TRUE(d->pressAlertButton(alert()->buttonTitles().back()));
        d->pump(1);
    }
}

TEST_F(HotelOrderDetail, ACancellationReturnsToTheRefreshedList) {
    service.reply(kSearch, stayReply("2026-03-01 14:00:00"));
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1000","msg":""}})"));
    openDetail("TH1");
    const size_t loads = service.requestCount("commonOrder/orderList");
    cancel();
    ASSERT_TRUE(press("确定"));
    EXPECT_EQ(callerFields(*service.lastRequest("hotelOfHte/deleteOrder")), json(R"({
        "booking.crsResNo":"TH1","rfo.serialId":"TH1","rfo.cancelReasonCode":"1","booking.totalAmount":"1000",
        "booking.payAmount":"950","booking.points":"0","booking.pointsDeduction":"0","rfo.mobile":"13800138000"})"));
    EXPECT_EQ(NoticeCommon::statusBarText(), "订单取消成功");
    EXPECT_EQ(top(), below);
    EXPECT_TRUE(below->isRefresh());
    EXPECT_GT(service.requestCount("commonOrder/orderList"), loads);

    // "1010" returns too, without the notice.
    service.reply("hotelOfHte/deleteOrder", json(R"({"result":{"code":"1010","msg":"x"}})"));
    d->pump(3);
    openDetail("TH1");
    cancel();
    ASSERT_TRUE(press("确定"));
    EXPECT_EQ(top(), below);
    EXPECT_NE(NoticeCommon::statusBarText(), "订单取消成功");
}

TEST_F(HotelOrderDetail, TelephoneSheetWithOneOrTwoNumbers) {
    Value extra = json(R"({"hotelbean":{"name":"澜庭酒店","phone":"010-65120000,65120001"}})");
    service.reply(kSearch, stayReply("2026-03-01 14:00:00", "0", "N", extra));
    openDetail("TH1");
    ASSERT_TRUE(d->tap("联系酒店")) << d->lastError();
    d->pump(0);
    EXPECT_TRUE(d->sees("010-65120000"));
    EXPECT_TRUE(d->sees("010-65120001"));
    ASSERT_TRUE(d->tap("010-65120001"));
    d->pump(0);
    ASSERT_FALSE(pf::Application::shared().openedURLs().empty());
    EXPECT_EQ(pf::Application::shared().openedURLs().back(), "tel://010-65120001");
    EXPECT_FALSE(detail->cover());
    EXPECT_FALSE(d->sees("010-65120000"));
}

TEST_F(HotelOrderDetail, PointsLinesInTheBreakdownAndTheFeePopUp) {
    for (const auto& [points, line] : std::vector<std::pair<std::string, std::string>>{{"499", ""}, {"500", "-￥1"}}) {
        SCOPED_TRACE(points);
        service.reply(kSearch, stayReply("2026-02-10 14:00:00", points));
        openDetail("TH1");
        auto lines = detail->priceLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].second, "¥167*2间*3晚");
        EXPECT_EQ(lines.size(), line.empty() ? 1u : 2u);
        ASSERT_TRUE(d->tap("明细")) << d->lastError();
        d->pump(1);
        EXPECT_TRUE(detail->myflightcell());
        EXPECT_EQ(d->sees("积分"), !line.empty());
        if (!line.empty()) {
            EXPECT_TRUE(d->sees(line));
        }
        ASSERT_TRUE(d->tap("明细"));
        d->pump(1);
        EXPECT_FALSE(detail->dimBtn());

        ASSERT_TRUE(d->tap("费用明细")) << d->lastError();
        d->pump(0);
        auto fare = std::dynamic_pointer_cast<TipDetailFareVIew>(detail->detailfareCover()->subviews().front());
        ASSERT_TRUE(fare);
        EXPECT_EQ(fare->youHuiView()->hidden, line.empty());
        EXPECT_EQ(fare->costJiFenLabel()->text(), line.empty() ? "-￥0元" : "-￥1元");
        EXPECT_EQ(fare->totalPriceLabel()->text(), "￥167x2间x3晚");
        ASSERT_TRUE(d->back());
        d->pump(1);
        EXPECT_FALSE(detail->detailfareCover());
    }
}

TEST_F(HotelOrderDetail, PayAgainAndTheMap) {
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "1000"));
    openDetail("TH5201314");
    ASSERT_TRUE(d->tap("去支付")) << d->lastError();
    d->pump(1);
    auto pay = topAs<HotelNewPayViewController>();
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->orderNum(), "5201314");
    EXPECT_EQ(pay->roomPrice(), 166);
    EXPECT_EQ(pay->nights(), 3);
    EXPECT_EQ(pay->roomNum(), 2);
    EXPECT_EQ(pay->inDate(), "2026-02-10");
    EXPECT_EQ(pay->outDate(), "2026-02-13");
    EXPECT_EQ(pay->travellCardPrice(), 2);
    pay->navigationController()->popViewController(false);
    d->pump(1);
    ASSERT_TRUE(d->tap("地图导航"));
    d->pump(1);
    auto map = topAs<HotelMapViewController>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isFromHotelDetailViewController());
    ASSERT_EQ(map->hotelList().size(), 1u);
}

TEST_F(HotelOrderDetail, AFailedBookingShowsItsReasonOnce) {
    service.reply(kSearch, stayReply());
    openDetail("TH1", "19");
    EXPECT_EQ(alertMessage(), "房间已满");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"我知道了"});
}

TEST_F(HotelOrderDetail, GoingBackToTheSuccessPageHandsItTheNumber) {
    service.reply(kSearch, stayReply());
    auto page = TRPaySuccessViewController::fromParameters(json(R"({"orderSourceType":2,"reserveType":2,"orderNum":"TH1"})"));
    d->showScreen(page);
    d->pump(1);
    ASSERT_TRUE(d->tap("订单详情"));
    d->pump(1);
    detail = std::dynamic_pointer_cast<HotelOrderDetailViewController>(page->navigationController()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->listMode()->hotelbean->prepayYN, "Y");
    detail->setCode("TH42");
    ASSERT_TRUE(d->back());
    d->pump(1);
    EXPECT_EQ(page->orderNum(), "TH42");
}

TEST_F(HotelOrderDetail, AStayOfNoNightOrNoRoomDividesByOne) {
    Value extra = json(R"({"departure":"2026-02-10 18:00:00",
        "bookingEntity":{"status":"1","totalAmount":"1000","payAmount":"950","numofRooms":"0","breakfast":"2",
                         "prepayYN":"Y"}})");
    service.reply(kSearch, stayReply("2026-02-10 14:00:00", "0", "N", extra));
    openDetail("TH7");
    auto lines = detail->priceLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].second, "¥1000*0间*0晚");
    ASSERT_TRUE(d->tap("去支付")) << d->lastError();
    d->pump(1);
    auto pay = topAs<HotelNewPayViewController>();
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->nights(), 1);
    EXPECT_EQ(pay->roomNum(), 1);
    EXPECT_EQ(pay->roomPrice(), 1000);
}
