// A member's questions, answers and follows: the container's fetches and titles, the pages' rows,
// load-more and row taps.
#include "../CommunityFixture.h"

#include "community/questions/ZQCommunityListViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/QKSVInfiniteScrollingView.h"

using namespace communitytest;

namespace {

constexpr const char* kAnswers = "aw/searchAnswers";
constexpr const char* kFollows = "fc/searchFoucus";

class MemberLists : public CommunityTest {
protected:
    void open(const Routes::MemberQuestions& params) {
        auto screen = Router::screen(Routes::kMemberQuestions, params);
        ASSERT_TRUE(screen);
        push(screen, 1);
    }
    // The table of the page on screen.
    std::shared_ptr<pf::TableView> page() const {
        for (auto v = d.viewAt({187, 400}); v; v = v->superview()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
        }
        return nullptr;
    }
    void pullUp() {
        auto list = page();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        list->simulateDrag(0, -5000);
        d.pump(1);
    }
};

}  // namespace

TEST_F(MemberLists, TheMembersOwnListsFromTheMessageCentre) {
    harness::logIn("M1");
    service.reply(kQuestionList, rowsReply(questions(2)));
    open({.isMyCommunity = true});
    EXPECT_EQ(top()->title(), "我的问答");
    for (const char* tab : {"我的提问", "我的回答", "我的关注"}) EXPECT_TRUE(d.sees(tab)) << tab;
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)), json(R"({"memberId":"M1","type":"1"})"));
    EXPECT_EQ(pf::Analytics::shared().events().back(), "my_question");
    EXPECT_TRUE(d.sees("问题Q1"));

    // The answers: their own request, shown on the second page; load-more asks for page 1.
    service.reply(kAnswers, rowsReply(questions(15, "A")));
    ASSERT_TRUE(d.tap("我的回答"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kAnswers)), json(R"({"memberId":"M1"})"));
    EXPECT_EQ(pf::Analytics::shared().events().back(), "my_answer");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->numberOfRowsInSection(0), 15);
    auto footer = InfiniteScrolling::qkinfiniteScrollingView(*page());
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(InfiniteScrolling::qkshowsInfiniteScrolling(*page()));
    EXPECT_EQ(footer->rightLabel()->text(), "更多...");
    service.reply(kAnswers, rowsReply({}));
    pullUp();
    EXPECT_EQ(callerFields(*service.lastRequest(kAnswers)), json(R"({"toPage":"1","memberId":"M1"})"));
    EXPECT_EQ(footer->rightLabel()->text(), "已显示全部回答信息");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->numberOfRowsInSection(0), 15);

    // "refrishCellList" fetches the selected list again.
    const size_t answers = service.requestCount(kAnswers);
    pf::NotificationCenter::defaultCenter().post(ZQCommunityListViewController::kRefreshSelected);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kAnswers), answers + 1);
    EXPECT_EQ(service.lastRequest(kAnswers)->fields["toPage"].asString(), "") << "a first batch has no page";

    service.reply(kFollows, rowsReply({}));
    ASSERT_TRUE(d.tap("我的关注"));
    d.pump(1);
    EXPECT_TRUE(d.sees("暂无问答")) << "an empty batch";
}

TEST_F(MemberLists, AnotherMembersListsTitledByTheNameTheOpenerGives) {
    harness::logIn("M1");
    service.reply(kQuestionList, rowsReply({}));
    open({.memberId = "M7", .name = "小刚"});
    EXPECT_EQ(top()->title(), "小刚的问答");
    open({.memberId = "M7", .name = ""});
    EXPECT_EQ(top()->title(), "TA的问答");
    EXPECT_TRUE(d.sees("Ta的提问"));
    EXPECT_EQ(service.lastRequest(kQuestionList)->fields["memberId"].asString(), "M7");
    EXPECT_EQ(pf::Analytics::shared().events().back(), "other_question");
    EXPECT_TRUE(d.sees("暂无问答"));
}

TEST_F(MemberLists, OwnQuestionsShowTheirMarksAndATapClearsTheNewAnswers) {
    service.notFound({"qa/getQuestionsById", "aw/answersList"});  // the detail's own requests
    harness::logIn("M1");
    service.reply(kQuestionList, rowsReply({question("Q1", json(R"({"memberId":"M1","state":"0","newanswerNums":"2"})")),
                                            question("Q2", json(R"({"memberId":"M1","newanswerNums":"3","xsScore":"50"})"))}));
    open({.isMyCommunity = true});
    auto marks = d.findAll("新回答");
    EXPECT_EQ(marks.size(), 1u) << "a closed question shows its closed mark instead";
    EXPECT_TRUE(d.sees("已关闭"));
    EXPECT_TRUE(d.seesContaining("+50 问题Q2"));
    ASSERT_TRUE(d.tap("新回答"));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQQuestionDetailMyViewController") << "the own questions page opens the own detail";
    EXPECT_EQ(callerFields(*service.lastRequest("qa/getQuestionsById")), json(R"({"qtId":"Q2"})"));
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_FALSE(d.sees("新回答")) << "the mark is gone";
}

// The marks of an own question read `state` and `newanswerNums` by their integer value: closed
// at 0 (a state that is no number included), new answers from 1.
TEST_F(MemberLists, TheMarksReadTheStateAndTheNewAnswersByTheirIntegerValue) {
    harness::logIn("M1");
    const struct {
        const char* state;
        const char* newAnswers;
        bool closed;
        bool marked;
    } cases[] = {
        {"0", "2", true, false},    {" 0", "2", true, false},  {"关闭", "2", true, false},
        {"0.9", "2", true, false},  {" 1", " 2", false, true}, {"1态", "2条", false, true},
        {"+1", "+1", false, true},  {"-1", "1", false, true},  {"1", "0.9", false, false},
        {"1", "-1", false, false},  {"1", "条", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", " + c.newAnswers);
        service.reply(kQuestionList, rowsReply({question(
                                         "Q1", Value::makeDict({{"memberId", "M1"}, {"state", c.state},
                                                                {"newanswerNums", c.newAnswers}}))}));
        open({.isMyCommunity = true});
        EXPECT_EQ(d.sees("已关闭"), c.closed) << d.describe();
        EXPECT_EQ(d.sees("新回答"), c.marked);
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(MemberLists, ARowOfAnotherPageOpensTheDetailByTheAsker) {
    service.notFound({"qa/getQuestionsById", "aw/answersList"});  // the detail's own requests
    harness::logIn("M1");
    service.reply(kQuestionList, rowsReply({}));
    open({.isMyCommunity = true});
    service.reply(kFollows, rowsReply({question("F1", json(R"({"memberId":"M1"})")), question("F2")}));
    ASSERT_TRUE(d.tap("我的关注"));
    d.pump(1);
    ASSERT_TRUE(d.tap("问题F1"));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQQuestionDetailMyViewController");
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(d.tap("问题F2"));
    d.pump(1);
    EXPECT_EQ(top()->typeName(), "ZQQuestionDetailViewController");
    EXPECT_EQ(callerFields(*service.lastRequest("qa/getQuestionsById")), json(R"({"qtId":"F2"})"));
}

TEST_F(MemberLists, EachPageLoadsMoreOfItsOwnListAndANeverFetchedPageIsEmpty) {
    harness::logIn("M1");
    service.reply(kQuestionList, rowsReply(questions(15)));
    open({.isMyCommunity = true});
    // A swipe to the answers page fetches nothing and shows no other page's rows.
    ASSERT_TRUE(d.dragList(-250, 0, ZQCommunityListViewController::kPagesId));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kAnswers), 0u);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(d.sees("问题Q1"));

    // The answers fetched (the bar's tab is now 1), back on the questions page its load-more asks
    // for questions.
    service.reply(kAnswers, rowsReply(questions(2, "A")));
    ASSERT_TRUE(d.tap("我的回答"));
    d.pump(1);
    ASSERT_TRUE(d.dragList(250, 0, ZQCommunityListViewController::kPagesId));
    d.pump(1);
    ASSERT_TRUE(d.sees("问题Q1")) << d.describe();
    service.reply(kQuestionList, rowsReply(questions(1, "M")));
    pullUp();
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)), json(R"({"memberId":"M1","type":"1","toPage":"1"})"));
    EXPECT_EQ(service.requestCount(kAnswers), 1u);
}
