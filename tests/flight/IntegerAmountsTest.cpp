// Every amount of the flight road that is read by its integer value, or shown as the service wrote
// it, fed "10.555", "-10", "", " 300", "300元", "1e3" and "+10" through the screens: the calendar
// and the date strip of the lists, the list's price sorts and cheapest cabin card, the order form's
// coupons, staff rule and points balance, the order it creates, and the payment-success page. An
// integer value is the decimal integer a text starts with after blanks and a sign, whatever
// follows dropped ("10.555" 10, "300元" 300, "1e3" 1); an amount below zero counts 0. Past the
// ceiling ("100000001") a minimum is never reached and a deduction or a balance counts 0. What is
// paid (the order's amounts) is read strictly: a plain decimal or nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flight/TRPaySuccessViewController.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/FlightScrollView.h"
#include "flight/list/MyNavView.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/NewTicketFlightListHeardView.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/order/FligtRedPacketCell.h"
#include "flight/search/CalendarController.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "order/FlightOrderFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"

namespace flightorder_test {
namespace {

enum class Reader {
    CalendarPrice,    // the calendar's lowest price of a day ("￥%@" of its integer value)
    StripPrices,      // the date strip: the day before, the day shown (no fare below 1) and the day after
    PriceSorts,       // the list sorted by price, low to high, then high to low
    CheapestCard,     // the economy card of a flight shows its cheapest cabin
    CouponValue,      // a coupon's title (as written), what it takes off and the coupon amount sent
    CouponMinimum,    // a coupon's minimum spend against a total of 9
    MinimumOn500,     // a coupon's minimum spend against a total of 500, and the coupon amount sent
    StaffThreshold,   // the staff rule's threshold against a base of 1000, cut 15
    StaffCut,         // the staff rule's cut, threshold 100
    PointsBalance,    // the member's usable points on the points row
    LeftToPay,        // the created order's waitPayAmount (the form's total is 1000)
    OrderTotal,       // the created order's totalAmount: the payment page keeps its way back above 0
    RewardPoints,     // the flight success page's reward points (total 0)
    HotelPaidAmount,  // the hotel success page's paid amount (reward points 100)
};

class IntegerAmounts : public FlightOrderTest {
protected:
    static constexpr const char* kDay = "2026-01-31";  // a Saturday

    void SetUp() override {
        FlightOrderTest::SetUp();
        auto state = TRFlightSingleton::shareInstance();
        state->deparCityCode = "PEK";
        state->arriveCityCode = "SHA";
        state->setDepartDate(pf::DateFormatter::parse(kDay, "yyyy-MM-dd"));
        state->setReturnDate(pf::DateFormatter::parse("2026-02-03", "yyyy-MM-dd"));
    }

    void back() {
        nav->popToRootViewController(false);
        d.pump(1);
    }
    // The text of the front-most label holding `part`, scrolling the order form's list to it when
    // one is shown; "" when there is none.
    std::string textContaining(const std::string& part, bool onForm = false) {
        for (int i = 0; onForm && !d.seesContaining(part) && i < 12; ++i) {
            d.dragList(0, -200, "乘机人");
            d.pump(0.5);
        }
        auto label = std::dynamic_pointer_cast<pf::Label>(d.findContaining(part));
        return label ? label->text() : "";
    }
    std::string labelText(const std::string& id) {
        auto label = d.findAs<pf::Label>(id);
        return label ? label->text() : "?";
    }

    // ---- The lists
    std::string flightJson(const std::string& no, const std::string& cabins) {
        return R"({"flightNo":")" + no + R"(","airlineName":"AB航空","departureTime":"2026-01-31 08:00",)"
               R"("arriveTime":"2026-01-31 10:00","orgcity":"PEK","destcity":"SHA","channel_Type":"51BOOK",)"
               R"("isstop":"0","cabins":)" + cabins + "}";
    }
    static std::string cabin(const std::string& price) {
        return R"({"cabinCode":"Y","cabinText":"经济舱","discount":"0.5","status":">9","adultTicketPrice":")" + price +
               R"("})";
    }
    void lowestPrices(const std::string& price) {
        std::string list;
        for (const char* day : {"2026-01-30", "2026-01-31", "2026-02-01"}) {
            list += std::string(list.empty() ? "" : ",") + R"({"depDate":")" + day + R"(","ticketPrice":")" + price + R"("})";
        }
        service.reply(PCMNWE::kLowestPricePath, json(R"({"result":{"code":"1000"},"lowestPriceList":[)" + list + "]}"));
    }
    void openList(const std::string& flights) {
        service.reply(PCMNWE::kFlightListPath, okReply(flights));
        push(std::make_shared<NewTicketFlightListController>());
    }
    std::string shownFlights() {
        std::string out;
        auto table = d.findAs<pf::TableView>(FlightListBaseController::kTableId);
        for (long s = 0; table && s < table->numberOfSections(); ++s) {
            auto row = std::dynamic_pointer_cast<NewTicketFlightListHeardView>(table->headerViewForSection(s));
            if (!row) continue;
            const std::string title = row->flightNoLabel->text();
            out += (out.empty() ? "" : " ") + title.substr(title.rfind(' ') + 1);
        }
        return out;
    }

    // ---- The order form: one adult, no insurance, what is left before offers `fare`.
    void openForm(const std::string& fare, const std::string& coupons = "[]", const std::string& staff = "[]",
                  const std::string& balance = "0") {
        openOnOffers(fare, coupons, staff, balance);
    }
    // The coupon of the list ticked; the alert it raised, if any, closed. Answers the alert's text.
    std::string tickCoupon() {
        couponSwitch();
        textContaining("立减券", true);
        std::shared_ptr<FligtRedPacketCell> row;
        for (auto v = d.findContaining("立减券"); v && !row; v = v->superview()) {
            row = std::dynamic_pointer_cast<FligtRedPacketCell>(v);
        }
        if (!row || !tapInRow(row->useBtn())) return "no coupon row";
        const std::string warning = frontAlert().shown ? frontAlert().message : "";
        if (frontAlert().shown) press("确定");
        return warning;
    }
    static std::string coupon(const std::string& fields) {
        return R"([{"cardId":"K1","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券",)" + fields + "}}}]";
    }
    static std::string staffRule(const std::string& threshold, const std::string& cut) {
        return R"([{"coupontype":"1","couponamount":")" + threshold + R"(","fullsubtract":")" + cut +
               R"(","couponno":"S1"}])";
    }
    // The order made on a form whose total is 1000, answered with `order`.
    void makeOrder(const std::string& order) {
        openForm("1000");
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, okReply(order));
        this->order();
        d.pump(2);
    }

    // The coupon amount of the order the form sends now (refused, so the form stays); "none" when
    // the form sends none (a total below zero).
    std::string sentCouponAmount() {
        service.clearRequests();
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, refusedReply());
        order();
        d.pump(1);
        press("确定");
        const auto sent = sentOrder();
        return sent ? sent->fields["couponAmount"].toString() : "none";
    }

    // ---- The success page
    void openSuccess(const Routes::PaySuccess& params) {
        push(TRPaySuccessViewController::fromParameters(params));
    }

    // What the member sees of `reader` fed `value`.
    std::string seen(Reader reader, const std::string& value) {
        switch (reader) {
        case Reader::CalendarPrice: {
            const std::string today = pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd");
            service.reply(PCMNWE::kLowestPricePath,
                          json(R"({"result":{"code":"1000"},"lowestPriceList":[{"depDate":")" + today +
                               R"(","ticketPrice":")" + value + R"("}]})"));
            push(std::make_shared<CalendarController>());
            const double day = pf::DateFormatter::parse(today, "yyyy-MM-dd").value_or(0);
            for (const auto& v : d.visibleViews()) {
                auto cell = std::dynamic_pointer_cast<VXCalendarViewDayCell>(v);
                if (cell && cell->date == day && cell->isEnabled()) return cell->holidayLabel()->text();
            }
            return "no day";
        }
        case Reader::StripPrices:
            lowestPrices(value);
            openList("[]");
            return labelText(MyNavView::kBeforePriceId) + " | " + labelText(MyNavView::kDateId) + " | " +
                   labelText(MyNavView::kLaterPriceId);
        case Reader::PriceSorts: {
            openList("[" + flightJson("AB1", "[" + cabin("0") + "]") + "," + flightJson("AB2", "[" + cabin(value) + "]") + "]");
            if (!d.tap(FlightListBaseController::kPriceTitle)) return d.lastError();
            d.pump(1);
            std::string shown = shownFlights() + " / ";
            if (!d.tap("从低到高")) return d.lastError();
            d.pump(1);
            return shown + shownFlights();
        }
        case Reader::CheapestCard: {
            openList("[" + flightJson("AB1", "[" + cabin(value) + "," + cabin("0") + "]") + "]");
            if (!d.tap("AB航空 AB1")) return d.lastError();
            d.pump(1);
            for (const auto& v : d.visibleViews()) {
                if (auto card = std::dynamic_pointer_cast<FlightScrollView>(v)) return card->ticketPrice->text();
            }
            return "no card";
        }
        case Reader::CouponValue: {
            openForm("1000", coupon(R"("discount":")" + value + R"(")"));
            const std::string warning = tickCoupon();
            const std::string shown = textContaining("立减券", true) + " " + total() + warning;
            return shown + " / " + sentCouponAmount();
        }
        case Reader::CouponMinimum: {
            openForm("9", coupon(R"("discount":"5","useType":"1","moneyHightline":")" + value + R"(")"));
            const std::string warning = tickCoupon();
            return total() + " " + warning;
        }
        case Reader::MinimumOn500: {
            openForm("500", coupon(R"("discount":"20","useType":"1","moneyHightline":")" + value + R"(")"));
            const std::string warning = tickCoupon();
            const std::string shown = total() + " " + warning;
            return shown + " / " + sentCouponAmount();
        }
        case Reader::StaffThreshold:
            openForm("1000", "[]", staffRule(value, "15"));
            return textContaining("员工特权:", true) + " " + total();
        case Reader::StaffCut:
            openForm("1000", "[]", staffRule("100", value));
            return textContaining("员工特权:", true) + " " + total();
        case Reader::PointsBalance:
            openForm("1000", "[]", "[]", value);
            return textContaining("可用积分(", true);
        case Reader::LeftToPay:
            makeOrder(R"({"orderNum":"F1","totalAmount":"1000","waitPayAmount":")" + value + R"("})");
            if (topAs<TRPaySuccessViewController>()) return "the success page";
            return textContaining("应付总额:");
        case Reader::OrderTotal:
            makeOrder(R"({"orderNum":"F1","totalAmount":")" + value + R"(","waitPayAmount":"1000"})");
            return d.sees("返回") ? "a way back" : "no way back";
        case Reader::RewardPoints:
            openSuccess({.orderSourceType = 1, .orderNum = "F1", .cashbackPoints = value, .totalPrice = "0",
                         .payAmount = "0"});
            return textContaining("您的奖励积分");
        case Reader::HotelPaidAmount:
            openSuccess({.orderSourceType = 2, .reserveType = 2, .orderNum = "TH1", .cashbackPoints = "100",
                         .totalPrice = "100", .payAmount = value, .outDate = "2026-01-30"});
            return textContaining("已付金额:") + " / " + textContaining("您的奖励积分");
        }
        return "";
    }
};

TEST_F(IntegerAmounts, FlightReaders) {
    struct Row {
        Reader reader;
        const char* value;
        const char* shown;
    };
    const Row rows[] = {
        {Reader::CalendarPrice, "10.555", "￥10"},
        {Reader::CalendarPrice, "-10", "￥0"},
        {Reader::CalendarPrice, "", "￥0"},
        {Reader::CalendarPrice, " 300", "￥300"},
        {Reader::CalendarPrice, "300元", "￥300"},
        {Reader::CalendarPrice, "1e3", "￥1"},
        {Reader::CalendarPrice, "+10", "￥10"},
        {Reader::StripPrices, "10.555", "￥10 | 01-31 周六 ￥10 | ￥10"},
        {Reader::StripPrices, "-10", "￥0 | 01-31 周六 | ￥0"},
        {Reader::StripPrices, "", "￥0 | 01-31 周六 | ￥0"},
        {Reader::StripPrices, " 300", "￥300 | 01-31 周六 ￥300 | ￥300"},
        {Reader::StripPrices, "300元", "￥300 | 01-31 周六 ￥300 | ￥300"},
        {Reader::StripPrices, "1e3", "￥1 | 01-31 周六 ￥1 | ￥1"},
        {Reader::StripPrices, "+10", "￥10 | 01-31 周六 ￥10 | ￥10"},
        {Reader::PriceSorts, "10.555", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "-10", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, "", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, " 300", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, "300元", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, "1e3", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, "+10", "AB1 AB2 / AB1 AB2"},
        {Reader::CheapestCard, "10.555", "￥0"},
        {Reader::CheapestCard, "-10", "￥0"},
        {Reader::CheapestCard, "", "￥0"},
        {Reader::CheapestCard, " 300", "￥0"},
        {Reader::CheapestCard, "300元", "￥0"},
        {Reader::CheapestCard, "1e3", "￥0"},
        {Reader::CheapestCard, "+10", "￥0"},
        {Reader::CouponValue, "10.555", "立减券  (直减10.555元) ¥990 / 10"},
        {Reader::CouponValue, "-10", "立减券  (直减-10元) ¥1000 / 0"},
        {Reader::CouponValue, "", "立减券  (直减元) ¥1000 / 0"},
        {Reader::CouponValue, " 300", "立减券  (直减元) ¥700 / 300"},
        {Reader::CouponValue, "300元", "立减券  (直减元) ¥700 / 300"},
        {Reader::CouponValue, "1e3", "立减券  (直减元) ¥999 / 1"},
        {Reader::CouponValue, "+10", "立减券  (直减元) ¥990 / 10"},
        {Reader::CouponValue, "100000001", "立减券  (直减元) ¥1000 / 0"},
        {Reader::CouponValue, "100000000", "立减券  (直减100000000元) ¥-99999000 / none"},
        {Reader::CouponMinimum, "10.555", "¥9 此优惠券必须消费满10元才能使用"},
        {Reader::CouponMinimum, "-10", "¥4 "},
        {Reader::CouponMinimum, "", "¥4 "},
        {Reader::CouponMinimum, " 300", "¥9 此优惠券必须消费满300元才能使用"},
        {Reader::CouponMinimum, "300元", "¥9 此优惠券必须消费满300元才能使用"},
        {Reader::CouponMinimum, "1e3", "¥4 "},
        {Reader::CouponMinimum, "+10", "¥9 此优惠券必须消费满10元才能使用"},
        {Reader::CouponMinimum, "100000001", "¥9 此优惠券必须消费满100000001元才能使用"},
        {Reader::MinimumOn500, "600元", "¥500 此优惠券必须消费满600元才能使用 / 0"},
        {Reader::MinimumOn500, " 600", "¥500 此优惠券必须消费满600元才能使用 / 0"},
        {Reader::MinimumOn500, "1e3", "¥480  / 20"},
        {Reader::MinimumOn500, "500元", "¥480  / 20"},
        {Reader::MinimumOn500, "501元", "¥500 此优惠券必须消费满501元才能使用 / 0"},
        {Reader::MinimumOn500, "499元", "¥480  / 20"},
        {Reader::MinimumOn500, "100000001", "¥500 此优惠券必须消费满100000001元才能使用 / 0"},
        {Reader::StaffThreshold, "10.555", "员工特权:满 10.555 减 15 ¥985"},
        {Reader::StaffThreshold, "-10", "员工特权:满 -10 减 15 ¥1000"},
        {Reader::StaffThreshold, "", "员工特权:满  减 15 ¥1000"},
        {Reader::StaffThreshold, " 300", "员工特权:满  300 减 15 ¥985"},
        {Reader::StaffThreshold, "300元", "员工特权:满 300元 减 15 ¥985"},
        {Reader::StaffThreshold, "1e3", "员工特权:满 1e3 减 15 ¥985"},
        {Reader::StaffThreshold, "+10", "员工特权:满 +10 减 15 ¥985"},
        {Reader::StaffThreshold, "100000001", "员工特权:满 100000001 减 15 ¥1000"},
        {Reader::StaffCut, "10.555", "员工特权:满 100 减 10.555 ¥990"},
        {Reader::StaffCut, "-10", "员工特权:满 100 减 -10 ¥1000"},
        {Reader::StaffCut, "", "员工特权:满 100 减 0 ¥1000"},
        {Reader::StaffCut, " 300", "员工特权:满 100 减  300 ¥700"},
        {Reader::StaffCut, "300元", "员工特权:满 100 减 300元 ¥700"},
        {Reader::StaffCut, "1e3", "员工特权:满 100 减 1e3 ¥999"},
        {Reader::StaffCut, "+10", "员工特权:满 100 减 +10 ¥990"},
        {Reader::StaffCut, "100000001", "员工特权:满 100 减 100000001 ¥1000"},
        {Reader::PointsBalance, "10.555", "可用积分(10) 可抵￥0元"},
        {Reader::PointsBalance, "-10", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, "", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, " 300", "可用积分(300) 可抵￥0元"},
        {Reader::PointsBalance, "300元", "可用积分(300) 可抵￥0元"},
        {Reader::PointsBalance, "1e3", "可用积分(1) 可抵￥0元"},
        {Reader::PointsBalance, "+10", "可用积分(10) 可抵￥0元"},
        {Reader::PointsBalance, "100000001", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, "100000000", "可用积分(100000000) 可抵￥200000元"},
        {Reader::LeftToPay, "10.555", "应付总额:  ￥10"},
        {Reader::LeftToPay, "-10", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "", "应付总额:  ￥1000"},
        {Reader::LeftToPay, " 300", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "300元", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "1e3", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "+10", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "100000001", "应付总额:  ￥1000"},
        {Reader::OrderTotal, "10.555", "a way back"},
        {Reader::OrderTotal, "-10", "no way back"},
        {Reader::OrderTotal, "", "no way back"},
        {Reader::OrderTotal, " 300", "no way back"},
        {Reader::OrderTotal, "300元", "no way back"},
        {Reader::OrderTotal, "1e3", "no way back"},
        {Reader::OrderTotal, "+10", "no way back"},
        {Reader::RewardPoints, "10.555", "您的奖励积分11将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "-10", ""},
        {Reader::RewardPoints, "", ""},
        {Reader::RewardPoints, " 300", ""},
        {Reader::RewardPoints, "300元", ""},
        {Reader::RewardPoints, "1e3", ""},
        {Reader::RewardPoints, "+10", ""},
        {Reader::HotelPaidAmount, "10.555", "订单号:TH1    已付金额:11元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "-10", "订单号:TH1    已付金额:0元 / "},
        {Reader::HotelPaidAmount, "", "订单号:TH1    已付金额:0元 / "},
        {Reader::HotelPaidAmount, " 300", "订单号:TH1    已付金额:0元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "300元", "订单号:TH1    已付金额:0元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "1e3", "订单号:TH1    已付金额:0元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "+10", "订单号:TH1    已付金额:0元 / 您的奖励积分100将于2月1日充值到你的账户"},
    };
    for (const auto& row : rows) {
        static const char* const kNames[] = {"calendar price", "strip prices", "price sorts", "cheapest card",
                                             "coupon value", "coupon minimum", "minimum on 500", "staff threshold", "staff cut",
                                             "points balance", "left to pay", "order total", "reward points",
                                             "hotel paid amount"};
        SCOPED_TRACE(std::string(kNames[int(row.reader)]) + " fed \"" + row.value + "\"");
        EXPECT_EQ(seen(row.reader, row.value), row.shown);
        back();
    }
}

}  // namespace
}  // namespace flightorder_test
