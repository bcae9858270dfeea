// The flight order form and the hotel booking form side by side, through their real screens, the
// payment pages behind them and the keypad: every deduction either form shows (points, a voucher,
// the staff cut) follows what the member holds at that moment and what its points field holds; its
// total and price detail say what its order would send, and the order sends that. Amounts with
// three decimals count by their integer value on both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppRoutes.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/HotelModel.h"
#include "core/StringCommon.h"
#include "flight/order/FlightOrderBar.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/FrontAlert.h"
#include "support/Json.h"
#include "support/PayKeypad.h"
#include "support/Pickers.h"
#include "support/Reply.h"
#include "support/ScreenFixture.h"
#include "support/ViewTree.h"
#include "widgets/NewFlightPriceDetail.h"

namespace {

using harness::json;
using pf::Value;
using Lines = std::vector<std::pair<std::string, std::string>>;

enum class Form { Flight, Hotel };

constexpr const char* kFlightOrder = "flightEngine/createFlightOrder";
constexpr const char* kHotelOrder = "hotelOfHte/saveOrder";
constexpr const char* kScore = "score/queryScore";
constexpr const char* kFlightCoupons = "coupon/couponlist.json";
// The flight form's staff rules and the hotel form's coupons.
constexpr const char* kCouponRules = "staffWelfare/QueryCouponRules";

// A flight voucher of the flight form's list; `minimum` makes it a spend-and-reduce one.
std::string flightVoucher(const std::string& id, const std::string& discount, const std::string& minimum = "") {
    return R"({"cardId":")" + id + R"(","ezyCouponRuleCanalEntity":{"ezyCoupon":{"ticketMainTitle":"立减券","discount":")" +
           discount + (minimum.empty() ? R"("})" : R"(","useType":"1","moneyHightline":")" + minimum + R"("})") + "}}";
}
// A hotel coupon of the hotel form's list: type "3" a plain voucher, "1" a full-subtract one.
std::string hotelCoupon(const std::string& no, const std::string& type, const std::string& amount,
                        const std::string& minimum = "") {
    return R"({"couponno":")" + no + R"(","coupontype":")" + type + R"(","couponamount":")" + amount +
           R"(","fullsubtract":")" + minimum + R"(","endtime":"2026/12/31","is_required":"0"})";
}

class OrderForms : public harness::ScreenTest {
protected:
    Form form = Form::Flight;

    void SetUp() override {
        ScreenTest::SetUp();
        AppRoutes::registerAll();
        logIn("M1");
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        auto search = TRFlightSingleton::shareInstance();
        search->departCity = "北京";
        search->arriveCity = "上海";
        // What the payment pages ask for on their own.
        service.notFound({"wallet/getWalletMoney", "member/detailsSecurity", "share/searchShareContent",
                          "hotelOfHte/getCardTypeList"});
        service.reply("wqflight/searchPreviousInfo",
                      harness::okReply(R"({"passenger":{"passengerName":"李雷","certType":"1",)"
                                       R"("certNo":"110101199003074514","passagerType":"ADULT"}})"));
        service.reply("commonContact/search",
                      harness::okReply(R"([{"id":"C1","msurname":"王芳","mmobile":"13900001111","memail":""}])"));
        service.reply("traveler/getAllTravelers",
                      harness::okReply(R"([{"id":"T1","userName":"李雷","sex":"0","certType":"1",)"
                                       R"("certNo":"110101199003074514","type":"1"}])"));
    }

    // The form a case uses, the member holding nothing yet and the flight form no staff rule.
    void use(Form which) {
        form = which;
        holds("0", "[]");
        if (form == Form::Flight) staffRules("[]");
    }
    // What the member holds as the service tells it from now on: usable points, and the coupons of
    // the form's list (a JSON list as that form's coupon request answers).
    void holds(const std::string& points, const std::string& coupons) {
        service.reply(kScore, harness::okReply(R"({"usable_score":")" + points + R"("})"));
        service.reply(form == Form::Flight ? kFlightCoupons : kCouponRules, harness::okReply(coupons));
    }
    // The flight form's staff rules (the hotel form asks the same path for its coupons).
    void staffRules(const std::string& rules) { service.reply(kCouponRules, harness::okReply(rules)); }

    // Opens the form: the flight form on a one-way fare (insurance 30 on top, the member's last
    // passenger 李雷 and default contact 王芳 filled in); the hotel form on a prepaid plan of one
    // night at `amount`, with 李雷 and 王芳 picked. Then the offers are unfolded.
    void open(const std::string& amount, const std::string& tax = "0") {
        if (form == Form::Flight) {
            auto f = NewFlightModel::fromDictionary(json(
                R"({"airlineName":"海岛航空","airlineCode":"CA","flightNo":"CA1501","plantype":"738",)"
                R"("departureTime":"2026-05-03 08:00","arriveTime":"2026-05-03 10:15","orgcity":"PEK",)"
                R"("destcity":"SHA","isstop":"0","channel_Type":"WQ","fueltax":"0","airporttax":")" +
                tax + R"(","childFueltax":"0","childAirporttax":"0","cabins":[{"cabinCode":"Y","adultTicketPrice":")" +
                amount + R"(","childTicketprice":"0"}]})"));
            auto screen = std::make_shared<InlandFlightsDetailViewController>();
            screen->setOneFlightModel(f);
            screen->setOneCabinModel(f->cabins.front());
            screen->setOneCangWeiStr("Y");
            push(screen);
            ASSERT_TRUE(reveal("offersFold"));
            tapAndWait("offersFold", 0);
            return;
        }
        auto screen = std::make_shared<HotelDetailWriteViewController>();
        screen->setIdate("2026-02-28");
        screen->setOdate("2026-03-01");
        screen->setHotelPolicyModel(HotelPolicyModel::fromDictionary(
            Value::makeDict({{"guaranteeType", "2"}, {"avgAmount", amount}, {"policyId", "P1"}, {"surplusRooms", "5"}})));
        screen->setRoomModel(HotelDetailRoomModel::fromDictionary(
            Value::makeDict({{"roomName", "高级大床房"}, {"roomTypeCode", "SKD"}, {"roomTypeId", "RT01"}})));
        screen->setHotelModel(HotelModel::fromDictionary(
            Value::makeDict({{"name", "和平饭店"}, {"hotelCode", "H7"}, {"chainCode", "ZQV"}, {"cityName", "上海"}})));
        push(screen);
        tapInList("添加入住人", 1);
        ASSERT_TRUE(harness::pickTravellers(d, {"李雷"}));
        tapInList("联系方式:", 1);
        ASSERT_TRUE(harness::pickContact(d, "王芳"));
        tapInList("youHuiQuanYiButton");
    }

    // Drags the form's list until `text` shows where a touch reaches it.
    ::testing::AssertionResult reveal(const std::string& text) {
        const std::string list = form == Form::Flight ? "乘机人" : "hotelWriteTable";
        auto reached = [&] {
            auto v = d.find(text);
            return v && !d.coverOf(v);
        };
        for (double step : {-150.0, 150.0}) {
            for (int i = 0; i < 12 && !reached(); ++i) {
                d.dragList(0, step, list);
                d.pump(0.5);
            }
        }
        if (reached()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not on the form: " << text << "\n" << d.describe();
    }
    void tapInList(const std::string& text, double then = 0) {
        ASSERT_TRUE(reveal(text));
        tapAndWait(text, then);
    }
    // The points or the coupon switch; a coupon row's use mark (the first row's).
    void points() { tapInList("pointsSwitch"); }
    void coupons() { tapInList("couponSwitch"); }
    void useFirstCoupon() { tapInList("使用", 0.5); }
    bool couponTicked() {
        if (!reveal("使用")) return false;
        auto mark = d.findAs<pf::Button>("使用");
        return mark && mark->isSelected();
    }
    // The points field (the flight form's by its placeholder), its text, and an entry typed anew
    // into it (an empty one: cleared) and confirmed.
    std::string fieldName() const { return form == Form::Flight ? "500积分等于1元 系统自动取整" : "pointsField"; }
    std::string field() {
        if (!reveal(fieldName())) return "(no field)";
        auto f = d.findAs<pf::TextField>(fieldName());
        return f ? pf::trim(f->text()) : "(no field)";
    }
    void typePoints(const std::string& text) {
        ASSERT_TRUE(reveal(fieldName()));
        ASSERT_TRUE(d.clear(fieldName())) << d.lastError();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(fieldName(), text)) << d.lastError();
        }
    }

    // The total of the bottom bar.
    std::string total() const {
        if (form == Form::Flight) {
            auto label = d.findAs<pf::Label>(FlightOrderBar::kTotalId);
            return label ? label->text() : "(no total)";
        }
        auto button = d.findAs<pf::Button>("hotelWritePrice");
        return button && button->currentAttributedTitle() ? button->currentAttributedTitle()->string() : "(no total)";
    }
    // The price detail "明细" opens, line by line; closed again.
    Lines detail() {
        Lines lines;
        if (!d.tap("明细")) {
            ADD_FAILURE() << d.lastError();
            return lines;
        }
        d.pump(1);
        auto panel = harness::firstOf<NewFlightPriceDetail>(top()->view());
        if (!harness::found(panel, "the price detail")) return lines;
        for (long r = 0; r < panel->pf::TableView::numberOfRowsInSection(0); ++r) {
            auto row = panel->pf::TableView::cellForRowAtIndexPath(pf::IndexPath::forRow(r, 0));
            if (row) lines.push_back({row->textLabel()->text(), row->detailTextLabel()->text()});
        }
        EXPECT_TRUE(d.tap(form == Form::Flight ? "priceDetailDim" : "hotelWriteDim")) << d.lastError();
        d.pump(0);
        return lines;
    }

    // "预订" or "预付", the keypad answered when it comes up; then the service's answer runs.
    void book() {
        tapAndWait(form == Form::Flight ? "预订" : "预付", 0.5);
        harness::PayKeypad keypad(d);
        if (keypad.up()) {
            ASSERT_TRUE(keypad.type("123456", 1));
        }
        d.pump(1);
    }
    // An order made (on the payment page of what is left to pay), then "取消支付" back on the form.
    void orderThenCancelPayment() {
        if (form == Form::Flight) {
            service.reply(kFlightOrder, harness::okReply(R"({"orderNum":"F001","orderTime":"2026-01-15 10:05:00",)"
                                                         R"("totalAmount":"792","waitPayAmount":"392"})"));
        } else {
            service.reply(kHotelOrder, harness::replyWithData("1000", json(R"([{"serialId":"456","getScore":"8"}])")));
        }
        book();
        ASSERT_NE(top()->view()->accessibilityIdentifier, form == Form::Flight ? "InlandFlightsDetailViewController"
                                                                                 : "HotelDetailWriteViewController")
            << "the payment page\n" << d.describe();
        ASSERT_TRUE(d.back()) << d.lastError();
        d.pump(0.5);
        press("取消支付", 1);
    }
    // The money of the order the form sends now (the service refuses it), as it sent it.
    Value sent() {
        service.reply(form == Form::Flight ? kFlightOrder : kHotelOrder, harness::refusedReply("满座"));
        book();
        if (harness::frontAlert().shown) press(harness::frontAlert().buttons.front());
        auto request = service.lastRequest(form == Form::Flight ? kFlightOrder : kHotelOrder);
        if (!request) return Value("(nothing sent)");
        const Value fields = harness::callerFields(*request);
        const std::vector<std::string> keys =
            form == Form::Flight ? std::vector<std::string>{"usePoint", "pointsDeduction", "couponCode", "couponAmount",
                                                            "couponCodes", "totalAmount", "waitPayAmount"}
                                 : std::vector<std::string>{"booking.points", "booking.pointsDeduction",
                                                            "booking.couponCode", "booking.couponAmount",
                                                            "booking.payAmount", "booking.totalAmount"};
        Value money = Value::makeDict();
        for (const auto& key : keys) {
            if (fields.has(key)) money.set(key, fields[key]);
        }
        return money;
    }
    void leave() {
        nav->popToRootViewController(false);
        d.pump(1);
    }
};

// Both forms × (points, voucher) × (an order made with them, then "取消支付" back on the form; the
// points field cleared or refused, the voucher refused; points typed and the order booked at once,
// the field still being edited). The flight fare leaves 792 to pay, the hotel night 438; the points
// are 150000 (300 yuan), the voucher 100 yuan.
TEST_F(OrderForms, EveryDeductionFollowsWhatTheMemberHoldsAndWhatItsFieldHolds) {
    const Lines flightLines = {{"成人票", "￥712 * 1"}, {"民航发展基金", "￥50 * 1"}, {"航空意外险", "￥30 * 1"}};
    const Lines hotelLines = {{"高级大床房", "¥438*1间*1"}};
    auto with = [](Lines lines, const std::string& title, const std::string& amount) {
        lines.push_back({title, amount});
        return lines;
    };
    const char* flightNothing = R"({"usePoint":"0","pointsDeduction":"0.000000","couponCode":"","couponAmount":"0",)"
                                R"("totalAmount":"792","waitPayAmount":"792"})";
    const char* hotelNothing = R"({"booking.points":"0","booking.pointsDeduction":"0","booking.couponCode":"",)"
                               R"("booking.couponAmount":"0","booking.payAmount":"438.0","booking.totalAmount":"438"})";
    enum class Then { OrderAndCancelPayment, ClearedOrRefused, TypedAndBooked };
    struct Case {
        const char* name;
        Form form;
        bool voucher;        // the voucher, else the points
        Then then;
        const char* chosen;  // the total once the offer is chosen
        Lines chosenLines;
        const char* shown;   // what the form shows of the offer afterwards
        const char* total;   // the total afterwards
        Lines lines;
        const char* sent;    // the order's money as sent afterwards
    };
    const std::vector<Case> cases = {
        {"flight, points spent on an order", Form::Flight, false, Then::OrderAndCancelPayment, "¥492",
         with(flightLines, "积分", "-￥300"), " 暂无余额,无法使用", "¥792", flightLines, flightNothing},
        {"flight, voucher spent on an order", Form::Flight, true, Then::OrderAndCancelPayment, "¥692",
         with(flightLines, "代金券", "-￥100"), " 暂无优惠券,无法使用", "¥792", flightLines, flightNothing},
        {"flight, points field cleared", Form::Flight, false, Then::ClearedOrRefused, "¥492",
         with(flightLines, "积分", "-￥300"), "0", "¥792", flightLines, flightNothing},
        {"flight, voucher refused below its minimum", Form::Flight, true, Then::ClearedOrRefused, "¥792", flightLines,
         "此优惠券必须消费满1000元才能使用", "¥792", flightLines, flightNothing},
        {"flight, points typed and booked at once", Form::Flight, false, Then::TypedAndBooked, "¥492",
         with(flightLines, "积分", "-￥300"), "1000", "¥790", with(flightLines, "积分", "-￥2"),
         R"({"usePoint":"1000","pointsDeduction":"2.000000","couponCode":"","couponAmount":"0","totalAmount":"792",)"
         R"("waitPayAmount":"790"})"},
        {"hotel, points spent on an order", Form::Hotel, false, Then::OrderAndCancelPayment, "￥138",
         with(hotelLines, "积分", "-￥300"), "暂无余额,无法使用", "￥438", hotelLines, hotelNothing},
        {"hotel, voucher spent on an order", Form::Hotel, true, Then::OrderAndCancelPayment, "￥338",
         with(hotelLines, "代金券", "-￥100"), " 暂无代金券,无法使用", "￥438", hotelLines, hotelNothing},
        {"hotel, points field refused", Form::Hotel, false, Then::ClearedOrRefused, "￥138",
         with(hotelLines, "积分", "-￥300"), "可抵人民币0元", "￥438", hotelLines, hotelNothing},
        {"hotel, voucher refused below its minimum", Form::Hotel, true, Then::ClearedOrRefused, "￥438", hotelLines,
         "此代金券必须消费满1000元才能使用", "￥438", hotelLines, hotelNothing},
        {"hotel, points typed and booked at once", Form::Hotel, false, Then::TypedAndBooked, "￥138",
         with(hotelLines, "积分", "-￥300"), "1000", "￥436", with(hotelLines, "积分", "-￥2"),
         R"({"booking.points":"1000","booking.pointsDeduction":"2","booking.couponCode":"","booking.couponAmount":"0",)"
         R"("booking.payAmount":"436.0","booking.totalAmount":"438"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.form);
        const bool flight = c.form == Form::Flight;
        const bool afterOrder = c.then == Then::OrderAndCancelPayment;
        const std::string voucher = afterOrder ? (flight ? flightVoucher("K1", "100") : hotelCoupon("HT2026B02", "3", "100"))
                                               : (flight ? flightVoucher("K1", "100", "1000")
                                                         : hotelCoupon("HT2026B02", "1", "100", "1000"));
        holds(c.voucher ? "0" : "150000", c.voucher ? "[" + voucher + "]" : "[]");
        open(flight ? "712" : "438", flight ? "50" : "0");
        if (c.voucher) {
            coupons();
            useFirstCoupon();
            if (!afterOrder) {
                EXPECT_EQ(harness::frontAlert().message, c.shown);
                press("确定");
            }
        } else {
            points();
            EXPECT_EQ(field(), "150000");
        }
        EXPECT_EQ(total(), c.chosen);
        EXPECT_EQ(detail(), c.chosenLines);

        std::optional<Value> sentNow;
        if (afterOrder) {
            holds("0", "[]");  // the order took them
            orderThenCancelPayment();
            ASSERT_EQ(top()->view()->accessibilityIdentifier,
                      flight ? "InlandFlightsDetailViewController" : "HotelDetailWriteViewController");
            const char* held = c.voucher ? (flight ? "可用优惠券(0张)" : "代金券(0张)")
                                         : (flight ? "可用积分(0) 可抵￥0元" : "可用积分(0)");
            EXPECT_TRUE(reveal(held)) << "what is held now";
            EXPECT_TRUE(reveal(c.shown));
        } else if (c.then == Then::TypedAndBooked) {
            typePoints("1000");
            sentNow = sent();  // the field still has the keyboard
            EXPECT_EQ(field(), c.shown);
        } else if (c.voucher) {
            EXPECT_FALSE(couponTicked()) << "the refused voucher is not ticked";
        } else if (flight) {
            typePoints("");
            ASSERT_TRUE(d.pressReturn()) << d.lastError();
            d.pump(0.5);
            EXPECT_EQ(field(), c.shown);
        } else {
            typePoints("200000");  // above the 150000 usable points
            EXPECT_EQ(harness::frontAlert().message, "你输入的积分超过了可用积分,请重新输入");
            press("确定");
            EXPECT_EQ(field(), "");
            EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        }
        EXPECT_EQ(total(), c.total);
        EXPECT_EQ(detail(), c.lines);
        EXPECT_EQ(sentNow ? *sentNow : sent(), json(c.sent));
        leave();
    }
}

// Amounts with three decimals on both forms, by their integer value: a coupon's title shows its
// figure as the form writes it (as sent where the title takes the text, whole where it takes a
// number), it takes off and is sent as its integer value, its minimum and the staff threshold are
// reached by theirs (one below, at, one above), and points count theirs. A coupon worth nothing
// ("0.5") is never ticked nor sent.
TEST_F(OrderForms, AmountsOfThreeDecimalsCountByTheirIntegerValue) {
    enum class Act { Points, Coupon, Nothing };
    struct Case {
        const char* name;
        Form form;
        std::string amount, tax;  // the flight fare and tax (insurance adds 30), or the hotel night
        std::string points, coupons, staff;
        const char* shows;  // the title, staff row or points row as shown
        Act act;
        const char* warning;  // the minimum-spend alert, nullptr: none
        bool ticked;
        const char* total;
        std::pair<const char*, const char*> line;  // the deduction's price line; no amount: none
        std::string sent;
    };
    auto flightSent = [](const std::string& points, const std::string& deduction, const std::string& code,
                         const std::string& amount, long total, long toPay, bool staff = false) {
        return R"({"usePoint":")" + points + R"(","pointsDeduction":")" + deduction + R"(","couponCode":")" + code +
               R"(","couponAmount":")" + amount + R"(",)" + (staff ? R"("couponCodes":["S1"],)" : "") +
               R"("totalAmount":")" + std::to_string(total) + R"(","waitPayAmount":")" + std::to_string(toPay) + R"("})";
    };
    auto hotelSent = [](const std::string& points, const std::string& deduction, const std::string& code,
                        const std::string& amount, long total, long toPay) {
        return R"({"booking.points":")" + points + R"(","booking.pointsDeduction":")" + deduction +
               R"(","booking.couponCode":")" + code + R"(","booking.couponAmount":")" + amount +
               R"(","booking.payAmount":")" + std::to_string(toPay) + R"(.0","booking.totalAmount":")" +
               std::to_string(total) + R"("})";
    };
    const std::string none = "0.000000";
    const std::string fiveHundred = "[" + flightVoucher("K1", "20", "500.505") + "]";
    const std::string staff = R"([{"coupontype":"1","couponamount":"1000.505","fullsubtract":"15","couponno":"S1"}])";
    const std::string threeHundred = "[" + hotelCoupon("C1", "1", "20.505", "300.999") + "]";
    const std::vector<Case> cases = {
        {"flight voucher of 40.505", Form::Flight, "712", "50", "0", "[" + flightVoucher("K9", "40.505") + "]", "[]",
         "立减券  (直减40.505元)", Act::Coupon, nullptr, true, "¥752", {"代金券", "-￥40"},
         flightSent("0", none, "K9", "40", 792, 752)},
        {"flight voucher of 0.5", Form::Flight, "712", "50", "0", "[" + flightVoucher("K9", "0.5") + "]", "[]",
         "立减券  (直减0.5元)", Act::Coupon, nullptr, false, "¥792", {"代金券", nullptr},
         flightSent("0", none, "", "0", 792, 792)},
        {"flight minimum of 500.505, one below", Form::Flight, "469", "0", "0", fiveHundred, "[]", "立减券  (满减20元)",
         Act::Coupon, "此优惠券必须消费满500元才能使用", false, "¥499", {"代金券", nullptr},
         flightSent("0", none, "", "0", 499, 499)},
        {"flight minimum of 500.505, at it", Form::Flight, "470", "0", "0", fiveHundred, "[]", "立减券  (满减20元)",
         Act::Coupon, nullptr, true, "¥480", {"代金券", "-￥20"}, flightSent("0", none, "K1", "20", 500, 480)},
        {"flight minimum of 500.505, one above", Form::Flight, "471", "0", "0", fiveHundred, "[]", "立减券  (满减20元)",
         Act::Coupon, nullptr, true, "¥481", {"代金券", "-￥20"}, flightSent("0", none, "K1", "20", 501, 481)},
        {"staff threshold of 1000.505, one below", Form::Flight, "999", "0", "0", "[]", staff, "员工特权:满 1000.505 减 15",
         Act::Nothing, nullptr, false, "¥1029", {"员工特权", "-￥0"}, flightSent("0", none, "", "0", 1029, 1029, true)},
        {"staff threshold of 1000.505, at it", Form::Flight, "1000", "0", "0", "[]", staff, "员工特权:满 1000.505 减 15",
         Act::Nothing, nullptr, false, "¥1015", {"员工特权", "-￥15"}, flightSent("0", none, "", "0", 1030, 1015, true)},
        {"staff threshold of 1000.505, one above", Form::Flight, "1001", "0", "0", "[]", staff,
         "员工特权:满 1000.505 减 15", Act::Nothing, nullptr, false, "¥1016", {"员工特权", "-￥15"},
         flightSent("0", none, "", "0", 1031, 1016, true)},
        {"flight points of 1250.555", Form::Flight, "712", "50", "1250.555", "[]", "[]", "可用积分(1250) 可抵￥2元",
         Act::Points, nullptr, false, "¥790", {"积分", "-￥2"}, flightSent("1000", "2.000000", "", "0", 792, 790)},
        {"hotel minimum of 300.999, one below", Form::Hotel, "299", "", "0", threeHundred, "", "满300.999减20.505",
         Act::Coupon, "此代金券必须消费满300元才能使用", false, "￥299", {"代金券", nullptr},
         hotelSent("0", "0", "", "0", 299, 299)},
        {"hotel minimum of 300.999, at it", Form::Hotel, "300", "", "0", threeHundred, "", "满300.999减20.505",
         Act::Coupon, nullptr, true, "￥280", {"代金券", "-￥20"}, hotelSent("0", "0", "C1", "20", 300, 280)},
        {"hotel minimum of 300.999, one above", Form::Hotel, "301", "", "0", threeHundred, "", "满300.999减20.505",
         Act::Coupon, nullptr, true, "￥281", {"代金券", "-￥20"}, hotelSent("0", "0", "C1", "20", 301, 281)},
        {"hotel voucher of 40.505", Form::Hotel, "438", "", "0", "[" + hotelCoupon("C3", "3", "40.505") + "]", "",
         "代金券(抵40元)", Act::Coupon, nullptr, true, "￥398", {"代金券", "-￥40"}, hotelSent("0", "0", "C3", "40", 438, 398)},
        {"hotel voucher of 0.5", Form::Hotel, "438", "", "0", "[" + hotelCoupon("C3", "3", "0.5") + "]", "",
         "代金券(抵0元)", Act::Coupon, nullptr, false, "￥438", {"代金券", nullptr}, hotelSent("0", "0", "", "0", 438, 438)},
        {"hotel points of 1250.555", Form::Hotel, "438", "", "1250.555", "[]", "", "可用积分(1250)", Act::Points, nullptr,
         false, "￥436", {"积分", "-￥2"}, hotelSent("1000", "2", "", "0", 438, 436)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.form);
        holds(c.points, c.coupons);
        if (c.form == Form::Flight) staffRules(c.staff);
        open(c.amount, c.tax);
        if (c.act == Act::Coupon) {
            coupons();
            EXPECT_TRUE(reveal(c.shows));
            useFirstCoupon();
            if (c.warning) {
                EXPECT_EQ(harness::frontAlert().message, c.warning);
                press("确定");
            } else {
                EXPECT_FALSE(harness::frontAlert().shown) << harness::frontAlert().message;
            }
            EXPECT_EQ(couponTicked(), c.ticked);
        } else {
            EXPECT_TRUE(reveal(c.shows));
        }
        if (c.act == Act::Points) {
            points();
            EXPECT_EQ(field(), "1000");
        }
        EXPECT_EQ(total(), c.total);
        const Lines lines = detail();
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == c.line.first; });
        EXPECT_EQ(line != lines.end() ? line->second : "(no line)", c.line.second ? c.line.second : "(no line)");
        EXPECT_EQ(sent(), json(c.sent));
        leave();
    }
}

}  // namespace
