// Every amount of the hotel screens that is read by its integer value, or shown as the service
// wrote it, fed the same texts through the screen that reads it. An integer value is the text's
// leading decimal integer after blanks and a sign, whatever follows dropped ("10.555" 10, " 300"
// and "300元" 300, "1e3" 1, "+10" 10); an amount below zero and an empty one count as a missing
// one. Past the ceiling a price or a minimum spend is more than any stay (the minimum is never
// reached, the price never cheap) and a balance or a deduction counts nothing. What is paid is
// read strictly: a text that is no plain decimal pays nothing. A figure shown as written keeps
// every character; the rooms and the booking kind of a plan are counted by their integer value.
// A figure the service sends as a JSON number is read as the number it is: its plain decimal, every
// integral digit and no exponent (1e20 is past the ceiling, 2e-7 is 0). A price past the ceiling
// shows as its integer value, never as a small figure nor as the ceiling's own, and is never booked.
// An order paid again pays its total as everything paid is read (" 300", "300元" and "1e3" pay
// nothing), its cuts and its rooms by their integer value, on what it shows and on what it pays alike.
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "HotelDetailFixture.h"
#include "booking/HotelWriteFixture.h"
#include "core/orders/PCMOrderListModel.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/HotelRoutes.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "hotel/detail/TipDetailFareVIew.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/FrontAlert.h"
#include "support/ViewTree.h"
#include "widgets/PCMOrderTableViewCell1.h"

namespace hoteltest {

class IntegerAmounts : public HotelWriteTest {
protected:
    void SetUp() override {
        HotelWriteTest::SetUp();
        HotelRoutes::registerRoutes();  // the real detail, payment screen and order screens
    }

    // The first visible text that starts with `head` (and ends with `tail`), "(none)" otherwise.
    std::string shownText(const std::string& head, const std::string& tail = "") const {
        for (const auto& text : d.visibleTexts()) {
            if (text.rfind(head, 0) == 0 && text.size() >= head.size() + tail.size() &&
                text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
                return text;
            }
        }
        return "(none)";
    }
    // Whatever a row left on the key window goes, and the opener is alone again.
    void leaveAll() {
        for (int i = 0; i < 3 && alert(); ++i) press(alert()->buttonTitles().front(), 0.5);
        if (auto window = pf::Window::keyWindow()) {
            const auto views = window->subviews();
            for (const auto& view : views) {
                if (view != nav->view()) view->removeFromSuperview();
            }
        }
        nav->setViewControllers({opener}, false);
        d.pump(0.5);
    }

    // ---- The hotel detail, its room type holding one plan of `price` ----
    void openDetailPricedAt(const Value& price) {
        Value priced = plan("0", "双早", "");
        priced.set("avgAmount", price);
        service.reply(kRooms, roomsReply({room("大床房", {priced})}));
        const Value hotel = hotelRecord();
        nav->setViewControllers({opener}, false);
        ASSERT_TRUE(Router::push(*opener, Routes::kHotelDetail,
                                 {.hotelCode = hotel["hotelCode"].toString(),
                                  .hotelId = hotel["hotelId"].toString(),
                                  .idate = "2026-01-15",
                                  .odate = "2026-01-16",
                                  .title = hotel["name"].toString(),
                                  .hotelModel = hotel},
                                 false));
        d.pump(1);
    }
    // The rate-plan row's price ("¥ N"), the room type's lowest ("¥ N 起"), the pop-up's ("￥N").
    std::string planRowPrice(const Value& price) {
        openDetailPricedAt(price);
        for (const auto& text : d.visibleTexts()) {
            if (text.rfind("¥ ", 0) == 0 && text.find("起") == std::string::npos) return text;
        }
        return "(none)";
    }
    std::string roomLowestPrice(const Value& price) {
        openDetailPricedAt(price);
        return shownText("¥ ", " 起");
    }
    std::string popUpPrice(const Value& price) {
        openDetailPricedAt(price);
        if (!d.tap("标准价")) return "no plan row: " + d.lastError();
        d.pump(0.5);
        auto card = d.find(HotelRoomDetailView::kCardId);
        if (!card) return "no pop-up";
        for (const auto& text : d.visibleTexts()) {
            if (text.rfind("￥", 0) == 0) return text;
        }
        return "(none)";
    }

    // ---- The booking form of a prepaid plan ----
    std::string amountToPay(const Value& planPrice) {
        open(writePlan("2", "", {{"avgAmount", planPrice}}));
        return price();
    }
    // What a plan of the hotel books, paid at the hotel, for one guest and one night: the order's
    // total and amount to pay as posted (through the points sheet and the keypad when nothing is
    // left to pay), or the refusal.
    std::string booked(const Value& planPrice) {
        setPassword("123456");
        open(writePlan("0", "", {{"avgAmount", planPrice}}));
        if (!chooseGuests({"李雷"}) || !chooseContact()) return "no guest or contact";
        service.reply(kSaveOrder, reply("1000", json(R"({"serialId":"777","getScore":"0"})")));
        const size_t posted = service.requestCount(kSaveOrder);
        if (!d.tap("预订")) return d.lastError();
        d.pump(0.5);
        if (d.sees(HotelPayWithPoints::kPayTitle)) {
            if (!d.tap(HotelPayWithPoints::kPayTitle)) return d.lastError();
            d.pump(0.5);
            if (!keypad().type("123456", 1)) return "no keypad";
        }
        if (service.requestCount(kSaveOrder) == posted) return harness::frontAlert().message;
        const Value f = orderFields();
        return "totalAmount " + f["booking.totalAmount"].asString() + ", payAmount " + f["booking.payAmount"].asString();
    }
    // The points sheet of a stay of one night paid wholly with 200000 points: its fee line, or
    // "no sheet" when points do not cover the stay.
    std::string sheetPrice(const Value& planPrice) {
        setPassword("123456");
        setPoints(200000);
        open(writePlan("2", "", {{"avgAmount", planPrice}}));
        if (!unfold() || !flip("pointsSwitch")) return "no points switch";
        if (!chooseGuests({"李雷"}) || !chooseContact()) return "no guest or contact";
        const size_t posted = service.requestCount(kSaveOrder);
        if (!d.tap("预付")) return d.lastError();
        d.pump(0.5);
        if (service.requestCount(kSaveOrder) != posted) return "posted";
        if (!d.sees(HotelPayWithPoints::kPayTitle)) return "no sheet";
        const std::string line = shownText("¥", "晚");
        // The sheet lies over the form, inside the navigation's view: closed, it goes.
        if (!d.tap(HotelPayWithPoints::kCloseLabel)) return d.lastError();
        d.pump(0.5);
        return line;
    }
    // A hotel of the result list whose lowest price is `lowest`: its row's price, or "dropped".
    std::string listRowPrice(const Value& lowest) {
        service.reply("hotelOfHte/getHotelName", harness::reply("1000", "[]", "m"));
        Value priced = hotel("湖景酒店", "", "H1");
        priced.set("lowestPrice", lowest);
        service.reply(kList, listReply({priced}, 1));
        auto list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(HotelQueryModel::create());
        nav->setViewControllers({opener, list}, false);
        d.pump(1);
        if (!d.sees("湖景酒店")) return "dropped";
        return shownText("¥ ", " 起");
    }
    std::string pointsOffered(const Value& usable) {
        service.reply(kScore, reply("1000", Value::makeDict({{"usable_score", usable}})));
        open(writePlan("2", "200"));
        if (!unfold()) return "no discount block";
        return shownText("可用积分(");
    }
    // The coupons offered are `offered`; the coupon list unfolded.
    bool openCoupons(const Value& offered) {
        setCoupons({offered});
        open(writePlan("2", "358"));
        return unfold() && flip("couponSwitch");
    }
    std::string couponTitle(const Value& offered, const std::string& head) {
        if (!openCoupons(offered)) return "no coupon list";
        return shownText(head);
    }
    // The amount to pay once the coupon (its title starting with `head`) is used.
    std::string afterCoupon(const Value& offered, const std::string& head) {
        if (!openCoupons(offered)) return "no coupon list";
        const std::string title = shownText(head);
        if (!useCoupon(title)) return "no coupon " + title;
        return price();
    }
    // A 满减 coupon of 30 off, its minimum spend `minimum`, used on a stay of 280: the amount to
    // pay, and the warning when the coupon is refused.
    std::string minimumOn280(const Value& minimum) {
        Value offered = coupon("C1", "1", "30");
        offered.set("fullsubtract", minimum);
        setCoupons({offered});
        open(writePlan("2", "280"));
        if (!unfold() || !flip("couponSwitch")) return "no coupon list";
        const std::string title = shownText("满");
        if (!useCoupon(title)) return "no coupon " + title;
        const auto warning = harness::frontAlert();
        return price() + (warning.shown ? " " + warning.message : "");
    }
    // What the form books for a plan of `guarantee`: the book button's title, and whether the
    // prepaid form's points and coupons are offered.
    std::string bookingKind(const std::string& guarantee) {
        open(writePlan(guarantee, "200"));
        std::string title = "(none)";
        for (const char* shown : {"预订", "担保", "预付"}) {
            if (d.findAs<pf::Button>(shown)) title = shown;
        }
        return title + (reveal("youHuiQuanYiButton") ? ", prepaid" : ", not prepaid");
    }
    // The amount to pay of a plan of 200 a night once the member tried for four rooms (the form
    // allows five at most, fewer when the plan has fewer left).
    std::string fourRoomsOf(const std::string& surplus) {
        open(writePlan("0", "200", {{"surplusRooms", surplus}}));
        if (!reveal("增加房间")) return "no room count";
        for (int i = 0; i < 3; ++i) {
            if (!d.tap("增加房间")) return d.lastError();
            d.pump(0);
            if (alert()) press(alert()->buttonTitles().front(), 0.5);
        }
        return price();
    }
    // The points field once the member typed `typed` and the entry ended: an entry that reads 0
    // uses none, and the row fills in the most the member can use again (3000 points).
    std::string pointsEntered(const std::string& typed) {
        setPoints(3000);
        open(writePlan("2", "200"));
        if (!unfold() || !flip("pointsSwitch")) return "no points field";
        if (!d.clear("pointsField")) return d.lastError();
        if (!typed.empty() && !d.type(typed)) return d.lastError();
        d.window()->endEditing(true);
        d.pump(0);
        auto field = pointsField();
        return field ? field->text() : "no points field";
    }

    // ---- The hotel order detail of an unpaid order ----
    void openOrder(const Value& total, const Value& points, const Value& coupon, const Value& rooms = "1") {
        Value stay = json(R"({
            "arrival":"2026-02-10 14:00:00","departure":"2026-02-11 14:00:00","crsResNo":"TH88",
            "payAmount":"8888","getScore":"10",
            "bookingEntity":{"status":"1","numofRooms":"1","breakfast":"2","prepayYN":"Y"},
            "hotelbean":{"name":"澜庭酒店","roomList":[{"roomName":"大床房","pricePolicyList":[{"roomBreakfast":"双早"}]}]}})");
        stay.set("totalAmount", total);
        stay.set("points", points);
        stay.set("couponAmount", coupon);
        stay.dict()["bookingEntity"].set("numofRooms", rooms);
        service.reply("hotelOfHte/searchOrder", harness::replyWithData("1000", Value::makeDict({{"stayInfoEntity", stay}})));
        auto item = PCMOrderListModel::fromDictionary(Value::makeDict(
            {{"orderNum", "TH88"}, {"orderType", "2"}, {"orderStatus", "1"}, {"productName", "澜庭酒店"},
             {"hotelbean", Value::makeDict({{"hotelCode", "H7"}, {"prepayYN", "Y"}})}}));
        nav->setViewControllers({opener}, false);
        ASSERT_TRUE(Router::pushForResult(*opener, Routes::kHotelOrderDetail, {.code = "TH88", .model = item}, nullptr,
                                          false));
        d.pump(1);
    }
    // What 去支付 pays, on the payment bar.
    std::string orderBar(const Value& total, const Value& points, const Value& coupon) {
        openOrder(total, points, coupon);
        auto amount = d.findAs<pf::Button>("hotelOrderPayAmount");
        return amount && amount->currentAttributedTitle() ? amount->currentAttributedTitle()->string() : "no bar";
    }
    // The order's fee pop-up: `part` of it.
    std::string orderFees(const Value& total, const Value& points, const Value& coupon,
                          const std::function<std::shared_ptr<pf::Label>(TipDetailFareVIew&)>& part) {
        openOrder(total, points, coupon);
        if (!d.tap("费用明细")) return d.lastError();
        d.pump(0);
        auto fees = harness::firstOf<TipDetailFareVIew>(pf::Window::keyWindow());
        return fees ? part(*fees)->text() : "no fee pop-up";
    }
    // The coupon line of the price breakdown.
    std::string breakdownCoupon(const Value& coupon) {
        openOrder("1000", "0", coupon);
        if (!d.tap("明细")) return d.lastError();
        d.pump(1);
        return d.sees("代金券") ? shownText("-￥") : "(none)";
    }
    // The rooms the payment screen's room line books ("预订2间房").
    std::string bookedRooms() const {
        const std::string line = shownText("  ", "间房");
        const size_t rooms = line.rfind("预订");
        return rooms == std::string::npos ? line : line.substr(rooms);
    }
    // What the order's 去支付 opens: the payment screen's amount to pay and its room line's
    // rooms, or the payment's failure text.
    std::string paidFromDetail(const Value& total, const Value& points, const Value& coupon, const Value& rooms,
                               bool roomLine = false) {
        openOrder(total, points, coupon, rooms);
        if (!d.tap("去支付")) return d.lastError();
        d.pump(1);
        if (topAs<HotelNewPayViewController>()) return roomLine ? bookedRooms() : shownText("应付总额: ");
        return harness::frontAlert().message;
    }

    // ---- An unpaid order of the hotel order list, paid from its row: what the payment screen
    // asks, or the payment's failure text ----
    std::string paidFromList(const std::string& field, const Value& value, bool roomLine = false) {
        Value hotel = Value::makeDict({{"hotelName", "澜庭酒店"}, {"roomName", "大床房"}, {"startDate", "2026-02-10"},
                                       {"endDate", "2026-02-11"}, {"numofRooms", "1"}, {"totalAmount", "1000"},
                                       {"pointsDeduction", "0"}, {"couponAmount", "0"}, {"prepayYN", "Y"}});
        hotel.set(field, value);
        Value item = Value::makeDict({{"orderNum", "TH88"}, {"orderType", "2"}, {"orderStatus", "1"},
                                      {"createDate", "2026-01-10 10:00:00"}, {"hotelbean", hotel}});
        Value items = Value::makeArray();
        items.push(item);
        service.reply("commonOrder/orderList", harness::replyWithData("1000", items, "m"));
        nav->setViewControllers({opener}, false);
        if (!Router::push(*opener, Routes::kHotelOrderList, {}, false)) return "no order list";
        d.pump(1);
        auto row = harness::firstOf<PCMOrderTableViewCell1>(d.window());
        if (!harness::found(row, "the order row") || !d.tapView(row->payBtn)) return "no pay button " + d.lastError();
        d.pump(1);
        if (topAs<HotelNewPayViewController>()) return roomLine ? bookedRooms() : shownText("应付总额: ");
        return harness::frontAlert().message;
    }
};

// A reply's JSON number, as the service writes it.
Value replyNumber(const char* literal) { return json(literal); }

TEST_F(IntegerAmounts, HotelReaders) {
    const std::string refused = "您的支付好像出现了问题，请重新支付";
    const std::string orderFailed = "很遗憾您的订单生成失败了，请您稍后再试";
    auto voucher = [](const Value& amount) {
        Value offered = coupon("C3", "3", "");
        offered.set("couponamount", amount);
        return offered;
    };
    auto fullSubtract = [](const Value& amount, const Value& minimum) {
        Value offered = coupon("C1", "1", "");
        offered.set("couponamount", amount);
        offered.set("fullsubtract", minimum);
        return offered;
    };
    std::map<std::string, std::function<std::string(const Value&)>> readers = {
        // The plan's nightly price, on the hotel detail and the booking form, and what it books.
        {"avgAmount: plan row", [&](const Value& v) { return planRowPrice(v); }},
        {"avgAmount: room type's lowest", [&](const Value& v) { return roomLowestPrice(v); }},
        {"avgAmount: room pop-up", [&](const Value& v) { return popUpPrice(v); }},
        {"avgAmount: booking amount", [&](const Value& v) { return amountToPay(v); }},
        {"avgAmount: booked", [&](const Value& v) { return booked(v); }},
        {"avgAmount: points sheet", [&](const Value& v) { return sheetPrice(v); }},
        // A hotel's lowest price on the result list.
        {"lowestPrice: list row", [&](const Value& v) { return listRowPrice(v); }},
        // The points balance and the points typed.
        {"usable_score: points offered", [&](const Value& v) { return pointsOffered(v); }},
        {"typed points", [&](const Value& v) { return pointsEntered(v.asString()); }},
        // A voucher's value, a 满减 coupon's two figures as written, its minimum spend.
        {"couponamount: voucher title", [&](const Value& v) { return couponTitle(voucher(v), "代金券(抵"); }},
        {"couponamount: voucher taken", [&](const Value& v) { return afterCoupon(voucher(v), "代金券(抵"); }},
        {"couponamount: 满减 title", [&](const Value& v) { return couponTitle(fullSubtract(v, "300"), "满"); }},
        {"fullsubtract: 满减 title", [&](const Value& v) { return couponTitle(fullSubtract("30", v), "满"); }},
        {"fullsubtract: minimum spend", [&](const Value& v) { return minimumOn280(v); }},
        // The kind of booking a plan makes, and the rooms it has left.
        {"guaranteeType: booking kind", [&](const Value& v) { return bookingKind(v.asString()); }},
        {"surplusRooms: rooms allowed", [&](const Value& v) { return fourRoomsOf(v.asString()); }},
        // The hotel order detail: what 去支付 pays, the fee pop-up, the breakdown, the payment it opens.
        {"totalAmount: order bar", [&](const Value& v) { return orderBar(v, "0", "0"); }},
        {"points: order bar", [&](const Value& v) { return orderBar("1000", v, "0"); }},
        {"couponAmount: order bar", [&](const Value& v) { return orderBar("1000", "0", v); }},
        {"totalAmount: fee pop-up",
         [&](const Value& v) { return orderFees(v, "0", "0", [](auto& f) { return f.roomPriceLabel(); }); }},
        {"points: fee pop-up",
         [&](const Value& v) { return orderFees("1000", v, "0", [](auto& f) { return f.costJiFenLabel(); }); }},
        {"couponAmount: fee pop-up",
         [&](const Value& v) { return orderFees("1000", "0", v, [](auto& f) { return f.costCouponLabel(); }); }},
        {"couponAmount: breakdown", [&](const Value& v) { return breakdownCoupon(v); }},
        {"totalAmount: paid from the detail", [&](const Value& v) { return paidFromDetail(v, "0", "0", "1"); }},
        {"points: paid from the detail", [&](const Value& v) { return paidFromDetail("1000", v, "0", "1"); }},
        {"couponAmount: paid from the detail", [&](const Value& v) { return paidFromDetail("1000", "0", v, "1"); }},
        {"numofRooms: paid from the detail", [&](const Value& v) { return paidFromDetail("1000", "0", "0", v, true); }},
        // An order of the hotel order list paid again.
        {"totalAmount: paid from the list", [&](const Value& v) { return paidFromList("totalAmount", v); }},
        {"pointsDeduction: paid from the list", [&](const Value& v) { return paidFromList("pointsDeduction", v); }},
        {"couponAmount: paid from the list", [&](const Value& v) { return paidFromList("couponAmount", v); }},
        {"numofRooms: paid from the list", [&](const Value& v) { return paidFromList("numofRooms", v, true); }},
    };
    struct Row {
        const char* reader;
        Value value;
        std::string shown;
    };
    const std::string below300 = "￥280 此代金券必须消费满300元才能使用";
    auto spend = [](const std::string& minimum) { return "￥280 此代金券必须消费满" + minimum + "元才能使用"; };
    // The JSON numbers of a reply and their plain decimals.
    const std::string e20 = "100000000000000000000", e15 = "2000000000000000", p63 = "9223372036854775808",
                      e39 = "999999999999999939709166371603178586112";
    std::vector<Row> rows = {
        {"avgAmount: plan row", "10.555", "¥ 10"},
        {"avgAmount: plan row", "-10", "¥ 0"},
        {"avgAmount: plan row", "", "¥ 0"},
        {"avgAmount: plan row", " 300", "¥ 300"},
        {"avgAmount: plan row", "300元", "¥ 300"},
        {"avgAmount: plan row", "1e3", "¥ 1"},
        {"avgAmount: plan row", "+10", "¥ 10"},
        {"avgAmount: plan row", "100000001", "¥ 100000001"},  // never cheap: not 0
        {"avgAmount: plan row", "99999999999999999999", "¥ 99999999999999999999"},  // as written, not the ceiling's
        {"avgAmount: room type's lowest", "10.555", "¥ 10 起"},
        {"avgAmount: room type's lowest", "-10", "¥ 0 起"},
        {"avgAmount: room type's lowest", "", "¥ 0 起"},
        {"avgAmount: room type's lowest", " 300", "¥ 300 起"},
        {"avgAmount: room type's lowest", "300元", "¥ 300 起"},
        {"avgAmount: room type's lowest", "1e3", "¥ 1 起"},
        {"avgAmount: room type's lowest", "+10", "¥ 10 起"},
        {"avgAmount: room type's lowest", "100000001", "¥ 100000001 起"},
        {"avgAmount: room type's lowest", "99999999999999999999", "¥ 99999999999999999999 起"},
        {"avgAmount: room pop-up", "10.555", "￥10"},
        {"avgAmount: room pop-up", "-10", "￥0"},
        {"avgAmount: room pop-up", "", "￥0"},
        {"avgAmount: room pop-up", " 300", "￥300"},
        {"avgAmount: room pop-up", "300元", "￥300"},
        {"avgAmount: room pop-up", "1e3", "￥1"},
        {"avgAmount: room pop-up", "+10", "￥10"},
        {"avgAmount: room pop-up", "100000001", "￥100000001"},
        {"avgAmount: room pop-up", "99999999999999999999", "￥99999999999999999999"},
        {"avgAmount: booking amount", "10.555", "￥10"},
        {"avgAmount: booking amount", "-10", "￥0"},
        {"avgAmount: booking amount", "", "￥0"},
        {"avgAmount: booking amount", " 300", "￥300"},
        {"avgAmount: booking amount", "300元", "￥300"},
        {"avgAmount: booking amount", "1e3", "￥1"},
        {"avgAmount: booking amount", "+10", "￥10"},
        {"avgAmount: booking amount", "100000001", "￥100000001"},  // a stay past the ceiling is never free
        {"avgAmount: booking amount", "99999999999999999999", "￥99999999999999999999"},
        // A price is booked by its integer value; one below zero or past the ceiling is never
        // booked, and a stay of no price goes through the points sheet.
        {"avgAmount: booked", "10.555", "totalAmount 10, payAmount 10.0"},
        {"avgAmount: booked", "-10", orderFailed},
        {"avgAmount: booked", " -10", orderFailed},
        {"avgAmount: booked", "", "totalAmount 0, payAmount 0.0"},
        {"avgAmount: booked", " 300", "totalAmount 300, payAmount 300.0"},
        {"avgAmount: booked", "300元", "totalAmount 300, payAmount 300.0"},
        {"avgAmount: booked", "1e3", "totalAmount 1, payAmount 1.0"},
        {"avgAmount: booked", "+10", "totalAmount 10, payAmount 10.0"},
        {"avgAmount: booked", "100000000", "totalAmount 100000000, payAmount 100000000.0"},
        {"avgAmount: booked", "100000001", orderFailed},
        // The points sheet shows the plan's price as its float value ("%0.1f").
        {"avgAmount: points sheet", "358.00", "¥358.0*1晚"},
        {"avgAmount: points sheet", " 300", "¥300.0*1晚"},
        {"avgAmount: points sheet", "300元", "¥300.0*1晚"},
        {"avgAmount: points sheet", "1e3", "¥1000.0*1晚"},  // a stay of 1 yuan, at 1000 a night as written
        {"avgAmount: points sheet", "0x10", "¥0.0*1晚"},
        {"avgAmount: points sheet", "inf", "¥0.0*1晚"},
        {"avgAmount: points sheet", "100000001", "no sheet"},
        // The lowest price of a listed hotel, its float value ("%0.f"): a hotel is listed when it is
        // above 0; past the ceiling it shows as written.
        {"lowestPrice: list row", "268", "¥ 268 起"},
        {"lowestPrice: list row", " 268", "¥ 268 起"},
        {"lowestPrice: list row", "268元", "¥ 268 起"},
        {"lowestPrice: list row", "1e3", "¥ 1000 起"},
        {"lowestPrice: list row", "0x10", "dropped"},
        {"lowestPrice: list row", "inf", "dropped"},
        {"lowestPrice: list row", "-10", "dropped"},
        {"lowestPrice: list row", "", "dropped"},
        {"lowestPrice: list row", "0", "dropped"},
        {"lowestPrice: list row", "100000000", "¥ 100000000 起"},
        {"lowestPrice: list row", "100000001", "¥ 100000001 起"},
        {"lowestPrice: list row", "99999999999999999999", "¥ 99999999999999999999 起"},
        {"usable_score: points offered", "10.555", "可用积分(10)"},
        {"usable_score: points offered", "-10", "可用积分(0)"},
        {"usable_score: points offered", "", "可用积分(0)"},
        {"usable_score: points offered", " 300", "可用积分(300)"},
        {"usable_score: points offered", "300元", "可用积分(300)"},
        {"usable_score: points offered", "1e3", "可用积分(1)"},
        {"usable_score: points offered", "+10", "可用积分(10)"},
        {"usable_score: points offered", "100000000", "可用积分(100000000)"},
        {"usable_score: points offered", "100000001", "可用积分(0)"},
        // Points typed below 500 use none: the row fills in the most the member can use again.
        {"typed points", "10.555", "3000"},
        {"typed points", "-10", "3000"},
        {"typed points", "", "3000"},
        {"typed points", " 300", "3000"},
        {"typed points", "300元", "3000"},
        {"typed points", "1e3", "3000"},  // 1 point, though its decimal value 1000 is within the balance
        {"typed points", "+10", "3000"},
        {"typed points", "1500.555", "1500"},
        {"typed points", "1500abc", "1500"},
        {"typed points", " 1500", "1500"},
        {"typed points", "+1500", "1500"},
        {"typed points", "100000001", "3000"},  // above the balance: refused, none used
        {"couponamount: voucher title", "10.555", "代金券(抵10元)"},
        {"couponamount: voucher title", "-10", "代金券(抵0元)"},
        {"couponamount: voucher title", "", "代金券(抵0元)"},
        {"couponamount: voucher title", " 300", "代金券(抵300元)"},
        {"couponamount: voucher title", "300元", "代金券(抵300元)"},
        {"couponamount: voucher title", "1e3", "代金券(抵1元)"},
        {"couponamount: voucher title", "+10", "代金券(抵10元)"},
        {"couponamount: voucher title", "100000001", "代金券(抵100000001元)"},
        {"couponamount: voucher taken", "10.555", "￥348"},
        {"couponamount: voucher taken", "-10", "￥358"},
        {"couponamount: voucher taken", "", "￥358"},
        {"couponamount: voucher taken", " 300", "￥58"},
        {"couponamount: voucher taken", "300元", "￥58"},
        {"couponamount: voucher taken", "1e3", "￥357"},
        {"couponamount: voucher taken", "+10", "￥348"},
        {"couponamount: voucher taken", "100000001", "￥358"},  // worth nothing: not taken
        {"couponamount: 满减 title", "10.555", "满300减10.555"},
        {"couponamount: 满减 title", "-10", "满300减-10"},
        {"couponamount: 满减 title", "", "满300减"},
        {"couponamount: 满减 title", " 300", "满300减 300"},
        {"couponamount: 满减 title", "300元", "满300减300元"},
        {"couponamount: 满减 title", "1e3", "满300减1e3"},
        {"couponamount: 满减 title", "+10", "满300减+10"},
        {"fullsubtract: 满减 title", "10.555", "满10.555减30"},
        {"fullsubtract: 满减 title", "-10", "满-10减30"},
        {"fullsubtract: 满减 title", "", "满减30"},
        {"fullsubtract: 满减 title", " 300", "满 300减30"},
        {"fullsubtract: 满减 title", "300元", "满300元减30"},
        {"fullsubtract: 满减 title", "1e3", "满1e3减30"},
        {"fullsubtract: 满减 title", "+10", "满+10减30"},
        // A minimum spend written above the stay of 280 is not reached, whatever follows its
        // digits; "1e3" is a minimum of 1, and one below zero or empty asks no spend. The warning
        // names the minimum's integer value as written.
        {"fullsubtract: minimum spend", "10.555", "￥250"},
        {"fullsubtract: minimum spend", "-10", "￥250"},
        {"fullsubtract: minimum spend", "", "￥250"},
        {"fullsubtract: minimum spend", " 300", below300},
        {"fullsubtract: minimum spend", "300元", below300},
        {"fullsubtract: minimum spend", "300abc", below300},
        {"fullsubtract: minimum spend", "+300", below300},
        {"fullsubtract: minimum spend", "0300", below300},
        {"fullsubtract: minimum spend", "279", "￥250"},
        {"fullsubtract: minimum spend", "280元", "￥250"},
        {"fullsubtract: minimum spend", "281", spend("281")},
        {"fullsubtract: minimum spend", "1e3", "￥250"},
        {"fullsubtract: minimum spend", "+10", "￥250"},
        {"fullsubtract: minimum spend", "100000001", spend("100000001")},
        {"fullsubtract: minimum spend", "99999999999999999999", spend("99999999999999999999")},
        // The kind is the integer value of the code; the button's title compares the text.
        {"guaranteeType: booking kind", "2", "预付, prepaid"},
        {"guaranteeType: booking kind", " 2", "预订, prepaid"},
        {"guaranteeType: booking kind", "3.0", "预订, prepaid"},
        {"guaranteeType: booking kind", "+3", "预订, prepaid"},
        {"guaranteeType: booking kind", "1", "担保, not prepaid"},
        {"guaranteeType: booking kind", "-2", "预订, not prepaid"},
        {"guaranteeType: booking kind", "", "预订, not prepaid"},
        {"surplusRooms: rooms allowed", "2", "￥400"},
        {"surplusRooms: rooms allowed", " 2", "￥400"},
        {"surplusRooms: rooms allowed", "2间", "￥400"},
        {"surplusRooms: rooms allowed", "3.9", "￥600"},
        {"surplusRooms: rooms allowed", "0", "￥800"},
        {"surplusRooms: rooms allowed", "", "￥800"},
        // The order's total as it is paid, the integer part of a plain decimal, its fen dropped;
        // the points (÷ 500) and the coupon by their integer value. A total that is no plain
        // decimal within the ceiling, or cuts past it, leave nothing that can be paid: "￥" alone.
        {"totalAmount: order bar", "10.555", "￥10"},
        {"totalAmount: order bar", "-10", "￥"},
        {"totalAmount: order bar", "", "￥"},
        {"totalAmount: order bar", " 300", "￥"},
        {"totalAmount: order bar", "300元", "￥"},
        {"totalAmount: order bar", "1e3", "￥"},
        {"totalAmount: order bar", "+10", "￥"},
        {"totalAmount: order bar", "100000000", "￥100000000"},
        {"totalAmount: order bar", "100000001", "￥"},
        {"points: order bar", "10.555", "￥1000"},  // 10 points are no yuan
        {"points: order bar", "-10", "￥1000"},
        {"points: order bar", "", "￥1000"},
        {"points: order bar", " 300", "￥1000"},
        {"points: order bar", "300元", "￥1000"},
        {"points: order bar", "1e3", "￥1000"},
        {"points: order bar", "+10", "￥1000"},
        {"points: order bar", " 1500", "￥997"},
        {"points: order bar", "1500分", "￥997"},
        {"points: order bar", "100000001", "￥1000"},
        {"couponAmount: order bar", "10.555", "￥990"},
        {"couponAmount: order bar", "-10", "￥1000"},
        {"couponAmount: order bar", "", "￥1000"},
        {"couponAmount: order bar", " 300", "￥700"},
        {"couponAmount: order bar", "300元", "￥700"},
        {"couponAmount: order bar", "1e3", "￥999"},
        {"couponAmount: order bar", "+10", "￥990"},
        {"couponAmount: order bar", "999", "￥1"},
        {"couponAmount: order bar", "1000", "￥0"},
        {"couponAmount: order bar", "1001", "￥"},
        {"couponAmount: order bar", "100000001", "￥1000"},
        // The fee pop-up's total: what is paid of it, or as written past the ceiling.
        {"totalAmount: fee pop-up", "10.555", "￥10"},
        {"totalAmount: fee pop-up", "-10", "￥0"},
        {"totalAmount: fee pop-up", "", "￥0"},
        {"totalAmount: fee pop-up", " 300", "￥0"},
        {"totalAmount: fee pop-up", "300元", "￥0"},
        {"totalAmount: fee pop-up", "1e3", "￥0"},
        {"totalAmount: fee pop-up", "+10", "￥0"},
        {"totalAmount: fee pop-up", "100000001", "￥100000001"},
        {"totalAmount: fee pop-up", "99999999999999999999", "￥99999999999999999999"},
        {"points: fee pop-up", "10.555", "-￥0元"},
        {"points: fee pop-up", "-10", "-￥0元"},
        {"points: fee pop-up", "", "-￥0元"},
        {"points: fee pop-up", " 300", "-￥0元"},
        {"points: fee pop-up", "300元", "-￥0元"},
        {"points: fee pop-up", "1e3", "-￥0元"},
        {"points: fee pop-up", "+10", "-￥0元"},
        {"points: fee pop-up", " 1500", "-￥3元"},
        {"points: fee pop-up", "1500分", "-￥3元"},
        {"points: fee pop-up", "100000000", "-￥200000元"},
        {"points: fee pop-up", "100000001", "-￥0元"},
        {"couponAmount: fee pop-up", "10.555", "-￥10元"},
        {"couponAmount: fee pop-up", "-10", "-￥0元"},
        {"couponAmount: fee pop-up", "", "-￥0元"},
        {"couponAmount: fee pop-up", " 300", "-￥300元"},
        {"couponAmount: fee pop-up", "300元", "-￥300元"},
        {"couponAmount: fee pop-up", "1e3", "-￥1元"},
        {"couponAmount: fee pop-up", "+10", "-￥10元"},
        {"couponAmount: fee pop-up", "100000001", "-￥0元"},
        {"couponAmount: breakdown", "10.555", "-￥10"},
        {"couponAmount: breakdown", "-10", "(none)"},
        {"couponAmount: breakdown", "", "(none)"},
        {"couponAmount: breakdown", " 300", "-￥300"},
        {"couponAmount: breakdown", "300元", "-￥300"},
        {"couponAmount: breakdown", "1e3", "-￥1"},
        {"couponAmount: breakdown", "+10", "-￥10"},
        {"couponAmount: breakdown", "100000001", "(none)"},
        // 去支付 pays what the detail shows: the total as it is paid (a plain decimal's integer
        // part), the cuts and the rooms by their integer value. A total that is no plain decimal
        // within the ceiling or not above 0, or rooms past the ceiling, open no payment.
        {"totalAmount: paid from the detail", "1000.50", "应付总额: ￥1000"},
        {"totalAmount: paid from the detail", " 1000", refused},
        {"totalAmount: paid from the detail", "1000元", refused},
        {"totalAmount: paid from the detail", "1e3", refused},
        {"totalAmount: paid from the detail", "+10", refused},
        {"totalAmount: paid from the detail", "1", "应付总额: ￥1"},
        {"totalAmount: paid from the detail", "0.60", refused},
        {"totalAmount: paid from the detail", "-10", refused},
        {"totalAmount: paid from the detail", "", refused},
        {"totalAmount: paid from the detail", "100000000", "应付总额: ￥100000000"},
        {"totalAmount: paid from the detail", "100000001", refused},
        {"points: paid from the detail", " 1500", "应付总额: ￥997"},
        {"points: paid from the detail", "1500分", "应付总额: ￥997"},
        {"points: paid from the detail", "1500.9", "应付总额: ￥997"},
        {"points: paid from the detail", "-1500", "应付总额: ￥1000"},
        {"points: paid from the detail", "100000001", "应付总额: ￥1000"},
        {"couponAmount: paid from the detail", " 50", "应付总额: ￥950"},
        {"couponAmount: paid from the detail", "50元", "应付总额: ￥950"},
        {"couponAmount: paid from the detail", "+50", "应付总额: ￥950"},
        {"couponAmount: paid from the detail", "50.9", "应付总额: ￥950"},
        {"couponAmount: paid from the detail", "-50", "应付总额: ￥1000"},
        {"couponAmount: paid from the detail", "", "应付总额: ￥1000"},
        {"couponAmount: paid from the detail", "100000001", "应付总额: ￥1000"},
        {"numofRooms: paid from the detail", "2", "预订2间房"},
        {"numofRooms: paid from the detail", " 2", "预订2间房"},
        {"numofRooms: paid from the detail", "2间", "预订2间房"},
        {"numofRooms: paid from the detail", "+2", "预订2间房"},
        {"numofRooms: paid from the detail", "2.5", "预订2间房"},
        {"numofRooms: paid from the detail", "0", "预订1间房"},  // no room counts as one: nothing divides by 0
        {"numofRooms: paid from the detail", "-2", "预订1间房"},
        {"numofRooms: paid from the detail", "", "预订1间房"},
        {"numofRooms: paid from the detail", "100000000", "预订100000000间房"},
        {"numofRooms: paid from the detail", "100000001", refused},
        {"numofRooms: paid from the detail", "99999999999999999999", refused},
        // The same from the order list.
        {"totalAmount: paid from the list", "10.555", "应付总额: ￥10"},
        {"totalAmount: paid from the list", "-10", refused},
        {"totalAmount: paid from the list", "", refused},
        {"totalAmount: paid from the list", " 300", refused},
        {"totalAmount: paid from the list", "300元", refused},
        {"totalAmount: paid from the list", "1e3", refused},
        {"totalAmount: paid from the list", "+10", refused},
        {"totalAmount: paid from the list", "100000000", "应付总额: ￥100000000"},
        {"totalAmount: paid from the list", "100000001", refused},
        {"pointsDeduction: paid from the list", "10.555", "应付总额: ￥990"},
        {"pointsDeduction: paid from the list", "-10", "应付总额: ￥1000"},
        {"pointsDeduction: paid from the list", "", "应付总额: ￥1000"},
        {"pointsDeduction: paid from the list", " 300", "应付总额: ￥700"},
        {"pointsDeduction: paid from the list", "300元", "应付总额: ￥700"},
        {"pointsDeduction: paid from the list", "1e3", "应付总额: ￥999"},
        {"pointsDeduction: paid from the list", "+10", "应付总额: ￥990"},
        {"pointsDeduction: paid from the list", "100000001", "应付总额: ￥1000"},
        {"couponAmount: paid from the list", "10.555", "应付总额: ￥990"},
        {"couponAmount: paid from the list", "-10", "应付总额: ￥1000"},
        {"couponAmount: paid from the list", "", "应付总额: ￥1000"},
        {"couponAmount: paid from the list", " 300", "应付总额: ￥700"},
        {"couponAmount: paid from the list", "300元", "应付总额: ￥700"},
        {"couponAmount: paid from the list", "1e3", "应付总额: ￥999"},
        {"couponAmount: paid from the list", "+10", "应付总额: ￥990"},
        {"couponAmount: paid from the list", "100000001", "应付总额: ￥1000"},
        {"numofRooms: paid from the list", " 2", "预订2间房"},
        {"numofRooms: paid from the list", "2间", "预订2间房"},
        {"numofRooms: paid from the list", "+2", "预订2间房"},
        {"numofRooms: paid from the list", "0", "预订1间房"},
        {"numofRooms: paid from the list", "", "预订1间房"},
        {"numofRooms: paid from the list", "100000001", refused},
    };
    // The JSON numbers 1e20, 2e15, 9223372036854775808, 1e39, 2e-7 and -1e20, in this order, in
    // every minimum, cost, price, deduction and balance a hotel reply carries, with what each shows
    // or does.
    const char* numbers[] = {"1e20", "2e15", "9223372036854775808", "1e39", "2e-7", "-1e20"};
    auto asNumbers = [&](const char* reader, const std::vector<std::string>& shown) {
        ASSERT_EQ(shown.size(), std::size(numbers)) << reader;
        for (size_t i = 0; i < shown.size(); ++i) rows.push_back({reader, replyNumber(numbers[i]), shown[i]});
    };
    asNumbers("avgAmount: plan row", {"¥ " + e20, "¥ " + e15, "¥ " + p63, "¥ " + e39, "¥ 0", "¥ 0"});
    asNumbers("avgAmount: room type's lowest",
              {"¥ " + e20 + " 起", "¥ " + e15 + " 起", "¥ " + p63 + " 起", "¥ " + e39 + " 起", "¥ 0 起", "¥ 0 起"});
    asNumbers("avgAmount: room pop-up", {"￥" + e20, "￥" + e15, "￥" + p63, "￥" + e39, "￥0", "￥0"});
    asNumbers("avgAmount: booking amount", {"￥" + e20, "￥" + e15, "￥" + p63, "￥" + e39, "￥0", "￥0"});
    asNumbers("avgAmount: booked",
              {orderFailed, orderFailed, orderFailed, orderFailed, "totalAmount 0, payAmount 0.0", orderFailed});
    asNumbers("avgAmount: points sheet", {"no sheet", "no sheet", "no sheet", "no sheet", "¥0.0*1晚",
                                          "¥-100000002004087734272.0*1晚"});
    asNumbers("lowestPrice: list row",
              {"¥ " + e20 + " 起", "¥ " + e15 + " 起", "¥ " + p63 + " 起", "¥ " + e39 + " 起", "¥ 0 起", "dropped"});
    asNumbers("usable_score: points offered",
              {"可用积分(0)", "可用积分(0)", "可用积分(0)", "可用积分(0)", "可用积分(0)", "可用积分(0)"});
    asNumbers("couponamount: voucher title",
              {"代金券(抵" + e20 + "元)", "代金券(抵" + e15 + "元)", "代金券(抵" + p63 + "元)", "代金券(抵" + e39 + "元)",
               "代金券(抵0元)", "代金券(抵0元)"});
    asNumbers("couponamount: voucher taken", {"￥358", "￥358", "￥358", "￥358", "￥358", "￥358"});
    asNumbers("couponamount: 满减 title", {"满300减" + e20, "满300减" + e15, "满300减" + p63, "满300减" + e39,
                                         "满300减0.0000002", "满300减-" + e20});
    asNumbers("fullsubtract: 满减 title", {"满" + e20 + "减30", "满" + e15 + "减30", "满" + p63 + "减30",
                                         "满" + e39 + "减30", "满0.0000002减30", "满-" + e20 + "减30"});
    asNumbers("fullsubtract: minimum spend", {spend(e20), spend(e15), spend(p63), spend(e39), "￥250", "￥250"});
    asNumbers("totalAmount: order bar", {"￥", "￥", "￥", "￥", "￥0", "￥"});
    asNumbers("points: order bar", {"￥1000", "￥1000", "￥1000", "￥1000", "￥1000", "￥1000"});
    asNumbers("couponAmount: order bar", {"￥1000", "￥1000", "￥1000", "￥1000", "￥1000", "￥1000"});
    asNumbers("totalAmount: fee pop-up", {"￥" + e20, "￥" + e15, "￥" + p63, "￥" + e39, "￥0", "￥0"});
    asNumbers("points: fee pop-up", {"-￥0元", "-￥0元", "-￥0元", "-￥0元", "-￥0元", "-￥0元"});
    asNumbers("couponAmount: fee pop-up", {"-￥0元", "-￥0元", "-￥0元", "-￥0元", "-￥0元", "-￥0元"});
    asNumbers("couponAmount: breakdown", {"(none)", "(none)", "(none)", "(none)", "(none)", "(none)"});
    asNumbers("totalAmount: paid from the detail", {refused, refused, refused, refused, refused, refused});
    const std::string whole = "应付总额: ￥1000";
    asNumbers("points: paid from the detail", {whole, whole, whole, whole, whole, whole});
    asNumbers("couponAmount: paid from the detail", {whole, whole, whole, whole, whole, whole});
    asNumbers("totalAmount: paid from the list", {refused, refused, refused, refused, refused, refused});
    asNumbers("pointsDeduction: paid from the list", {whole, whole, whole, whole, whole, whole});
    asNumbers("couponAmount: paid from the list", {whole, whole, whole, whole, whole, whole});
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of " + row.value.toJson());
        ASSERT_TRUE(readers.count(row.reader));
        EXPECT_EQ(readers.at(row.reader)(row.value), row.shown);
        leaveAll();
    }
}

}  // namespace hoteltest
