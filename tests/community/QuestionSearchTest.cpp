// The search of questions and companion posts: what it sends, its pages and its failures.
#include "CommunityFixture.h"

#include "community/ZQQuestionSearchController.h"
#include "community/companions/MateSearchResults.h"
#include "community/questions/QuestionSearchResults.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace communitytest;

namespace {

constexpr const char* kMatePath = "tripmate/searchMate";

Value mate(const std::string& id) {
    return Value::makeDict({{"mateId", std::stol(id)}, {"memberId", "M9"}, {"fromCity", "三亚"},
                            {"startTime", "2026-03-01 08:00"}, {"tripExplain", "同游" + id}});
}

Value matesReply(int count) {
    Value root = Value::makeArray();
    for (int i = 1; i <= count; ++i) root.push(mate(std::to_string(i)));
    return reply("1000", Value::makeDict({{"root", root}, {"totalPages", 3}}));
}

class QuestionSearch : public CommunityTest {
protected:
    std::shared_ptr<ZQQuestionSearchController> search = std::make_shared<ZQQuestionSearchController>();

    void open(bool partner) {
        if (partner) {
            search->setResults(std::make_shared<MateSearchResults>(nullptr));
        } else {
            search->setResults(std::make_shared<QuestionSearchResults>(nullptr));
        }
        push(search);
    }
    static const char* field() { return ZQQuestionSearchController::kKeywordId; }
    void searchFor(const std::string& keyword, double seconds = 1) {
        ASSERT_TRUE(d.clear(field())) << d.lastError();
        if (!keyword.empty()) {
            ASSERT_TRUE(d.typeInto(field(), keyword)) << d.lastError();
        }
        ASSERT_TRUE(d.pressReturn());
        d.pump(seconds);
    }
    std::shared_ptr<pf::TableView> table() const {
        for (auto& v : d.visibleViews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
        }
        return nullptr;
    }
    std::shared_ptr<QKSVInfiniteScrollingView> footer() const {
        if (!harness::found(table(), "the result list")) return nullptr;
        return InfiniteScrolling::qkinfiniteScrollingView(*table());
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(list->window());
        list->simulateDrag(0, -5000);
        d.pump(1);
    }
};

}  // namespace

TEST_F(QuestionSearch, ReturnSearchesTheKeywordAndTenResultsKeepTheFooter) {
    open(false);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_NE(d.findAs<pf::TextField>(field()), nullptr);
    EXPECT_TRUE(d.findAs<pf::TextField>(field())->isFirstResponder()) << "the keyboard is up from the start";
    searchFor("");
    EXPECT_EQ(service.requestCount(kQuestionList), 0u) << "an empty keyword sends nothing";
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*table())) << "the footer shows from the first return on";
    // The footer asks for the page after page 0 with what the field holds, an empty keyword too.
    service.reply(kQuestionList, rowsReply({}));
    pullUp();
    ASSERT_EQ(service.requestCount(kQuestionList), 1u);
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)),
              json(R"({"questions.questionTitle":"","type":"2","toPage":"1"})"));

    const struct {
        int rows;
        bool footer;
    } pages[] = {{9, false}, {10, true}};
    for (const auto& p : pages) {
        service.reply(kQuestionList, rowsReply(questions(p.rows)));
        searchFor("三亚");
        EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)),
                  json(R"({"questions.questionTitle":"三亚","type":"2","toPage":"0"})"));
        ASSERT_NE(table(), nullptr) << p.rows;
        EXPECT_EQ(table()->numberOfRowsInSection(0), p.rows);
        EXPECT_EQ(InfiniteScrolling::qkshowsInfiniteScrolling(*table()), p.footer) << p.rows << " results";
    }
}

TEST_F(QuestionSearch, LoadMoreAsksForTheFieldsTextAndAnEmptyPageSaysSo) {
    open(false);
    service.reply(kQuestionList, rowsReply(questions(10)));
    searchFor("三亚");
    // The field changes without a return: the footer asks for its new text, after the old rows.
    ASSERT_TRUE(d.clear(field()));
    ASSERT_TRUE(d.typeInto(field(), "海口"));
    service.reply(kQuestionList, rowsReply(questions(1, "H")));
    pullUp();
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)),
              json(R"({"questions.questionTitle":"海口","type":"2","toPage":"1"})"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 11);
    service.reply(kQuestionList, rowsReply({}));
    pullUp();
    EXPECT_EQ(service.lastRequest(kQuestionList)->fields["toPage"].asString(), "2");
    ASSERT_NE(footer(), nullptr);
    EXPECT_EQ(footer()->rightLabel()->text(), "已显示全部约伴");
    EXPECT_FALSE(footer()->rightLabel()->hidden);

    service.drop(kQuestionList);
    pullUp();
    EXPECT_EQ(service.lastRequest(kQuestionList)->fields["toPage"].asString(), "3") << "the next page after an empty one";
    service.reply(kQuestionList, rowsReply(questions(2, "N")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kQuestionList)->fields["toPage"].asString(), "3") << "a failed page is asked again";
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 13);
}

TEST_F(QuestionSearch, RefusedAndFailedFirstPages) {
    open(false);
    service.reply(kQuestionList, reply("2001"));
    searchFor("三亚");
    EXPECT_FALSE(d.sees("服务说不")) << "no rows shown: nothing is said";

    service.reply(kQuestionList, rowsReply(questions(3)));
    searchFor("三亚");
    service.reply(kQuestionList, reply("2001"));
    searchFor("三亚", 0.5);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0) << "the rows go";
    EXPECT_TRUE(d.sees("服务说不"));
    EXPECT_EQ(noticeIcon("服务说不"), "common_tips_failed");

    d.pump(3);
    service.reply(kQuestionList, rowsReply(questions(3)));
    searchFor("三亚");
    service.drop(kQuestionList);
    searchFor("三亚");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(d.sees("暂无问答"));
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
}

TEST_F(QuestionSearch, CompanionModeReadsRootAndOpensThePost) {
    open(true);
    EXPECT_TRUE(d.sees("输入关键词搜索约伴"));
    service.reply(kMatePath, matesReply(10));
    service.reply("tripmate/getMateDetail", harness::okReply(R"({"mateId":1,"fromCity":"三亚"})"));  // the post opened
    searchFor("三亚");
    EXPECT_EQ(callerFields(*service.lastRequest(kMatePath)), json(R"({"keyword":"三亚","toPage":"0","pageSize":"10"})"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfRowsInSection(0), 10);
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*table()));
    ASSERT_TRUE(d.tap("#三亚 03月01日求约伴# 同游1")) << d.describe();
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "MateDetailViewController");
    EXPECT_EQ(callerFields(*service.lastRequest("tripmate/getMateDetail")), json(R"({"mateId":"1","memberId":""})"));
    ASSERT_TRUE(d.back());
    d.pump(1);

    service.drop(kMatePath);
    searchFor("三亚");
    EXPECT_TRUE(d.sees("暂无约伴"));
}

TEST_F(QuestionSearch, AQuestionOpensWithItsWholeRecord) {
    service.notFound({"qa/getQuestionsById", "aw/answersList"});  // the detail's own requests
    harness::logIn("M1");
    open(false);
    service.reply(kQuestionList, rowsReply({question("Q1", json(R"({"memberId":"M1"})")), question("Q2")}));
    searchFor("问题");
    ASSERT_TRUE(d.tap("问题Q1"));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQQuestionDetailMyViewController");
    EXPECT_EQ(top()->title(), "我的问答");
    EXPECT_TRUE(d.sees("问题Q1")) << d.describe();
    EXPECT_EQ(service.requestCount("qa/getQuestionsById"), 0u) << "the record it was opened with";
    EXPECT_EQ(callerFields(*service.lastRequest("aw/answersList")), json(R"({"memberId":"M1","qtId":"Q1"})"));
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_TRUE(nav->isNavigationBarHidden()) << "back on the search the bar hides again";
    ASSERT_TRUE(d.tap("问题Q2"));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQQuestionDetailViewController");
    EXPECT_EQ(top()->title(), "游客Q2的问答");
    EXPECT_TRUE(d.sees("问题Q2"));
    EXPECT_EQ(service.requestCount("qa/getQuestionsById"), 0u);
}
