// The blocks of a flight order's detail: the header with its fare detail, the segment blocks with
// the refund button, the rules link and book-again, and the passenger, contact and insurance rows.
#include <gtest/gtest.h>

#include "AfterSaleFixture.h"
#include "orders/BuyTicketView.h"
#include "orders/ConnectPeopleViewCell.h"
#include "orders/InsuranceViewCell.h"
#include "orders/NewDetailPassagerCell.h"
#include "orders/OrderShowMessageView.h"
#include "orders/OrderViewKit.h"
#include "orders/PassengerFacts.h"
#include "orders/TicketTitleView.h"
#include "support/PriceLines.h"
#include "orders/TicketView.h"
#include "platform/foundation/Strings.h"

namespace {

using harness::json;

// 2 adults and 1 child, insured, on the partner channel, voucher 20, points 10: its lines make 1430.
constexpr const char* kFamily = R"({"orderNum":"F9","orderStatus":"3","channelType":"WQ","totalAmount":"1460",
    "waitPayAmount":"1430","adultNum":"2","childrenNum":"1","totalPerson":"3","couponAmount":"20",
    "pointsDeduction":"10","payDate":"2026-01-10 12:00:00",
    "flightSegments":[{"flightNo":"CA1234","classCode":"Y","airLineCode":"CA","airLineName":" 国航 ",
      "departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00","disparture":"PEK",
      "arrival":"SHA","dispartureCityCode":"北京","arrivalCityCode":"上海","depTerm":"首都T3","arrTerm":"虹桥T2"}],
    "flightPassengers":[
      {"passengerName":"张一","passagerType":"ADULT","isInsure":"1","flightCabin":{"tktPrice":"500"}},
      {"passengerName":"张小","passagerType":"CHILD","isInsure":"1","flightCabin":{"tktPrice":"250"}},
      {"passengerName":"张二","passagerType":"ADULT","isInsure":"1","flightCabin":{"tktPrice":"510"}}]})";

class OrderDetailBlocks : public AfterSaleTest {
protected:
    using AfterSaleTest::AfterSaleTest;

    std::shared_ptr<TicketTitleView> showHeader(const std::shared_ptr<PCMFlightOrderModel>& o, unsigned comeform = 0) {
        auto header = TicketTitleView::ticketTitleView();
        header->setComeform(comeform);
        header->setBigModel(o);
        host(header, {0, 0, OrderViewKit::screenWidth(),
                      TicketTitleView::returnTitlViewHeightWithPayBool(TicketTitleView::hasPayDate(*o))});
        return header;
    }
    std::shared_ptr<OrderShowMessageView> showTop(const std::shared_ptr<PCMFlightOrderModel>& o) {
        auto top = std::make_shared<OrderShowMessageView>(
            pf::Rect{0, 0, OrderViewKit::screenWidth(), OrderShowMessageView::returnCellHeight(*o)});
        top->setPayDateTime(o->payDate);
        top->setBigModel(o);
        top->setDataSource(FlightTicketMessage::of(*o));
        host(top, top->frame());
        return top;
    }
};

TEST_F(OrderDetailBlocks, HeaderShowsStateNumberPaymentTimeAndAmount) {
    auto refunding = order(R"({"orderNum":"F1","orderStatus":"4","totalAmount":"880"})");
    showHeader(refunding);
    EXPECT_TRUE(d.sees("退票申请中"));
    EXPECT_FALSE(d.sees("退票中"));
    EXPECT_TRUE(d.sees("订单号:F1"));
    EXPECT_TRUE(d.sees("总额明细:"));
    EXPECT_TRUE(d.sees("880"));
    EXPECT_DOUBLE_EQ(widthOf("ticketTitleUpper"), OrderViewKit::screenWidth());
    ASSERT_NE(d.find("ticketTitleUpper"), nullptr);
    EXPECT_DOUBLE_EQ(d.find("ticketTitleUpper")->frame().height(), 56);
    EXPECT_FALSE(d.seesContaining("支付时间:"));

    showHeader(order(R"({"orderStatus":"1","waitPayAmount":"660","payDate":"2026-01-10 12:00"})"));
    EXPECT_TRUE(d.sees("订单号:"));  // a missing number leaves the caption alone
    EXPECT_FALSE(d.sees("总额明细:"));
    EXPECT_FALSE(d.sees(TicketTitleView::kDetailTitle));
    ASSERT_NE(d.find("ticketTitleUpper"), nullptr);
    EXPECT_DOUBLE_EQ(d.find("ticketTitleUpper")->frame().height(), 90);
    EXPECT_TRUE(d.sees("支付时间:2026-01-10 12:00"));
    EXPECT_DOUBLE_EQ(TicketTitleView::returnTitlViewHeightWithPayBool(false),
                     OrderViewKit::lineHeight(18) + OrderViewKit::lineHeight(13) + 40);
    EXPECT_DOUBLE_EQ(TicketTitleView::returnTitlViewHeightWithPayBool(true),
                     OrderViewKit::lineHeight(18) + OrderViewKit::lineHeight(13) + OrderViewKit::lineHeight(14) + 50);
}

TEST_F(OrderDetailBlocks, FareDetailListsFaresFundInsuranceAndDeductions) {
    // The header of `o` and its fare detail opened.
    auto openFareDetail = [this](const std::shared_ptr<PCMFlightOrderModel>& o) {
        showHeader(o);
        ASSERT_TRUE(d.tap(TicketTitleView::kDetailTitle)) << d.lastError();
        d.pump(0.1);
    };
    ASSERT_NO_FATAL_FAILURE(openFareDetail(order(kFamily)));
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"成人票价：", "￥510*2"}, {"儿童票价：", "￥250*1"}, {"民航发展基金：", "￥50*2"},
        {"保险费用：", "￥30*3"},   {"代金券：", "-￥20"},      {"积分抵现：", "-￥10"},
        {"支付金额:", "￥1430"}};
    double previous = 0;
    for (const auto& [title, amount] : lines) {
        auto label = d.find(title);
        ASSERT_TRUE(label) << title << "\n" << d.describe();
        EXPECT_TRUE(d.sees(amount)) << amount;
        EXPECT_GT(label->frame().minY(), previous) << title;  // each line below the one before
        previous = label->frame().minY();
    }
    EXPECT_TRUE(d.sees("票价明细"));
    ASSERT_TRUE(d.tap("支付金额:"));  // a tap anywhere fades the detail out
    d.pump(1.1);
    EXPECT_FALSE(d.sees("票价明细"));

    auto supplier = order(kFamily);
    supplier->channelType = "51BOOK";
    supplier->childrenNum = "0";
    supplier->couponAmount = "0";
    supplier->pointsDeduction = "0";
    ASSERT_NO_FATAL_FAILURE(openFareDetail(supplier));
    EXPECT_TRUE(d.sees("￥500*2"));  // without children the first fare is the adults'
    EXPECT_TRUE(d.sees("￥50*3"));
    for (const char* absent : {"儿童票价：", "保险费用：", "代金券：", "积分抵现："}) EXPECT_FALSE(d.sees(absent)) << absent;
    ASSERT_TRUE(d.tap("支付金额:"));
    d.pump(1.1);

    // The fares as the service wrote them, whatever they hold.
    const struct {
        const char *adult, *child, *adultLine, *childLine;
    } fares[] = {
        {"510.555", "250.505", "￥510.555*2", "￥250.505*1"},
        {"00510.5", "0250", "￥00510.5*2", "￥0250*1"},
        {"510.5a", "-250", "￥510.5a*2", "￥-250*1"},
    };
    for (const auto& f : fares) {
        SCOPED_TRACE(f.adult);
        std::string family = pf::replaceAll(kFamily, R"("tktPrice":"510")", R"("tktPrice":")" + std::string(f.adult) + "\"");
        family = pf::replaceAll(family, R"("tktPrice":"250")", R"("tktPrice":")" + std::string(f.child) + "\"");
        ASSERT_NO_FATAL_FAILURE(openFareDetail(order(family)));
        EXPECT_TRUE(d.sees(f.adultLine)) << d.describe();
        EXPECT_TRUE(d.sees(f.childLine));
        ASSERT_TRUE(d.tap("支付金额:"));
        d.pump(1.1);
    }

    // The voucher and the points cut count by their integer value ("20abc" 20, shown as written;
    // "1e39" 1); an amount to pay that is no plain decimal shows as a missing one.
    auto hostile = order(kFamily);
    hostile->couponAmount = "20abc";
    hostile->pointsDeduction = "1e39";
    hostile->waitPayAmount = "12 80";
    ASSERT_NO_FATAL_FAILURE(openFareDetail(hostile));
    EXPECT_TRUE(d.sees("-￥20abc")) << d.describe();
    EXPECT_TRUE(d.sees("-￥1"));
    EXPECT_TRUE(d.sees("支付金额:"));
    EXPECT_TRUE(d.sees("￥")) << d.describe();
    ASSERT_TRUE(d.tap("支付金额:"));
    d.pump(1.1);

    // The amount paid shows as it is paid, by its integer value, the fen dropped and never rounded
    // up; one that is no plain decimal shows as a missing one.
    const std::vector<std::pair<std::string, std::string>> paid = {
        {"1867.60", "￥1867"}, {"1867", "￥1867"}, {"1867.99", "￥1867"}, {"1867.605", "￥1867"},
        {"0.60", "￥0"},       {"-936", "￥"},     {"1e3", "￥"},         {"", "￥"}};
    for (const auto& [amount, shown] : paid) {
        SCOPED_TRACE(amount);
        auto o = order(kFamily);
        o->waitPayAmount = amount;
        ASSERT_NO_FATAL_FAILURE(openFareDetail(o));
        auto title = d.find("支付金额:");
        ASSERT_TRUE(title);
        auto figure = d.find(shown);
        ASSERT_TRUE(figure) << d.describe();
        EXPECT_NEAR(figure->frame().minY(), title->frame().minY(), 0.5);  // beside its title
        ASSERT_TRUE(d.tap("支付金额:"));
        d.pump(1.1);
    }
}

// What the fare detail's lines leave out of the amount paid is named above it: the staff cut of the
// order's staff coupon when what is left out holds it, each whole yuan as a deduction it cannot
// itemise, what is less than a yuan.
TEST_F(OrderDetailBlocks, FareDetailNamesWhatItsLinesLeaveOutOfWhatIsPaid) {
    const std::vector<std::string> own = {"儿童票价：", "￥250*1", "民航发展基金：", "￥50*2", "保险费用：", "￥30*3", "代金券："};
    const char* staffCoupon = R"([{"coupontype":"1","couponno":"YG1","couponamount":"500","fullsubtract":"20"}])";
    struct Case {
        const char* name;
        const char* voucher;
        const char* paid;
        const char* coupons;  // the order's couponList
        std::vector<std::string> named;  // between the points and what is paid
        const char* shownPaid;
        const char* adults = "2";
    };
    const Case cases[] = {
        {"the lines add up", "20", "1430", staffCoupon, {}, "￥1430"},
        {"the staff cut left out", "20", "1410", staffCoupon, {"员工特权：", "-￥20"}, "￥1410"},
        {"the staff cut and a yuan left out", "20", "1409", staffCoupon, {"员工特权：", "-￥20", "其他优惠：", "-￥1"}, "￥1409"},
        {"less left out than the staff cut", "20", "1411", staffCoupon, {"其他优惠：", "-￥19"}, "￥1411"},
        {"no staff coupon", "20", "1410", "[]", {"其他优惠：", "-￥20"}, "￥1410"},
        {"a voucher with fen", "20.5", "1409.99", staffCoupon, {"员工特权：", "-￥20", "零头：", "-￥0.50"}, "￥1409"},
        {"more paid", "20", "1431", "[]", {"其他费用：", "￥1"}, "￥1431"},
        {"an amount paid that is no amount", "20", "14 10", staffCoupon, {}, "￥"},
        // What the lines hold cannot be told: they stay as they are.
        {"a line that cannot be read", "20", "1410", staffCoupon, {}, "￥1410", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = order(kFamily);
        o->couponAmount = c.voucher;
        o->waitPayAmount = c.paid;
        o->couponList = order(std::string(R"({"couponList":)") + c.coupons + "}")->couponList;
        o->adultNum = c.adults;
        showHeader(o);
        ASSERT_TRUE(d.tap(TicketTitleView::kDetailTitle)) << d.lastError();
        d.pump(0.1);
        const std::vector<std::string> texts = harness::textsBeside(d, "票价明细");
        std::vector<std::string> expected = {"票价明细", "成人票价：", std::string("￥510*") + c.adults};
        expected.insert(expected.end(), own.begin(), own.end());
        expected.push_back(std::string("-￥") + c.voucher);
        expected.insert(expected.end(), {"积分抵现：", "-￥10"});
        expected.insert(expected.end(), c.named.begin(), c.named.end());
        expected.insert(expected.end(), {"支付金额:", c.shownPaid});
        EXPECT_EQ(texts, expected);
        ASSERT_TRUE(d.tap("支付金额:"));
        d.pump(1.1);
    }
}

TEST_F(OrderDetailBlocks, RoundTripStacksTwoMarkedSegmentsUnderTheHeader) {
    auto trip = order(kFamily);
    auto back = PCMFlightSegmentModel::fromDictionary(json(R"({"flightNo":"CA4321","classCode":"Y",
        "departureDate":"2026-02-05 18:00:00","arrivalDate":"2026-02-05 20:10:00","dispartureCityCode":"上海",
        "arrivalCityCode":"北京","depTerm":"虹桥T2","arrTerm":"首都T3"})"));
    trip->flightSegments.push_back(back);
    auto top = showTop(trip);
    const double header = TicketTitleView::returnTitlViewHeightWithPayBool(true);
    const double block = TicketView::returnTickerViewHeight();
    EXPECT_DOUBLE_EQ(OrderShowMessageView::returnCellHeight(*trip), header + 2 * block + OrderViewKit::scaled(50));
    auto first = d.find("segment0");
    auto second = d.find("segment1");
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->frame().minY(), header);
    EXPECT_DOUBLE_EQ(second->frame().minY(), header + block);
    EXPECT_TRUE(d.within("segment0").sees("readygo"));
    EXPECT_TRUE(d.within("segment0").sees("CA1234"));
    EXPECT_TRUE(d.within("segment1").sees("back"));
    EXPECT_TRUE(d.within("segment1").sees("CA4321"));
    EXPECT_TRUE(d.within("segment0").sees("flight_go_line"));  // shown only with more than one segment
}

TEST_F(OrderDetailBlocks, RefundButtonFollowsStatusClassAndChannel) {
    struct Case {
        std::string status, classCode, channel;
        bool shown;
    };
    for (const auto& c : std::vector<Case>{{"3", "Y", "WQ", true},
                                           {"3", "T", "WQ", false},
                                           {"3", "Z", "WQ", false},
                                           {"3", "D", "51BOOK", true},
                                           {"3", "S", "WQ", false},
                                           {"2", "Y", "51BOOK", false},
                                           {"5", "Y", "WQ", false}}) {
        auto o = order(kFamily);
        o->orderStatus = c.status;
        o->channelType = c.channel;
        o->flightSegments.front()->classCode = c.classCode;
        EXPECT_EQ(OrderShowMessageView::showTuiPiaoOrNotWithModel(*o), c.shown)
            << c.status << " " << c.classCode << " " << c.channel;
    }
    auto o = order(kFamily);
    std::vector<std::string> asked;
    auto top = showTop(o);
    top->setReturnOrderShowMessageBlock([&](const std::shared_ptr<PCMFlightOrderModel>& m) { asked.push_back(m->orderNum); });
    EXPECT_FALSE(d.sees("flight_go_line"));  // one segment: the line is hidden
    ASSERT_NE(d.find("refundButtonBlock"), nullptr);
    EXPECT_DOUBLE_EQ(d.find("refundButtonBlock")->frame().height(), 375.0 / 320 * 50);
    ASSERT_TRUE(d.tap(ReturnTicket::kTitle));
    EXPECT_EQ(asked, std::vector<std::string>{"F9"});
}

class OrderDetailBlocksOnANarrowScreen : public OrderDetailBlocks {
protected:
    OrderDetailBlocksOnANarrowScreen() : OrderDetailBlocks({.device = pf::DeviceProfile::Screen320x568}) {}
};

TEST_F(OrderDetailBlocksOnANarrowScreen, RefundButtonIsFiftyHigh) {
    showTop(order(kFamily));
    ASSERT_TRUE(d.find("refundButtonBlock"));
    EXPECT_DOUBLE_EQ(d.find("refundButtonBlock")->frame().height(), 50);
}

TEST_F(OrderDetailBlocks, RulesLinkAsksWithTheSegmentAndTheFirstAdultFare) {
    service.reply("flightEngine/getModifyRefundStip",
                  json(R"({"result":{"code":"1000"},"airLineName":"国航","h1":"50","h2":"100"})"));
    auto o = order(kFamily);
    o->channelType = "";
    showTop(o);
    ASSERT_TRUE(d.within("segment0").tap(TicketView::kRulesTitle)) << d.lastError() << d.describe();
    d.pump(1.5);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("flightEngine/getModifyRefundStip")),
              json(R"({"classCode":"Y","airlineCode":"CA","depDate":"2026-02-01","depCode":"PEK","arrCode":"SHA",
                       "price":"500","channelType":"WQ"})"));
    EXPECT_EQ(o->channelType, "WQ");  // kept on the order
    EXPECT_TRUE(d.seesContaining("起飞前24小时外 ¥50/每人"));
    ASSERT_TRUE(d.back());  // a tap on the rules closes them
    d.pump(1.1);

    auto children = order(kFamily);
    for (auto& p : children->flightPassengers) p->passagerType = "CHILD";
    children->channelType = "51BOOK";
    showTop(children);
    ASSERT_TRUE(d.within("segment0").tap(TicketView::kRulesTitle));
    d.pump(1.5);
    EXPECT_EQ(harness::callerFields(*service.lastRequest("flightEngine/getModifyRefundStip"))["price"], json(R"("")"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("flightEngine/getModifyRefundStip"))["channelType"],
              json(R"("51BOOK")"));
}

TEST_F(OrderDetailBlocks, BookAgainOffersTheReturnOnlyForOneSegment) {
    knowAirports({{"PEK", "北京"}, {"SHA", "上海"}});
    auto block = BuyTicketView::buyTicketView();
    int back = 0, again = 0;
    block->setBuyBackTicketBlock([&] { ++back; });
    block->setBuyAnotherTicketBlock([&] { ++again; });
    auto o = order(kFamily);
    block->setDataSource(FlightTicketMessage::of(*o));
    host(block, {0, 0, OrderViewKit::screenWidth(), 101});
    ASSERT_TRUE(d.tap("订返程票（上海-北京）")) << d.describe();
    ASSERT_TRUE(d.tap(BuyTicketView::kAnotherTitle));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(again, 1);

    o->flightSegments.push_back(o->flightSegments.front());
    auto twice = BuyTicketView::buyTicketView();
    twice->setDataSource(FlightTicketMessage::of(*o));
    host(twice, {0, 0, OrderViewKit::screenWidth(), 56});
    EXPECT_FALSE(d.seesContaining("订返程票"));
    EXPECT_TRUE(d.sees(BuyTicketView::kAnotherTitle));
}

TEST_F(OrderDetailBlocks, PassengerRowsMaskCertificatesAndShowTicketsStatesAndTimes) {
    struct Mask {
        std::string certNo, type, shown;
    };
    for (const auto& m : std::vector<Mask>{{"110101199001011234", "1", "1101**********1234"},
                                           {"123456789", "1", "1234**********6789"},
                                           {"12345678", "1", "**********"},
                                           {"E12345678", "2", "E12345678"},
                                           {"A12345", "7", "A12345"}}) {
        EXPECT_EQ(PassengerFacts::certHideWithString(m.certNo, m.type), m.shown) << m.certNo;
    }

    auto o = order(R"({"orderNum":"F9","flightTktNums":[
          {"passengerCode":"110101199001011234","pnr":"OLD111"},{"passengerCode":"E12345678","pnr":"PX222"},
          {"passengerCode":"110101199001011234","pnr":"NEW333"}],
        "cancelResult":{"cancelData":{"110101199001011234||0":{"createTime":"2026-01-11 09:00"},
          "110101199001011234||1":{"createTime":"2026-01-12 10:00"},"E12345678||0":{"createTime":"2026-01-13 11:00"}}},
        "flightPassengers":[
          {"passengerName":"张一","certNo":"110101199001011234","certType":"1","status":"6"},
          {"passengerName":"张二","certNo":"E12345678","certType":"2","status":"2"},
          {"passengerName":"张三","certNo":"X1","certType":"7","status":"7"}]})");
    auto screen = std::make_shared<BaseViewController>();
    push(screen, 0.1);
    double y = 0;
    for (long i = 0; i < 3; ++i) {
        auto row = NewDetailPassagerCell::newDetailPassagerCell();
        row->setFlightPeopleGoAndBack(o->flightPassengers);
        row->setBigModel(o);
        row->setIndexpath(i);
        row->setDataSource(o->flightPassengers[size_t(i)]);
        row->accessibilityIdentifier = "row" + std::to_string(i);
        const double h = NewDetailPassagerCell::rowHeight(*o, *o->flightPassengers[size_t(i)]);
        row->setFrame({0, y, OrderViewKit::screenWidth(), h});
        screen->view()->addSubview(row);
        y += h;
    }
    d.pump(0);
    EXPECT_TRUE(d.within("row0").sees("乘机人1"));
    EXPECT_TRUE(d.within("row2").sees("乘机人3"));
    EXPECT_TRUE(d.within("row0").sees("身份证:"));
    EXPECT_TRUE(d.within("row0").sees("1101**********1234"));
    EXPECT_TRUE(d.within("row0").sees("NEW333"));  // the last ticket of the passenger
    EXPECT_TRUE(d.within("row0").sees("(退款中)"));
    EXPECT_TRUE(d.within("row0").sees("2026-01-12 10:00"));  // its highest refund entry
    EXPECT_TRUE(d.within("row1").sees("E12345678"));
    EXPECT_TRUE(d.within("row1").sees("PX222"));
    EXPECT_FALSE(d.within("row1").sees("2026-01-13 11:00"));  // no refund area in state "2"
    EXPECT_TRUE(d.within("row2").sees("(已退款)"));
    EXPECT_TRUE(d.within("row2").sees(NewDetailPassagerCell::kNoRefundTime));
    EXPECT_TRUE(o->flightPassengers[0]->isOpen);

    struct Height {
        std::string status;
        bool tickets;
        double height;
    };
    for (const auto& h : std::vector<Height>{{"2", false, 59}, {"2", true, 79}, {"3", false, 109}, {"5", true, 129},
                                             {"6", false, 109}, {"7", true, 129}, {"8", true, 79}}) {
        auto p = PCMFlightPassengerModel::fromDictionary(json(R"({"status":")" + h.status + R"("})"));
        auto withTickets = order(h.tickets ? R"({"flightTktNums":[{"pnr":"A"}]})" : "{}");
        EXPECT_DOUBLE_EQ(NewDetailPassagerCell::rowHeight(*withTickets, *p), h.height) << h.status;
    }
}

TEST_F(OrderDetailBlocks, ContactAndInsuranceRows) {
    service.reply("wqflight/createBXBaseLn",
                  json(R"({"status":"1000","bxName":"航意险","bxCompany":"某保险","bxMoney":"30"})"));
    auto o = order(R"({"totalPerson":"2","flightContact":{"contactUsername":"李四","mobilePhone":"13900001111"},
        "flightSegments":[{"flightNo":"CA1234"},{"flightNo":"CA4321"}],
        "flightPassengers":[{"isInsure":"1"},{"isInsure":"1"}]})");
    auto screen = std::make_shared<BaseViewController>();
    push(screen, 0.1);
    auto contact = std::make_shared<ConnectPeopleViewCell>();
    contact->setDataSource(o->flightContact);
    contact->setFrame({0, 0, OrderViewKit::screenWidth(), 44});
    screen->view()->addSubview(contact);
    auto insurance = InsuranceViewCell::create();
    std::vector<std::shared_ptr<InsuranceMessage>> tapped;
    insurance->setXianShiBaoXian([&](const std::shared_ptr<InsuranceMessage>& m) { tapped.push_back(m); });
    insurance->setDataSource(o);
    insurance->setFrame({0, 44, OrderViewKit::screenWidth(), 44});
    screen->view()->addSubview(insurance);
    d.pump(1);
    EXPECT_TRUE(d.sees(ConnectPeopleViewCell::kCaption));
    EXPECT_TRUE(d.sees("13900001111"));
    EXPECT_FALSE(d.sees("李四"));
    EXPECT_TRUE(d.sees(" 4 份"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest("wqflight/createBXBaseLn")), json(R"({"lineNo":"CA1234"})"));
    ASSERT_TRUE(d.tap(" 4 份"));  // anywhere on the row
    ASSERT_EQ(tapped.size(), 1u);
    ASSERT_TRUE(tapped[0]);
    EXPECT_TRUE(tapped[0]->isSuccess);
    EXPECT_EQ(tapped[0]->bxName, "航意险");

    service.reply("wqflight/createBXBaseLn", json(R"({"status":"2001","bxName":"航意险"})"));
    o->flightPassengers.front()->isInsure = "0";
    auto uninsured = InsuranceViewCell::create();
    uninsured->setXianShiBaoXian([&](const std::shared_ptr<InsuranceMessage>& m) { tapped.push_back(m); });
    uninsured->setDataSource(o);
    uninsured->setFrame({0, 88, OrderViewKit::screenWidth(), 44});
    screen->view()->addSubview(uninsured);
    d.pump(1);
    EXPECT_TRUE(d.sees(" 无 "));
    ASSERT_TRUE(d.tap(" 无 "));
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_FALSE(tapped[1]->isSuccess);
    EXPECT_EQ(tapped[1]->bxName, "");
}

}  // namespace
