// The asker's own question: its header by state, closing, the best answer and its row menu.
#include "AnswersFixture.h"

#include "base/RootRoutes.h"
#include "community/ZQQuestionSearchController.h"
#include "community/questions/ZQComQuestionViewController.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"

using namespace communitytest;

namespace {

class AskersDetail : public AnswersTest {
protected:
    std::shared_ptr<ZQQuestionDetailMyViewController> screen = std::make_shared<ZQQuestionDetailMyViewController>();
    std::shared_ptr<KTBTabBarController> tabs;

    void SetUp() override {
        AnswersTest::SetUp();
        harness::logIn("M9");
    }
    // Opens the member's question q1 (given whole) with `answers` as the first page.
    void open(const std::vector<Value>& answers, const Value& questionFields = Value::makeDict()) {
        service.reply(kAnswersList, rowsReply(answers));
        screen->setQuestionModel(ZqvQuestionListModel::fromDictionary(question("q1", questionFields)));
        push(screen);
    }
    // Opens q1 as a person does: the community tab bar's questions tab, its search for "问题", and
    // the row of the search's result (which gives the question whole).
    void openFromTheQuestionsTab(const std::vector<Value>& answers, const Value& questionFields) {
        tabs = std::make_shared<KTBTabBarController>();
        auto questionsTab = std::make_shared<ZQComQuestionViewController>();
        questionsTab->weakLastVC = tabs;
        tabs->setViewControllers({questionsTab});
        push(tabs, 0);
        ASSERT_TRUE(d.tap(ZQComQuestionViewController::kSearchPlaceholder)) << d.lastError();
        d.pump(1);
        service.reply(kQuestionList, rowsReply({question("q1", questionFields)}));
        ASSERT_TRUE(d.typeInto(ZQQuestionSearchController::kKeywordId, "问题"));
        ASSERT_TRUE(d.pressReturn());
        d.pump(1);
        service.reply(kAnswersList, rowsReply(answers));
        const std::string title = questionFields["questionTitle"].isString() ? questionFields["questionTitle"].asString() : "问题q1";
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(1);
        screen = topAs<ZQQuestionDetailMyViewController>();
        ASSERT_TRUE(screen);
    }
    std::shared_ptr<pf::Button> button(const std::string& id) const { return d.findAs<pf::Button>(id); }
};

}  // namespace

TEST_F(AskersDetail, TheHeaderShowsTheQuestionsState) {
    const struct {
        const char* fields;
        bool edit;
        const char* close;
        bool closeEnabled;
    } cases[] = {{R"({"state":"1"})", true, "关闭问题", true},
                 {R"({"state":"0"})", false, "已关闭", false},
                 {R"({"state":null})", false, "已关闭", false},
                 {R"({"state":"1","existBestAnswer":"1"})", false, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        screen = std::make_shared<ZQQuestionDetailMyViewController>();
        open(answersNamed(1), json(c.fields));
        EXPECT_EQ(screen->title(), "我的问答");
        EXPECT_EQ(d.sees("编辑"), c.edit);
        if (!c.close) {
            EXPECT_FALSE(d.sees("关闭问题"));
            EXPECT_FALSE(d.sees("已关闭"));
            continue;
        }
        auto close = d.findAs<pf::Button>(c.close);
        ASSERT_TRUE(close) << d.describe();
        EXPECT_EQ(close->isEnabled(), c.closeEnabled);
    }
}

TEST_F(AskersDetail, ClosingAsksFirstAndLeavesAfterTheServiceCloses) {
    int closedNotices = 0;
    pf::NotificationCenter::defaultCenter().addObserver(this, "refrishMyCommunityList",
                                                        [&](const pf::Notification&) { ++closedNotices; });
    openFromTheQuestionsTab(answersNamed(1), json(R"({"memberId":"M9","state":"1"})"));
    ASSERT_TRUE(d.tap("关闭问题"));
    d.pump(0);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "信息提示");
    EXPECT_EQ(alert()->alertMessage(), "确定要关闭问题？");
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_EQ(service.requestCount("qa/updateState"), 0u);

    service.reply("qa/updateState", reply("2001"));
    ASSERT_TRUE(d.tap("关闭问题"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    EXPECT_EQ(noticeIcon("问题关闭失败，请稍后重试！"), "common_tips_failed");
    d.pump(3);

    service.reply("qa/updateState", reply("1000"));
    service.reply(kQuestionList, rowsReply(questions(2)));
    const size_t listsBefore = service.requestCount(kQuestionList);
    ASSERT_TRUE(d.tap("关闭问题"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    // Opened with the record alone: the record's id goes with the close.
    EXPECT_EQ(callerFields(*service.lastRequest("qa/updateState")), json(R"({"qtId":"q1"})"));
    EXPECT_EQ(noticeIcon("问题关闭成功！"), "common_tips_ok");
    ASSERT_EQ(service.requestCount(kQuestionList), listsBefore + 1) << "the questions tab loads its first page again";
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)), json(R"({"type":"2","toPage":"0"})"));
    EXPECT_EQ(closedNotices, 1);
    EXPECT_TRUE(topAs<ZQQuestionDetailMyViewController>()) << "it leaves 2 s later";
    d.pump(2);
    EXPECT_FALSE(topAs<ZQQuestionDetailMyViewController>());
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(AskersDetail, TheBestAnswerIsOfferedOnEveryRowUntilChosen) {
    open({answer("a1"), answer("a2")});
    EXPECT_EQ(rowsWithBestButton(), (std::vector<std::string>{"回答a1", "回答a2"}));

    ASSERT_TRUE(tapBestButtonOf("回答a2"));
    d.pump(0);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "确定将此条回答设定为最佳答案吗？最佳答案只能设置一次哦~");
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_EQ(service.requestCount("aw/updateAnswer"), 0u);

    const struct {
        Value reply;
        bool drop;
        bool notice;
    } failures[] = {{reply("2001"), false, true}, {Value(), true, true},
                    {json(R"({"result":{"code":"","msg":""}})"), false, false}};
    for (const auto& f : failures) {
        if (f.drop) {
            service.drop("aw/updateAnswer");
        } else {
            service.reply("aw/updateAnswer", f.reply);
        }
        ASSERT_TRUE(tapBestButtonOf("回答a2"));
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(0.5);
        EXPECT_EQ(noticeIcon("设置失败，请稍后重试"), f.notice ? "common_tips_failed" : "");
        d.pump(3);
    }

    service.reply("aw/updateAnswer", reply("1000"));
    service.reply(kAnswersList, rowsReply({answer("a1"), answer("a2", json(R"({"bestAnswer":1})"))}));
    const size_t pagesBefore = service.requestCount(kAnswersList);
    ASSERT_TRUE(tapBestButtonOf("回答a2"));
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("aw/updateAnswer")), json(R"({"answerId":"a2","memberId":"M9"})"));
    EXPECT_EQ(service.requestCount(kAnswersList), pagesBefore + 1) << "the answers are asked for again";
    EXPECT_EQ(rowsWithBestButton(), std::vector<std::string>{"回答a2"});
    EXPECT_FALSE(d.sees("关闭问题")) << "the header loses its close button";
    ASSERT_TRUE(tapBestButtonOf("回答a2"));
    d.pump(0);
    EXPECT_EQ(noticeIcon("已经设置过最佳答案！"), "common_tips_failed");
}

TEST_F(AskersDetail, AnotherMemberSeesTheButtonOnTheBestAnswerOnlyAndItDoesNothing) {
    harness::logIn("M1");
    auto other = std::make_shared<ZQQuestionDetailViewController>();
    service.reply(kAnswersList, rowsReply({answer("a1"), answer("a2", json(R"({"bestAnswer":1})"))}));
    other->setQuestionModel(ZqvQuestionListModel::fromDictionary(question("q1")));
    push(other, 1);
    EXPECT_EQ(rowsWithBestButton(), std::vector<std::string>{"回答a2"});
    ASSERT_TRUE(tapBestButtonOf("回答a2"));
    d.pump(0);
    EXPECT_FALSE(alert());
    EXPECT_FALSE(d.sees("已经设置过最佳答案！"));
}

TEST_F(AskersDetail, EveryRowMenuIsAnotherMembersWithoutLogin) {
    open({answer("mine", json(R"({"memberId":"M9"})"))});
    expectRowMenus("M9", {{"回答mine", false, {"取消", "评论", "举报评论"}},
                           {"回答mine", true, {"取消", "评论", "举报评论", "删除评论"}}});
}

TEST_F(AskersDetail, EditOpensTheComposerOnTheQuestion) {
    service.notFound({"member/detailsSecurity", "score/queryScore"});  // the composer's own requests
    open(answersNamed(1), json(R"({"state":"1"})"));
    ASSERT_TRUE(d.tap("编辑"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQPublishQuesetionViewController>());
}

TEST_F(AskersDetail, AnEditSavedFromTheQuestionsTabHasTheTabAskForItsFirstPageOnItsReturn) {
    service.notFound({"member/detailsSecurity", "score/queryScore"});  // the composer's own requests
    // The root menu's way back: the stack down to the community tab bar.
    Router::registerAction(Routes::kPopToMenu, [this](const Routes::PopToMenu&, const auto&, auto) {
        nav->popToViewController(tabs, false);
    });
    openFromTheQuestionsTab(answersNamed(1),
                            json(R"({"memberId":"M9","state":"1","questionTitle":"去三亚玩什么好","questionContent":"想知道"})"));
    ASSERT_TRUE(d.tap("编辑"));
    d.pump(1);
    ASSERT_TRUE(topAs<ZQPublishQuesetionViewController>());
    service.reply("qa/saveQuestioins", reply("1000"));
    ASSERT_TRUE(d.tap("发布"));
    d.pump(0.5);
    EXPECT_EQ(service.lastRequest("qa/saveQuestioins")->fields["qtId"].asString(), "q1");
    const size_t listsBefore = service.requestCount(kQuestionList);
    d.pump(2);
    EXPECT_EQ(top(), tabs) << "back on the community tab bar";
    EXPECT_EQ(service.requestCount(kQuestionList), listsBefore + 1) << "the questions tab asks for its first page";
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionList)), json(R"({"type":"2","toPage":"0"})"));
}
