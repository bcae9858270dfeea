// Every amount of the hotel screens that is read by its integer value, or shown as the service
// wrote it, fed the same texts through the screen that reads it. An integer value is the text's
// leading decimal integer after blanks and a sign, whatever follows dropped ("10.555" 10, " 300"
// and "300元" 300, "1e3" 1, "+10" 10); an amount below zero and an empty one count as a missing
// one. Past the ceiling a price or a minimum spend is more than any stay (the minimum is never
// reached, the price never cheap) and a balance or a deduction counts nothing. What is paid is
// read strictly: a text that is no plain decimal pays nothing. A figure shown as written keeps
// every character; the rooms and the booking kind of a plan are counted by their integer value.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HotelDetailFixture.h"
#include "booking/HotelWriteFixture.h"
#include "core/orders/PCMOrderListModel.h"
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
    void openDetailPricedAt(const std::string& price) {
        service.reply(kRooms, roomsReply({room("大床房", {plan("0", "双早", price)})}));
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
    std::string planRowPrice(const std::string& price) {
        openDetailPricedAt(price);
        for (const auto& text : d.visibleTexts()) {
            if (text.rfind("¥ ", 0) == 0 && text.find("起") == std::string::npos) return text;
        }
        return "(none)";
    }
    std::string roomLowestPrice(const std::string& price) {
        openDetailPricedAt(price);
        return shownText("¥ ", " 起");
    }
    std::string popUpPrice(const std::string& price) {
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
    std::string amountToPay(const std::string& planPrice) {
        open(writePlan("2", planPrice));
        return price();
    }
    std::string pointsOffered(const std::string& usable) {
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
    std::string minimumOn280(const std::string& minimum) {
        setCoupons({coupon("C1", "1", "30", minimum)});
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
    void openOrder(const std::string& total, const std::string& points, const std::string& coupon) {
        Value stay = json(R"({
            "arrival":"2026-02-10 14:00:00","departure":"2026-02-11 14:00:00","crsResNo":"TH88",
            "payAmount":"8888","getScore":"10",
            "bookingEntity":{"status":"1","numofRooms":"1","breakfast":"2","prepayYN":"Y"},
            "hotelbean":{"name":"澜庭酒店","roomList":[{"roomName":"大床房","pricePolicyList":[{"roomBreakfast":"双早"}]}]}})");
        stay.set("totalAmount", total);
        stay.set("points", points);
        stay.set("couponAmount", coupon);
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
    std::string orderBar(const std::string& total, const std::string& points, const std::string& coupon) {
        openOrder(total, points, coupon);
        auto amount = d.findAs<pf::Button>("hotelOrderPayAmount");
        return amount && amount->currentAttributedTitle() ? amount->currentAttributedTitle()->string() : "no bar";
    }
    // The order's fee pop-up: `part` of it.
    std::string orderFees(const std::string& total, const std::string& points, const std::string& coupon,
                          const std::function<std::shared_ptr<pf::Label>(TipDetailFareVIew&)>& part) {
        openOrder(total, points, coupon);
        if (!d.tap("费用明细")) return d.lastError();
        d.pump(0);
        auto fees = harness::firstOf<TipDetailFareVIew>(pf::Window::keyWindow());
        return fees ? part(*fees)->text() : "no fee pop-up";
    }
    // The coupon line of the price breakdown.
    std::string breakdownCoupon(const std::string& coupon) {
        openOrder("1000", "0", coupon);
        if (!d.tap("明细")) return d.lastError();
        d.pump(1);
        return d.sees("代金券") ? shownText("-￥") : "(none)";
    }

    // ---- An unpaid order of the hotel order list, paid from its row: what the payment screen
    // asks, or the payment's failure text ----
    std::string paidFromList(const std::string& field, const std::string& value) {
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
        if (topAs<HotelNewPayViewController>()) return shownText("应付总额: ");
        return harness::frontAlert().message;
    }
};

TEST_F(IntegerAmounts, HotelReaders) {
    const std::string refused = HotelNewPayViewController::kPaymentProblem;
    auto voucher = [](const std::string& amount) { return coupon("C3", "3", amount); };
    std::map<std::string, std::function<std::string(const std::string&)>> readers = {
        // The plan's nightly price, on the hotel detail and the booking form.
        {"avgAmount: plan row", [&](const std::string& v) { return planRowPrice(v); }},
        {"avgAmount: room type's lowest", [&](const std::string& v) { return roomLowestPrice(v); }},
        {"avgAmount: room pop-up", [&](const std::string& v) { return popUpPrice(v); }},
        {"avgAmount: booking amount", [&](const std::string& v) { return amountToPay(v); }},
        // The points balance and the points typed.
        {"usable_score: points offered", [&](const std::string& v) { return pointsOffered(v); }},
        {"typed points", [&](const std::string& v) { return pointsEntered(v); }},
        // A voucher's value, a 满减 coupon's two figures as written, its minimum spend.
        {"couponamount: voucher title", [&](const std::string& v) { return couponTitle(voucher(v), "代金券(抵"); }},
        {"couponamount: voucher taken", [&](const std::string& v) { return afterCoupon(voucher(v), "代金券(抵"); }},
        {"couponamount: 满减 title", [&](const std::string& v) { return couponTitle(coupon("C1", "1", v, "300"), "满"); }},
        {"fullsubtract: 满减 title", [&](const std::string& v) { return couponTitle(coupon("C1", "1", "30", v), "满"); }},
        {"fullsubtract: minimum spend", [&](const std::string& v) { return minimumOn280(v); }},
        // The kind of booking a plan makes, and the rooms it has left.
        {"guaranteeType: booking kind", [&](const std::string& v) { return bookingKind(v); }},
        {"surplusRooms: rooms allowed", [&](const std::string& v) { return fourRoomsOf(v); }},
        // The hotel order detail: what 去支付 pays, the fee pop-up, the breakdown.
        {"totalAmount: order bar", [&](const std::string& v) { return orderBar(v, "0", "0"); }},
        {"points: order bar", [&](const std::string& v) { return orderBar("1000", v, "0"); }},
        {"couponAmount: order bar", [&](const std::string& v) { return orderBar("1000", "0", v); }},
        {"totalAmount: fee pop-up",
         [&](const std::string& v) { return orderFees(v, "0", "0", [](auto& f) { return f.roomPriceLabel(); }); }},
        {"points: fee pop-up",
         [&](const std::string& v) { return orderFees("1000", v, "0", [](auto& f) { return f.costJiFenLabel(); }); }},
        {"couponAmount: fee pop-up",
         [&](const std::string& v) { return orderFees("1000", "0", v, [](auto& f) { return f.costCouponLabel(); }); }},
        {"couponAmount: breakdown", [&](const std::string& v) { return breakdownCoupon(v); }},
        // An order of the hotel order list paid again.
        {"totalAmount: paid from the list", [&](const std::string& v) { return paidFromList("totalAmount", v); }},
        {"pointsDeduction: paid from the list", [&](const std::string& v) { return paidFromList("pointsDeduction", v); }},
        {"couponAmount: paid from the list", [&](const std::string& v) { return paidFromList("couponAmount", v); }},
    };
    struct Row {
        const char* reader;
        const char* value;
        std::string shown;
    };
    const std::string below300 = "￥280 此代金券必须消费满300元才能使用";
    const std::vector<Row> rows = {
        {"avgAmount: plan row", "10.555", "¥ 10"},
        {"avgAmount: plan row", "-10", "¥ 0"},
        {"avgAmount: plan row", "", "¥ 0"},
        {"avgAmount: plan row", " 300", "¥ 300"},
        {"avgAmount: plan row", "300元", "¥ 300"},
        {"avgAmount: plan row", "1e3", "¥ 1"},
        {"avgAmount: plan row", "+10", "¥ 10"},
        {"avgAmount: plan row", "100000001", "¥ 100000001"},  // never cheap: not 0
        {"avgAmount: room type's lowest", "10.555", "¥ 10 起"},
        {"avgAmount: room type's lowest", "-10", "¥ 0 起"},
        {"avgAmount: room type's lowest", "", "¥ 0 起"},
        {"avgAmount: room type's lowest", " 300", "¥ 300 起"},
        {"avgAmount: room type's lowest", "300元", "¥ 300 起"},
        {"avgAmount: room type's lowest", "1e3", "¥ 1 起"},
        {"avgAmount: room type's lowest", "+10", "¥ 10 起"},
        {"avgAmount: room type's lowest", "100000001", "¥ 100000001 起"},
        {"avgAmount: room pop-up", "10.555", "￥10"},
        {"avgAmount: room pop-up", "-10", "￥0"},
        {"avgAmount: room pop-up", "", "￥0"},
        {"avgAmount: room pop-up", " 300", "￥300"},
        {"avgAmount: room pop-up", "300元", "￥300"},
        {"avgAmount: room pop-up", "1e3", "￥1"},
        {"avgAmount: room pop-up", "+10", "￥10"},
        {"avgAmount: room pop-up", "100000001", "￥100000001"},
        {"avgAmount: booking amount", "10.555", "￥10"},
        {"avgAmount: booking amount", "-10", "￥0"},
        {"avgAmount: booking amount", "", "￥0"},
        {"avgAmount: booking amount", " 300", "￥300"},
        {"avgAmount: booking amount", "300元", "￥300"},
        {"avgAmount: booking amount", "1e3", "￥1"},
        {"avgAmount: booking amount", "+10", "￥10"},
        {"avgAmount: booking amount", "100000001", "￥100000001"},  // a stay past the ceiling is never free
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
        {"couponamount: voucher title", "100000001", "代金券(抵0元)"},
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
        // digits; "1e3" is a minimum of 1, and one below zero or empty asks no spend.
        {"fullsubtract: minimum spend", "10.555", "￥250"},
        {"fullsubtract: minimum spend", "-10", "￥250"},
        {"fullsubtract: minimum spend", "", "￥250"},
        {"fullsubtract: minimum spend", " 300", below300},
        {"fullsubtract: minimum spend", "300元", below300},
        {"fullsubtract: minimum spend", "300abc", below300},
        {"fullsubtract: minimum spend", "+300", below300},
        {"fullsubtract: minimum spend", "280元", "￥250"},
        {"fullsubtract: minimum spend", "1e3", "￥250"},
        {"fullsubtract: minimum spend", "+10", "￥250"},
        {"fullsubtract: minimum spend", "100000001", "￥280 此代金券必须消费满100000001元才能使用"},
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
        // A total or a cut that is no plain decimal leaves nothing that can be paid: "￥" alone.
        {"totalAmount: order bar", "10.555", "￥10"},
        {"totalAmount: order bar", "-10", "￥"},
        {"totalAmount: order bar", "", "￥"},
        {"totalAmount: order bar", " 300", "￥"},
        {"totalAmount: order bar", "300元", "￥"},
        {"totalAmount: order bar", "1e3", "￥"},
        {"totalAmount: order bar", "+10", "￥"},
        {"points: order bar", "10.555", "￥1000"},  // 10 points are no yuan
        {"points: order bar", "-10", "￥"},
        {"points: order bar", "", "￥1000"},
        {"points: order bar", " 300", "￥"},
        {"points: order bar", "300元", "￥"},
        {"points: order bar", "1e3", "￥"},
        {"points: order bar", "+10", "￥"},
        {"points: order bar", "100000001", "￥"},
        {"couponAmount: order bar", "10.555", "￥990"},
        {"couponAmount: order bar", "-10", "￥"},
        {"couponAmount: order bar", "", "￥1000"},
        {"couponAmount: order bar", " 300", "￥"},
        {"couponAmount: order bar", "300元", "￥"},
        {"couponAmount: order bar", "1e3", "￥"},
        {"couponAmount: order bar", "+10", "￥"},
        {"couponAmount: order bar", "100000001", "￥"},
        {"totalAmount: fee pop-up", "10.555", "￥10"},
        {"totalAmount: fee pop-up", "-10", "￥0"},
        {"totalAmount: fee pop-up", "", "￥0"},
        {"totalAmount: fee pop-up", " 300", "￥0"},
        {"totalAmount: fee pop-up", "300元", "￥0"},
        {"totalAmount: fee pop-up", "1e3", "￥0"},
        {"totalAmount: fee pop-up", "+10", "￥0"},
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
        // A total or a cut that is no plain decimal is not paid; an absent cut is 0.
        {"totalAmount: paid from the list", "10.555", "应付总额: ￥10"},
        {"totalAmount: paid from the list", "-10", refused},
        {"totalAmount: paid from the list", "", refused},
        {"totalAmount: paid from the list", " 300", refused},
        {"totalAmount: paid from the list", "300元", refused},
        {"totalAmount: paid from the list", "1e3", refused},
        {"totalAmount: paid from the list", "+10", refused},
        {"pointsDeduction: paid from the list", "10.555", "应付总额: ￥990"},
        {"pointsDeduction: paid from the list", "-10", refused},
        {"pointsDeduction: paid from the list", "", "应付总额: ￥1000"},
        {"pointsDeduction: paid from the list", " 300", refused},
        {"pointsDeduction: paid from the list", "300元", refused},
        {"pointsDeduction: paid from the list", "1e3", refused},
        {"pointsDeduction: paid from the list", "+10", refused},
        {"pointsDeduction: paid from the list", "100000001", refused},
        {"couponAmount: paid from the list", "10.555", "应付总额: ￥990"},
        {"couponAmount: paid from the list", "-10", refused},
        {"couponAmount: paid from the list", "", "应付总额: ￥1000"},
        {"couponAmount: paid from the list", " 300", refused},
        {"couponAmount: paid from the list", "300元", refused},
        {"couponAmount: paid from the list", "1e3", refused},
        {"couponAmount: paid from the list", "+10", refused},
        {"couponAmount: paid from the list", "100000001", refused},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of \"" + row.value + "\"");
        ASSERT_TRUE(readers.count(row.reader));
        EXPECT_EQ(readers.at(row.reader)(row.value), row.shown);
        leaveAll();
    }
}

}  // namespace hoteltest
