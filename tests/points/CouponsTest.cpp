// The vouchers "我的代金券": the list by state, each voucher drawn, binding a code, the searches a
// voucher opens and the instructions.
#include "PointsFixture.h"

#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "points/ZQCoponViewController.h"
#include "points/ZQCouponCells.h"
#include "support/RouteStandIn.h"
#include "support/TextFit.h"
#include "support/ViewTree.h"

namespace pointstest {

namespace {

constexpr const char* kListPath = "coupon/list.json";
constexpr const char* kBindPath = "coupon/bindcoupon.json";

Value voucher(const std::string& code, const std::string& isuse, const std::string& couponType = "1",
              double discount = 50.5, double minimum = 300, const std::string& useType = "1",
              const std::string& title = "") {
    return json(R"({"stringCode":")" + code + R"(","isuse":")" + isuse +
                R"(","ezyCouponRuleCanalEntity":{"id":7,"endeffectTime":"2026-06-30 23:59:59","ezyCoupon":{"discount":)" +
                std::to_string(discount) + R"(,"moneyHightline":)" + std::to_string(minimum) + R"(,"useType":")" + useType +
                R"(","couponType":")" + couponType + R"(","ticketMainTitle":")" + (title.empty() ? "代金券" + code : title) + R"("}}})");
}

Value listOf(const std::vector<Value>& vouchers) {
    Value root = Value::makeArray();
    for (const auto& v : vouchers) root.push(v);
    return harness::replyWithData("1000", Value::makeDict({{"root", root}, {"total", long(vouchers.size())}}));
}

class CouponsTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        harness::standIn(Routes::kFlightSearch);
        harness::standIn(Routes::kHotelSearch);
    }
    // The list as `list` answers it (none: as scripted before).
    void open(const std::optional<Value>& list) {
        if (list) service.reply(kListPath, *list);
        ASSERT_TRUE(Router::push(*opener, Routes::kCoupons, {}, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ZQCoponViewController>());
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ZQCoponViewController::kListId); }
    std::shared_ptr<pf::TableViewCell> voucherRow(long row) const {
        return harness::found(table(), "the voucher list") ? table()->cellForRowAtIndexPath({1, row}) : nullptr;
    }
    bool rowShows(long row, const std::string& text) { return d.within(voucherRow(row)).sees(text); }
    void bind(const std::string& code) {
        ASSERT_TRUE(d.clear(ZQCoponAddCell::kFieldId));
        if (!code.empty()) {
            ASSERT_TRUE(d.typeInto(ZQCoponAddCell::kFieldId, code));
        }
        ASSERT_NO_FATAL_FAILURE(tapAndWait(ZQCoponAddCell::kAddTitle));
    }
    std::string fieldText() const {
        auto field = d.findAs<pf::TextField>(ZQCoponAddCell::kFieldId);
        return harness::found(field, "the code field") ? field->text() : "";
    }
};

}  // namespace

TEST_F(CouponsTest, UsableThenUsedThenExpiredAskedForAtEveryAppearance) {
    ASSERT_NO_FATAL_FAILURE(open(listOf({voucher("E1", "0"), voucher("U1", "1"), voucher("A1", "2"), voucher("A2", "2")})));
    EXPECT_TRUE(d.sees("我的代金券"));
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kListPath)), json(R"({"userCode":"M1"})"));
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfRowsInSection(1), 4);
    const char* order[] = {"券码  A1", "券码  A2", "券码  U1", "券码  E1"};
    for (long row = 0; row < 4; ++row) EXPECT_TRUE(rowShows(row, order[row])) << row;

    // Another screen over it and back: the list is asked for again.
    push(std::make_shared<BaseViewController>());
    service.reply(kListPath, harness::refusedReply("失败"));
    d.back();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kListPath), 2u);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 0) << "a refused list shows no voucher";
    EXPECT_FALSE(d.sees("失败"));
    EXPECT_TRUE(d.sees(ZQCoponAddCell::kAddTitle));
}

TEST_F(CouponsTest, EachVoucherIsDrawnByItsStateAndKind) {
    ASSERT_NO_FATAL_FAILURE(open(listOf({voucher("A1", "2", "1", 50.5, 300, "1", "机票代金券"), voucher("U1", "1", "2", 80, 0, "2"),
                                         voucher("E1", "9", "1", 20, 100, "1")})));
    struct Case {
        long row;
        std::vector<const char*> texts;
        const char* stamp;
        const char* background;
        const char* icon;
    } cases[] = {
        {0, {"满300减50", "机票代金券", "券码  A1", "仅能在购买机票时使用", "若退票则该代金券不能退回", "请于 2026-06-30 前使用"},
         "circle_use", "couponbg_red", "fligh_blue"},
        {1, {"付款时可用", "仅能在入住酒店时使用", "若退订则该代金券不能退回"}, "circle_useout", "couponbg_grey", "hotail_grey"},
        {2, {"满100减20"}, "circle_timeout", "couponbg_grey", "fligh_grey"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        for (const char* text : c.texts) {
            EXPECT_TRUE(rowShows(c.row, text)) << text;
            EXPECT_TRUE(harness::showsWhole(d.within(voucherRow(c.row)).find(text))) << text << " is cut";
        }
        for (const char* picture : {c.stamp, c.background, c.icon}) EXPECT_TRUE(rowShows(c.row, picture)) << picture;
    }
    // The face value: "￥" small and the whole yuan large, fraction dropped.
    auto price = std::dynamic_pointer_cast<pf::Label>(d.within(voucherRow(0)).find("￥50"));
    ASSERT_TRUE(price);
    EXPECT_LT(price->attributedText().attributesAt(0).font->size, price->attributedText().attributesAt(1).font->size);
}

TEST_F(CouponsTest, BindingACode) {
    ASSERT_NO_FATAL_FAILURE(open(listOf({})));
    ASSERT_NO_FATAL_FAILURE(bind("   "));
    EXPECT_EQ(alertMessage(), "请输入代金券码");
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    EXPECT_EQ(service.requestCount(kBindPath), 0u);

    struct Case {
        const char* name;
        std::optional<Value> answer;
        const char* message;
    } cases[] = {
        {"already bound", harness::reply("1026", "null", "已绑定"), "绑定失败，代金券已绑定"},
        {"expired", harness::reply("1028", "null", "已过期"), "绑定失败，代金券已过期"},
        {"another code", harness::refusedReply("错误"), "绑定失败，请输入正确的代金券码"},
        {"emptied by the client", harness::reply("9998", "null", ""), "绑定失败，请输入正确的代金券码"},
        {"failed", std::nullopt, "绑定失败，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) {
            service.reply(kBindPath, *c.answer);
        } else {
            service.drop(kBindPath);
        }
        ASSERT_NO_FATAL_FAILURE(bind(" AB 12 "));
        EXPECT_EQ(harness::callerFields(*service.lastRequest(kBindPath)),
                  json(R"({"userCode":"M1","couponcardcode":" AB 12 "})"));
        EXPECT_EQ(alertMessage(), c.message);
        ASSERT_NO_FATAL_FAILURE(press("确定"));
        EXPECT_EQ(fieldText(), " AB 12 ") << "the code stays";
        harness::logIn("M1");
    }

    service.reply(kBindPath, harness::okReply());
    service.reply(kListPath, listOf({voucher("N1", "2")}));
    ASSERT_NO_FATAL_FAILURE(bind("N1"));
    EXPECT_EQ(alertMessage(), "绑定成功");
    ASSERT_NO_FATAL_FAILURE(press("确定"));
    EXPECT_EQ(fieldText(), "");
    EXPECT_TRUE(rowShows(0, "券码  N1")) << "the list again";
}

TEST_F(CouponsTest, AFailedListOffersToLoadAgain) {
    service.drop(kListPath);
    ASSERT_NO_FATAL_FAILURE(open(std::nullopt));
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
    service.reply(kListPath, listOf({voucher("A1", "2")}));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("重新加载"));
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_TRUE(rowShows(0, "券码  A1"));
}

TEST_F(CouponsTest, AVoucherOpensItsSearchWhateverItsState) {
    ASSERT_NO_FATAL_FAILURE(open(listOf({voucher("A1", "2", "1"), voucher("U1", "1", "2"), voucher("E1", "0", "1"),
                                         voucher("X1", "2", "3")})));
    const struct {
        long row;
        const char* opens;  // "" nothing
    } cases[] = {{0, Routes::kFlightSearch.name}, {1, ""}, {2, Routes::kHotelSearch.name}, {3, Routes::kFlightSearch.name}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        nav->popToViewController(nav->viewControllers()[1], false);
        d.pump(1);
        ASSERT_TRUE(d.tapView(voucherRow(c.row))) << d.lastError();
        d.pump(1);
        if (*c.opens) {
            EXPECT_EQ(top()->typeName().rfind(c.opens, 0), 0u) << top()->typeName();
        } else {
            EXPECT_TRUE(topAs<ZQCoponViewController>());
        }
    }
}

TEST_F(CouponsTest, TheInstructionsAnswerFiveQuestions) {
    ASSERT_NO_FATAL_FAILURE(open(listOf({})));
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ZQCoponViewController::kInfoId));
    EXPECT_TRUE(d.sees("使用说明"));
    for (const char* question : {"什么是代金券？", "如何获取？", "如何使用代金券？", "可否找零？", "可否提现？"}) {
        EXPECT_TRUE(d.sees(question)) << question;
    }
    EXPECT_TRUE(d.sees("不能提现，也不能开发票。"));
}

}  // namespace pointstest
