// The one-way and round-trip flight order rows, as the order lists show them: what each status
// shows, what the buttons tell the list, and the confirmations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfterSaleFixture.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/orders/PCMOrderListModel.h"
#include "orders/NewTicketListViewCell.h"
#include "orders/OrderViewKit.h"
#include "orders/RoundTicketListViewCell.h"
#include "support/TextFit.h"

namespace {

// What the list hears from a row.
struct Heard : NewTicketListViewCellDelegate, RoundTicketListViewCellDelegate {
    std::vector<std::string> calls;
    void newTicketListViewCellBuyBtnClick(NewTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("buy " + o->orderNum);
    }
    void newTicketListViewCellCancleBtnClick(NewTicketListViewCell&, pf::Button* b,
                                             const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back(std::string("cancel ") + (b ? "button " : "") + o->orderNum);
    }
    void newTicketListViewCellReturnTicketBtnClick(NewTicketListViewCell&,
                                                   const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("refund " + o->orderNum);
    }
    void newTicketListViewCellPushToNextCon(NewTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("view " + o->orderNum);
    }
    void roundTicketListViewCellBuy(RoundTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("buy " + o->orderNum);
    }
    void roundTicketListViewCellCancle(RoundTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("cancel " + o->orderNum);
    }
    void roundTicketListViewCellReturnTicketBtnClick(RoundTicketListViewCell&,
                                                     const std::shared_ptr<PCMFlightOrderModel>& o) override {
        calls.push_back("refund " + o->orderNum);
    }
};

std::string oneWay(const std::string& status, const std::string& classCode, const std::string& channel,
                   const std::string& total = "880") {
    return R"({"orderNum":"F1","orderStatus":")" + status + R"(","channelType":")" + channel +
           R"(","totalAmount":")" + total + R"(","waitPayAmount":"660","flightSegments":[{"flightNo":"CA1234",
           "classCode":")" + classCode + R"(","departureDate":"2026-02-01 08:30:00","arrivalDate":"2026-02-01 10:45:00",
           "dispartureCityCode":"北京","arrivalCityCode":"上海","depTerm":"首都T3","arrTerm":"虹桥T2"}]})";
}

std::string roundTrip(const std::string& status, const std::string& outClass, const std::string& backClass,
                      const std::string& toPay = "1660") {
    return R"({"orderNum":"R1","orderStatus":")" + status + R"(","channelType":"WQ","totalAmount":"1880",
           "waitPayAmount":")" + toPay + R"(","flightSegments":[
           {"flightNo":"CA1","classCode":")" + outClass + R"(","departureDate":"2026-02-01 08:30:00",
            "arrivalDate":"2026-02-01 10:45:00","dispartureCityCode":"北京","arrivalCityCode":"上海",
            "depTerm":"首都T3","arrTerm":"虹桥T2","disparture":"PEK","arrival":"SHA"},
           {"flightNo":"CA2","classCode":")" + backClass + R"(","departureDate":"2026-02-05 18:00:00",
            "arrivalDate":"2026-02-05 20:10:00","dispartureCityCode":"上海","arrivalCityCode":"北京",
            "depTerm":"虹桥T2","arrTerm":"首都T3","disparture":"SHA","arrival":"XXX"}]})";
}

class FlightOrderRows : public AfterSaleTest {
protected:
    using AfterSaleTest::AfterSaleTest;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::vector<std::string> deleted;

    void showOneWay(const std::string& json) {
        auto row = NewTicketListViewCell::newTicketListCell();
        row->setOrderModel(order(json));
        row->setDelegate(heard);
        row->setDeleteButtonClick([this] { deleted.push_back("F1"); });
        host(row, {0, 0, OrderViewKit::screenWidth(), OrderViewKit::scaled(140) + 10});
    }
    void showRound(const std::string& json) {
        auto item = PCMOrderListModel::fromDictionary(harness::json(R"({"orderNum":"R1","orderType":"1"})"));
        item->flightorder = order(json);
        auto row = RoundTicketListViewCell::roundTicketListViewCell();
        row->setFlightOrderModel(item);
        row->setDelegate(heard);
        row->setDeleteButtonClick([this] { deleted.push_back("R1"); });
        host(row, {0, 0, OrderViewKit::screenWidth(), OrderViewKit::scaled(150) + 10});
    }
    // The cancelled stamp lies over none of the texts these find.
    void expectStampClearOf(std::initializer_list<const char*> texts) {
        auto stamp = d.find("order_cancel_stamp");
        ASSERT_TRUE(stamp);
        for (const char* text : texts) {
            EXPECT_FALSE(d.findAll(text).empty()) << text;
            for (const auto& view : d.findAll(text)) EXPECT_TRUE(harness::apart(stamp, view)) << "the stamp covers " << text;
        }
    }
};

TEST_F(FlightOrderRows, OneWayStatusesShowTheirButtonsIconsAndColumn) {
    struct Case {
        std::string status, classCode, channel;
        std::string button;  // "" none
        bool cancel;
        std::string bigDelete;  // "" none
        bool smallDelete, stamp;
        std::string back;
        double column;
        bool grey;
        std::string reported;  // what the main button tells the list
    };
    const std::vector<Case> cases = {
        {"1", "Y", "WQ", "去支付", true, "", false, false, "back_image", 55, false, "buy F1"},
        {"3", "Z", "51BOOK", "申请退票", false, "", false, false, "back_image", 55, false, "refund F1"},
        {"3", "Z", "WQ", "查看", false, "", false, false, "back_image", 55, false, "view F1"},
        {"3", "Y", "WQ", "申请退票", false, "", false, false, "back_image", 55, false, "refund F1"},
        {"8", "Y", "WQ", "", false, "shanchuhui", false, true, "hui_back_image", 45, true, ""},
        {"13", "Y", "WQ", "", false, "shanchured", false, false, "back_image", 45, false, ""},
        {"22", "Y", "WQ", "查看", false, "", true, false, "back_image", 50, false, "view F1"},
        {"2", "Y", "WQ", "查看", false, "", false, false, "back_image", 50, false, "view F1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + c.status + " class " + c.classCode + " on " + c.channel);
        heard->calls.clear();
        showOneWay(oneWay(c.status, c.classCode, c.channel));
        for (const char* title : {"去支付", "申请退票", "查看"}) EXPECT_EQ(d.sees(title), c.button == title) << title;
        EXPECT_EQ(d.sees("取消"), c.cancel);
        EXPECT_EQ(d.sees("shanchuhui"), c.bigDelete == "shanchuhui");
        EXPECT_EQ(d.sees("shanchured"), c.bigDelete == "shanchured");
        EXPECT_EQ(d.sees("shanchuxiao"), c.smallDelete);
        EXPECT_EQ(d.sees("order_cancel_stamp"), c.stamp);
        EXPECT_TRUE(d.sees(c.back));
        EXPECT_DOUBLE_EQ(widthOf("rightColumn"), OrderViewKit::scaled(c.column));
        EXPECT_EQ(isGrey("CA1234"), c.grey);
        EXPECT_EQ(isGrey("上海"), c.grey);
        EXPECT_EQ(isGrey("首都T3"), c.grey);
        EXPECT_FALSE(isGrey("2026-02-01 08:30"));  // the day-and-time line keeps its colour
        EXPECT_TRUE(d.sees("￥880"));
        if (c.stamp) expectStampClearOf({"北京", "上海", " 08:30", " 10:45", "首都T3", "虹桥T2", "2026-02-01", "￥880"});
        if (!c.button.empty()) {
            EXPECT_TRUE(harness::showsWhole(d, c.button)) << "the button's title is cut";
            ASSERT_TRUE(d.tap(c.button)) << d.lastError();
            d.pump(0.1);
            EXPECT_EQ(heard->calls, std::vector<std::string>{c.reported});
        }
        nav->popViewController(false);
        d.pump(0.1);
    }
}

TEST_F(FlightOrderRows, OneWayConfirmationsTellTheListOnlyOnConfirm) {
    showOneWay(oneWay("1", "Y", "WQ"));
    ASSERT_TRUE(d.tap("取消"));
    d.pump(0.1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "取消订单");
    EXPECT_TRUE(d.sees("确定要取消此订单？"));
    press("取消");
    EXPECT_TRUE(heard->calls.empty());
    ASSERT_TRUE(d.tap("取消"));
    d.pump(0.1);
    press("确定");
    EXPECT_EQ(heard->calls, std::vector<std::string>{"cancel button F1"});

    nav->popViewController(false);
    showOneWay(oneWay("8", "Y", "WQ"));
    ASSERT_TRUE(d.tap("shanchuhui")) << d.lastError();
    d.pump(0.1);
    EXPECT_EQ(alert()->alertTitle(), "删除订单");
    EXPECT_TRUE(d.sees("确定删除此订单？"));
    press("取消");
    EXPECT_TRUE(deleted.empty());
    ASSERT_TRUE(d.tap("shanchuhui"));
    d.pump(0.1);
    press("确定");
    EXPECT_EQ(deleted, std::vector<std::string>{"F1"});
}

TEST_F(FlightOrderRows, ARowWithoutDelegateMethodsOrDeleteBlockTellsNothing) {
    auto silent = std::make_shared<NewTicketListViewCellDelegate>();
    auto row = NewTicketListViewCell::newTicketListCell();
    row->setOrderModel(order(oneWay("1", "Y", "WQ")));
    row->setDelegate(silent);
    host(row, {0, 0, OrderViewKit::screenWidth(), OrderViewKit::scaled(140) + 10});
    ASSERT_TRUE(d.tap("去支付"));
    ASSERT_TRUE(d.tap("取消"));
    d.pump(0.1);
    press("确定");
    EXPECT_FALSE(alert());
}

TEST_F(FlightOrderRows, RoundTripStatusesByTheirTexts) {
    // The return cities come from the stored airport list; "XXX" is not in it.
    knowAirports({{"SHA", "上海"}, {"PEK", "北京"}});
    struct Case {
        std::string status, outClass, backClass;
        std::string button;
        bool cancel, bigDelete, smallDelete, stamp;
        std::string back;
        double column;
        bool grey;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {"1", "Y", "Y", "去支付", true, false, true, false, "back_image", 55, false, "buy R1"},
        {"3", "Y", "T", "", false, false, true, false, "back_image", 55, false, ""},
        {"3", "Y", "Y", "申请退票", false, false, true, false, "back_image", 55, false, "refund R1"},
        {"5", "Y", "T", "申请退票", false, false, false, false, "back_image", 55, false, "refund R1"},
        {"4", "Y", "Y", "", false, false, false, false, "", 45, false, ""},
        {"8", "Y", "Y", "", false, true, false, true, "hui_back_image", 45, true, ""},
        {"13", "Y", "Y", "", false, true, false, false, "hui_back_image", 45, true, ""},
        {"21", "Y", "Y", "查看", false, false, false, false, "back_image", 50, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + c.status + " " + c.outClass + "/" + c.backClass);
        heard->calls.clear();
        showRound(roundTrip(c.status, c.outClass, c.backClass));
        for (const char* title : {"去支付", "申请退票", "查看"}) EXPECT_EQ(d.sees(title), c.button == title) << title;
        EXPECT_EQ(d.sees("取消"), c.cancel);
        EXPECT_EQ(d.sees("shanchuhui"), c.bigDelete);
        EXPECT_EQ(d.sees("shanchuxiao"), c.smallDelete);
        EXPECT_EQ(d.sees("order_cancel_stamp"), c.stamp);
        if (!c.back.empty()) {
            EXPECT_TRUE(d.sees(c.back));
        }
        EXPECT_DOUBLE_EQ(widthOf("rightColumn"), OrderViewKit::scaled(c.column));
        EXPECT_EQ(isGrey("CA1"), c.grey);
        EXPECT_TRUE(d.sees("￥1660"));  // the amount still to pay
        EXPECT_FALSE(d.sees("￥1880"));
        if (c.stamp) expectStampClearOf({"北京", "上海", "首都T3", "虹桥T2", "2026-02-01 08:30", "2026-02-05 20:10", "￥1660"});
        if (!c.button.empty()) {
            EXPECT_TRUE(harness::showsWhole(d, c.button)) << "the button's title is cut";
            ASSERT_TRUE(d.tap(c.button)) << d.lastError();
            d.pump(0.1);
            EXPECT_EQ(heard->calls, c.reported.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.reported});
        }
        nav->popViewController(false);
        d.pump(0.1);
    }
}

TEST_F(FlightOrderRows, RoundTripReturnCitiesComeFromTheAirportList) {
    knowAirports({{"SHA", "上海市"}});
    showRound(roundTrip("1", "Y", "Y"));
    EXPECT_TRUE(d.sees("上海市"));  // the return departs from SHA
    EXPECT_EQ(d.findAll("北京").size(), 1u);  // only the outbound's own text; XXX is unknown
    ASSERT_TRUE(d.tap("取消"));
    d.pump(0.1);
    press("确定");
    EXPECT_EQ(heard->calls, std::vector<std::string>{"cancel R1"});
}

// On every screen the status column holds the status and the amount whole, the left column giving
// way; the left column's cities, airports and times still show whole, and the two columns lie apart.
class FlightOrderRowsOnEveryScreen : public FlightOrderRows, public ::testing::WithParamInterface<pf::DeviceProfile> {
protected:
    FlightOrderRowsOnEveryScreen() : FlightOrderRows(onScreen(GetParam())) {}
    static pf::ScreenDriver::Options onScreen(pf::DeviceProfile device) {
        pf::ScreenDriver::Options options;
        options.device = device;
        return options;
    }
    // Every one-line text of the row shows whole.
    void expectEveryTextWhole() {
        for (const auto& view : d.visibleViews()) {
            auto label = std::dynamic_pointer_cast<pf::Label>(view);
            if (!label || label->text().empty() || label->numberOfLines != 1) continue;
            EXPECT_TRUE(harness::showsWhole(label)) << "\"" << label->text() << "\" in " << label->bounds().width();
        }
    }
};

TEST_P(FlightOrderRowsOnEveryScreen, TheAmountShowsWholeAndTheLeftColumnGivesWay) {
    knowAirports({{"SHA", "上海市"}, {"XXX", "北京"}});
    // The one-way row shows the order's total as sent; the round trip's row the amount due as it is
    // paid, by its integer value.
    const std::vector<std::pair<std::string, std::string>> amounts = {
        {"10580", "10580"}, {"1240", "1240"}, {"1867.60", "1867"}, {"105800", "105800"}};
    for (const auto& [amount, paid] : amounts) {
        SCOPED_TRACE(amount);
        for (bool round : {false, true}) {
            const std::string shown = "￥" + (round ? paid : amount);
            if (round) {
                showRound(roundTrip("1", "Y", "Y", amount));
            } else {
                showOneWay(oneWay("1", "Y", "WQ", amount));
            }
            ASSERT_TRUE(d.sees(shown)) << d.describe();
            EXPECT_TRUE(harness::showsWhole(d, shown));
            expectEveryTextWhole();
            for (const char* left : {"上海", "首都T3", "虹桥T2"}) {
                EXPECT_FALSE(d.findAll(left).empty()) << left;
                for (const auto& view : d.findAll(left)) EXPECT_TRUE(harness::apart(d.find(shown), view)) << left;
            }
            nav->popViewController(false);
            d.pump(0.1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FlightOrderRowsOnEveryScreen,
                         ::testing::Values(pf::DeviceProfile::Screen320x480, pf::DeviceProfile::Screen375x667,
                                           pf::DeviceProfile::Screen414x736),
                         [](const auto& info) { return std::string(info.param == pf::DeviceProfile::Screen320x480 ? "narrowest"
                                                                   : info.param == pf::DeviceProfile::Screen375x667 ? "standard"
                                                                                                                    : "widest"); });

}  // namespace
