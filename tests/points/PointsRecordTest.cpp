// The points record "积分记录": the kinds and what they ask for, paging, the day groups and rows.
#include "PointsFixture.h"

#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "points/ScoreRecordlViewController.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

namespace pointstest {

namespace {

constexpr const char* kPath = "score/querymemList";

Value movement(const std::string& time, const std::string& useType = "0", long points = 120, const std::string& order = "O1") {
    return Value::makeDict({{"order_number", order},
                            {"product_name", "签到"},
                            {"use_type", useType},
                            {"expense_time", time},
                            {"score_amount", points}});
}

Value page(const std::vector<Value>& movements) {
    Value root = Value::makeArray();
    for (const auto& m : movements) root.push(m);
    return harness::replyWithData("1000", Value::makeDict({{"root", root}}));
}

Value pageOf(int count, const std::string& day = "2016-05-02") {
    std::vector<Value> list;
    for (int i = 0; i < count; ++i) list.push_back(movement(day + " 10:00:00", "0", 100 + i, "P" + std::to_string(i)));
    return page(list);
}

class PointsRecordTest : public PointsTest {
protected:
    void open(const Value& first) {
        service.reply(kPath, first);
        ASSERT_TRUE(Router::push(*opener, Routes::kScoreRecord, {.totalScore = "1500"}, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ScoreRecordlViewController>());
    }
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>(ScoreRecordlViewController::kListId); }
    bool footerShown() const { return harness::found(table(), "the record") && InfiniteScrolling::qkshowsInfiniteScrolling(*table()); }
    std::string footerText() const {
        return harness::found(table(), "the record") ? InfiniteScrolling::qkinfiniteScrollingView(*table())->rightLabel()->text() : "";
    }
    Value lastFields() const { return harness::callerFields(*service.lastRequest(kPath)); }
    static Value fields(const char* type, const char* toPage) {
        return json(std::string(R"({"crvo.memberId":"M1","crvo.product_type":")") + type +
                    R"(","pageInfo.toPage":")" + toPage + R"(","pageInfo.pageSize":"10"})");
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -50000, ScoreRecordlViewController::kListId)) << d.lastError();
        d.pump(1);
    }
    long rows() const {
        long n = 0;
        if (!harness::found(table(), "the record")) return n;
        for (long s = 0; s < table()->numberOfSections(); ++s) n += table()->numberOfRowsInSection(s);
        return n;
    }
};

}  // namespace

TEST_F(PointsRecordTest, TheFirstPageOfBasePointsAndTheFooterByItsSize) {
    // Only the points base leads to the service: the records are asked for there.
    AppSettings::shared().setMainBase("http://127.0.0.1:9/rest/");
    ASSERT_NO_FATAL_FAILURE(open(pageOf(10)));
    EXPECT_TRUE(d.sees("积分记录"));
    EXPECT_EQ(lastFields(), fields("0", "0"));
    EXPECT_TRUE(footerShown()) << "ten movements: more may follow";

    struct Case {
        const char* tab;
        const char* type;
        int count;
        bool footer;
    } cases[] = {{"游戏积分", "7", 9, false}, {"星享册积分", "17", 10, true}, {"基础积分", "0", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        service.reply(kPath, pageOf(c.count));
        ASSERT_NO_FATAL_FAILURE(tapAndWait(c.tab));
        EXPECT_EQ(lastFields(), fields(c.type, "0"));
        EXPECT_EQ(rows(), c.count);
        EXPECT_EQ(footerShown(), c.footer);
    }
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 1) << "an empty first page: one empty section";
}

TEST_F(PointsRecordTest, AChosenTabOrATapWhileLoadingAsksForNothing) {
    ASSERT_NO_FATAL_FAILURE(open(pageOf(3)));
    pf::Analytics::shared().reset();
    service.reply(kPath, pageOf(2));
    service.delay(kPath, 5);
    ASSERT_TRUE(d.tap("游戏积分"));
    d.pump(0.5);
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"points_list_game"});
    ASSERT_TRUE(d.tap("星享册积分")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kPath), 2u) << "a tap while the first page loads";
    d.pump(5);
    EXPECT_EQ(rows(), 2);
    service.delay(kPath, 0);
    ASSERT_NO_FATAL_FAILURE(tapAndWait("游戏积分"));
    EXPECT_EQ(service.requestCount(kPath), 2u) << "a tap on the chosen tab";
    EXPECT_EQ(lastFields(), fields("7", "0"));
}

TEST_F(PointsRecordTest, PagesAdvanceOnlyWhenTakenAndAnEmptyPageEndsTheList) {
    ASSERT_NO_FATAL_FAILURE(open(pageOf(10)));
    service.reply(kPath, pageOf(10, "2016-05-01"));
    ASSERT_NO_FATAL_FAILURE(pullUp());
    EXPECT_EQ(lastFields(), fields("0", "1"));
    EXPECT_EQ(rows(), 20);

    // A refused and a failed page keep the rows and are asked for again.
    service.reply(kPath, harness::refusedReply("失败"));
    ASSERT_NO_FATAL_FAILURE(pullUp());
    EXPECT_EQ(lastFields(), fields("0", "2"));
    service.drop(kPath);
    ASSERT_NO_FATAL_FAILURE(pullUp());
    EXPECT_EQ(lastFields(), fields("0", "2"));
    EXPECT_EQ(rows(), 20);
    EXPECT_NE(footerText(), "已显示全部内容") << "only a page taken ends the list";

    service.reply(kPath, page({}));
    ASSERT_NO_FATAL_FAILURE(pullUp());
    EXPECT_EQ(lastFields(), fields("0", "2"));
    EXPECT_EQ(footerText(), "已显示全部内容");
    EXPECT_EQ(rows(), 20);
}

TEST_F(PointsRecordTest, ARefusedOrFailedFirstPageKeepsTheRows) {
    ASSERT_NO_FATAL_FAILURE(open(pageOf(4)));
    service.reply(kPath, harness::refusedReply("失败"));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("游戏积分"));
    EXPECT_EQ(rows(), 4);
    EXPECT_FALSE(d.sees("失败"));
    service.drop(kPath);
    ASSERT_NO_FATAL_FAILURE(tapAndWait("星享册积分"));
    EXPECT_EQ(rows(), 4);
}

TEST_F(PointsRecordTest, MovementsGroupByDayWithTheDayOnEachGroupsFirstRow) {
    ASSERT_NO_FATAL_FAILURE(open(page({movement("2016-05-02 09:00:00", "0", 120, "A"),
                                       movement("2016-05-02 10:00:00", "1", 500, "B"),
                                       movement("2016-05-01 11:00:00", "0", 10, "C"),
                                       movement("2016-05-02 12:30:05", "3", 120, "D")})));
    ASSERT_NE(table(), nullptr);
    ASSERT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(1), 1);
    const struct {
        long section, row;
        const char* order;
        const char* score;
        bool day;
    } rowsShown[] = {{0, 0, "A", "+120", true}, {0, 1, "B", "-500", false}, {0, 2, "D", " 120", false}, {1, 0, "C", "+10", true}};
    for (const auto& r : rowsShown) {
        SCOPED_TRACE(r.order);
        ASSERT_NE(table(), nullptr);
        auto cell = table()->cellForRowAtIndexPath({r.section, r.row});
        ASSERT_TRUE(cell);
        auto in = d.within(cell);
        EXPECT_TRUE(in.sees(r.order));
        EXPECT_TRUE(in.sees(r.score)) << d.describe();
        EXPECT_EQ(in.sees(r.section == 0 ? "05月02日" : "05月01日"), r.day);
    }
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(d.within(table()->cellForRowAtIndexPath({0, 2})).sees("12:30:05"));
}

}  // namespace pointstest
