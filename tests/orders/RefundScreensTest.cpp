// The refund application and the refund progress of a flight order, with the refund amount
// detail and the points-payment explanation.
#include <gtest/gtest.h>

#include "AfterSaleFixture.h"
#include "orders/FlightReturnTicketFirstDetailCon.h"
#include "orders/OrderViewKit.h"
#include "orders/RetreatTicketViewController.h"
#include "orders/TicketTitleView.h"
#include "orders/TuiPiaoDetailMessage.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/AlertView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "support/TextFit.h"
#include "support/ViewTree.h"
#include "widgets/EaseBlankPageView.h"

namespace {

using harness::json;

constexpr const char* kInfoPath = "flightEngine/createUnBookInfo";
constexpr const char* kSubmitPath = "flightEngine/subimtUnBookInfo";
constexpr const char* kOrderPath = "flightEngine/queryOrderDetail";

// Two refundable passengers (an adult and a child), one refunded, one whose refund failed and one
// without a state.
std::string refundInfo(const std::string& channel = "51BOOK", const std::string& payType = "wxpay",
                       const std::string& points = "0", const std::string& coupon = "0.0",
                       const std::string& segments = R"([{"orderNum":"F9-1","disparture":"PEK","arrival":"SHA"}])") {
    return R"({"channelType":")" + channel + R"(","passengerMap":{"passengers":[
        {"passengerName":"张一","certNo":"A1","passagerType":"ADULT","pStatus":"","isInsure":"1","insureAmount":"30",
         "h1":"50","h2":"100"},
        {"passengerName":"张小","certNo":"C1","passagerType":"CHILD","pStatus":"","isInsure":"1","insureAmount":"30",
         "h1":"25","h2":"50"},
        {"passengerName":"张二","certNo":"A2","passagerType":"ADULT","pStatus":"4","h1":"60","h2":"120"},
        {"passengerName":"张三","certNo":"A3","passagerType":"ADULT","pStatus":"5","h1":"60","h2":"120"},
        {"passengerName":"张四","certNo":"A4","passagerType":"CHILD"}]},
        "fseList":)" + segments + R"(,"totalAmout":"1500","refundTicketFare":"150","refundTotalPoint":")" + points +
           R"(","couponAmount":")" + coupon + R"(","refundTotalFare":"1350","payType":")" + payType + R"("})";
}

class RefundApplication : public AfterSaleTest {
protected:
    using AfterSaleTest::AfterSaleTest;

    void SetUp() override {
        AfterSaleTest::SetUp();
        knowAirports({{"PEK", "北京"}, {"SHA", "上海"}});
        service.notFound({"wqflight/createBXBaseLn"});  // the insurance row of the refund progress
    }
    std::shared_ptr<RetreatTicketViewController> open(const std::string& info) {
        service.reply(kInfoPath, harness::okReply(info));
        auto screen = std::make_shared<RetreatTicketViewController>();
        screen->setOrderNum("F9");
        push(screen, 1);
        return screen;
    }
    bool submitEnabled() {
        for (auto view = d.find(RetreatBottomView::kSubmitTitle); view; view = view->superview()) {
            if (auto button = std::dynamic_pointer_cast<pf::Button>(view)) return button->isEnabled();
        }
        return false;
    }
    void tapPassenger(long row) {
        ASSERT_TRUE(d.tap("passenger" + std::to_string(row))) << d.lastError();
        d.pump(0.1);
    }
};

TEST_F(RefundApplication, LoadsAtEveryAppearanceAndWaitsForARefundablePassenger) {
    service.delay(kInfoPath, 5);
    open(refundInfo());
    EXPECT_TRUE(d.sees("￥---"));
    EXPECT_FALSE(submitEnabled());
    d.pump(5);
    EXPECT_TRUE(d.sees("￥1350"));
    EXPECT_TRUE(submitEnabled());
    EXPECT_TRUE(d.sees("北京--上海"));
    EXPECT_TRUE(d.sees("￥60/人"));  // the fees of the last passenger who is not a child
    EXPECT_TRUE(d.sees("￥120/人"));
    EXPECT_TRUE(d.sees("退票完成"));
    EXPECT_TRUE(d.sees("退票失败"));
    EXPECT_TRUE(d.sees("退票中"));
    EXPECT_EQ(d.findAll("circleBoxSelected").size(), 2u);  // only the refundable are chosen
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kInfoPath)), json(R"({"orderNum":"F9"})"));

    // Nobody refundable: listed with their states, nothing to submit.
    service.reply(kInfoPath, harness::okReply(R"({"channelType":"51BOOK","passengerMap":{"passengers":[
        {"passengerName":"张二","certNo":"A2","pStatus":"4"}]},"refundTotalFare":"0","payType":"无"})"));
    auto other = std::make_shared<BaseViewController>();
    push(other, 0.5);
    nav->popViewController(false);
    d.pump(6);
    EXPECT_EQ(service.requestCount(kInfoPath), 2u);
    EXPECT_FALSE(submitEnabled());
    EXPECT_FALSE(d.sees("circleBoxSelected"));
    EXPECT_FALSE(d.sees("退款至支付时使用的支付账户"));
}

// Sums and fees that are no amount show as the service wrote them too: nothing is re-read.
TEST_F(RefundApplication, SumsThatAreNoAmountShowAsWritten) {
    std::string info = pf::replaceAll(refundInfo(), R"("refundTotalFare":"1350")", R"("refundTotalFare":"1e39")");
    info = pf::replaceAll(info, R"("h1":"60","h2":"120")", R"("h1":"9 9","h2":"-120")");
    open(info);
    EXPECT_TRUE(d.sees("￥9 9/人")) << d.describe();
    EXPECT_TRUE(d.sees("￥-120/人"));
    EXPECT_TRUE(d.sees("￥1e39"));
    EXPECT_TRUE(submitEnabled()) << "the passengers are as they were";
}

// The fees and sums show as the service wrote them, every decimal and every zero before them kept.
TEST_F(RefundApplication, SumsShowEveryDecimalTheServiceWrote) {
    const struct {
        const char *field, *sent, *shown;
        bool inBreakdown;  // else on the fee row
    } sums[] = {
        {R"("h1":"60")", R"("h1":"60.555")", "￥60.555/人", false},
        {R"("h2":"120")", R"("h2":"0120.125")", "￥0120.125/人", false},
        {R"("totalAmout":"1500")", R"("totalAmout":"1500.555")", "￥1500.555", true},
        {R"("refundTicketFare":"150")", R"("refundTicketFare":"150.505")", "-￥150.505", true},
        {R"("refundTotalPoint":"0")", R"("refundTotalPoint":"005.125")", "-￥005.125", true},
        {R"("couponAmount":"0.0")", R"("couponAmount":"20.505")", "-20.505", true},
        {R"("refundTotalFare":"1350")", R"("refundTotalFare":"001350.050")", "￥001350.050", true},
    };
    std::string info = refundInfo();
    for (const auto& s : sums) info = pf::replaceAll(info, s.field, s.sent);
    open(info);
    for (const auto& s : sums) {
        if (!s.inBreakdown) {
            EXPECT_TRUE(d.sees(s.shown)) << s.shown << "\n" << d.describe();
        }
    }
    EXPECT_TRUE(d.sees("￥001350.050"));  // the refund total at the bottom
    ASSERT_TRUE(d.tap("refundTotal"));
    d.pump(0.1);
    d.dragList(0, -400, "退票费明细");
    d.pump(0.5);
    for (const auto& s : sums) {
        if (s.inBreakdown) {
            EXPECT_TRUE(d.sees(s.shown)) << s.shown << "\n" << d.describe();
        }
    }
}

TEST_F(RefundApplication, RefusedRefundInformationLeavesNothingToSubmit) {
    service.reply(kInfoPath, harness::refusedReply("不可退"));
    auto screen = std::make_shared<RetreatTicketViewController>();
    screen->setOrderNum("F9");
    push(screen, 1);
    ASSERT_EQ(service.requestCount(kInfoPath), 1u);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kInfoPath)), json(R"({"orderNum":"F9"})"));
    // Any answer rebuilds the breakdown: the total is the (empty) refund total.
    EXPECT_FALSE(d.sees("￥---"));
    EXPECT_TRUE(d.sees("￥")) << d.describe();
    EXPECT_FALSE(submitEnabled());
    EXPECT_FALSE(d.sees("不可退"));
    EXPECT_FALSE(d.sees("张一"));
}

TEST_F(RefundApplication, BreakdownFollowsTheChoice) {
    open(refundInfo());
    ASSERT_TRUE(d.sees("xxiala"));
    ASSERT_TRUE(d.tap("refundTotal"));
    d.pump(0.1);
    d.dragList(0, -400, "退票费明细");
    d.pump(0.5);
    EXPECT_TRUE(d.sees("xshangla"));
    for (const char* text : {"票价总额", "￥1500", "保险费用", "￥60", "退票费", "-￥150", "退款总计"}) {
        EXPECT_TRUE(d.sees(text)) << text;
    }
    EXPECT_FALSE(d.sees("积分金额"));  // points of exactly "0"
    EXPECT_FALSE(d.sees("代金券"));    // a voucher of exactly "0.0"
    auto scroll = [&](double dy) {
        d.dragList(0, dy, "退票费明细");
        d.pump(0.5);
    };
    scroll(400);
    tapPassenger(1);  // the child leaves the choice
    scroll(-400);
    EXPECT_TRUE(d.sees("￥30"));  // insurance counts the chosen passengers
    scroll(400);
    tapPassenger(0);  // nobody chosen: no arrow, no breakdown
    scroll(-400);
    EXPECT_FALSE(d.sees("xshangla"));
    EXPECT_FALSE(d.sees("票价总额"));
    scroll(400);
    tapPassenger(2);  // a refunded passenger cannot be chosen
    EXPECT_FALSE(d.sees("circleBoxSelected"));

    struct Deduction {
        std::string points, coupon;
        bool pointsLine, couponLine;
    };
    for (const auto& c : std::vector<Deduction>{{"0.00", "0", true, true}, {"5", "0.00", true, true},
                                                {"0", "0.0", false, false}}) {
        SCOPED_TRACE(c.points + " / " + c.coupon);
        open(refundInfo("51BOOK", "wxpay", c.points, c.coupon));
        ASSERT_TRUE(d.tap("refundTotal"));
        d.pump(0.1);
        d.dragList(0, -400, "退票费明细");
        d.pump(0.5);
        EXPECT_EQ(d.sees("积分金额"), c.pointsLine);
        if (c.pointsLine) {
            EXPECT_TRUE(d.sees("-￥" + c.points));
        }
        EXPECT_EQ(d.sees("代金券"), c.couponLine);
        if (c.couponLine) {
            EXPECT_TRUE(d.sees("-" + c.coupon));
        }
        nav->popViewController(false);
        d.pump(0.1);
    }
}

TEST_F(RefundApplication, PaymentAccountByPayType) {
    struct Case {
        std::string payType, name, icon;
    };
    for (const auto& c : std::vector<Case>{{"wxpay", "微信支付", "wechatpay"},
                                           {"qbzf", "钱包支付", "es_pay"},
                                           {"alipay", "支付宝支付", "zhifubaopayblue"},
                                           {"asiapay", "", ""}}) {
        SCOPED_TRACE(c.payType);
        open(refundInfo("51BOOK", c.payType));
        d.dragList(0, -600);
        d.pump(0.5);
        EXPECT_TRUE(d.sees("退款至支付时使用的支付账户")) << d.describe();
        for (const char* name : {"微信支付", "钱包支付", "支付宝支付"}) EXPECT_EQ(d.sees(name), c.name == name) << name;
        for (const char* icon : {"wechatpay", "es_pay", "zhifubaopayblue"}) EXPECT_EQ(d.sees(icon), c.icon == icon);
        nav->popViewController(false);
        d.pump(0.1);
    }
}

TEST_F(RefundApplication, ChoiceErrorsStopBeforeTheConfirmation) {
    open(refundInfo());
    tapPassenger(1);  // the child would stay alone
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "");
    EXPECT_TRUE(d.sees("不能让儿童单独乘机"));
    press("确定");
    tapPassenger(0);  // an adult stays too: only the empty choice is wrong
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_TRUE(d.sees("请您选择乘机人"));
    press("确定");
    EXPECT_EQ(service.requestCount(kSubmitPath), 0u);
}

TEST_F(RefundApplication, SubmitsTheChosenRefundablePassengersAndOpensTheProgress) {
    open(refundInfo());
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    EXPECT_EQ(alert()->alertTitle(), "确定提交申请退款?");
    press("取消");
    EXPECT_EQ(service.requestCount(kSubmitPath), 0u);

    service.reply(kSubmitPath, harness::okReply("{}"));
    service.delay(kSubmitPath, 2);
    service.reply(kOrderPath, harness::okReply(R"({"orderNum":"F9-1","orderStatus":"4","channelType":"51BOOK"})"));
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    press("确定");
    EXPECT_TRUE(d.sees("申请中..."));
    d.pump(3);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kSubmitPath)),
              json(R"({"orderNum":"F9","passengerCode":["A1","C1"]})"));
    EXPECT_FALSE(d.sees("申请中..."));
    EXPECT_TRUE(topAs<FlightReturnTicketFirstDetailCon>());
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kOrderPath)), json(R"({"orderNo":"F9-1"})"));
}

TEST_F(RefundApplication, SubmissionOutcomes) {
    // The partner airline's own channel: its notice with the web address; a refusal shows its text.
    open(refundInfo("WQ", "wxpay", "0", "0.0", "[]"));
    service.reply(kSubmitPath, harness::refusedReply("航班已起飞"));
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    EXPECT_EQ(alert()->alertTitle(),
              std::string("霁川航空退票申请需至霁川航空官网进行退票，官网地址：") + kAirlineSite);
    press("确定");
    d.pump(1);
    EXPECT_TRUE(d.sees("航班已起飞"));
    press("确定");
    EXPECT_TRUE(topAs<RetreatTicketViewController>());

    service.drop(kSubmitPath);
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    press("确定");
    d.pump(1);
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_TRUE(d.sees("申请退票失败，稍后重试"));
    press("确定");

    // Without a segment in the refund information the progress is that of the screen's order.
    service.reply(kSubmitPath, harness::okReply("{}"));
    service.reply(kOrderPath, harness::okReply(R"({"orderNum":"F9","orderStatus":"4","channelType":"51BOOK"})"));
    ASSERT_TRUE(d.tap(RetreatBottomView::kSubmitTitle));
    d.pump(0.5);
    press("确定");
    d.pump(1.5);
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kOrderPath)), json(R"({"orderNo":"F9"})"));
}

TEST_F(RefundApplication, PointsRulesExplanationOpensAndCloses) {
    open(refundInfo());
    ASSERT_TRUE(d.tap("积分抵用规则")) << d.lastError();
    d.pump(0.1);
    EXPECT_TRUE(d.sees("积分支付退款说明:"));
    ASSERT_TRUE(d.tap("确定"));
    d.pump(0.1);
    EXPECT_FALSE(d.sees("积分支付退款说明:"));
}

TEST_F(RefundApplication, SectionHeadersScrollAwayWithTheContent) {
    auto screen = open(refundInfo());
    std::shared_ptr<pf::TableView> table;
    for (const auto& view : screen->view()->subviews()) {
        if (!table) table = std::dynamic_pointer_cast<pf::TableView>(view);
    }
    ASSERT_TRUE(table);
    struct Step {
        double offset, top;
    };
    // Up to 44 the inset follows the offset, beyond it stays -44, a pull past the top keeps it.
    for (const auto& step : {Step{20, -20}, Step{44, -44}, Step{43, -43}, Step{45, -44}, Step{120, -44},
                             Step{0, 0}, Step{30, -30}, Step{-15, -30}}) {
        table->setContentOffset({0, step.offset});
        d.pump(0);
        EXPECT_DOUBLE_EQ(table->contentInset().top, step.top) << step.offset;
    }
}

// The order of the demo's refund: one adult, paid from the wallet.
constexpr const char* kOneAdult = R"({"channelType":"51BOOK","passengerMap":{"passengers":[
    {"passengerName":"张一","certNo":"A1","passagerType":"ADULT","pStatus":"","h1":"50","h2":"100"}]},
    "fseList":[{"orderNum":"F9-1","disparture":"PEK","arrival":"SHA"}],"totalAmout":"1700","refundTicketFare":"80",
    "refundTotalPoint":"0","couponAmount":"0.0","refundTotalFare":"1620","payType":"qbzf"})";

class RefundApplicationOnEachScreen : public RefundApplication,
                                      public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    RefundApplicationOnEachScreen() : RefundApplication(pf::ScreenDriver::Options{.device = GetParam()}) {}
};

// As the screen opens, every section runs past the list's bottom on every screen: the grey gap
// after a section lies between the sections and never over a row or a header, and the list and
// the bottom bar lie apart.
TEST_P(RefundApplicationOnEachScreen, TheGapsLieBetweenTheSectionsAsTheScreenOpens) {
    auto screen = open(kOneAdult);
    auto table = harness::firstOf<pf::TableView>(screen->view());
    ASSERT_TRUE(table);
    auto onScreen = [](const std::shared_ptr<pf::View>& v) { return v->convertRectTo(v->bounds(), nullptr); };
    const pf::Rect list = onScreen(table);
    std::vector<std::shared_ptr<pf::View>> pieces;
    for (const auto& piece : table->subviews()) {
        if (!piece->hidden && piece->alpha > 0 && onScreen(piece).intersects(list)) pieces.push_back(piece);
    }
    ASSERT_GE(pieces.size(), 5u) << d.describe();
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_TRUE(harness::apart(pieces[i], pieces[j]))
                << pf::ScreenDriver::name(*pieces[i]) << " and " << pf::ScreenDriver::name(*pieces[j]) << " meet";
        }
    }
    const auto bar = harness::firstOf<RetreatBottomView>(screen->view());
    ASSERT_TRUE(bar);
    EXPECT_TRUE(harness::apart(table, bar));
    EXPECT_DOUBLE_EQ(list.maxY(), onScreen(bar).minY()) << "the list reaches down to the bar";

    // Where the sections above leave room (the demo's own screen and the largest), the account's
    // title shows whole above the bar.
    if (GetParam() == pf::DeviceProfile::Screen375x667 || GetParam() == pf::DeviceProfile::Screen414x736) {
        auto title = std::dynamic_pointer_cast<pf::Label>(d.find("退款至支付时使用的支付账户"));
        ASSERT_TRUE(title) << d.lastError();
        EXPECT_TRUE(harness::showsWhole(title));
        const pf::Rect at = onScreen(title);
        const double line = title->textLayout().size.height;
        EXPECT_LE(at.midY() + line / 2, list.maxY()) << d.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RefundApplicationOnEachScreen,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen320x568,
                                           pf::DeviceProfile::Screen375x667, pf::DeviceProfile::Screen414x736));

// The refund progress.
constexpr const char* kRefundingOrder = R"({"orderNum":"F9","orderStatus":"4","channelType":"WQ",
    "refundTicketInfo":{"totalAmout":"1500","insuranceAmount":"0.0","refundTicketFare":"150","couponAmount":"0",
      "refundTotalPoint":"","refundTotalFare":"1350"},
    "totalPerson":"2","flightSegments":[{"flightNo":"CA1234","departureDate":"2026-02-01 08:30:00"},
      {"flightNo":"CA4321","departureDate":"2026-02-05 18:00:00"}],
    "flightContact":{"mobilePhone":"13900001111"},
    "flightTktNums":[{"passengerCode":"110101199001011234","pnr":"PNR01"}],
    "cancelResult":{"cancelData":{"110101199001011234||0":{"createTime":"2026-01-11 09:00"},
      "110101199001011234||1":{"createTime":"2026-01-12 10:00"}}},
    "flightPassengers":[
      {"passengerName":"张一","certNo":"110101199001011234","certType":"1","status":"3","isInsure":"1"},
      {"passengerName":"张二","certNo":"E12345678","certType":"2","status":"7","isInsure":"1"}]})";

class RefundProgress : public AfterSaleTest {
protected:
    void open(const pf::Value& reply) {
        service.reply(kOrderPath, reply);
        service.notFound({"wqflight/createBXBaseLn"});
        auto screen = std::make_shared<FlightReturnTicketFirstDetailCon>();
        screen->setOrderNum("F9");
        push(screen, 1);
    }
};

TEST_F(RefundProgress, ShowsTheRefundOfTheOrder) {
    open(harness::okReply(kRefundingOrder));
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kOrderPath)), json(R"({"orderNo":"F9"})"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_TRUE(d.sees(std::string(FlightReturnTicketFirstDetailCon::kAirlineNotice) + kAirlineSite));
    press(FlightReturnTicketFirstDetailCon::kNoticeButton);
    EXPECT_EQ(pictureOf("refundProgress"), "liucheng");
    EXPECT_TRUE(d.sees("退款金额:"));
    EXPECT_TRUE(d.sees("1350"));
    EXPECT_TRUE(d.sees("CA4321"));  // the block of the last segment
    EXPECT_FALSE(d.sees("CA1234"));
    EXPECT_TRUE(d.sees("乘机人1"));
    EXPECT_TRUE(d.sees("乘机人2"));
    EXPECT_TRUE(d.sees("身份证:1101**********1234"));
    EXPECT_TRUE(d.sees("护照:E12345678"));
    EXPECT_TRUE(d.sees("票号:PNR01"));
    EXPECT_TRUE(d.sees("(退票中)"));
    EXPECT_TRUE(d.sees("(已退款)"));
    EXPECT_TRUE(d.sees("2026-01-12 10:00"));
    EXPECT_TRUE(d.sees("13900001111"));
    d.dragList(0, -800);
    d.pump(0.5);
    EXPECT_TRUE(d.seesContaining(std::string("如有任何疑问，请拨打客服电话：") + kTelephone));
    ASSERT_TRUE(d.tap(" 4 份")) << d.describe();
    d.pump(1);
    EXPECT_EQ(top()->title(), "航空意外险说明");
}

TEST_F(RefundProgress, RefundAmountDetailLines) {
    open(harness::okReply(kRefundingOrder));
    press(FlightReturnTicketFirstDetailCon::kNoticeButton);
    ASSERT_TRUE(d.tap(TicketTitleView::kDetailTitle)) << d.lastError();
    d.pump(0.1);
    EXPECT_TRUE(d.sees("退款详情"));
    EXPECT_TRUE(d.sees("¥1500.0"));
    EXPECT_TRUE(d.sees("保险费用:"));  // "0.0" is not "0"
    EXPECT_TRUE(d.sees("-¥150.0"));
    EXPECT_TRUE(d.sees("代金券:"));    // "0" is not "0.0"
    EXPECT_TRUE(d.sees("-¥0.0"));
    EXPECT_FALSE(d.sees("积分抵现:"));  // blank
    EXPECT_TRUE(d.sees("¥1350.0"));

    // Without a refund summary: zeros and no optional line.
    auto detail = TuiPiaoDetailMessage::create();
    detail->setBigModel(order(R"({"orderNum":"F1","refundTicketInfo":{"insuranceAmount":"0","couponAmount":"0.0",
        "refundTotalPoint":"0.0"}})"));
    detail->showInKeyWindow();
    d.pump(0.1);
    // Each line only on the detail of the screen's order (which has no points line).
    EXPECT_EQ(d.findAll("保险费用:").size(), 1u);
    EXPECT_EQ(d.findAll("代金券:").size(), 1u);
    EXPECT_EQ(d.findAll("积分抵现:").size(), 0u);
    EXPECT_EQ(d.findAll("票价总额:").size(), 2u);

    // Sums read by their float value (double precision): an exponent read, a sign kept, whatever
    // follows the number dropped; every digit of a large one shown.
    auto hostile = TuiPiaoDetailMessage::create();
    hostile->setBigModel(order(R"({"orderNum":"F2","refundTicketInfo":{"totalAmout":"1e39","refundTicketFare":"9 9",
        "refundTotalFare":"-5","couponAmount":"7abc"}})"));
    hostile->showInKeyWindow();
    d.pump(0.1);
    for (const char* shown : {"¥999999999999999939709166371603178586112.0", "-¥9.0", "¥-5.0", "-¥7.0"}) {
        EXPECT_TRUE(d.sees(shown)) << shown;
    }
    EXPECT_EQ(d.findAll("代金券:").size(), 2u);
    EXPECT_EQ(d.findAll("-¥0.0").size(), 2u) << d.describe();
}

TEST_F(RefundProgress, PictureAndNoticeByStatusAndChannel) {
    struct Case {
        std::string status, channel, picture;
        bool notice;
    };
    for (const auto& c : std::vector<Case>{{"4", "51BOOK", "liucheng", false}, {"5", "WQ", "liucheng", false},
                                           {"13", "WQ", "thir", false},      {"15", "WQ", "thir", false},
                                           {"22", "WQ", "thir", false},      {"21", "WQ", "sec", false},
                                           {"3", "WQ", "sec", false},        {"4", "", "liucheng", true}}) {
        SCOPED_TRACE(c.status + " " + c.channel);
        open(harness::okReply(R"({"orderNum":"F9","orderStatus":")" + c.status + R"(","channelType":")" + c.channel +
                              R"(","flightPassengers":[{"isInsure":"0"}]})"));
        EXPECT_EQ(pictureOf("refundProgress"), c.picture);
        EXPECT_EQ(alert() != nullptr, c.notice);
        if (c.notice) press(FlightReturnTicketFirstDetailCon::kNoticeButton);
        EXPECT_FALSE(d.sees(" 无 "));  // no insurance row when the first passenger is not insured
        nav->popViewController(false);
        d.pump(0.1);
    }
}

TEST_F(RefundProgress, ErrorPageReloadsAndAnEmptiedReplyChangesNothing) {
    service.replySequence(kOrderPath, {harness::refusedReply("忙"), harness::okReply(kRefundingOrder),
                                       json(R"({"result":{"code":"8000","msg":"登录失效"}})")});
    service.notFound({"wqflight/createBXBaseLn", "member/loginout"});
    auto screen = std::make_shared<FlightReturnTicketFirstDetailCon>();
    screen->setOrderNum("F9");
    push(screen, 1);
    ASSERT_TRUE(d.sees(EaseBlankPageView::kReloadTitle));
    ASSERT_TRUE(d.tap(EaseBlankPageView::kReloadTitle));
    d.pump(1.5);
    EXPECT_EQ(service.requestCount(kOrderPath), 2u);
    press(FlightReturnTicketFirstDetailCon::kNoticeButton);
    EXPECT_TRUE(d.sees("乘机人2"));
    screen->requestData();  // the loading view covers the screen while it loads again
    d.pump(1.5);
    EXPECT_EQ(service.requestCount(kOrderPath), 3u);
    EXPECT_TRUE(d.sees("乘机人2"));
    EXPECT_FALSE(d.sees(EaseBlankPageView::kReloadTitle));
    EXPECT_FALSE(alert());

    // No reply at all: the connection's error, whose button loads again.
    service.drop(kOrderPath);
    auto unreached = std::make_shared<FlightReturnTicketFirstDetailCon>();
    unreached->setOrderNum("F9");
    push(unreached, 1);
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    service.reply(kOrderPath, harness::okReply(kRefundingOrder));
    ASSERT_TRUE(d.tap(EaseBlankPageView::kReloadTitle)) << d.lastError();
    d.pump(1.5);
    press(FlightReturnTicketFirstDetailCon::kNoticeButton);
    EXPECT_TRUE(d.sees("乘机人2"));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
}

}  // namespace
