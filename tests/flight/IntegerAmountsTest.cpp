// Every amount of the flight road that is read by its integer value, shown as the service wrote
// it, or read as a float, fed "10.555", "-10", "", " 300", "300元", "1e3" and "+10", and as the
// reply's JSON numbers 1e20, 2e15, 9223372036854775808, 1e39, 2e-7 and -1e20 and numbers just
// below a whole one (19.999999999999996: its integer value is its own integer part, 19) (rows
// marked kNumber), through the screens: the calendar and the date strip of the lists, the list's
// price sorts and cheapest cabin card, the order form's fares and taxes, coupons, staff rule and points
// balance, the order it creates, the payment page's wallet balance and the payment-success page.
// An integer value is the decimal integer a text starts with after blanks and a sign, whatever
// follows dropped ("10.555" 10, "300元" 300, "1e3" 1); a number is read as the plain decimal it is
// (1e20 "100000000000000000000", 2e-7 "0.0000002"). An amount below zero counts 0. Past the
// ceiling (100,000,000) a minimum or a threshold is never reached, a price never the cheapest, a
// fare or tax refuses the order, and a deduction or a balance counts 0. What is paid (the order's
// amounts) is read strictly: a plain decimal or nothing.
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
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "flight/order/FligtRedPacketCell.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "flight/search/CalendarController.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "order/FlightOrderFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/UserDefaults.h"

namespace flightorder_test {
namespace {

enum class Reader {
    CalendarPrice,    // the calendar's lowest price of a day ("￥%@" of its integer value)
    StripPrices,      // the date strip: the day before, the day shown (no fare below 1) and the day after
    PriceSorts,       // the list sorted by price, low to high, then high to low
    CheapestCard,     // the economy card of a flight shows its cheapest cabin
    CardOf500,        // the economy card of a flight with a second cabin at 500 (as written)
    Fare,             // the adult fare on the form (no tax): the bar, and the order's total sent
    Tax,              // the airport tax of a fare of 680 on the form: the bar, and the total sent
    Fuel,             // the fuel surcharge of a fare of 680 on the form: the bar, and the total sent
    CouponValue,      // a coupon's title (as written), what it takes off and the coupon amount sent
    CouponMinimum,    // a coupon's minimum spend against a total of 9
    MinimumOn500,     // a coupon's minimum spend against a total of 500, and the coupon amount sent
    MinimumOn114,     // a coupon's minimum spend against a total of 114, and the coupon amount sent
    StaffThreshold,   // the staff rule's threshold against a base of 1000, cut 15
    StaffCut,         // the staff rule's cut, threshold 100
    PointsBalance,    // the member's usable points on the points row
    LeftToPay,        // the created order's waitPayAmount (the form's total is 1000)
    OrderTotal,       // the created order's totalAmount: the payment page keeps its way back above 0
    WalletBalance,    // the wallet balance (`bamances`) against 1080 to pay: the keypad, or too short
    RewardPoints,     // the flight success page's reward points (total 0)
    HotelPaidAmount,  // the hotel success page's paid amount (reward points 100)
};

// A row's figure is a text of the reply; a row marked kNumber carries it as a JSON number.
constexpr bool kNumber = true;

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
    // A figure as the reply's JSON carries it: a text, or the number itself.
    static std::string jsonOf(const std::string& value, bool number) { return number ? value : "\"" + value + "\""; }
    // An economy cabin "Y" whose adult price is `price` (JSON).
    static std::string cabin(const std::string& price) {
        return R"({"cabinCode":"Y","cabinText":"经济舱","discount":"0.5","status":">9","adultTicketPrice":)" + price + "}";
    }
    void lowestPrices(const std::string& price) {
        std::string list;
        for (const char* day : {"2026-01-30", "2026-01-31", "2026-02-01"}) {
            list += std::string(list.empty() ? "" : ",") + R"({"depDate":")" + day + R"(","ticketPrice":)" + price + "}";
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

    // ---- The order form: one adult, no insurance, what is left before offers `fare`; the points
    // balance and `flightKeys` as openOnOffers takes them.
    void openForm(const std::string& fare, const std::string& coupons = "[]", const std::string& staff = "[]",
                  const std::string& balance = R"("0")", const std::string& flightKeys = "") {
        openOnOffers(fare, coupons, staff, balance, flightKeys);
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
    // A staff rule of type "1" whose threshold and cut are given as the reply's JSON.
    static std::string staffRule(const std::string& threshold, const std::string& cut) {
        return R"([{"coupontype":"1","couponamount":)" + threshold + R"(,"fullsubtract":)" + cut + R"(,"couponno":"S1"}])";
    }
    // The order made on a form whose total is 1000, answered with `order`.
    void makeOrder(const std::string& order) {
        openForm("1000");
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, okReply(order));
        this->order();
        d.pump(2);
    }

    // The field of the order the form sends now (refused, so the form stays); when the form sends
    // none, "none: " and what its alert says.
    std::string sent(const std::string& field) {
        service.clearRequests();
        service.delay(PCMNWE::kFlightOrderPath, 0);
        service.reply(PCMNWE::kFlightOrderPath, refusedReply());
        order();
        d.pump(1);
        const std::string said = frontAlert().message;
        press("确定");
        const auto order = sentOrder();
        return order ? order->fields[field].toString() : "none: " + said;
    }
    std::string sentCouponAmount() { return sent("couponAmount"); }

    // ---- The success page
    void openSuccess(const Routes::PaySuccess& params) {
        push(TRPaySuccessViewController::fromParameters(params));
    }

    // ---- The payment page: an order of one adult, 1080 to pay, a payment password set.
    std::string walletPays(const std::string& balance) {
        service.reply("wallet/getWalletMoney", okReply(R"({"bamances":)" + balance + "}"));
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        pf::UserDefaults::standard().setString("isOnoff", "0");
        auto page = std::make_shared<InlandConfirmOrderViewController>();
        page->adultArray = {traveller("张三", "1")};
        page->orderNum = "F1";
        page->totalPrices = 1080;
        page->oneSegmentModel = flight();
        push(page);
        for (const char* tap : {"支付宝支付", "钱包支付", "支付"}) {
            if (!d.tap(tap)) return d.lastError();
            d.pump(1);
        }
        const std::string outcome = d.sees("钱包余额不足此次支付") ? "too short"
                                    : d.sees("请输入钱包交易密码")                          ? "the keypad"
                                                                                          : "nothing";
        if (outcome == "the keypad") d.tapAt({10, 10});  // closes it
        d.pump(2.5);
        return outcome;
    }

    // What the member sees of `reader` fed `value` (`literal`: as the reply's JSON carries it).
    std::string seen(Reader reader, const std::string& value, const std::string& literal) {
        switch (reader) {
        case Reader::CalendarPrice: {
            const std::string today = pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd");
            service.reply(PCMNWE::kLowestPricePath,
                          json(R"({"result":{"code":"1000"},"lowestPriceList":[{"depDate":")" + today +
                               R"(","ticketPrice":)" + literal + "}]}"));
            push(std::make_shared<CalendarController>());
            const double day = pf::DateFormatter::parse(today, "yyyy-MM-dd").value_or(0);
            for (const auto& v : d.visibleViews()) {
                auto cell = std::dynamic_pointer_cast<VXCalendarViewDayCell>(v);
                if (cell && cell->date == day && cell->isEnabled()) return cell->holidayLabel()->text();
            }
            return "no day";
        }
        case Reader::StripPrices:
            lowestPrices(literal);
            openList("[]");
            return labelText(MyNavView::kBeforePriceId) + " | " + labelText(MyNavView::kDateId) + " | " +
                   labelText(MyNavView::kLaterPriceId);
        case Reader::PriceSorts: {
            openList("[" + flightJson("AB1", "[" + cabin(R"("0")") + "]") + "," +
                     flightJson("AB2", "[" + cabin(literal) + "]") + "]");
            if (!d.tap(FlightListBaseController::kPriceTitle)) return d.lastError();
            d.pump(1);
            std::string shown = shownFlights() + " / ";
            if (!d.tap("从低到高")) return d.lastError();
            d.pump(1);
            return shown + shownFlights();
        }
        case Reader::CheapestCard:
        case Reader::CardOf500: {
            const std::string other = reader == Reader::CheapestCard ? R"("0")" : R"("500")";
            openList("[" + flightJson("AB1", "[" + cabin(literal) + "," + cabin(other) + "]") + "]");
            if (!d.tap("AB航空 AB1")) return d.lastError();
            d.pump(1);
            for (const auto& v : d.visibleViews()) {
                if (auto card = std::dynamic_pointer_cast<FlightScrollView>(v)) return card->ticketPrice->text();
            }
            return "no card";
        }
        case Reader::Fare:
            openForm("0", "[]", "[]", R"("0")",
                     R"("cabins":[{"cabinCode":"Y","adultTicketPrice":)" + literal + R"(,"childTicketprice":"0"}])");
            return total() + " / " + sent("totalAmount");
        case Reader::Tax:
        case Reader::Fuel:
            openForm("680", "[]", "[]", R"("0")", (reader == Reader::Tax ? R"("airporttax":)" : R"("fueltax":)") + literal);
            return total() + " / " + sent("totalAmount");
        case Reader::CouponValue: {
            openForm("1000", coupon(R"("discount":)" + literal));
            const std::string warning = tickCoupon();
            const std::string shown = textContaining("立减券", true) + " " + total() + warning;
            return shown + " / " + sentCouponAmount();
        }
        case Reader::CouponMinimum: {
            openForm("9", coupon(R"("discount":"5","useType":"1","moneyHightline":)" + literal));
            const std::string warning = tickCoupon();
            return total() + " " + warning;
        }
        case Reader::MinimumOn500:
        case Reader::MinimumOn114: {
            openForm(reader == Reader::MinimumOn500 ? "500" : "114",
                     coupon(R"("discount":"20","useType":"1","moneyHightline":)" + literal));
            const std::string warning = tickCoupon();
            const std::string shown = total() + " " + warning;
            return shown + " / " + sentCouponAmount();
        }
        case Reader::StaffThreshold:
            openForm("1000", "[]", staffRule(literal, R"("15")"));
            return textContaining("员工特权:", true) + " " + total();
        case Reader::StaffCut:
            openForm("1000", "[]", staffRule(R"("100")", literal));
            return textContaining("员工特权:", true) + " " + total();
        case Reader::PointsBalance:
            openForm("1000", "[]", "[]", literal);
            return textContaining("可用积分(", true);
        case Reader::LeftToPay:
            makeOrder(R"({"orderNum":"F1","totalAmount":"1000","waitPayAmount":)" + literal + "}");
            if (topAs<TRPaySuccessViewController>()) return "the success page";
            return textContaining("应付总额:");
        case Reader::OrderTotal:
            makeOrder(R"({"orderNum":"F1","totalAmount":)" + literal + R"(,"waitPayAmount":"1000"})");
            return d.sees("返回") ? "a way back" : "no way back";
        case Reader::WalletBalance:
            return walletPays(literal);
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
        bool number = false;  // the reply carries `value` as a JSON number
    };
    const Row rows[] = {
        {Reader::CalendarPrice, "10.555", "￥10"},
        {Reader::CalendarPrice, "-10", "￥0"},
        {Reader::CalendarPrice, "", "￥0"},
        {Reader::CalendarPrice, " 300", "￥300"},
        {Reader::CalendarPrice, "300元", "￥300"},
        {Reader::CalendarPrice, "1e3", "￥1"},
        {Reader::CalendarPrice, "+10", "￥10"},
        {Reader::CalendarPrice, "1e20", "￥100000000000000000000", kNumber},
        {Reader::CalendarPrice, "2e15", "￥2000000000000000", kNumber},
        {Reader::CalendarPrice, "9223372036854775808", "￥9223372036854775808", kNumber},
        {Reader::CalendarPrice, "1e39", "￥999999999999999939709166371603178586112", kNumber},
        {Reader::CalendarPrice, "2e-7", "￥0", kNumber},
        {Reader::CalendarPrice, "-1e20", "￥0", kNumber},
        {Reader::CalendarPrice, "123456789012345.6", "￥123456789012345", kNumber},
        {Reader::CalendarPrice, "999999999999999.9", "￥999999999999999", kNumber},
        {Reader::CalendarPrice, "19.999999999999996", "￥19", kNumber},
        {Reader::StripPrices, "10.555", "￥10 | 01-31 周六 ￥10 | ￥10"},
        {Reader::StripPrices, "-10", "￥0 | 01-31 周六 | ￥0"},
        {Reader::StripPrices, "", "￥0 | 01-31 周六 | ￥0"},
        {Reader::StripPrices, " 300", "￥300 | 01-31 周六 ￥300 | ￥300"},
        {Reader::StripPrices, "300元", "￥300 | 01-31 周六 ￥300 | ￥300"},
        {Reader::StripPrices, "1e3", "￥1 | 01-31 周六 ￥1 | ￥1"},
        {Reader::StripPrices, "+10", "￥10 | 01-31 周六 ￥10 | ￥10"},
        {Reader::StripPrices, "1e20", "￥100000000000000000000 | 01-31 周六 ￥100000000000000000000 | ￥100000000000000000000", kNumber},
        {Reader::StripPrices, "2e15", "￥2000000000000000 | 01-31 周六 ￥2000000000000000 | ￥2000000000000000", kNumber},
        {Reader::StripPrices, "9223372036854775808", "￥9223372036854775808 | 01-31 周六 ￥9223372036854775808 | ￥9223372036854775808", kNumber},
        {Reader::StripPrices, "1e39", "￥999999999999999939709166371603178586112 | 01-31 周六 ￥999999999999999939709166371603178586112 | ￥999999999999999939709166371603178586112", kNumber},
        {Reader::StripPrices, "2e-7", "￥0 | 01-31 周六 | ￥0", kNumber},
        {Reader::StripPrices, "-1e20", "￥0 | 01-31 周六 | ￥0", kNumber},
        {Reader::PriceSorts, "10.555", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "-10", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, "", "AB1 AB2 / AB1 AB2"},
        {Reader::PriceSorts, " 300", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "300元", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "1e3", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "+10", "AB1 AB2 / AB2 AB1"},
        {Reader::PriceSorts, "1e20", "AB1 AB2 / AB2 AB1", kNumber},
        {Reader::PriceSorts, "2e15", "AB1 AB2 / AB2 AB1", kNumber},
        {Reader::PriceSorts, "9223372036854775808", "AB1 AB2 / AB2 AB1", kNumber},
        {Reader::PriceSorts, "1e39", "AB1 AB2 / AB2 AB1", kNumber},
        {Reader::PriceSorts, "2e-7", "AB1 AB2 / AB1 AB2", kNumber},
        {Reader::PriceSorts, "-1e20", "AB1 AB2 / AB1 AB2", kNumber},
        {Reader::CheapestCard, "10.555", "￥0"},
        {Reader::CheapestCard, "-10", "￥0"},
        {Reader::CheapestCard, "", "￥0"},
        {Reader::CheapestCard, " 300", "￥0"},
        {Reader::CheapestCard, "300元", "￥0"},
        {Reader::CheapestCard, "1e3", "￥0"},
        {Reader::CheapestCard, "+10", "￥0"},
        {Reader::CardOf500, "499", "￥499"},
        {Reader::CardOf500, "500", "￥500"},
        {Reader::CardOf500, "501", "￥500"},
        {Reader::CardOf500, "100000000", "￥500"},
        {Reader::CardOf500, "100000001", "￥500"},
        {Reader::CardOf500, "99999999999999999999", "￥500"},
        {Reader::CardOf500, "-10", "￥-10"},
        {Reader::CardOf500, "1e20", "￥500", kNumber},
        {Reader::CardOf500, "2e15", "￥500", kNumber},
        {Reader::CardOf500, "9223372036854775808", "￥500", kNumber},
        {Reader::CardOf500, "1e39", "￥500", kNumber},
        {Reader::CardOf500, "2e-7", "￥0.0000002", kNumber},
        {Reader::CardOf500, "-1e20", "￥-100000000000000000000", kNumber},
        {Reader::Fare, "100000000", "¥100000000 / 100000000"},
        {Reader::Fare, "100000001", "¥100000000 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Fare, "100000000.5", "¥100000000 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Fare, "99999999999999999999", "¥100000002004087734272 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Fare, " 680", "¥680 / 680"},
        {Reader::Fare, "680元", "¥680 / 680"},
        {Reader::Fare, "+680", "¥680 / 680"},
        {Reader::Fare, "6.8e2", "¥680 / 680"},
        {Reader::Fare, "0x10", "¥0 / 0"},
        {Reader::Fare, "1e400", "¥inf / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Fare, "1e20", "¥100000002004087734272 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fare, "2e15", "¥1999999973982208 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fare, "9223372036854775808", "¥9223372036854775808 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fare, "1e39", "¥inf / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fare, "2e-7", "¥0 / 0", kNumber},
        {Reader::Fare, "-1e20", "¥-100000002004087734272 / none: 价格不能小于0", kNumber},
        {Reader::Tax, "99999320", "¥100000000 / 100000000"},
        {Reader::Tax, "99999321", "¥100000001 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Tax, "100000001", "¥100000680 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Tax, " 60", "¥740 / 740"},
        {Reader::Tax, "60元", "¥740 / 740"},
        {Reader::Tax, "1e20", "¥100000002004087734272 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Tax, "2e15", "¥1999999973982888 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Tax, "9223372036854775808", "¥9223372036854775808 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Tax, "1e39", "¥inf / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Tax, "2e-7", "¥680 / 680", kNumber},
        {Reader::Tax, "-1e20", "¥-100000002004087734272 / none: 价格不能小于0", kNumber},
        {Reader::Fuel, "99999320", "¥100000000 / 100000000"},
        {Reader::Fuel, "99999321", "¥100000001 / none: 很遗憾您的订单生成失败了，请您稍后再试"},
        {Reader::Fuel, "1e20", "¥100000002004087734272 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fuel, "2e15", "¥1999999973982888 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fuel, "9223372036854775808", "¥9223372036854775808 / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fuel, "1e39", "¥inf / none: 很遗憾您的订单生成失败了，请您稍后再试", kNumber},
        {Reader::Fuel, "2e-7", "¥680 / 680", kNumber},
        {Reader::Fuel, "-1e20", "¥-100000002004087734272 / none: 价格不能小于0", kNumber},
        {Reader::CouponValue, "10.555", "立减券  (直减10.555元) ¥990 / 10"},
        {Reader::CouponValue, "-10", "立减券  (直减-10元) ¥1000 / 0"},
        {Reader::CouponValue, "", "立减券  (直减元) ¥1000 / 0"},
        {Reader::CouponValue, " 300", "立减券  (直减元) ¥700 / 300"},
        {Reader::CouponValue, "300元", "立减券  (直减元) ¥700 / 300"},
        {Reader::CouponValue, "1e3", "立减券  (直减元) ¥999 / 1"},
        {Reader::CouponValue, "+10", "立减券  (直减元) ¥990 / 10"},
        {Reader::CouponValue, "100000001", "立减券  (直减100000001元) ¥1000 / 0"},
        {Reader::CouponValue, "100000000", "立减券  (直减100000000元) ¥-99999000 / none: 价格不能小于0"},
        {Reader::CouponValue, "1e20", "立减券  (直减100000000000000000000元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "2e15", "立减券  (直减2000000000000000元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "9223372036854775808", "立减券  (直减9223372036854775808元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "1e39", "立减券  (直减999999999999999939709166371603178586112元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "2e-7", "立减券  (直减0.0000002元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "-1e20", "立减券  (直减-100000000000000000000元) ¥1000 / 0", kNumber},
        {Reader::CouponValue, "19.999999999999996", "立减券  (直减19.999999999999996元) ¥981 / 19", kNumber},
        {Reader::CouponValue, "20", "立减券  (直减20元) ¥980 / 20", kNumber},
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
        {Reader::MinimumOn500, "99999999999", "¥500 此优惠券必须消费满99999999999元才能使用 / 0"},
        {Reader::MinimumOn500, "99999999999999999999", "¥500 此优惠券必须消费满99999999999999999999元才能使用 / 0"},
        {Reader::MinimumOn500, "500", "¥480  / 20", kNumber},
        {Reader::MinimumOn500, "501", "¥500 此优惠券必须消费满501元才能使用 / 0", kNumber},
        {Reader::MinimumOn500, "1e20", "¥500 此优惠券必须消费满100000000000000000000元才能使用 / 0", kNumber},
        {Reader::MinimumOn500, "2e15", "¥500 此优惠券必须消费满2000000000000000元才能使用 / 0", kNumber},
        {Reader::MinimumOn500, "9223372036854775808", "¥500 此优惠券必须消费满9223372036854775808元才能使用 / 0", kNumber},
        {Reader::MinimumOn500, "1e39", "¥500 此优惠券必须消费满999999999999999939709166371603178586112元才能使用 / 0", kNumber},
        {Reader::MinimumOn500, "2e-7", "¥480  / 20", kNumber},
        {Reader::MinimumOn500, "-1e20", "¥480  / 20", kNumber},
        // A minimum is the number's own integer part: 114.99999999999999 (1.15 × 100) is 114.
        {Reader::MinimumOn114, "113.99999999999999", "¥94  / 20", kNumber},
        {Reader::MinimumOn114, "114.99999999999999", "¥94  / 20", kNumber},
        {Reader::MinimumOn114, "115.99999999999999", "¥114 此优惠券必须消费满115元才能使用 / 0", kNumber},
        {Reader::StaffThreshold, "10.555", "员工特权:满 10.555 减 15 ¥985"},
        {Reader::StaffThreshold, "-10", "员工特权:满 -10 减 15 ¥1000"},
        {Reader::StaffThreshold, "", "员工特权:满  减 15 ¥1000"},
        {Reader::StaffThreshold, " 300", "员工特权:满  300 减 15 ¥985"},
        {Reader::StaffThreshold, "300元", "员工特权:满 300元 减 15 ¥985"},
        {Reader::StaffThreshold, "1e3", "员工特权:满 1e3 减 15 ¥985"},
        {Reader::StaffThreshold, "+10", "员工特权:满 +10 减 15 ¥985"},
        {Reader::StaffThreshold, "100000001", "员工特权:满 100000001 减 15 ¥1000"},
        {Reader::StaffThreshold, "1e20", "员工特权:满 100000000000000000000 减 15 ¥1000", kNumber},
        {Reader::StaffThreshold, "2e15", "员工特权:满 2000000000000000 减 15 ¥1000", kNumber},
        {Reader::StaffThreshold, "9223372036854775808", "员工特权:满 9223372036854775808 减 15 ¥1000", kNumber},
        {Reader::StaffThreshold, "1e39", "员工特权:满 999999999999999939709166371603178586112 减 15 ¥1000", kNumber},
        {Reader::StaffThreshold, "2e-7", "员工特权:满 0.0000002 减 15 ¥1000", kNumber},
        {Reader::StaffThreshold, "-1e20", "员工特权:满 -100000000000000000000 减 15 ¥1000", kNumber},
        {Reader::StaffCut, "10.555", "员工特权:满 100 减 10.555 ¥990"},
        {Reader::StaffCut, "-10", "员工特权:满 100 减 -10 ¥1000"},
        {Reader::StaffCut, "", "员工特权:满 100 减 0 ¥1000"},
        {Reader::StaffCut, " 300", "员工特权:满 100 减  300 ¥700"},
        {Reader::StaffCut, "300元", "员工特权:满 100 减 300元 ¥700"},
        {Reader::StaffCut, "1e3", "员工特权:满 100 减 1e3 ¥999"},
        {Reader::StaffCut, "+10", "员工特权:满 100 减 +10 ¥990"},
        {Reader::StaffCut, "100000001", "员工特权:满 100 减 100000001 ¥1000"},
        {Reader::StaffCut, "1e20", "员工特权:满 100 减 100000000000000000000 ¥1000", kNumber},
        {Reader::StaffCut, "2e15", "员工特权:满 100 减 2000000000000000 ¥1000", kNumber},
        {Reader::StaffCut, "9223372036854775808", "员工特权:满 100 减 9223372036854775808 ¥1000", kNumber},
        {Reader::StaffCut, "1e39", "员工特权:满 100 减 999999999999999939709166371603178586112 ¥1000", kNumber},
        {Reader::StaffCut, "2e-7", "员工特权:满 100 减 0.0000002 ¥1000", kNumber},
        {Reader::StaffCut, "-1e20", "员工特权:满 100 减 -100000000000000000000 ¥1000", kNumber},
        {Reader::PointsBalance, "10.555", "可用积分(10) 可抵￥0元"},
        {Reader::PointsBalance, "-10", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, "", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, " 300", "可用积分(300) 可抵￥0元"},
        {Reader::PointsBalance, "300元", "可用积分(300) 可抵￥0元"},
        {Reader::PointsBalance, "1e3", "可用积分(1) 可抵￥0元"},
        {Reader::PointsBalance, "+10", "可用积分(10) 可抵￥0元"},
        {Reader::PointsBalance, "100000001", "可用积分(0) 可抵￥0元"},
        {Reader::PointsBalance, "100000000", "可用积分(100000000) 可抵￥200000元"},
        {Reader::PointsBalance, "1e20", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::PointsBalance, "2e15", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::PointsBalance, "9223372036854775808", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::PointsBalance, "1e39", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::PointsBalance, "2e-7", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::PointsBalance, "-1e20", "可用积分(0) 可抵￥0元", kNumber},
        {Reader::LeftToPay, "10.555", "应付总额:  ￥10"},
        {Reader::LeftToPay, "-10", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "", "应付总额:  ￥1000"},
        {Reader::LeftToPay, " 300", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "300元", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "1e3", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "+10", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "100000001", "应付总额:  ￥1000"},
        {Reader::LeftToPay, "1e20", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "2e15", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "9223372036854775808", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "1e39", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "2e-7", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "-1e20", "应付总额:  ￥1000", kNumber},
        {Reader::LeftToPay, "1866.9999999999998", "应付总额:  ￥1866", kNumber},
        {Reader::OrderTotal, "10.555", "a way back"},
        {Reader::OrderTotal, "-10", "no way back"},
        {Reader::OrderTotal, "", "no way back"},
        {Reader::OrderTotal, " 300", "no way back"},
        {Reader::OrderTotal, "300元", "no way back"},
        {Reader::OrderTotal, "1e3", "no way back"},
        {Reader::OrderTotal, "+10", "no way back"},
        {Reader::OrderTotal, "1e20", "a way back", kNumber},
        {Reader::OrderTotal, "2e15", "a way back", kNumber},
        {Reader::OrderTotal, "9223372036854775808", "a way back", kNumber},
        {Reader::OrderTotal, "1e39", "a way back", kNumber},
        {Reader::OrderTotal, "2e-7", "a way back", kNumber},
        {Reader::OrderTotal, "-1e20", "no way back", kNumber},
        {Reader::WalletBalance, "1079", "too short"},
        {Reader::WalletBalance, "1080", "the keypad"},
        {Reader::WalletBalance, "1080", "the keypad", kNumber},
        {Reader::WalletBalance, "1e20", "too short", kNumber},
        {Reader::WalletBalance, "2e15", "too short", kNumber},
        {Reader::WalletBalance, "9223372036854775808", "too short", kNumber},
        {Reader::WalletBalance, "1e39", "too short", kNumber},
        {Reader::WalletBalance, "2e-7", "too short", kNumber},
        {Reader::WalletBalance, "-1e20", "too short", kNumber},
        {Reader::RewardPoints, "10.555", "您的奖励积分11将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "-10", ""},
        {Reader::RewardPoints, "", ""},
        {Reader::RewardPoints, " 300", "您的奖励积分300将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "300元", "您的奖励积分300将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "1e3", "您的奖励积分1000将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "100000001", "您的奖励积分100000001将于2月1日充值到你的账户"},
        {Reader::RewardPoints, "+10", "您的奖励积分10将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "10.555", "订单号:TH1    已付金额:11元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "-10", "订单号:TH1    已付金额:-10元 / "},
        {Reader::HotelPaidAmount, "", "订单号:TH1    已付金额:0元 / "},
        {Reader::HotelPaidAmount, " 300", "订单号:TH1    已付金额:300元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "300元", "订单号:TH1    已付金额:300元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "1e3", "订单号:TH1    已付金额:1000元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "+10", "订单号:TH1    已付金额:10元 / 您的奖励积分100将于2月1日充值到你的账户"},
        {Reader::HotelPaidAmount, "100000001", "订单号:TH1    已付金额:100000001元 / 您的奖励积分100将于2月1日充值到你的账户"},
    };
    for (const auto& row : rows) {
        static const char* const kNames[] = {"calendar price", "strip prices", "price sorts", "cheapest card",
                                             "card of 500", "fare", "tax", "fuel", "coupon value", "coupon minimum",
                                             "minimum on 500", "minimum on 114", "staff threshold", "staff cut", "points balance",
                                             "left to pay", "order total", "wallet balance", "reward points",
                                             "hotel paid amount"};
        SCOPED_TRACE(std::string(kNames[int(row.reader)]) + " fed " + jsonOf(row.value, row.number));
        EXPECT_EQ(seen(row.reader, row.value, jsonOf(row.value, row.number)), row.shown);
        back();
    }
}

}  // namespace
}  // namespace flightorder_test
