// The order centre's amounts, fed through the screens that read them, as texts and as the JSON
// numbers a reply may carry instead (a number is the plain decimal it is: 1e20 is
// "100000000000000000000", 2e-7 "0.0000002"): every amount counted, compared or deducted by its
// integer value (the leading decimal integer after blanks and a sign: "10.555" and "300元" are 10
// and 300, "1e3" 1; "-10", "" and one past the ceiling 0), every fare and sum shown "%.0f" or
// "%.1f" by its float value, every amount paid strictly (no payment for what is no plain decimal),
// and every amount shown as the service wrote it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OrderCentreFixture.h"
#include "base/Routes.h"
#include "orders/RetreatTicketViewController.h"
#include "orders/TicketTitleView.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"
#include "widgets/PCMOrderTableViewCell1.h"

namespace {

using harness::json;

class IntegerAmounts : public OrderCentreTest {
protected:
    void SetUp() override {
        OrderCentreTest::SetUp();
        service.notFound({kHotelsPath});
    }

public:  // the readers of the tables' rows
    bool sees(const std::string& text) { return d.sees(text); }
    void backToTheOpener() {
        while (pf::ShownAlert::front()) press(pf::ShownAlert::front()->buttonTitles().front());
        nav->popToRootViewController(false);
        d.pump(1.1);
    }

    // The line of a list of price lines whose title is `title`, "<title> <amount>"; "no line".
    std::string priceLine(const std::string& title) {
        for (auto view = d.find(title); view; view = view->superview()) {
            if (auto row = std::dynamic_pointer_cast<pf::TableViewCell>(view)) {
                return title + " " + row->detailTextLabel()->text();
            }
        }
        return "no line";
    }

    // The flight order detail of `order`, as read at every appearance.
    void openDetail(const pf::Value& order) {
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = order["orderNum"].asString()});
        d.pump(1);
    }

    // The fare detail of the header of an issued order: its line titled `title`, "<title> <amount>".
    std::string fareDetailLine(pf::Value order, const std::string& title) {
        order.set("orderStatus", "3");
        openDetail(order);
        if (!d.tap(TicketTitleView::kDetailTitle)) return "no fare detail: " + d.lastError();
        d.pump(0.1);
        std::string line = "no line";
        auto heading = d.find("票价明细");
        if (heading && heading->superview()) {
            const auto& views = heading->superview()->subviews();
            for (size_t i = 0; i + 1 < views.size(); ++i) {
                if (views[i]->displayText() == title) line = title + " " + views[i + 1]->displayText();
            }
        }
        d.tap("支付金额:");
        d.pump(1.1);
        backToTheOpener();
        return line;
    }

    // The caption `caption` and the text laid beside it, "<caption> <text>"; "no caption".
    std::string besideLine(const std::string& caption) {
        auto label = d.find(caption);
        if (!label || !label->superview()) return "no caption";
        const auto& views = label->superview()->subviews();
        for (size_t i = 0; i + 1 < views.size(); ++i) {
            if (views[i] == label) return caption + " " + views[i + 1]->displayText();
        }
        return "no caption";
    }

    // The price breakdown beside the bar of an order awaiting payment: its line titled `title`.
    std::string breakdownLine(pf::Value order, const std::string& title) {
        order.set("orderStatus", "1");
        openDetail(order);
        if (!d.tap(TicketTitleView::kDetailTitle)) return "no breakdown: " + d.lastError();
        d.pump(0.6);
        const std::string line = priceLine(title);
        backToTheOpener();
        return line;
    }

    // The insurance row of the detail of an issued order: " <copies> 份".
    std::string insuranceCopies(pf::Value order) {
        order.set("orderStatus", "3");
        openDetail(order);
        d.dragList(0, -600);  // the row lies below the passengers
        d.pump(1);
        auto copies = std::dynamic_pointer_cast<pf::Label>(d.findContaining(" 份"));
        const std::string shown = copies ? copies->text() : "no copies";
        backToTheOpener();
        return shown;
    }
    // Whether the detail offers 去支付, as it does for an order awaiting payment.
    std::string payBar(const pf::Value& order) {
        openDetail(order);
        auto pay = d.find("去支付");
        const std::string shown = pay && !pay->hidden && pay->superview() && !pay->superview()->hidden ? "pay bar" : "no pay bar";
        backToTheOpener();
        return shown;
    }

    // The amount the bar beside 去支付 shows.
    std::string barAmount(pf::Value order) {
        order.set("orderStatus", "1");
        openDetail(order);
        auto label = std::dynamic_pointer_cast<pf::Label>(d.find("orderAmount"));
        const std::string shown = label ? label->text() : "no bar";
        backToTheOpener();
        return shown;
    }

    // The flight payment page opened by paying `order` again from `start` ("waitPay", "all" or
    // "detail"; the order is read again as it is): its parameters, or none and the failure text.
    std::optional<pf::Value> payAgain(const std::string& start, const pf::Value& order, std::string& refusal) {
        service.reply(kListPath, harness::replyWithData("1000", listOf({flightItem(order)})));
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        if (start == "all") {
            Router::push(*opener, Routes::kFlightOrderList);
        } else if (start == "detail") {
            Router::push(*opener, Routes::kFlightOrderDetail, {.orderNum = order["orderNum"].asString()});
        } else {
            Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1"});
        }
        d.pump(1);
        std::optional<pf::Value> page;
        if (d.tap("去支付")) {
            d.pump(1);
            if (topRoute() == Routes::kFlightOrderPay.name) page = topParams();
            if (auto shown = pf::ShownAlert::front()) refusal = shown->alertMessage();
        } else {
            refusal = "no button: " + d.lastError();
        }
        backToTheOpener();
        return page;
    }
    // The page's lines after its four fare lines, "<title> <amount>" joined by "; " ("no line"),
    // then whether the page says the order used a voucher or points.
    std::string deductionLines(const std::string& start, const pf::Value& order) {
        std::string refusal;
        const auto page = payAgain(start, order, refusal);
        if (!page) return refusal.empty() ? "no page" : refusal;
        std::string lines;
        for (size_t i = 4; i < (*page)["headTitleArray"].size(); ++i) {
            lines += (lines.empty() ? "" : "; ") + (*page)["headTitleArray"][i].asString() + " " +
                     (*page)["headContentArray"][i].asString();
        }
        return (lines.empty() ? "no line" : lines) + ((*page)["useCoupon"].toBool() ? ", used" : ", none used");
    }
    // One parameter of the page, as its decimal text, or the failure text.
    std::string pageParameter(const std::string& start, const pf::Value& order, const std::string& name) {
        std::string refusal;
        const auto page = payAgain(start, order, refusal);
        if (!page) return refusal.empty() ? "no page" : refusal;
        return std::to_string((*page)[name].toInt());
    }
    // The amount of the page's line titled `title` (paid again from the orders awaiting payment).
    std::string pageLine(const pf::Value& order, const std::string& title) {
        std::string refusal;
        const auto page = payAgain("waitPay", order, refusal).value_or(pf::Value());
        for (size_t i = 0; i < page["headTitleArray"].size(); ++i) {
            if (page["headTitleArray"][i].asString() == title) return page["headContentArray"][i].asString();
        }
        return refusal.empty() ? "no line" : refusal;
    }
    std::string fundLine(const pf::Value& order) { return pageLine(order, "民航发展基金"); }

    // The refund amount detail of the refund progress screen, of an order whose refund summary
    // holds `value` in `field` (the other sums fixed): its line titled `title`, "<title> <amount>".
    std::string refundDetailLine(const std::string& field, const pf::Value& value, const std::string& title) {
        auto order = json(R"({"orderNum":"F9","orderStatus":"4","channelType":"51BOOK","flightPassengers":[{"isInsure":"0"}],
            "refundTicketInfo":{"totalAmout":"1500","insuranceAmount":"30","refundTicketFare":"150",
            "couponAmount":"20","refundTotalPoint":"5","refundTotalFare":"1355"}})");
        order.dict()["refundTicketInfo"].set(field, value);
        service.reply(kDetailPath, harness::replyWithData("1000", order));
        Router::push(*opener, Routes::kFlightRefundProgress, {.orderNum = "F9"});
        d.pump(1);
        if (!d.tap(TicketTitleView::kDetailTitle)) return "no detail: " + d.lastError();
        d.pump(0.1);
        std::string line = "no line";
        auto heading = d.find("退款详情");
        if (heading && heading->superview()) {
            const auto& views = heading->superview()->subviews();
            for (size_t i = 0; i + 1 < views.size(); ++i) {
                if (views[i]->displayText() == title) line = title + " " + views[i + 1]->displayText();
            }
        }
        d.tap("退款详情");
        d.pump(1.1);
        backToTheOpener();
        return line;
    }

    // The hotel payment screen opened by paying the hotel order again from the orders awaiting
    // payment: one of its parameters, or the failure text.
    std::string hotelPayment(const std::string& field, const pf::Value& value, const std::string& name) {
        auto item = hotelItem("TH101", "1");
        item.dict()["hotelbean"].set(field, value);
        service.reply(kListPath, harness::replyWithData("1000", listOf({item})));
        Router::push(*opener, Routes::kOrderListWaitPay, {.orderStatus = "1"});
        d.pump(1);
        std::string shown = "no button";
        if (d.within("waitPayTable").tap(PCMOrderTableViewCell1::kPayTitle)) {
            d.pump(1);
            if (topRoute() == Routes::kHotelPay.name) shown = std::to_string(topParams()[name].toInt());
            if (auto refused = pf::ShownAlert::front()) shown = refused->alertMessage();
        }
        backToTheOpener();
        return shown;
    }

    // The refund application of an order whose two refundable passengers (both chosen) carry
    // `passenger` fields and whose reply carries `sums`: the texts `read` takes with the breakdown
    // unfolded.
    std::string refundApplication(const std::map<std::string, pf::Value>& passenger,
                                  const std::map<std::string, pf::Value>& sums,
                                  const std::function<std::string()>& read, bool unfolded = true) {
        auto info = json(R"({"channelType":"51BOOK","payType":"wxpay","passengerMap":{"passengers":[
            {"passengerName":"张一","certNo":"A1","passagerType":"ADULT","pStatus":"","isInsure":"1",
             "insureAmount":"30","h1":"50","h2":"100"},
            {"passengerName":"张二","certNo":"A2","passagerType":"ADULT","pStatus":"","isInsure":"1",
             "insureAmount":"30","h1":"50","h2":"100"}]},
            "fseList":[{"orderNum":"F9","disparture":"PEK","arrival":"SHA"}],"totalAmout":"1500",
            "refundTicketFare":"150","refundTotalPoint":"5","couponAmount":"20","refundTotalFare":"1325"})");
        auto passengers = info["passengerMap"]["passengers"];
        for (auto& entry : passengers.arr()) {
            for (const auto& [key, value] : passenger) entry.set(key, value);
        }
        info.dict()["passengerMap"].set("passengers", passengers);
        for (const auto& [key, value] : sums) info.set(key, value);
        service.reply("flightEngine/createUnBookInfo", harness::replyWithData("1000", info));
        auto screen = std::make_shared<RetreatTicketViewController>();
        screen->setOrderNum("F9");
        push(screen, 1);
        std::string shown = "no breakdown";
        if (!unfolded) {
            shown = read();
        } else if (d.tap("refundTotal")) {
            d.pump(0.1);
            d.dragList(0, -400, "退票费明细");
            d.pump(0.5);
            shown = read();
        }
        backToTheOpener();
        return shown;
    }

    // An order awaiting payment whose every passenger's fare carries `field`.
    static pf::Value withFares(const std::string& field, const pf::Value& value) {
        auto order = flightOrderValue("F1");
        auto passengers = order["flightPassengers"];
        for (auto& passenger : passengers.arr()) passenger.dict()["flightCabin"].set(field, value);
        order.set("flightPassengers", passengers);
        return order;
    }
    static pf::Value with(const std::string& field, const pf::Value& value) {
        auto order = flightOrderValue("F1");
        order.set(field, value);
        return order;
    }
    // An order whose `couponList` holds one coupon of `type` carrying `value` in `field`.
    static pf::Value withCoupon(const std::string& type, const std::string& field, const pf::Value& value) {
        return with("couponList", pf::Value::makeArray({pf::Value::makeDict({{"coupontype", type}, {field, value}})}));
    }
    // The order as a round trip, both legs the same flight, the return fare `backPrice`.
    static pf::Value roundTrip(pf::Value order, const pf::Value& backPrice = pf::Value("900")) {
        auto segments = order["flightSegments"];
        segments.push(segments[0]);
        segments.arr().back().set("backPrice", backPrice);
        order.set("flightSegments", segments);
        return order;
    }
};

// A reply's JSON number.
pf::Value number(const char* text) { return json(text); }

TEST_F(IntegerAmounts, OrderReaders) {
    harness::standIn(Routes::kFlightRefundApply);
    using Reader = std::function<std::string(IntegerAmounts&, const pf::Value&)>;
    const std::map<std::string, Reader> readers = {
        {"fare detail: voucher",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fareDetailLine(with("couponAmount", v), "代金券："); }},
        {"fare detail: points cut",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fareDetailLine(with("pointsDeduction", v), "积分抵现："); }},
        {"fare detail: amount paid",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fareDetailLine(with("waitPayAmount", v), "支付金额:"); }},
        {"breakdown: voucher",
         [](IntegerAmounts& t, const pf::Value& v) { return t.breakdownLine(with("couponAmount", v), "代金券"); }},
        {"breakdown: points cut",
         [](IntegerAmounts& t, const pf::Value& v) { return t.breakdownLine(with("pointsDeduction", v), "积分抵现"); }},
        {"bar: amount due", [](IntegerAmounts& t, const pf::Value& v) { return t.barAmount(with("waitPayAmount", v)); }},
        {"refund: insurance",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.refundApplication({{"insureAmount", v}}, {}, [&t] { return t.priceLine("保险费用"); });
         }},
        {"pay again: amount due",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.pageParameter("waitPay", with("waitPayAmount", v), "totalPrices");
         }},
        {"pay again from the detail: amount due",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.pageParameter("detail", with("waitPayAmount", v), "totalPrices");
         }},
        {"pay again: fund (fuel surcharge)",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fundLine(withFares("fuelTax", v)); }},
        {"pay again: fund (airport fee)",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fundLine(withFares("airportTax", v)); }},
        {"pay again: voucher",
         [](IntegerAmounts& t, const pf::Value& v) { return t.deductionLines("waitPay", with("couponAmount", v)); }},
        {"pay again: points",
         [](IntegerAmounts& t, const pf::Value& v) { return t.deductionLines("waitPay", with("points", v)); }},
        {"pay again from the flight orders: staff cut",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.deductionLines("all", withCoupon("1", "fullsubtract", v));
         }},
        {"pay again from the flight orders: staff coupon",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.deductionLines("all", withCoupon("3", "couponamount", v));
         }},
        {"pay again from the detail: staff cut",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.pageParameter("detail", withCoupon("1", "fullsubtract", v),
                                    "emplayerMemberCutMoney");
         }},
        {"pay again: hotel total",
         [](IntegerAmounts& t, const pf::Value& v) { return t.hotelPayment("totalAmount", v, "total"); }},
        {"pay again: hotel points cut",
         [](IntegerAmounts& t, const pf::Value& v) { return t.hotelPayment("pointsDeduction", v, "travellCardPrice"); }},
        {"pay again: hotel coupon cut",
         [](IntegerAmounts& t, const pf::Value& v) { return t.hotelPayment("couponAmount", v, "redPacketPrice"); }},
    };
    const std::string refused = "您的支付好像出现了问题，请重新支付";
    struct Row {
        const char* reader;
        pf::Value value;  // a text, or a JSON number (number("1e20"))
        std::string shown;
    };
    const Row rows[] = {
        {"fare detail: voucher", "10.555", "代金券： -￥10.555"},
        {"fare detail: voucher", "-10", "no line"},
        {"fare detail: voucher", "", "no line"},
        {"fare detail: voucher", " 300", "代金券： -￥ 300"},
        {"fare detail: voucher", "300元", "代金券： -￥300元"},
        {"fare detail: voucher", "1e3", "代金券： -￥1e3"},
        {"fare detail: voucher", "+10", "代金券： -￥+10"},
        {"fare detail: voucher", "100000001", "no line"},
        {"fare detail: voucher", number("1e20"), "no line"},
        {"fare detail: voucher", number("2e15"), "no line"},
        {"fare detail: voucher", number("9223372036854775808"), "no line"},
        {"fare detail: voucher", number("1e39"), "no line"},
        {"fare detail: voucher", number("2e-7"), "no line"},
        {"fare detail: voucher", number("-1e20"), "no line"},
        {"fare detail: points cut", "10.555", "积分抵现： -￥10"},
        {"fare detail: points cut", "-10", "no line"},
        {"fare detail: points cut", "", "no line"},
        {"fare detail: points cut", " 300", "积分抵现： -￥300"},
        {"fare detail: points cut", "300元", "积分抵现： -￥300"},
        {"fare detail: points cut", "1e3", "积分抵现： -￥1"},
        {"fare detail: points cut", "+10", "积分抵现： -￥10"},
        {"fare detail: points cut", "100000001", "no line"},
        {"fare detail: points cut", number("1e20"), "no line"},
        {"fare detail: points cut", number("2e15"), "no line"},
        {"fare detail: points cut", number("9223372036854775808"), "no line"},
        {"fare detail: points cut", number("1e39"), "no line"},
        {"fare detail: points cut", number("2e-7"), "no line"},
        {"fare detail: points cut", number("-1e20"), "no line"},
        {"fare detail: amount paid", "10.555", "支付金额: ￥10"},
        {"fare detail: amount paid", "-10", "支付金额: ￥"},
        {"fare detail: amount paid", "", "支付金额: ￥"},
        {"fare detail: amount paid", " 300", "支付金额: ￥"},
        {"fare detail: amount paid", "300元", "支付金额: ￥"},
        {"fare detail: amount paid", "1e3", "支付金额: ￥"},
        {"fare detail: amount paid", "+10", "支付金额: ￥"},
        {"fare detail: amount paid", "100000001", "支付金额: ￥100000001"},
        {"fare detail: amount paid", number("1e20"), "支付金额: ￥100000000000000000000"},
        {"fare detail: amount paid", number("2e15"), "支付金额: ￥2000000000000000"},
        {"fare detail: amount paid", number("9223372036854775808"), "支付金额: ￥9223372036854775808"},
        {"fare detail: amount paid", number("1e39"), "支付金额: ￥999999999999999939709166371603178586112"},
        {"fare detail: amount paid", number("2e-7"), "支付金额: ￥0"},
        {"fare detail: amount paid", number("-1e20"), "支付金额: ￥"},
        {"breakdown: voucher", "10.555", "代金券 -￥10.555"},
        {"breakdown: voucher", "-10", "no line"},
        {"breakdown: voucher", "", "no line"},
        {"breakdown: voucher", " 300", "代金券 -￥ 300"},
        {"breakdown: voucher", "300元", "代金券 -￥300元"},
        {"breakdown: voucher", "1e3", "代金券 -￥1e3"},
        {"breakdown: voucher", "+10", "代金券 -￥+10"},
        {"breakdown: voucher", "100000001", "no line"},
        {"breakdown: voucher", number("1e20"), "no line"},
        {"breakdown: voucher", number("2e15"), "no line"},
        {"breakdown: voucher", number("9223372036854775808"), "no line"},
        {"breakdown: voucher", number("1e39"), "no line"},
        {"breakdown: voucher", number("2e-7"), "no line"},
        {"breakdown: voucher", number("-1e20"), "no line"},
        {"breakdown: points cut", "10.555", "积分抵现 -￥10"},
        {"breakdown: points cut", "-10", "no line"},
        {"breakdown: points cut", "", "no line"},
        {"breakdown: points cut", " 300", "积分抵现 -￥300"},
        {"breakdown: points cut", "300元", "积分抵现 -￥300"},
        {"breakdown: points cut", "1e3", "积分抵现 -￥1"},
        {"breakdown: points cut", "+10", "积分抵现 -￥10"},
        {"breakdown: points cut", "100000001", "no line"},
        {"breakdown: points cut", number("1e20"), "no line"},
        {"breakdown: points cut", number("2e15"), "no line"},
        {"breakdown: points cut", number("9223372036854775808"), "no line"},
        {"breakdown: points cut", number("1e39"), "no line"},
        {"breakdown: points cut", number("2e-7"), "no line"},
        {"breakdown: points cut", number("-1e20"), "no line"},
        {"bar: amount due", "10.555", "￥10"},
        {"bar: amount due", "-10", "￥-10"},  // nothing pays it: shown as it came
        {"bar: amount due", "", "￥"},
        {"bar: amount due", " 300", "￥ 300"},
        {"bar: amount due", "300元", "￥300元"},
        {"bar: amount due", "1e3", "￥1e3"},
        {"bar: amount due", "+10", "￥+10"},
        {"bar: amount due", "100000001", "￥100000001"},
        // A number shows as the plain decimal it is.
        {"bar: amount due", number("1e20"), "￥100000000000000000000"},
        {"bar: amount due", number("2e15"), "￥2000000000000000"},
        {"bar: amount due", number("9223372036854775808"), "￥9223372036854775808"},
        {"bar: amount due", number("1e39"), "￥999999999999999939709166371603178586112"},
        {"bar: amount due", number("2e-7"), "￥0"},
        {"bar: amount due", number("-1e20"), "￥-100000000000000000000"},
        {"refund: insurance", "10.555", "保险费用 ￥20"},  // two passengers chosen
        {"refund: insurance", "-10", "保险费用 ￥0"},
        {"refund: insurance", "", "保险费用 ￥0"},
        {"refund: insurance", " 300", "保险费用 ￥600"},
        {"refund: insurance", "300元", "保险费用 ￥600"},
        {"refund: insurance", "1e3", "保险费用 ￥2"},
        {"refund: insurance", "+10", "保险费用 ￥20"},
        {"refund: insurance", "100000001", "保险费用 ￥0"},
        {"refund: insurance", number("1e20"), "保险费用 ￥0"},
        {"refund: insurance", number("2e15"), "保险费用 ￥0"},
        {"refund: insurance", number("9223372036854775808"), "保险费用 ￥0"},
        {"refund: insurance", number("1e39"), "保险费用 ￥0"},
        {"refund: insurance", number("2e-7"), "保险费用 ￥0"},
        {"refund: insurance", number("-1e20"), "保险费用 ￥0"},
        {"pay again: amount due", "10.555", "10"},
        {"pay again: amount due", "-10", refused},
        {"pay again: amount due", "", refused},
        {"pay again: amount due", " 300", refused},
        {"pay again: amount due", "300元", refused},
        {"pay again: amount due", "1e3", refused},
        {"pay again: amount due", "+10", refused},
        {"pay again: amount due", "100000001", refused},
        {"pay again: amount due", number("1e20"), refused},
        {"pay again: amount due", number("2e15"), refused},
        {"pay again: amount due", number("9223372036854775808"), refused},
        {"pay again: amount due", number("1e39"), refused},
        {"pay again: amount due", number("2e-7"), refused},
        {"pay again: amount due", number("-1e20"), refused},
        {"pay again from the detail: amount due", "10.555", "10"},
        {"pay again from the detail: amount due", "-10", refused},
        {"pay again from the detail: amount due", "", refused},
        {"pay again from the detail: amount due", " 300", refused},
        {"pay again from the detail: amount due", "300元", refused},
        {"pay again from the detail: amount due", "1e3", refused},
        {"pay again from the detail: amount due", "+10", refused},
        {"pay again from the detail: amount due", "100000001", refused},
        {"pay again from the detail: amount due", number("1e20"), refused},
        {"pay again from the detail: amount due", number("2e15"), refused},
        {"pay again from the detail: amount due", number("9223372036854775808"), refused},
        {"pay again from the detail: amount due", number("1e39"), refused},
        {"pay again from the detail: amount due", number("2e-7"), refused},
        {"pay again from the detail: amount due", number("-1e20"), refused},
        // Every passenger's fuel surcharge, the airport fee the fixture's (50 for an adult, 0 for a child).
        {"pay again: fund (fuel surcharge)", "10.555", "￥60 * 2(成人)，￥10 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", "-10", "￥50 * 2"},
        {"pay again: fund (fuel surcharge)", "", "￥50 * 2"},
        {"pay again: fund (fuel surcharge)", " 300", "￥350 * 2(成人)，￥300 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", "300元", "￥350 * 2(成人)，￥300 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", "1e3", "￥51 * 2(成人)，￥1 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", "+10", "￥60 * 2(成人)，￥10 * 1(儿童)"},
        // A tax past the ceiling counts its whole integer value, never 0 and never a long's limit.
        {"pay again: fund (fuel surcharge)", "100000001", "￥100000051 * 2(成人)，￥100000001 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", "99999999999999999999",
         "￥100000000000000000049 * 2(成人)，￥99999999999999999999 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", number("1e20"), "￥100000000000000000050 * 2(成人)，￥100000000000000000000 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", number("2e15"), "￥2000000000000050 * 2(成人)，￥2000000000000000 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", number("9223372036854775808"), "￥9223372036854775858 * 2(成人)，￥9223372036854775808 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", number("1e39"), "￥999999999999999939709166371603178586162 * 2(成人)，￥999999999999999939709166371603178586112 * 1(儿童)"},
        {"pay again: fund (fuel surcharge)", number("2e-7"), "￥50 * 2"},
        {"pay again: fund (fuel surcharge)", number("-1e20"), "￥50 * 2"},
        {"pay again: fund (airport fee)", "10.555", "￥10 * 2(成人)，￥10 * 1(儿童)"},
        {"pay again: fund (airport fee)", "-10", "￥0 * 2"},
        {"pay again: fund (airport fee)", "", "￥0 * 2"},
        {"pay again: fund (airport fee)", " 300", "￥300 * 2(成人)，￥300 * 1(儿童)"},
        {"pay again: fund (airport fee)", "300元", "￥300 * 2(成人)，￥300 * 1(儿童)"},
        {"pay again: fund (airport fee)", "1e3", "￥1 * 2(成人)，￥1 * 1(儿童)"},
        {"pay again: fund (airport fee)", "+10", "￥10 * 2(成人)，￥10 * 1(儿童)"},
        {"pay again: fund (airport fee)", "100000001", "￥100000001 * 2(成人)，￥100000001 * 1(儿童)"},
        {"pay again: fund (airport fee)", number("1e20"), "￥100000000000000000000 * 2(成人)，￥100000000000000000000 * 1(儿童)"},
        {"pay again: fund (airport fee)", number("2e15"), "￥2000000000000000 * 2(成人)，￥2000000000000000 * 1(儿童)"},
        {"pay again: fund (airport fee)", number("9223372036854775808"), "￥9223372036854775808 * 2(成人)，￥9223372036854775808 * 1(儿童)"},
        {"pay again: fund (airport fee)", number("1e39"), "￥999999999999999939709166371603178586112 * 2(成人)，￥999999999999999939709166371603178586112 * 1(儿童)"},
        {"pay again: fund (airport fee)", number("2e-7"), "￥0 * 2"},
        {"pay again: fund (airport fee)", number("-1e20"), "￥0 * 2"},
        {"pay again: voucher", "10.555", "代金券 -￥10.555, used"},
        {"pay again: voucher", "-10", "no line, none used"},
        {"pay again: voucher", "", "no line, none used"},
        {"pay again: voucher", " 300", "代金券 -￥ 300, used"},
        {"pay again: voucher", "300元", "代金券 -￥300元, used"},
        {"pay again: voucher", "1e3", "代金券 -￥1e3, used"},
        {"pay again: voucher", "+10", "代金券 -￥+10, used"},
        {"pay again: voucher", "100000001", "no line, none used"},
        {"pay again: voucher", number("1e20"), "no line, none used"},
        {"pay again: voucher", number("2e15"), "no line, none used"},
        {"pay again: voucher", number("9223372036854775808"), "no line, none used"},
        {"pay again: voucher", number("1e39"), "no line, none used"},
        {"pay again: voucher", number("2e-7"), "no line, none used"},
        {"pay again: voucher", number("-1e20"), "no line, none used"},
        {"pay again: points", "10.555", "no line, used"},  // below 500: no yuan, but points used
        {"pay again: points", "-10", "no line, none used"},
        {"pay again: points", "", "no line, none used"},
        {"pay again: points", " 300", "no line, used"},
        {"pay again: points", "300元", "no line, used"},
        {"pay again: points", "1e3", "no line, used"},
        {"pay again: points", "+10", "no line, used"},
        {"pay again: points", "1000积分", "积分 -￥2, used"},
        {"pay again: points", "100000001", "no line, none used"},
        {"pay again: points", number("1e20"), "no line, none used"},
        {"pay again: points", number("2e15"), "no line, none used"},
        {"pay again: points", number("9223372036854775808"), "no line, none used"},
        {"pay again: points", number("1e39"), "no line, none used"},
        {"pay again: points", number("2e-7"), "no line, none used"},
        {"pay again: points", number("-1e20"), "no line, none used"},
        {"pay again from the flight orders: staff cut", "10.555", "员工特权 -￥10, none used"},
        {"pay again from the flight orders: staff cut", "-10", "no line, none used"},
        {"pay again from the flight orders: staff cut", "", "no line, none used"},
        {"pay again from the flight orders: staff cut", " 300", "员工特权 -￥300, none used"},
        {"pay again from the flight orders: staff cut", "300元", "员工特权 -￥300, none used"},
        {"pay again from the flight orders: staff cut", "1e3", "员工特权 -￥1, none used"},
        {"pay again from the flight orders: staff cut", "+10", "员工特权 -￥10, none used"},
        {"pay again from the flight orders: staff cut", "100000001", "no line, none used"},
        {"pay again from the flight orders: staff cut", number("1e20"), "no line, none used"},
        {"pay again from the flight orders: staff cut", number("2e15"), "no line, none used"},
        {"pay again from the flight orders: staff cut", number("9223372036854775808"), "no line, none used"},
        {"pay again from the flight orders: staff cut", number("1e39"), "no line, none used"},
        {"pay again from the flight orders: staff cut", number("2e-7"), "no line, none used"},
        {"pay again from the flight orders: staff cut", number("-1e20"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", "10.555", "员工特权 -￥10, none used"},
        {"pay again from the flight orders: staff coupon", "-10", "no line, none used"},
        {"pay again from the flight orders: staff coupon", "", "no line, none used"},
        {"pay again from the flight orders: staff coupon", " 300", "员工特权 -￥300, none used"},
        {"pay again from the flight orders: staff coupon", "300元", "员工特权 -￥300, none used"},
        {"pay again from the flight orders: staff coupon", "1e3", "员工特权 -￥1, none used"},
        {"pay again from the flight orders: staff coupon", "+10", "员工特权 -￥10, none used"},
        {"pay again from the flight orders: staff coupon", "100000001", "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("1e20"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("2e15"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("9223372036854775808"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("1e39"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("2e-7"), "no line, none used"},
        {"pay again from the flight orders: staff coupon", number("-1e20"), "no line, none used"},
        {"pay again from the detail: staff cut", "10.555", "10"},
        {"pay again from the detail: staff cut", "-10", "0"},
        {"pay again from the detail: staff cut", "", "0"},
        {"pay again from the detail: staff cut", " 300", "300"},
        {"pay again from the detail: staff cut", "300元", "300"},
        {"pay again from the detail: staff cut", "1e3", "1"},
        {"pay again from the detail: staff cut", "+10", "10"},
        {"pay again from the detail: staff cut", "100000001", "0"},
        {"pay again from the detail: staff cut", number("1e20"), "0"},
        {"pay again from the detail: staff cut", number("2e15"), "0"},
        {"pay again from the detail: staff cut", number("9223372036854775808"), "0"},
        {"pay again from the detail: staff cut", number("1e39"), "0"},
        {"pay again from the detail: staff cut", number("2e-7"), "0"},
        {"pay again from the detail: staff cut", number("-1e20"), "0"},
        // A hotel order paid again: its total as everything paid is read, the integer part of a
        // plain decimal above 0 within the ceiling; its cuts by their integer value (0 below zero
        // and past the ceiling).
        {"pay again: hotel total", "10.555", "10"},
        {"pay again: hotel total", "-10", refused},
        {"pay again: hotel total", "", refused},
        {"pay again: hotel total", " 300", refused},
        {"pay again: hotel total", "300元", refused},
        {"pay again: hotel total", "1e3", refused},
        {"pay again: hotel total", "+10", refused},
        {"pay again: hotel total", "100000001", refused},
        {"pay again: hotel total", number("1e20"), refused},
        {"pay again: hotel total", number("2e15"), refused},
        {"pay again: hotel total", number("9223372036854775808"), refused},
        {"pay again: hotel total", number("1e39"), refused},
        {"pay again: hotel total", number("2e-7"), refused},
        {"pay again: hotel total", number("-1e20"), refused},
        {"pay again: hotel points cut", "10.555", "10"},
        {"pay again: hotel points cut", "-10", "0"},
        {"pay again: hotel points cut", "", "0"},
        {"pay again: hotel points cut", " 300", "300"},
        {"pay again: hotel points cut", "300元", "300"},
        {"pay again: hotel points cut", "1e3", "1"},
        {"pay again: hotel points cut", "+10", "10"},
        {"pay again: hotel points cut", "100000001", "0"},
        {"pay again: hotel points cut", number("1e20"), "0"},
        {"pay again: hotel points cut", number("2e15"), "0"},
        {"pay again: hotel points cut", number("9223372036854775808"), "0"},
        {"pay again: hotel points cut", number("1e39"), "0"},
        {"pay again: hotel points cut", number("2e-7"), "0"},
        {"pay again: hotel points cut", number("-1e20"), "0"},
        {"pay again: hotel coupon cut", "10.555", "10"},
        {"pay again: hotel coupon cut", "-10", "0"},
        {"pay again: hotel coupon cut", "", "0"},
        {"pay again: hotel coupon cut", " 300", "300"},
        {"pay again: hotel coupon cut", "300元", "300"},
        {"pay again: hotel coupon cut", "1e3", "1"},
        {"pay again: hotel coupon cut", "+10", "10"},
        {"pay again: hotel coupon cut", "100000001", "0"},
        {"pay again: hotel coupon cut", number("1e20"), "0"},
        {"pay again: hotel coupon cut", number("2e15"), "0"},
        {"pay again: hotel coupon cut", number("9223372036854775808"), "0"},
        {"pay again: hotel coupon cut", number("1e39"), "0"},
        {"pay again: hotel coupon cut", number("2e-7"), "0"},
        {"pay again: hotel coupon cut", number("-1e20"), "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of " + row.value.toJson());
        ASSERT_EQ(readers.count(row.reader), 1u);
        EXPECT_EQ(readers.at(row.reader)(*this, row.value), row.shown);
    }
}

// Every fare and sum a screen shows "%.0f" or "%.1f" by its float value, as texts and as JSON
// numbers: the price breakdown's and the pay-again page's fares and a staff discount coupon's share
// in single precision (a float value: "16777217" is 16777216), the refund amount detail's sums in
// double precision ("1350.05" is 1350.0); leading blanks, a sign, a fraction and an exponent read,
// whatever follows dropped, 0 without a digit. A fare past the ceiling shows what it is, never 0;
// a coupon's share past the ceiling or below zero counts nothing. A hotel order paid again hands
// its payment a room price that is its total divided exactly, never one that makes more of it.
TEST_F(IntegerAmounts, OrderFareReaders) {
    using Reader = std::function<std::string(IntegerAmounts&, const pf::Value&)>;
    auto refundDetail = [](const std::string& field, const std::string& title) -> Reader {
        return [field, title](IntegerAmounts& t, const pf::Value& v) { return t.refundDetailLine(field, v, title); };
    };
    const std::map<std::string, Reader> readers = {
        {"breakdown: adult fare",
         [](IntegerAmounts& t, const pf::Value& v) { return t.breakdownLine(withFares("tktPrice", v), "成人票"); }},
        {"breakdown: return fare",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.breakdownLine(roundTrip(flightOrderValue("F1"), v), "成人票(返程)");
         }},
        {"pay again: adult fare",
         [](IntegerAmounts& t, const pf::Value& v) { return t.pageLine(withFares("tktPrice", v), "成人票"); }},
        {"pay again from the flight orders: staff discount coupon",
         [](IntegerAmounts& t, const pf::Value& v) { return t.deductionLines("all", withCoupon("2", "couponamount", v)); }},
        {"refund detail: fare total", refundDetail("totalAmout", "票价总额:")},
        {"refund detail: insurance", refundDetail("insuranceAmount", "保险费用:")},
        {"refund detail: refund fee", refundDetail("refundTicketFare", "退票费:")},
        {"refund detail: voucher", refundDetail("couponAmount", "代金券:")},
        {"refund detail: points", refundDetail("refundTotalPoint", "积分抵现:")},
        {"refund detail: refund amount", refundDetail("refundTotalFare", "退款金额:")},
        {"pay again: hotel room price",  // two nights, one room
         [](IntegerAmounts& t, const pf::Value& v) { return t.hotelPayment("totalAmount", v, "roomPrice"); }},
    };
    struct Row {
        const char* reader;
        pf::Value value;  // a text, or a JSON number (number("1e20"))
        std::string shown;
    };
    const Row rows[] = {
        {"breakdown: adult fare", " 680", "成人票 ￥680 * 2"},
        {"breakdown: adult fare", "680元", "成人票 ￥680 * 2"},
        {"breakdown: adult fare", "+10", "成人票 ￥10 * 2"},
        {"breakdown: adult fare", "6.8e2", "成人票 ￥680 * 2"},
        {"breakdown: adult fare", "1240.9", "成人票 ￥1241 * 2"},
        {"breakdown: adult fare", "16777217", "成人票 ￥16777216 * 2"},
        {"breakdown: adult fare", "100000001", "成人票 ￥100000000 * 2"},
        {"breakdown: adult fare", "99999999999999999999", "成人票 ￥100000002004087734272 * 2"},
        {"breakdown: adult fare", "0x10", "成人票 ￥0 * 2"},
        {"breakdown: adult fare", "-88.5", "成人票 ￥-88 * 2"},
        {"breakdown: adult fare", "", "成人票 ￥0 * 2"},
        {"breakdown: adult fare", number("1e20"), "成人票 ￥100000002004087734272 * 2"},
        {"breakdown: adult fare", number("2e15"), "成人票 ￥1999999973982208 * 2"},
        {"breakdown: adult fare", number("9223372036854775808"), "成人票 ￥9223372036854775808 * 2"},
        {"breakdown: adult fare", number("1e39"), "成人票 ￥inf * 2"},
        {"breakdown: adult fare", number("2e-7"), "成人票 ￥0 * 2"},
        {"breakdown: adult fare", number("-1e20"), "成人票 ￥-100000002004087734272 * 2"},
        {"breakdown: return fare", " 680", "成人票(返程) ￥680 * 2"},
        {"breakdown: return fare", "16777217", "成人票(返程) ￥16777216 * 2"},
        {"breakdown: return fare", "100000001", "成人票(返程) ￥100000000 * 2"},
        {"breakdown: return fare", number("1e20"), "成人票(返程) ￥100000002004087734272 * 2"},
        {"breakdown: return fare", number("2e15"), "成人票(返程) ￥1999999973982208 * 2"},
        {"breakdown: return fare", number("9223372036854775808"), "成人票(返程) ￥9223372036854775808 * 2"},
        {"breakdown: return fare", number("1e39"), "成人票(返程) ￥inf * 2"},
        {"breakdown: return fare", number("2e-7"), "成人票(返程) ￥0 * 2"},
        {"breakdown: return fare", number("-1e20"), "成人票(返程) ￥-100000002004087734272 * 2"},
        {"pay again: adult fare", " 680", "￥680 * 2"},
        {"pay again: adult fare", "680元", "￥680 * 2"},
        {"pay again: adult fare", "+10", "￥10 * 2"},
        {"pay again: adult fare", "16777217", "￥16777216 * 2"},
        {"pay again: adult fare", "100000001", "￥100000000 * 2"},
        {"pay again: adult fare", "0x10", "￥0 * 2"},
        {"pay again: adult fare", number("1e20"), "￥100000002004087734272 * 2"},
        {"pay again: adult fare", number("2e15"), "￥1999999973982208 * 2"},
        {"pay again: adult fare", number("9223372036854775808"), "￥9223372036854775808 * 2"},
        {"pay again: adult fare", number("1e39"), "￥inf * 2"},
        {"pay again: adult fare", number("2e-7"), "￥0 * 2"},
        {"pay again: adult fare", number("-1e20"), "￥-100000002004087734272 * 2"},
        {"pay again from the flight orders: staff discount coupon", " 5", "员工特权 -￥5, none used"},
        {"pay again from the flight orders: staff discount coupon", "5元", "员工特权 -￥5, none used"},
        {"pay again from the flight orders: staff discount coupon", "+5", "员工特权 -￥5, none used"},
        {"pay again from the flight orders: staff discount coupon", "5.5", "员工特权 -￥6, none used"},
        {"pay again from the flight orders: staff discount coupon", "16777217", "员工特权 -￥16777216, none used"},
        {"pay again from the flight orders: staff discount coupon", "99999999", "员工特权 -￥100000000, none used"},
        {"pay again from the flight orders: staff discount coupon", "100000000", "员工特权 -￥100000000, none used"},
        {"pay again from the flight orders: staff discount coupon", "100000001", "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", "99999999999999999999", "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", "-5", "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", "0", "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", "", "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", number("1e20"), "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", number("2e15"), "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", number("9223372036854775808"), "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", number("1e39"), "no line, none used"},
        {"pay again from the flight orders: staff discount coupon", number("2e-7"), "员工特权 -￥0, none used"},
        {"pay again from the flight orders: staff discount coupon", number("-1e20"), "no line, none used"},
        {"refund detail: fare total", " 680", "票价总额: ¥680.0"},
        {"refund detail: fare total", "680元", "票价总额: ¥680.0"},
        {"refund detail: fare total", "+10", "票价总额: ¥10.0"},
        {"refund detail: fare total", "6.8e2", "票价总额: ¥680.0"},
        {"refund detail: fare total", "1350.05", "票价总额: ¥1350.0"},
        {"refund detail: fare total", "16777217", "票价总额: ¥16777217.0"},
        {"refund detail: fare total", "100000001", "票价总额: ¥100000001.0"},
        {"refund detail: fare total", "99999999999999999999", "票价总额: ¥100000000000000000000.0"},
        {"refund detail: fare total", "0x10", "票价总额: ¥0.0"},
        {"refund detail: fare total", "inf", "票价总额: ¥0.0"},
        {"refund detail: fare total", "-88.5", "票价总额: ¥-88.5"},
        {"refund detail: fare total", "", "票价总额: ¥0.0"},
        {"refund detail: fare total", number("1e20"), "票价总额: ¥100000000000000000000.0"},
        {"refund detail: fare total", number("2e15"), "票价总额: ¥2000000000000000.0"},
        {"refund detail: fare total", number("9223372036854775808"), "票价总额: ¥9223372036854775808.0"},
        {"refund detail: fare total", number("1e39"), "票价总额: ¥999999999999999939709166371603178586112.0"},
        {"refund detail: fare total", number("2e-7"), "票价总额: ¥0.0"},
        {"refund detail: fare total", number("-1e20"), "票价总额: ¥-100000000000000000000.0"},
        {"refund detail: insurance", " 30", "保险费用: ¥30.0"},
        {"refund detail: insurance", number("1e20"), "保险费用: ¥100000000000000000000.0"},
        {"refund detail: insurance", number("2e15"), "保险费用: ¥2000000000000000.0"},
        {"refund detail: insurance", number("9223372036854775808"), "保险费用: ¥9223372036854775808.0"},
        {"refund detail: insurance", number("1e39"), "保险费用: ¥999999999999999939709166371603178586112.0"},
        {"refund detail: insurance", number("2e-7"), "保险费用: ¥0.0"},
        {"refund detail: insurance", number("-1e20"), "保险费用: ¥-100000000000000000000.0"},
        {"refund detail: refund fee", " 150", "退票费: -¥150.0"},
        {"refund detail: refund fee", number("1e20"), "退票费: -¥100000000000000000000.0"},
        {"refund detail: refund fee", number("2e15"), "退票费: -¥2000000000000000.0"},
        {"refund detail: refund fee", number("9223372036854775808"), "退票费: -¥9223372036854775808.0"},
        {"refund detail: refund fee", number("1e39"), "退票费: -¥999999999999999939709166371603178586112.0"},
        {"refund detail: refund fee", number("2e-7"), "退票费: -¥0.0"},
        {"refund detail: refund fee", number("-1e20"), "退票费: -¥-100000000000000000000.0"},
        {"refund detail: voucher", "20元", "代金券: -¥20.0"},
        {"refund detail: voucher", number("1e20"), "代金券: -¥100000000000000000000.0"},
        {"refund detail: voucher", number("2e15"), "代金券: -¥2000000000000000.0"},
        {"refund detail: voucher", number("9223372036854775808"), "代金券: -¥9223372036854775808.0"},
        {"refund detail: voucher", number("1e39"), "代金券: -¥999999999999999939709166371603178586112.0"},
        {"refund detail: voucher", number("2e-7"), "代金券: -¥0.0"},
        {"refund detail: voucher", number("-1e20"), "代金券: -¥-100000000000000000000.0"},
        {"refund detail: points", "+5", "积分抵现: -¥5.0"},
        {"refund detail: points", number("1e20"), "积分抵现: -¥100000000000000000000.0"},
        {"refund detail: points", number("2e15"), "积分抵现: -¥2000000000000000.0"},
        {"refund detail: points", number("9223372036854775808"), "积分抵现: -¥9223372036854775808.0"},
        {"refund detail: points", number("1e39"), "积分抵现: -¥999999999999999939709166371603178586112.0"},
        {"refund detail: points", number("2e-7"), "积分抵现: -¥0.0"},
        {"refund detail: points", number("-1e20"), "积分抵现: -¥-100000000000000000000.0"},
        {"refund detail: refund amount", "1350.05", "退款金额: ¥1350.0"},
        {"refund detail: refund amount", " 1355", "退款金额: ¥1355.0"},
        {"refund detail: refund amount", number("1e20"), "退款金额: ¥100000000000000000000.0"},
        {"refund detail: refund amount", number("2e15"), "退款金额: ¥2000000000000000.0"},
        {"refund detail: refund amount", number("9223372036854775808"), "退款金额: ¥9223372036854775808.0"},
        {"refund detail: refund amount", number("1e39"), "退款金额: ¥999999999999999939709166371603178586112.0"},
        {"refund detail: refund amount", number("2e-7"), "退款金额: ¥0.0"},
        {"refund detail: refund amount", number("-1e20"), "退款金额: ¥-100000000000000000000.0"},
        {"pay again: hotel room price", "599", "299"},
        {"pay again: hotel room price", "599.9", "299"},
        {"pay again: hotel room price", "16777219", "8388609"},
        {"pay again: hotel room price", "99999999", "49999999"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of " + row.value.toJson());
        ASSERT_EQ(readers.count(row.reader), 1u);
        EXPECT_EQ(readers.at(row.reader)(*this, row.value), row.shown);
    }
}

// The counts and the status of a flight order read by their integer value as they are (a sign kept,
// 0 when no number leads); a count, or a line's product or difference of counts, shows its whole
// integer value however many digits it has, never a long's limit.
TEST_F(IntegerAmounts, OrderCounts) {
    using Reader = std::function<std::string(IntegerAmounts&, const std::string&)>;
    const std::map<std::string, Reader> readers = {
        {"breakdown: fund, one way",
         [](IntegerAmounts& t, const std::string& v) { return t.breakdownLine(with("adultNum", v), "民航发展基金"); }},
        {"breakdown: fund, round trip",
         [](IntegerAmounts& t, const std::string& v) {
             return t.breakdownLine(roundTrip(with("adultNum", v)), "民航发展基金");
         }},
        {"fare detail: fund (one child)",
         [](IntegerAmounts& t, const std::string& v) { return t.fareDetailLine(with("totalPerson", v), "民航发展基金："); }},
        {"detail: insurance copies, round trip",
         [](IntegerAmounts& t, const std::string& v) { return t.insuranceCopies(roundTrip(with("totalPerson", v))); }},
        {"detail: status", [](IntegerAmounts& t, const std::string& v) { return t.payBar(with("orderStatus", v)); }},
    };
    struct Row {
        const char *reader, *value, *shown;
    };
    const Row rows[] = {
        {"breakdown: fund, one way", "2", "民航发展基金 ￥50 * 2"},
        {"breakdown: fund, one way", " 2", "民航发展基金 ￥50 * 2"},
        {"breakdown: fund, one way", "2人", "民航发展基金 ￥50 * 2"},
        {"breakdown: fund, one way", "1e3", "民航发展基金 ￥50 * 1"},
        {"breakdown: fund, one way", "+2", "民航发展基金 ￥50 * 2"},
        {"breakdown: fund, one way", "-2", "民航发展基金 ￥50 * -2"},
        {"breakdown: fund, one way", "", "民航发展基金 ￥50 * 0"},
        {"breakdown: fund, round trip", "2人", "民航发展基金 ￥50 * 4"},
        {"breakdown: fund, round trip", "4611686018427387903", "民航发展基金 ￥50 * 9223372036854775806"},
        {"breakdown: fund, round trip", "4611686018427387904", "民航发展基金 ￥50 * 9223372036854775808"},
        {"breakdown: fund, round trip", "-4611686018427387905", "民航发展基金 ￥50 * -9223372036854775810"},
        {"breakdown: fund, round trip", "99999999999999999999", "民航发展基金 ￥50 * 199999999999999999998"},
        {"breakdown: fund, one way", "99999999999999999999", "民航发展基金 ￥50 * 99999999999999999999"},
        {"fare detail: fund (one child)", "3", "民航发展基金： ￥50*2"},
        {"fare detail: fund (one child)", " 3人", "民航发展基金： ￥50*2"},
        {"fare detail: fund (one child)", "1e3", "民航发展基金： ￥50*0"},
        {"fare detail: fund (one child)", "+3", "民航发展基金： ￥50*2"},
        {"fare detail: fund (one child)", "", "民航发展基金： ￥50*-1"},
        {"fare detail: fund (one child)", "-9223372036854775807", "民航发展基金： ￥50*-9223372036854775808"},
        {"fare detail: fund (one child)", "-9223372036854775808", "民航发展基金： ￥50*-9223372036854775809"},
        {"fare detail: fund (one child)", "100000000000000000000", "民航发展基金： ￥50*99999999999999999999"},
        {"detail: insurance copies, round trip", "3", " 6 份"},
        {"detail: insurance copies, round trip", "3人", " 6 份"},
        {"detail: insurance copies, round trip", "1e3", " 2 份"},
        {"detail: insurance copies, round trip", "9223372036854775807", " 18446744073709551614 份"},
        {"detail: insurance copies, round trip", "99999999999999999999", " 199999999999999999998 份"},
        {"detail: status", "1", "pay bar"},
        {"detail: status", " 1", "pay bar"},
        {"detail: status", "1a", "pay bar"},
        {"detail: status", "", "pay bar"},
        {"detail: status", "2", "no pay bar"},
        {"detail: status", "+2", "no pay bar"},
        {"detail: status", "3.5", "no pay bar"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of \"" + row.value + "\"");
        ASSERT_EQ(readers.count(row.reader), 1u);
        EXPECT_EQ(readers.at(row.reader)(*this, row.value), row.shown);
    }
}

// What a screen fills in with "%@" shows as the service wrote it: not re-read, not cut, a sign kept.
TEST_F(IntegerAmounts, OrderAmountsShowAsWritten) {
    using Reader = std::function<std::string(IntegerAmounts&, const pf::Value&)>;
    auto refundSum = [](const std::string& field, const std::string& title) -> Reader {
        return [field, title](IntegerAmounts& t, const pf::Value& v) {
            return t.refundApplication({}, {{field, v}}, [&t, title] { return t.priceLine(title); });
        };
    };
    const std::map<std::string, Reader> readers = {
        {"fare detail: adult fare",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fareDetailLine(withFares("tktPrice", v), "成人票价："); }},
        {"fare detail: child fare",
         [](IntegerAmounts& t, const pf::Value& v) { return t.fareDetailLine(withFares("tktPrice", v), "儿童票价："); }},
        {"header: total",
         [](IntegerAmounts& t, const pf::Value& v) {
             auto order = with("totalAmount", v);
             order.set("orderStatus", "3");
             t.openDetail(order);
             const std::string shown = t.besideLine("总额明细:");
             t.backToTheOpener();
             return shown;
         }},
        {"refund: fee before departure",
         [](IntegerAmounts& t, const pf::Value& v) {
             const std::string fee = "￥" + v.asString() + "/人";  // rows of texts only
             return t.refundApplication({{"h1", v}}, {}, [&t, fee] { return t.sees(fee) ? fee : "not shown"; }, false);
         }},
        {"refund: fare total", refundSum("totalAmout", "票价总额")},
        {"refund: refund fee", refundSum("refundTicketFare", "退票费")},
        {"refund: points", refundSum("refundTotalPoint", "积分金额")},
        {"refund: voucher", refundSum("couponAmount", "代金券")},
        {"refund: refund total", refundSum("refundTotalFare", "退款总计")},
        {"refund: refund total in the bar and the header",
         [](IntegerAmounts& t, const pf::Value& v) {
             const std::string total = v.asString();  // rows of texts only
             return t.refundApplication({}, {{"refundTotalFare", v}}, [&t, total] {
                 return std::string(t.sees("￥" + total) ? "bar" : "") + (t.sees("退款总计:￥" + total) ? " header" : "");
             });
         }},
        {"pay again from the flight orders: voucher coupon",
         [](IntegerAmounts& t, const pf::Value& v) {
             return t.deductionLines("all", withCoupon("9", "couponamount", v));
         }},
    };
    struct Row {
        const char* reader;
        pf::Value value;  // a text, or a JSON number (number("1e20"))
        std::string shown;
    };
    const Row rows[] = {
        {"fare detail: adult fare", "88.555", "成人票价： ￥88.555*2"},
        {"fare detail: adult fare", "-88.5", "成人票价： ￥-88.5*2"},
        {"fare detail: adult fare", "0088", "成人票价： ￥0088*2"},
        {"fare detail: child fare", "-88.5", "儿童票价： ￥-88.5*1"},
        {"header: total", "88.555", "总额明细: 88.555"},
        {"header: total", "-88.5", "总额明细: -88.5"},
        {"header: total", number("1e20"), "总额明细: 100000000000000000000"},
        {"header: total", number("2e-7"), "总额明细: 0.0000002"},
        {"fare detail: adult fare", number("1e39"), "成人票价： ￥999999999999999939709166371603178586112*2"},
        {"fare detail: adult fare", number("-1e20"), "成人票价： ￥-100000000000000000000*2"},
        {"refund: fee before departure", "88.555", "￥88.555/人"},
        {"refund: fee before departure", "-88.5", "￥-88.5/人"},
        {"refund: fare total", "88.555", "票价总额 ￥88.555"},
        {"refund: fare total", "-88.5", "票价总额 ￥-88.5"},
        {"refund: refund fee", "-88.5", "退票费 -￥-88.5"},
        {"refund: refund fee", "0088", "退票费 -￥0088"},
        {"refund: points", "-88.5", "积分金额 -￥-88.5"},
        {"refund: points", "00", "积分金额 -￥00"},  // only the text "0" has no line
        {"refund: voucher", "-88.5", "代金券 --88.5"},
        {"refund: refund total", "88.555", "退款总计 ￥88.555"},
        {"refund: refund total", "-88.5", "退款总计 ￥-88.5"},
        {"refund: refund total", number("9223372036854775808"), "退款总计 ￥9223372036854775808"},
        {"refund: fare total", number("2e15"), "票价总额 ￥2000000000000000"},
        {"refund: refund fee", number("1e20"), "退票费 -￥100000000000000000000"},
        {"refund: voucher", number("2e-7"), "代金券 -0.0000002"},
        {"refund: points", number("-1e20"), "积分金额 -￥-100000000000000000000"},
        {"refund: refund total in the bar and the header", "-88.5", "bar header"},
        {"pay again from the flight orders: voucher coupon", "88.555", "代金券 -￥88.555, none used"},
        {"pay again from the flight orders: voucher coupon", "-88.5", "代金券 -￥-88.5, none used"},
        {"pay again from the flight orders: voucher coupon", "0088", "代金券 -￥0088, none used"},
        {"pay again from the flight orders: voucher coupon", number("1e39"), "代金券 -￥999999999999999939709166371603178586112, none used"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " of " + row.value.toJson());
        ASSERT_EQ(readers.count(row.reader), 1u);
        EXPECT_EQ(readers.at(row.reader)(*this, row.value), row.shown);
    }
}

}  // namespace
