// The flight payment page as a member pays: the trip and amount rows, the fee detail, the choice
// of payment, Alipay, WeChat Pay and the wallet, and leaving.
#include "../order/FlightOrderFixture.h"

#include <functional>
#include <limits>

#include "base/PaymentFlow.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Secrets.h"
#include "platform/foundation/DateFormatter.h"
#include "core/NotificationDataManager.h"
#include "core/StringCommon.h"
#include "widgets/NewFlightPriceDetail.h"
#include "flight/FlightRoutes.h"
#include "flight/TRPaySuccessViewController.h"
#include "flight/order/FlightDetailTableView.h"
#include "core/booking/RedPacketOrderModel.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "flight/pay/InlandTickeInfoHeaderView.h"
#include "flight/search/ProductOffersModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/HostileInput.h"
#include "support/PriceLines.h"
#include "support/Reply.h"
#include "support/Notices.h"

namespace flightorder_test {
namespace {

using PayPage = InlandConfirmOrderViewController;

class FlightPayPage : public FlightOrderTest {
protected:
    std::shared_ptr<PayPage> page;

    void SetUp() override {
        FlightOrderTest::SetUp();
        service.reply("member/detailsSecurity", okReply(R"({"paymentCode":"","isOnoff":"0"})"));
        service.reply("wallet/getWalletMoney", okReply(R"({"bamances":"5000"})"));
    }
    // An order of one adult and one child, 1080 to pay, at 10:45.
    std::shared_ptr<PayPage> make() {
        auto p = std::make_shared<PayPage>();
        auto child = traveller("小明", "2");
        child->certType = "9";
        child->certNo = "X9";
        p->adultArray = {traveller("张三", "1")};
        p->childrenArray = {child};
        p->contactPhoneNum = "13800138000";
        p->orderNum = "F001";
        p->totalPrices = 1080;
        p->oneSegmentModel = flight();
        p->oneProduct = ProductOffersModel::fromDictionary(json(
            R"({"adultFare":{"farePrice":1000,"airportTax":50,"fuelSurcharge":0},"childFare":{"farePrice":500}})"));
        pf::DateFormatter at("yyyy-MM-dd HH:mm:ss");
        p->currentDate = at.dateFromString("2016-05-01 10:45:00");
        return p;
    }
    void show(std::shared_ptr<PayPage> p) {
        page = std::move(p);
        nav->pushViewController(page, false);
        d.pump(1);
    }
    // Taps the row showing `text`, scrolling the page to it first.
    void tapRow(const std::string& text) {
        for (double step : {-200.0, 200.0}) {
            for (int i = 0; i < 6 && !d.sees(text); ++i) {
                d.dragList(0, step, "应付总额:  ￥" + std::to_string(page->totalPrices));
                d.pump(0.5);
            }
        }
        ASSERT_TRUE(d.tap(text)) << d.lastError() << d.describe();
        d.pump(0);
    }
    void pay() {
        tapRow("支付");
        d.pump(1);
    }
    using Lines = harness::PriceLines;
    // The page shown alone, its detail opened by the amount row: the fee lines it shows, top to
    // bottom (each line's title and amount).
    Lines shownFeeLines(std::shared_ptr<PayPage> p) {
        nav->popToRootViewController(false);
        d.pump(0);
        show(std::move(p));
        return openedFeeLines();
    }
    // The page shown, its detail opened by the amount row: the fee lines it shows.
    Lines openedFeeLines() {
        tapRow("应付总额:  ￥" + std::to_string(page->totalPrices));
        return harness::priceLinesUnder(d, "费用明细");
    }
    // The payment kinds shown, top to bottom.
    std::vector<std::string> kindsShown() const {
        std::vector<std::pair<double, std::string>> found;
        for (const char* kind : {"支付宝支付", "微信支付", "钱包支付"}) {
            if (auto v = d.find(kind)) found.push_back({v->convertPointTo({0, 0}, nullptr).y, kind});
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (const auto& [y, name] : found) names.push_back(name);
        return names;
    }
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return harness::overlayIcon(d, overlay);
            }
        }
        return "";
    }
    // Unfolds the kinds (a tap on the chosen one) and chooses `kind`.
    void chooseKind(const std::string& kind) {
        tapRow(kindsShown().front());
        tapRow(kind);
    }
    // An accepted reply of a payment request: the points the order earns ride beside the code.
    static pf::Value payReply(const std::string& data) {
        return harness::merged(harness::reply("1000", data), R"({"result":{"totalCount":"108"}})");
    }
    // What the order's own request ("flightEngine/queryOrderDetail") answers of F001.
    void orderReported(const std::string& status) {
        service.reply("flightEngine/queryOrderDetail",
                      okReply(R"({"orderNum":"F001","orderStatus":")" + status + R"("})"));
    }
    std::shared_ptr<TRPaySuccessViewController> successPage() const {
        return std::dynamic_pointer_cast<TRPaySuccessViewController>(nav->topViewController());
    }
};

TEST_F(FlightPayPage, RowsAndTheFeeDetail) {
    auto p = make();
    p->yiWaiXianStr = "60";
    p->vipScreStr = "999";
    p->totalPrices = 1609;  // 1000 + 500 + 50 + 2 × 30 − 1: what the lines below add up to
    show(p);
    EXPECT_EQ(page->title(), "订单支付");
    EXPECT_TRUE(d.sees("单程  北京 - 上海"));
    EXPECT_TRUE(d.sees("出发:2016-05-03 08:00"));
    EXPECT_TRUE(d.sees("为保证出票,请在11:15前完成支付"));
    EXPECT_TRUE(d.sees("应付总额:  ￥1609"));
    EXPECT_FALSE(d.sees("费用明细"));

    // The amount row opens the detail: fees, the voucher note, passengers (adults first), the mobile.
    tapRow("应付总额:  ￥1609");
    for (const char* text : {"费用明细", "成人票", "￥1000 * 1", "儿童票", "￥500 * 1", "民航发展基金", "￥50 * 1", "意外险",
                             "￥30 * 2", "积分", "-￥1"}) {
        EXPECT_TRUE(d.sees(text)) << text;
    }
    ASSERT_TRUE(d.dragList(0, -300, "费用明细"));
    d.pump(0.5);
    for (const char* text : {"报销凭证", "暂不提供，柜台索取", "登机人:", "张三", "小明(儿童)", "身份证: CERT-张三", ": X9",
                             "联系手机", "13800138000"}) {
        EXPECT_TRUE(d.sees(text)) << text << d.describe();
    }
    // The trip row closes it.
    tapRow("单程  北京 - 上海");
    EXPECT_FALSE(d.sees("费用明细"));
}

TEST_F(FlightPayPage, FeeLinesByChannelPointsCouponStaffAndOpener) {
    struct Case {
        const char* name;
        bool roundTrip;
        const char* outChannel;
        const char* backChannel;
        const char* insurance;  // what the order form hands over
        const char* points;
        const char* coupon;  // the last applied coupon's amount, none when empty
        long staffCut;
        long pays;   // what the lines add up to (fares 1000 and 500, the fund 50 a leg, then the tail)
        Lines tail;  // the lines after 民航发展基金
    };
    const std::vector<Case> cases = {
        {"one way 51BOOK", false, "51BOOK", "", "60", "499", "", 0, 1550, {}},
        {"one way, insured", false, "WQ", "", "60", "0", "", 0, 1610, {{"意外险", "￥30 * 2"}}},
        {"one way, no insurance handed over", false, "WQ", "", "", "0", "", 0, 1550, {}},
        {"round trip, outbound 51BOOK", true, "51BOOK", "WQ", "120", "0", "", 0, 1660, {{"意外险", "￥30 * 2"}}},
        {"round trip, return 51BOOK", true, "WQ", "51BOOK", "120", "0", "", 0, 1660, {{"意外险", "￥30 * 2"}}},
        {"round trip, both 51BOOK", true, "51BOOK", "51BOOK", "120", "0", "", 0, 1600, {}},
        {"round trip, none 51BOOK", true, "WQ", "WQ", "120", "500", "", 0, 1719, {{"意外险", "￥30 * 4"}, {"积分", "-￥1"}}},
        {"points one above", false, "51BOOK", "", "", "501", "", 0, 1549, {{"积分", "-￥1"}}},
        {"points 999", false, "51BOOK", "", "", "999", "", 0, 1549, {{"积分", "-￥1"}}},
        {"points 1000", false, "51BOOK", "", "", "1000", "", 0, 1548, {{"积分", "-￥2"}}},
        {"coupon of 0", false, "51BOOK", "", "", "0", "0", 0, 1550, {}},
        {"coupon of 1", false, "51BOOK", "", "", "0", "1", 0, 1549, {{"代金券", "-￥1"}}},
        {"coupon of 2", false, "51BOOK", "", "", "0", "2", 0, 1548, {{"代金券", "-￥2"}}},
        {"staff cut 0", false, "51BOOK", "", "", "0", "", 0, 1550, {}},
        {"staff cut 1", false, "51BOOK", "", "", "0", "", 1, 1549, {{"员工特权", "-￥1"}}},
        {"all of them, in order", false, "WQ", "", "60", "1500", "20", 15, 1572,
         {{"意外险", "￥30 * 2"}, {"代金券", "-￥20"}, {"积分", "-￥3"}, {"员工特权", "-￥15"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = make();
        p->totalPrices = c.pays;
        p->yiWaiXianStr = c.insurance;
        p->vipScreStr = c.points;
        p->isRoundTrip = c.roundTrip;
        p->emplayerMemberCutMoney = c.staffCut;
        p->oneSegmentModel = flight(std::string(R"("channel_Type":")") + c.outChannel + "\"");
        if (c.roundTrip) p->roundSegmentModel = flight(std::string(R"("channel_Type":")") + c.backChannel + "\"");
        if (*c.coupon) {
            auto coupon = std::make_shared<RedPacketOrderModel>();
            coupon->quotAmount = c.coupon;
            p->usedRedPackMutArr = {std::make_shared<RedPacketOrderModel>(), coupon};  // the last one counts
        }
        const Lines all = shownFeeLines(p);
        const Lines head = c.roundTrip ? Lines{{"成人票", "￥1000 * 1"}, {"儿童票", "￥500 * 1"}, {"成人票(返程)", "￥0 * 1"},
                                               {"儿童票(返程)", "￥0 * 1"}, {"民航发展基金", "￥50 * 2"}}
                                       : Lines{{"成人票", "￥1000 * 1"}, {"儿童票", "￥500 * 1"}, {"民航发展基金", "￥50 * 1"}};
        Lines expected = head;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(all, expected);
    }
    // From the order centre: the caller's lines.
    auto p = make();
    p->totalPrices = 1;
    p->pushFromPCM = true;
    p->headTitleArray = {"票价"};
    p->headContentArray = {"￥1"};
    EXPECT_EQ(shownFeeLines(p), (Lines{{"票价", "￥1"}}));
}

// The fee lines add up to what the page pays, as they read. Where they do not, what is charged is
// the order's own total (not known: the charges as they read); the charges stay when they make it,
// else give way to "票价总额"; what is left out of what is paid is named: a staff cut handed over
// that no line shows, each whole yuan as "其他优惠" ("其他费用" when more is paid than the lines
// make), and only what is less than a yuan as "零头". The page's own lines and the order centre's
// alike.
TEST_F(FlightPayPage, WhatTheLinesLeaveOutIsNamed) {
    struct Case {
        const char* name;
        double adultFare, childFare;  // one adult and one child; the fund is 50 for the adult
        const char* points;
        const char* total;  // the order's own total, "" when not handed over
        long pays;
        Lines tail;  // after the page's own lines, when those stay
        Lines lines = {};  // all of them, when the charges give way
    };
    const Lines ownLines = {{"成人票", "￥1000 * 1"}, {"儿童票", "￥500 * 1"}, {"民航发展基金", "￥50 * 1"}, {"积分", "-￥2"}};
    const std::vector<Case> cases = {
        {"they add up", 1000, 500, "1000", "1550", 1548, {}},
        {"one yuan less", 1000, 500, "1000", "1550", 1547, {{"其他优惠", "-￥1"}}},
        {"one yuan more", 1000, 500, "1000", "1550", 1549, {{"其他费用", "￥1"}}},
        {"twenty yuan less, no total", 1000, 500, "1000", "", 1528, {{"其他优惠", "-￥20"}}},
        {"one yuan more, no total", 1000, 500, "1000", "", 1549, {{"其他费用", "￥1"}}},
        {"a total that is no amount", 1000, 500, "1000", "NaN", 1547, {{"其他优惠", "-￥1"}}},
        // 679.8 + 339.8 + 50 is 1069.6, ordered as 1069; the fares read 680 and 340.
        {"fares with fen", 679.8, 339.8, "0", "1069.6", 1069, {}, {{"票价总额", "共￥ 1069.60"}, {"零头", "-￥0.60"}}},
        {"fares with fen and points", 679.8, 339.8, "1200", "1069.6", 1067, {},
         {{"票价总额", "共￥ 1069.60"}, {"积分", "-￥2"}, {"零头", "-￥0.60"}}},
        {"fares with fen and a yuan left out", 679.8, 339.8, "1200", "1069.6", 1066, {},
         {{"票价总额", "共￥ 1069.60"}, {"积分", "-￥2"}, {"其他优惠", "-￥1"}, {"零头", "-￥0.60"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = make();
        p->totalPrices = c.pays;
        p->vipScreStr = c.points;
        p->orderTotal = c.total;
        p->oneProduct->adultFare->farePrice = c.adultFare;
        p->oneProduct->childFare->farePrice = c.childFare;
        Lines expected = c.lines;
        if (expected.empty()) {
            expected = ownLines;
            expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        }
        EXPECT_EQ(shownFeeLines(p), expected);
    }
    // The page's own staff line is not named twice: 15 more left out is 15 of what no line says.
    auto own = make();
    own->emplayerMemberCutMoney = 15;
    own->orderTotal = "1550";
    own->totalPrices = 1520;
    EXPECT_EQ(shownFeeLines(own), (Lines{{"成人票", "￥1000 * 1"}, {"儿童票", "￥500 * 1"}, {"民航发展基金", "￥50 * 1"},
                                         {"员工特权", "-￥15"}, {"其他优惠", "-￥15"}}));

    // The order centre's lines: points worth 2.4 shown as 2 of an order of 1890 whose 1887.60 is
    // paid as 1887, a voucher with fen or with more decimals, a staff cut handed over beside the
    // lines, a deduction or a line that names no amount, counts of passengers and taxes apart.
    struct Handed {
        const char* name;
        std::vector<std::string> titles, contents;
        const char* total;
        long pays;
        Lines tail;  // after the lines handed over, when those stay
        long staffCut = 0;
        Lines lines = {};  // all of them, when the charges give way
    };
    const std::vector<std::string> fares = {"成人票", "民航发展基金", "积分"};
    const std::vector<std::string> fareAmounts = {"￥1840 * 1", "￥50 * 1", "-￥2"};
    const std::vector<std::string> withVoucher = {"成人票", "民航发展基金", "代金券"};
    auto voucher = [](const std::string& amount) {
        return std::vector<std::string>{"￥1000 * 2", "￥50 * 2(成人)，￥30 * 1(儿童)", amount};
    };
    const std::vector<Handed> handed = {
        {"points of a fraction, paid to the yuan", fares, fareAmounts, "1890", 1888, {}},
        {"points of a fraction, one yuan less", fares, fareAmounts, "1890", 1887, {{"其他优惠", "-￥1"}}},
        {"points of a fraction, one yuan more", fares, fareAmounts, "1890", 1889, {{"其他费用", "￥1"}}},
        {"a voucher with fen", withVoucher, voucher("-￥20.50"), "2130", 2109, {{"零头", "-￥0.50"}}},
        {"a voucher with fen, no total", withVoucher, voucher("-￥20.50"), "", 2109, {{"零头", "-￥0.50"}}},
        {"a voucher of three decimals", withVoucher, voucher("-￥20.505"), "2130", 2109, {{"零头", "-￥0.495"}}},
        {"a voucher of three decimals, a yuan more left out", withVoucher, voucher("-￥20.505"), "", 2108,
         {{"其他优惠", "-￥1"}, {"零头", "-￥0.495"}}},
        {"a total with fen of one digit", {"成人票", "民航发展基金"}, {"￥2080 * 1", "￥50 * 1"}, "2129.05", 2129, {}, 0,
         {{"票价总额", "共￥ 2129.05"}, {"零头", "-￥0.05"}}},
        {"to the fen", withVoucher, voucher("-￥20"), "2130", 2110, {}},
        {"a voucher that is no amount", {"成人票", "代金券"}, {"￥1000 * 1", "-￥"}, "1000", 1000, {}},
        {"a voucher that cannot be read counts nothing", {"成人票", "代金券"}, {"￥1000 * 1", "-￥20.5x"}, "1000", 1000, {}},
        {"a line of no amount", {"成人票", "意外险"}, {"￥1000 * 1", "见保单"}, "", 1000, {}, 0, {{"票价总额", "共￥ 1000"}}},
        // The staff cut the page was handed, named when what is left out holds it whole.
        {"a staff cut left out", withVoucher, voucher("-￥50"), "2130", 2060, {{"员工特权", "-￥20"}}, 20},
        {"a staff cut and a yuan left out", withVoucher, voucher("-￥50"), "2130", 2059,
         {{"员工特权", "-￥20"}, {"其他优惠", "-￥1"}}, 20},
        {"less left out than the staff cut", withVoucher, voucher("-￥50"), "2130", 2061, {{"其他优惠", "-￥19"}}, 20},
        {"a staff cut, the lines adding up", withVoucher, voucher("-￥50"), "2130", 2080, {}, 20},
    };
    for (const auto& c : handed) {
        SCOPED_TRACE(c.name);
        auto p = make();
        p->totalPrices = c.pays;
        p->pushFromPCM = true;
        p->headTitleArray = c.titles;
        p->headContentArray = c.contents;
        p->orderTotal = c.total;
        p->emplayerMemberCutMoney = c.staffCut;
        Lines expected = c.lines;
        if (expected.empty()) {
            for (size_t i = 0; i < c.titles.size(); ++i) expected.push_back({c.titles[i], c.contents[i]});
            expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        }
        EXPECT_EQ(shownFeeLines(p), expected);
    }
}

// The order centre opens the page by its route, with the order's lines, what is paid, the order's
// own total and the staff cut.
TEST_F(FlightPayPage, TheOrderCentresRouteHandsOverTheLinesTheOrdersTotalAndTheStaffCut) {
    FlightRoutes::registerRoutes();
    Routes::FlightOrderPay params;
    params.orderNum = "F001";
    params.totalPrices = 1877;
    params.headTitleArray = {"成人票", "民航发展基金", "积分"};
    params.headContentArray = {"￥1840 * 1", "￥50 * 1", "-￥2"};
    params.orderTotal = "1900";
    params.emplayerMemberCutMoney = 10;
    ASSERT_TRUE(Router::push(*list, Routes::kFlightOrderPay, params, false));
    d.pump(1);
    page = std::dynamic_pointer_cast<PayPage>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(openedFeeLines(),
              (Lines{{"票价总额", "共￥ 1900"}, {"积分", "-￥2"}, {"员工特权", "-￥10"}, {"其他优惠", "-￥11"}}));
}

TEST_F(FlightPayPage, SecurityDetailsEachAppearanceAndTheBalanceOnce) {
    service.reply("member/detailsSecurity",
                  okReply(R"({"paymentCode":"e10adc3949ba59abbe56e057f20f883e","isOnoff":"1"})"));
    show(make());
    EXPECT_EQ(service.lastRequest("member/detailsSecurity")->fields["memberId"].toString(), kMemberId);
    EXPECT_EQ(service.lastRequest("wallet/getWalletMoney")->fields["memberId"].toString(), kMemberId);
    EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""), "E10ADC3949BA59ABBE56E057F20F883E");
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey("isOnoff").toString(), "1");
    // An empty code changes nothing; a null one switches the password off.
    service.reply("member/detailsSecurity", okReply(R"({"paymentCode":"","isOnoff":"0"})"));
    auto other = std::make_shared<BaseViewController>();
    nav->pushViewController(other, false);
    d.pump(1);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount("member/detailsSecurity"), 2u);
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey("isOnoff").toString(), "1");
    service.reply("member/detailsSecurity", okReply(R"({"paymentCode":null})"));
    nav->pushViewController(other, false);
    d.pump(1);
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey("isOnoff").toString(), "0");
    EXPECT_EQ(service.requestCount("wallet/getWalletMoney"), 1u);
}

TEST_F(FlightPayPage, ChoosingTheKindAndLeaving) {
    show(make());
    EXPECT_EQ(kindsShown(), std::vector<std::string>{"支付宝支付"});
    EXPECT_TRUE(d.sees("更换"));
    tapRow("支付宝支付");  // folded: only unfolds
    EXPECT_EQ(kindsShown(), (std::vector<std::string>{"支付宝支付", "微信支付", "钱包支付"}));
    tapRow("钱包支付");  // the third row: the wallet is chosen and changes place with Alipay
    EXPECT_EQ(kindsShown(), std::vector<std::string>{"钱包支付"});
    tapRow("钱包支付");
    EXPECT_EQ(kindsShown(), (std::vector<std::string>{"钱包支付", "微信支付", "支付宝支付"}));
    tapRow("钱包支付");  // folds again, the wallet still chosen
    // Paying now goes by the wallet.
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
    pay();
    EXPECT_TRUE(d.sees("请输入钱包交易密码"));
    EXPECT_EQ(pf::Analytics::shared().events().back(), "flight_pay_qianbao");
    ASSERT_TRUE(harness::PayKeypad(d).hide());

    ASSERT_TRUE(d.tap("返回")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(frontAlert().message, "您的支付尚未完成,是否取消支付?");
    EXPECT_EQ(frontAlert().buttons, (std::vector<std::string>{"继续支付", "取消支付"}));
    press("继续支付");
    EXPECT_EQ(nav->topViewController(), page);
    ASSERT_TRUE(d.tap("返回"));
    d.pump(0.5);
    press("取消支付");
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), list);
}

TEST_F(FlightPayPage, AlipayPaysAndEndsOnTheSuccessPage) {
    service.reply("/pay/alipay/gopay", payReply(R"("signed-order")"));
    orderReported("2");
    show(make());
    pay();
    auto sent = service.lastRequest("/pay/alipay/gopay");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["orderNum"].toString(), "F001");
    EXPECT_EQ(sent->fields["prodType"].toString(), "1");
    ASSERT_EQ(pf::AlipayClient::shared().payments().size(), 1u);
    EXPECT_EQ(pf::AlipayClient::shared().payments()[0].orderString, "signed-order");
    EXPECT_EQ(pf::AlipayClient::shared().payments()[0].scheme, "alipaySchemeQorvane");
    ASSERT_TRUE(pf::AlipayClient::shared().completeNext(json(R"({"resultStatus":"9000","memo":""})")));
    d.pump(0.5);
    // Alipay's word is confirmed by the order's own request before it counts.
    ASSERT_EQ(service.requestCount("flightEngine/queryOrderDetail"), 1u);
    EXPECT_EQ(service.lastRequest("flightEngine/queryOrderDetail")->fields["orderNo"].toString(), "F001");
    EXPECT_EQ(frontAlert().title, "提示");
    EXPECT_EQ(frontAlert().message, "支付成功");
    press("确定");
    d.pump(1);
    auto success = successPage();
    ASSERT_TRUE(success);
    EXPECT_TRUE(d.sees("订单号:F001    已付金额:1080元")) << d.describe();
    EXPECT_TRUE(d.seesContaining("您的奖励积分108将于"));
    // After a payment the back arrow pops without asking (the success page hid the system bar).
    nav->popViewController(false);
    nav->setNavigationBarHidden(false);
    d.pump(1);
    ASSERT_TRUE(d.tap("返回"));
    d.pump(1);
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_EQ(nav->topViewController(), list);
}

// An amount past the ceiling, or of nothing, is no payment at all: refused as a failure, nothing
// posted; the ceiling itself and one yuan are paid.
TEST_F(FlightPayPage, AnAmountPastTheCeilingIsNeverAskedFor) {
    service.reply("/pay/alipay/gopay", payReply(R"("signed-order")"));
    for (long amount : {0L, 1L, Amounts::kCeiling, Amounts::kCeiling + 1, std::numeric_limits<long>::max()}) {
        const bool paid = amount >= 1 && amount <= Amounts::kCeiling;
        SCOPED_TRACE(amount);
        nav->popToRootViewController(false);
        d.pump(0);
        auto p = make();
        p->totalPrices = amount;
        show(p);
        const size_t posted = service.requestCount("/pay/alipay/gopay");
        pay();
        EXPECT_EQ(service.requestCount("/pay/alipay/gopay"), posted + (paid ? 1 : 0));
        if (!paid) {
            EXPECT_EQ(frontAlert().message, "请求失败,请稍后再试");
            press("确定");
        }
        d.pump(1);
    }
}

TEST_F(FlightPayPage, AlipayOutcomes) {
    const std::vector<std::pair<std::string, std::string>> statuses = {{"6001", "用户中途取消"}, {"4000", "余额不足"}};
    service.reply("/pay/alipay/gopay", payReply(R"("signed")"));
    show(make());
    for (const auto& [status, text] : statuses) {
        pay();
        ASSERT_TRUE(pf::AlipayClient::shared().completeNext(
            json(R"({"resultStatus":")" + status + R"(","memo":"余额不足"})")));
        d.pump(0.5);
        EXPECT_EQ(frontAlert().message, text);
        press("确认");
    }
    service.drop("/pay/alipay/gopay");
    pay();
    EXPECT_EQ(frontAlert().message, "请求失败,请稍后再试");
    press("确定");
    service.reply("/pay/alipay/gopay", refusedReply());
    pay();
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_EQ(pf::AlipayClient::shared().payments().size(), 2u);
}

TEST_F(FlightPayPage, WeChatPayCountsOnlyItsOwnResultOnce) {
    service.reply("/pay/tenpay/gopay",
                  harness::merged(payReply(R"({"partnerid":"P1","prepayid":"PP1","noncestr":"N1",)"
                                           R"("timestamp":"1700000000","sign":"S1"})"),
                                  R"({"retcode":0})"));
    orderReported("3");
    show(make());
    auto wechatResult = [] { NotificationDataManager::sharedDataManager()->wxpay_type.set(std::string("WXTYPESuccess")); };
    wechatResult();
    d.pump(0.5);
    EXPECT_FALSE(frontAlert().shown) << "nothing pending";
    chooseKind("微信支付");
    pay();
    EXPECT_EQ(service.lastRequest("/pay/tenpay/gopay")->fields["prodType"].toString(), "1");
    const auto& requests = pf::WeChatClient::shared().payRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].package, "Sign=WXPay");
    EXPECT_EQ(requests[0].prepayId, "PP1");
    EXPECT_EQ(requests[0].timeStamp, "1700000000");
    wechatResult();
    d.pump(0.5);
    EXPECT_EQ(frontAlert().message, "支付成功");
    wechatResult();
    d.pump(0.5);
    press("确定");
    d.pump(1);
    ASSERT_TRUE(successPage());
    EXPECT_TRUE(d.seesContaining("您的奖励积分108将于"));
    EXPECT_FALSE(frontAlert().shown) << "a second result is not counted";
    // A page reached from the payment returns to the order form (here the screen below stands in).
    Router::markReturnPoint(*list, Routes::kReturnFlightOrderForm);
    ASSERT_TRUE(d.tap("返回")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(nav->topViewController(), list);
}

// The WeChat order reply goes on only while the integer value of its `retcode` is 0 (absent too),
// and hands WeChat its time stamp by its integer value: the digits it starts with.
TEST_F(FlightPayPage, WeChatReplyReadsRetcodeAndTimeStampByTheirIntegerValue) {
    struct Case {
        const char* retcode;    // JSON, "" for none
        const char* timestamp;  // as the reply writes it
        const char* sent;       // the time stamp WeChat is given; nullptr: no request
    } cases[] = {
        {"0", "1700000000", "1700000000"},      {R"("0")", " 1700000000", "1700000000"},
        {R"(" 0")", "1700000000.5", "1700000000"}, {R"("+0")", "1700000000秒", "1700000000"},
        {R"("0.9")", "abc", "0"},                {"", "+1700000000", "1700000000"},
        {"1", "1700000000", nullptr},           {R"("1")", "1700000000", nullptr},
        {R"(" 1")", "1700000000", nullptr},     {R"("1e0")", "1700000000", nullptr},
        {R"("-1")", "1700000000", nullptr},
    };
    show(make());
    chooseKind("微信支付");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.retcode) + " / " + c.timestamp);
        const std::string retcode = *c.retcode ? std::string(R"({"retcode":)") + c.retcode + "}" : "{}";
        service.reply("/pay/tenpay/gopay",
                      harness::merged(payReply(std::string(R"({"partnerid":"P1","prepayid":"PP1","noncestr":"N1",)") +
                                               R"("timestamp":")" + c.timestamp + R"(","sign":"S1"})"),
                                      retcode));
        const size_t before = pf::WeChatClient::shared().payRequests().size();
        pay();
        const auto& requests = pf::WeChatClient::shared().payRequests();
        if (!c.sent) {
            EXPECT_EQ(requests.size(), before);
            continue;
        }
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().timeStamp, c.sent);
    }
}

// A payment app's "paid" is a claim: the page shows success only when the service reports the
// order paid, and otherwise says the payment is being confirmed.
TEST_F(FlightPayPage, AnAppsPaidCountsOnlyWhenTheServiceReportsTheOrderPaid) {
    service.reply("/pay/alipay/gopay", payReply(R"("signed")"));
    show(make());
    struct Case {
        const char* name;
        std::function<void()> report;
        bool paid;
    } cases[] = {
        {"awaiting payment", [&] { orderReported("1"); }, false},
        {"cancelled", [&] { orderReported("8"); }, false},
        {"refused", [&] { service.reply("flightEngine/queryOrderDetail", refusedReply()); }, false},
        {"no answer", [&] { service.drop("flightEngine/queryOrderDetail"); }, false},
        {"tickets issued", [&] { orderReported("3"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.report();
        pay();
        ASSERT_TRUE(pf::AlipayClient::shared().completeNext(json(R"({"resultStatus":"9000","memo":""})")));
        d.pump(1);
        EXPECT_EQ(frontAlert().message, c.paid ? "支付成功" : "支付结果确认中，请稍后在订单中查看");
        press("确定");
        d.pump(1);
        EXPECT_EQ(successPage() != nullptr, c.paid);
    }
}

TEST_F(FlightPayPage, WeChatErrors) {
    show(make());
    chooseKind("微信支付");
    for (const pf::Value& reply : {refusedReply(), json("{}")}) {
        service.reply("/pay/tenpay/gopay", reply);
        pay();
        EXPECT_EQ(frontAlert().title, "提示信息");
        EXPECT_EQ(frontAlert().message, "服务器返回错误，未获取到json对象");
        EXPECT_EQ(frontAlert().buttons, std::vector<std::string>{"OK"});
        press("OK");
    }
    service.reply("/pay/tenpay/gopay", payReply("{}"));
    pf::WeChatClient::shared().setInstalled(false);
    pay();
    EXPECT_EQ(frontAlert().message, "您还没有安装微信客户端");
    press("确定");
    EXPECT_TRUE(pf::WeChatClient::shared().payRequests().empty());
}

class FlightWalletPay : public FlightPayPage {
protected:
    void SetUp() override {
        FlightPayPage::SetUp();
        service.reply("wallet/addConsume", payReply("{}"));
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        pf::UserDefaults::standard().setString("isOnoff", "0");
        service.reply("member/detailsSecurity", refusedReply());
    }
    void enter(const std::string& digits) { ASSERT_TRUE(harness::PayKeypad(d).type(digits, 0.5)); }
};

TEST_F(FlightWalletPay, PasswordThenDebitThenSuccess) {
    show(make());
    chooseKind("钱包支付");
    pay();
    EXPECT_TRUE(d.sees("请输入钱包交易密码"));
    enter("111111");
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
    d.pump(2.5);
    enter("123456");
    d.pump(1);
    auto sent = service.lastRequest("wallet/addConsume");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fields["totalMoney"].toString(), "1080");
    EXPECT_EQ(sent->fields["memberId"].toString(), kMemberId);
    EXPECT_EQ(sent->fields["consumeOrder"].toString(), "F001");
    EXPECT_EQ(sent->fields["consumeWay"].toString(), "1");
    EXPECT_EQ(frontAlert().message, "支付成功");
    press("确定");
    d.pump(1);
    ASSERT_TRUE(successPage());
    EXPECT_TRUE(d.seesContaining("您的奖励积分108将于"));
}

// Reward points of the payment's reply are read as the number their text starts with, rounded,
// whatever follows dropped; only none gives the order's total in their place, and points below
// zero no reward line.
TEST_F(FlightWalletPay, RewardPointsAreReadAsTheNumberTheyAre) {
    pf::UserDefaults::standard().setString("isOnoff", "1");  // password-free: the debit at once
    const std::pair<const char*, const char*> cases[] = {
        {"108", "108"}, {"108.4", "108"}, {"108abc", "108"}, {" 108", "108"}, {"9 99", "9"},
        {"1e3", "1000"}, {"100000001", "100000001"}, {"", "1080"}, {"-5", nullptr},
    };
    for (const auto& [points, shown] : cases) {
        SCOPED_TRACE(points);
        service.reply("wallet/addConsume",
                      harness::merged(harness::reply("1000", "{}"), R"({"result":{"totalCount":")" + std::string(points) + R"("}})"));
        show(make());
        chooseKind("钱包支付");
        pay();
        ASSERT_EQ(frontAlert().message, "支付成功");
        press("确定");
        d.pump(1);
        ASSERT_TRUE(successPage());
        if (shown) {
            EXPECT_TRUE(d.seesContaining(std::string("您的奖励积分") + shown + "将于")) << d.describe();
        } else {
            EXPECT_FALSE(d.seesContaining("您的奖励积分")) << d.describe();
        }
        nav->popToViewController(list, false);
        d.pump(1);
    }
}

// The debit is paid when the integer value of its reply's code is 1000: " 1000", "01000",
// "1000.0", "+1000" and the numbers 1000 and 1000.0 show "支付成功" and open the success page with
// the reward points. Any other code shows nothing more, and so does a reply the service client
// answered itself ("8000" ends the login; " 8000" is no such code, only a refusal).
TEST_F(FlightWalletPay, TheDebitIsPaidByTheIntegerValueOfItsCode) {
    pf::UserDefaults::standard().setString("isOnoff", "1");  // password-free: the debit at once
    struct Case {
        const char* code;  // as the reply's JSON carries it
        bool paid;
    } cases[] = {
        {R"("1000")", true},  {R"(" 1000")", true}, {R"("01000")", true}, {R"("1000.0")", true},
        {R"("+1000")", true}, {"1000", true},       {"1000.0", true},     {R"("1001")", false},
        {R"("10000")", false}, {R"("999")", false}, {R"("")", false},     {R"("abc")", false},
        {R"("-1000")", false}, {R"(" 8000")", false}, {R"("8000")", false}, {"null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        service.reply("wallet/addConsume",
                      json(std::string(R"({"result":{"code":)") + c.code + R"(,"msg":"","totalCount":"108"},"data":{}})"));
        show(make());
        chooseKind("钱包支付");
        pay();
        if (c.paid) {
            EXPECT_EQ(frontAlert().message, "支付成功");
            press("确定");
            d.pump(1);
            EXPECT_TRUE(successPage());
            EXPECT_TRUE(d.seesContaining("您的奖励积分108将于"));
        } else {
            EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
            EXPECT_EQ(nav->topViewController(), page);
        }
        nav->popToViewController(list, false);
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount("wallet/addConsume"), std::size(cases));
}

TEST_F(FlightWalletPay, AForgottenPasswordOpensTheResetScreenAndDebitsNothing) {
    show(make());
    chooseKind("钱包支付");
    pay();
    harness::PayKeypad pad(d);
    ASSERT_TRUE(pad.up());
    ASSERT_TRUE(pad.type("111111", 0.5));  // a wrong entry, with tries left
    EXPECT_TRUE(pad.up());
    d.pump(2.5);
    ASSERT_TRUE(pad.forgot(1)) << d.describe();
    EXPECT_EQ(nav->topViewController()->title(), "找回密码");
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
}

TEST_F(FlightWalletPay, BalanceAndPasswordChecks) {
    // Below the amount: refused with the error icon.
    service.reply("wallet/getWalletMoney", okReply(R"({"bamances":"1079"})"));
    show(make());
    chooseKind("钱包支付");
    pay();
    EXPECT_EQ(noticeIcon("钱包余额不足此次支付"), ProgressOverlayPCM::kErrorIcon);
    d.pump(2.5);

    // A negative balance falls back to the saved cash; password-free payment debits at once.
    nav->popViewController(false);
    d.pump(1);
    service.reply("wallet/getWalletMoney", okReply(R"({"bamances":"-1"})"));
    pf::UserDefaults::standard().setString(GlobalUtils::kTotalAmountKey, "2000");
    pf::UserDefaults::standard().setString("isOnoff", "1");
    show(make());
    chooseKind("钱包支付");
    pay();
    EXPECT_FALSE(d.sees("请输入钱包交易密码"));
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 1u);
    press("确定");
    d.pump(1);

    // No password: the set-up question.
    GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, "");
    nav->popToViewController(list, false);
    d.pump(1);
    show(make());
    chooseKind("钱包支付");
    pay();
    EXPECT_EQ(frontAlert().message, "您还未设置钱包支付密码,未保障您的支付安全,请设置钱包支付密码");
    EXPECT_EQ(frontAlert().buttons, (std::vector<std::string>{"取消", "去设置"}));
}

TEST_F(FlightWalletPay, TheBalanceMustReachTheAmountToPay) {
    // 1080 to pay: one yuan short is refused, the amount itself and more go on to the keypad. A
    // balance counts the digits it starts with after blanks and a sign ("1080.555" and "1080元"
    // are 1080, "1e4" is 1); one without digits or past the ceiling counts nothing, never a large
    // number. Below zero ("-1", "-1.5") the saved cash balance counts instead; "-0.5" is 0 and short.
    struct Case {
        std::string balance;
        bool pays;
        std::string saved = "";
    };
    std::vector<Case> cases = {
        {R"("1079")", false},      {R"("1080")", true},         {R"("1081")", true},        {"1080", true},
        {R"("1079.99")", false},   {R"("1080.50")", true},      {R"("100000000")", true},
        {R"("100000001")", false}, {R"("1080.555")", true},     {R"("1079.999")", false},   {R"("1081.001")", true},
        {"1080.555", true},        {R"("-1.555")", true, "1080.555"}, {R"("-1")", false, "1079.999"},
        {R"("-0.5")", false, "2000"},
        {R"("0")", false, "2000"}, {R"("-1")", false, "1079"},  {R"("-1")", true, "1080"},  {R"("-1")", true, "1081"},
        {"-1", true, "1080"},      {R"("-1.5")", true, "1080"}, {R"("-1")", false, ""},        {R"("1240.9")", true},
        {R"(" 1080")", true},      {R"(" 1079")", false},       {R"("1080元")", true},     {R"("1079元")", false},
        {R"("+1080")", true},      {R"("1e4")", false},         {R"("-1元")", true, "1080"},
    };
    for (const auto& hostile : harness::hostileAmounts()) cases.push_back({hostile, false});
    for (const auto& [balance, pays, saved] : cases) {
        SCOPED_TRACE(balance + " saved " + saved);
        pf::UserDefaults::standard().setString(GlobalUtils::kTotalAmountKey, saved);
        service.reply("wallet/getWalletMoney", okReply(R"({"bamances":)" + balance + "}"));
        show(make());
        chooseKind("钱包支付");
        pay();
        EXPECT_EQ(d.sees("钱包余额不足此次支付"), !pays);
        EXPECT_EQ(d.sees("请输入钱包交易密码"), pays);
        if (pays) {
            ASSERT_TRUE(d.tapAt({10, 10}));  // closes the keypad
        }
        d.pump(2.5);
        nav->popToViewController(list, false);
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount("wallet/addConsume"), 0u);
}

TEST_F(FlightWalletPay, BeforeTheBalanceReplyTheWalletAsksAgain) {
    service.delay("wallet/getWalletMoney", 100000);
    show(make());
    chooseKind("钱包支付");
    service.delay("wallet/getWalletMoney", 0);
    pay();
    EXPECT_FALSE(d.sees("钱包余额不足此次支付"));
    EXPECT_TRUE(d.sees("请输入钱包交易密码"));
}

TEST_F(FlightWalletPay, ABalanceThatCannotBeHadIsAFailure) {
    service.delay("wallet/getWalletMoney", 100000);
    show(make());
    chooseKind("钱包支付");
    service.delay("wallet/getWalletMoney", 0);
    service.drop("wallet/getWalletMoney");
    pay();
    EXPECT_EQ(frontAlert().message, "请求失败,请稍后再试");
}

TEST(FlightPayViews, PriceDetailDarkensTheLastLineOnThePaymentPage) {
    pf::ScreenDriver d;
    for (bool confirm : {true, false}) {
        auto detail = NewFlightPriceDetail::create({0, 0, 320, 88});
        detail->setTitleArray({"费用明细", ""});
        detail->setContentArray({"", "还需支付 ￥88"});
        detail->setIsConfirmOrderVc(confirm);
        d.window()->addSubview(detail);
        d.pump(0);
        // The last line's amount as drawn.
        auto amount = d.findAs<pf::Label>("还需支付 ￥88");
        ASSERT_TRUE(amount && amount->isDescendantOf(detail.get())) << d.describe();
        EXPECT_TRUE(d.sees("费用明细"));
        const auto& text = amount->attributedText();
        ASSERT_GT(text.length(), 4u);
        const pf::Color red = pf::Color::rgb255(255, 55, 96);
        for (size_t i = 0; i < text.length(); ++i) {
            const pf::Color expected = confirm && i < 4 ? pf::Color::black() : red;
            EXPECT_EQ(text.attributesAt(i).foregroundColor, expected) << confirm << " " << i;
        }
        detail->removeFromSuperview();
    }
}

TEST(FlightPayViews, PointsSheetTableCaptionsAndLines) {
    pf::ScreenDriver d;
    auto table = std::make_shared<FlightDetailTableView>(pf::Rect{0, 0, 300, 200});
    table->titleArrayHeader = {};
    table->adultArrayM = {traveller("甲", "1"), traveller("乙", "1")};
    table->contactPhone = "138";
    table->createTableView();
    auto inner = table->headerTableView;
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->frame().height(), 180);
    EXPECT_EQ(inner->numberOfRowsInSection(0), 0);
    EXPECT_EQ(inner->numberOfRowsInSection(2), 2);
    d.window()->addSubview(table);
    d.pump(0);
    auto first = inner->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 2));
    auto second = inner->cellForRowAtIndexPath(pf::IndexPath::forRow(1, 2));
    ASSERT_TRUE(first && second) << d.describe();
    auto texts = [](const std::shared_ptr<pf::TableViewCell>& cell) {
        std::vector<std::string> out;
        for (const auto& v : cell->contentView()->subviews()) {
            if (auto label = std::dynamic_pointer_cast<pf::Label>(v)) out.push_back(label->text());
        }
        return out;
    };
    EXPECT_EQ(texts(first), (std::vector<std::string>{"登机人", "甲", "身份证: CERT-甲"}));
    EXPECT_EQ(texts(second), (std::vector<std::string>{"", "乙", "身份证: CERT-乙"}));
    // The first row has a top line and a separator; the last neither.
    EXPECT_EQ(first->contentView()->subviews().size(), 5u);
    EXPECT_EQ(second->contentView()->subviews().size(), 3u);
    auto voucher = inner->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 1));
    ASSERT_TRUE(voucher);
    EXPECT_EQ(texts(voucher), (std::vector<std::string>{"报销凭证", "暂不提供，柜台索取"}));
}

// The payment page's header names a certificate by the integer value of its type; the points
// sheet's table by the type as written.
TEST(FlightPayViews, CertificateNamesOfThePaymentHeaderAndThePointsSheet) {
    struct Case {
        const char* type;
        const char* header;  // the payment page's certificate line
        const char* sheet;   // the points sheet's
    } cases[] = {{"2", "护照: N", "护照: N"},   {"02", "护照: N", ": N"},     {" 6", "港澳通行证: N", ": N"},
                 {"7号", "其他: N", ": N"},     {"+3", "军人证: N", ": N"},   {"8", ": N", ": N"},
                 {"1e3", "身份证: N", ": N"},   {"abc", ": N", ": N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto person = traveller("甲", "1", "", "N");
        person->certType = c.type;
        std::vector<std::string> shown;
        for (bool header : {true, false}) {
            pf::ScreenDriver d;
            std::shared_ptr<TripFeeTableView> table;
            if (header) {
                auto view = std::make_shared<InlandTickeInfoHeaderView>(pf::Rect{0, 0, 300, 254});
                view->adultArrayM = {person};
                view->createTableView();
                table = view;
            } else {
                auto view = std::make_shared<FlightDetailTableView>(pf::Rect{0, 0, 300, 200});
                view->adultArrayM = {person};
                view->createTableView();
                table = view;
            }
            d.window()->addSubview(table);
            d.pump(0);
            auto row = table->headerTableView->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 2));
            ASSERT_TRUE(row) << d.describe();
            auto line = std::dynamic_pointer_cast<pf::Label>(d.findContaining(": N"));
            shown.push_back(line ? line->text() : "none");
        }
        EXPECT_EQ(shown, (std::vector<std::string>{c.header, c.sheet}));
    }
}

}  // namespace
}  // namespace flightorder_test
