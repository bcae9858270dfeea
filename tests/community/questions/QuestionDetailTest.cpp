// Another member's question: loading by id, the header and its count, paging the answers,
// up-votes, following, the menus, deleting an answer and the hand-over to the asker's screen.
#include "AnswersFixture.h"

#include "base/Contracts.h"
#include "community/questions/QuestionAnswerCell.h"
#include "community/questions/ZQPostCommentController.h"
#include "community/questions/ZQQuestionDetailMyViewController.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "community/questions/ZQQuestionSubCommentController.h"
#include "base/RootRoutes.h"
#include "community/ZQTrendReportViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopoverMenu.h"
#include "support/Json.h"
#include "support/ViewTree.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/ViewLoading.h"
#include "widgets/EaseLoadingView.h"

using namespace communitytest;

namespace {

class QuestionDetail : public AnswersTest {
protected:
    std::shared_ptr<ZQQuestionDetailViewController> screen = std::make_shared<ZQQuestionDetailViewController>();
    std::function<void(const Contracts::LoggedIn&)> loginDone;
    int loginsAsked = 0;

    void SetUp() override {
        AnswersTest::SetUp();
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginsAsked;
            loginDone = std::move(done);
        });
    }
    // Opens question q1 by id with `answers` as the first page.
    void open(const std::vector<Value>& answers, const Value& questionFields = Value::makeDict()) {
        Value q = question("q1", questionFields);
        service.reply(kQuestionById, reply("1000", q));
        service.reply(kAnswersList, rowsReply(answers));
        screen->setQtId("q1");
        push(screen, 1);
    }
    std::shared_ptr<QKSVInfiniteScrollingView> footer() const {
        return harness::found(table(), "the answers' list") ? InfiniteScrolling::qkinfiniteScrollingView(*table()) : nullptr;
    }
    void pullUp() {
        auto list = table();
        ASSERT_NE(list, nullptr);
        list->setContentOffset(list->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -5000, QuestionDetailScreen::kListId)) << d.lastError();
        d.pump(1);
    }
    // The floating "+ 1" over an up-vote button, while it shows.
    bool floatingPlusOne() const {
        std::function<bool(const pf::View&)> walk = [&](const pf::View& v) {
            auto label = dynamic_cast<const pf::Label*>(&v);
            if (label && !label->hidden && label->text() == "+ 1") return true;
            for (const auto& sub : v.subviews()) {
                if (walk(*sub)) return true;
            }
            return false;
        };
        return walk(*screen->view());
    }
    std::shared_ptr<pf::Button> upvoteOf(const std::string& answerText) const {
        for (auto v = d.find(answerText); v; v = v->superview()) {
            if (auto cell = std::dynamic_pointer_cast<QuestionAnswerCell>(v)) return cell->number_button();
        }
        return nullptr;
    }
    void logInThroughTheSheet(const std::string& memberId) {
        harness::logIn(memberId);
        ASSERT_TRUE(loginDone);
        loginDone({});
        d.pump(1);
    }
};

}  // namespace

TEST_F(QuestionDetail, LoadsTheQuestionByIdThenItsFirstAnswerPage) {
    harness::logIn("M1");
    open(answersNamed(2));
    EXPECT_EQ(callerFields(*service.lastRequest(kQuestionById)), json(R"({"qtId":"q1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kAnswersList)), json(R"({"qtId":"q1","memberId":"M1"})"))
        << "no page for the first page";
    EXPECT_EQ(screen->title(), "游客q1的问答");
    EXPECT_TRUE(d.sees("共7条回答")) << d.describe();
    EXPECT_TRUE(d.sees("回答a1"));
    EXPECT_TRUE(d.sees("回答a2"));
    ASSERT_NE(footer(), nullptr);
    EXPECT_TRUE(footer()->hidden) << "two answers: no footer";
}

TEST_F(QuestionDetail, TitleCountAndFooterFollowTheReplies) {
    const struct {
        const char* name;
        int answers;
        const char* title;
        const char* count;
        bool footer;
    } cases[] = {{"", 0, "TA的问答", "暂无回答", false},
                 {"张三", 3, "张三的问答", "共7条回答", true},
                 {"张三", 1, "张三的问答", "共7条回答", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        screen = std::make_shared<ZQQuestionDetailViewController>();
        open(answersNamed(c.answers), Value::makeDict({{"userName", c.name}}));
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_TRUE(d.sees(c.count)) << d.describe();
        ASSERT_NE(footer(), nullptr);
        EXPECT_EQ(footer()->hidden, !c.footer);
    }
}

TEST_F(QuestionDetail, PullingUpAsksTheNextPageEvenAfterAnEmptyOne) {
    open(answersNamed(3));
    service.reply(kAnswersList, rowsReply(answersNamed(2, "b")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kAnswersList)->fields["toPage"].asString(), "1");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 5);
    service.reply(kAnswersList, rowsReply({}));
    pullUp();
    EXPECT_EQ(service.lastRequest(kAnswersList)->fields["toPage"].asString(), "2");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 5);
    EXPECT_TRUE(d.sees("已显示全部回复")) << d.describe();
    // Each further pull asks for the next page.
    service.reply(kAnswersList, rowsReply(answersNamed(1, "c")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kAnswersList)->fields["toPage"].asString(), "3");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 6);
}

TEST_F(QuestionDetail, AFailedPageIsAskedForAgainAndKeepsTheRows) {
    open(answersNamed(3));
    service.drop(kAnswersList);
    pullUp();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 3);
    service.reply(kAnswersList, rowsReply(answersNamed(1, "b")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kAnswersList)->fields["toPage"].asString(), "1");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 4);
}

// The table waits under the loading view while the question and its first page load, and shows
// when the page has answered, whatever it said.
TEST_F(QuestionDetail, TheTableWaitsUnderTheLoadingCoverUntilTheFirstPageAnswers) {
    auto loadingShown = [&] {
        auto loading = ViewLoading::loadingView(screen->view());
        return loading && loading->superview() && !loading->hidden;
    };
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failed first page" : "an answered first page");
        screen = std::make_shared<ZQQuestionDetailViewController>();
        service.reply(kQuestionById, reply("1000", question("q1")));
        if (fails) {
            service.drop(kAnswersList);
        } else {
            service.reply(kAnswersList, rowsReply(answersNamed(3)));
        }
        service.delay(kQuestionById, 2);
        service.delay(kAnswersList, 2);
        const size_t asked = service.requestCount(kAnswersList);
        screen->setQtId("q1");
        push(screen, 0.5);
        EXPECT_TRUE(loadingShown());
        EXPECT_FALSE(d.find(QuestionDetailScreen::kListId)) << "the question loads: no table yet";
        d.pump(2);
        ASSERT_EQ(service.requestCount(kAnswersList), asked + 1) << "the first page is on its way";
        EXPECT_TRUE(loadingShown());
        EXPECT_FALSE(d.find(QuestionDetailScreen::kListId)) << "the first page loads: no table yet";
        d.pump(2.5);
        EXPECT_FALSE(loadingShown());
        ASSERT_TRUE(d.find(QuestionDetailScreen::kListId)) << d.describe();
        EXPECT_EQ(d.sees("回答a1"), !fails);
        service.delay(kQuestionById, 0);
        service.delay(kAnswersList, 0);
    }
}

// A first page that fails keeps the answers shown and takes the footer away; a refused one keeps
// both.
TEST_F(QuestionDetail, AFailedFirstPageHidesTheFooterAndKeepsTheAnswers) {
    open(answersNamed(3));
    ASSERT_NE(footer(), nullptr);
    ASSERT_FALSE(footer()->hidden);
    auto pullDown = [&] {
        ASSERT_NE(table(), nullptr);
        table()->setContentOffset(table()->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, 300, QuestionDetailScreen::kListId)) << d.lastError();
        d.pump(1);
    };
    service.reply(kAnswersList, harness::refusedReply("稍后再试"));
    pullDown();
    EXPECT_EQ(service.requestCount(kAnswersList), 2u);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 3);
    ASSERT_NE(footer(), nullptr);
    EXPECT_FALSE(footer()->hidden) << "a refusal leaves the footer";
    service.drop(kAnswersList);
    pullDown();
    EXPECT_EQ(service.requestCount(kAnswersList), 3u);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->numberOfSections(), 3);
    ASSERT_NE(footer(), nullptr);
    EXPECT_TRUE(footer()->hidden) << "a failure takes it away";
    EXPECT_TRUE(d.sees("回答a1"));
}

TEST_F(QuestionDetail, TheMembersOwnQuestionHandsOverAtOnce) {
    harness::logIn("M9");
    open(answersNamed(2));
    EXPECT_TRUE(topAs<ZQQuestionDetailMyViewController>()) << "the asker's screen is on top";
    ASSERT_NE(topAs<ZQQuestionDetailMyViewController>(), nullptr);
    EXPECT_EQ(topAs<ZQQuestionDetailMyViewController>()->title(), "我的问答");
    EXPECT_EQ(service.requestCount(kAnswersList), 1u) << "only the asker's screen asks for answers";
}

TEST_F(QuestionDetail, BackFromTheHandedOverScreenReturnsToTheCommunityPane) {
    std::vector<Routes::ReturnToContainer> asked;
    Router::registerAction(Routes::kReturnToContainer,
                           [&](const Routes::ReturnToContainer& p, const auto&, auto) { asked.push_back(p); });
    harness::logIn("M9");
    open(answersNamed(1));
    ASSERT_TRUE(topAs<ZQQuestionDetailMyViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(describe(asked[0]), harness::json(R"({"state":2,"popAnimated":true,"stateAnimated":true})"));
}

TEST_F(QuestionDetail, UpVotesTurnOnlyOnAcceptedReplies) {
    open({answer("a1", json(R"({"upvoteNums":"0","upvoteState":"0"})"))});
    auto button = upvoteOf("回答a1");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitleColor(), pf::Color::rgb255(128, 128, 128));
    EXPECT_EQ(button->currentImage()->name(), "upvote_dislike");

    service.reply("up/addUpvote", reply("2001"));
    ASSERT_TRUE(d.tapView(button)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(button->currentTitle(), "0") << "a refusal changes nothing";

    service.reply("up/addUpvote", reply("1000"));
    ASSERT_TRUE(d.tapView(button));
    d.pump(0.1);
    EXPECT_EQ(callerFields(*service.lastRequest("up/addUpvote")), json(R"({"qtId":"q1","answerId":"a1","upvoteState":"1"})"));
    EXPECT_TRUE(floatingPlusOne()) << "the floating label while it rises";
    d.pump(0.5);
    EXPECT_FALSE(floatingPlusOne());
    EXPECT_EQ(button->currentTitle(), "1");
    EXPECT_EQ(button->currentTitleColor(), pf::Color::rgb255(240, 60, 70));
    EXPECT_EQ(button->currentImage()->name(), "upvote_like");

    ASSERT_TRUE(d.tapView(button));
    d.pump(0.1);
    EXPECT_EQ(service.lastRequest("up/addUpvote")->fields["upvoteState"].asString(), "0");
    EXPECT_FALSE(floatingPlusOne()) << "no animation when taking back";
    EXPECT_EQ(button->currentTitle(), "0");
}

TEST_F(QuestionDetail, FollowAndUnfollowRestyleOnlyOnAcceptance) {
    harness::logIn("M1");
    int refreshes = 0;
    auto token = pf::NotificationCenter::defaultCenter().addObserver(this, "refrishCellList",
                                                                      [&](const pf::Notification&) { ++refreshes; });
    open(answersNamed(1));
    service.reply("fc/focusQuestion", reply("2001", Value::makeDict(), "已关注过"));
    ASSERT_TRUE(d.tap("关注")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), "提示");
    EXPECT_EQ(alert()->alertMessage(), "已关注过");
    EXPECT_EQ(alert()->buttonTitles(), std::vector<std::string>{"取消"});
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_EQ(refreshes, 1);

    service.reply("fc/focusQuestion", reply("1000"));
    ASSERT_TRUE(d.tap("关注"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("fc/focusQuestion")), json(R"({"qtId":"q1","fmemberId":"M9"})"));
    auto following = d.findAs<pf::Button>("取消关注");
    ASSERT_TRUE(following) << d.describe();
    EXPECT_EQ(following->currentTitleColor(), pf::Color::white());
    EXPECT_EQ(following->backgroundColor, pf::Color::rgb255(255, 55, 96));
    EXPECT_EQ(refreshes, 2);

    service.reply("fc/cancelFocus", reply("1000"));
    ASSERT_TRUE(d.tap("取消关注"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("fc/cancelFocus")), json(R"({"qtId":"q1","fmemberId":"M9"})"));
    EXPECT_TRUE(d.sees("关注"));
    EXPECT_EQ(refreshes, 3);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    (void)token;
}

TEST_F(QuestionDetail, LoggedOutFollowAsksForALoginAndSendsNothing) {
    open(answersNamed(1));
    ASSERT_TRUE(d.tap("关注"));
    d.pump(0);
    EXPECT_EQ(loginsAsked, 1);
    logInThroughTheSheet("M5");
    EXPECT_EQ(service.requestCount("fc/focusQuestion"), 0u);
    EXPECT_TRUE(topAs<ZQQuestionDetailViewController>());

    screen = std::make_shared<ZQQuestionDetailViewController>();
    defaults().removeObjectForKey("usermemberid");
    open(answersNamed(1));
    ASSERT_TRUE(d.tap("关注"));
    logInThroughTheSheet("M9");
    EXPECT_TRUE(topAs<ZQQuestionDetailMyViewController>()) << "the asker logged in";
}

TEST_F(QuestionDetail, RowMenusFollowAuthorshipAndTheAdministratorFlag) {
    harness::logIn("M1");
    open({answer("own", json(R"({"memberId":"M1"})")), answer("best", json(R"({"memberId":"M1","bestAnswer":1})")),
          answer("other", json(R"({"memberId":"M2"})"))});
    expectRowMenus("M1", {{"回答own", false, {"取消", "删除评论"}},
                           {"回答own", true, {"取消", "删除评论"}},
                           {"回答best", false, {"取消", "评论"}},
                           {"回答best", true, {"取消", "评论", "删除评论"}},
                           {"回答other", false, {"取消", "评论", "举报评论"}},
                           {"回答other", true, {"取消", "评论", "举报评论", "删除评论"}}});
}

TEST_F(QuestionDetail, MenuEntriesOpenTheComposerTheReportAndTheComments) {
    service.notFound({"aw/anAnList"});  // the comments screen's own list
    harness::logIn("M1");
    open({answer("a1", json(R"({"memberId":"M2","awList":[{"answerId":"c1","answerContent":"评1","answerType":"1"}]})"))});
    ASSERT_TRUE(chooseFromRowMenu("回答a1", "评论"));
    ASSERT_TRUE(topAs<ZQPostCommentController>());
    EXPECT_EQ(top()->title(), "回复答者a1的评论");
    ASSERT_TRUE(d.back());
    d.pump(1);

    ASSERT_TRUE(chooseFromRowMenu("回答a1", "举报评论"));
    ASSERT_TRUE(topAs<ZQTrendReportViewController>());
    ASSERT_TRUE(d.back());
    d.pump(1);

    ASSERT_TRUE(d.tap("1条评论")) << d.describe();
    d.pump(1);
    EXPECT_TRUE(topAs<ZQQuestionSubCommentController>());
}

TEST_F(QuestionDetail, TheDotsMenuReportsTheQuestion) {
    open(answersNamed(1));
    ASSERT_TRUE(d.tap("更多")) << d.lastError();
    d.pump(0);
    ASSERT_TRUE(d.tap("举报")) << d.describe();
    d.pump(0);
    EXPECT_EQ(sheetTitles(), (std::vector<std::string>{"举报", "取消"}));
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQQuestionDetailViewController>()) << "cancel does nothing";

    ASSERT_TRUE(d.tap("更多"));
    d.pump(0);
    EXPECT_FALSE(d.sees("举报")) << "the second tap only resets the button";
    ASSERT_TRUE(d.tap("更多"));
    d.pump(0);
    ASSERT_TRUE(d.tap("举报"));
    ASSERT_TRUE(d.pressAlertButton("举报"));
    d.pump(1);
    ASSERT_TRUE(topAs<ZQTrendReportViewController>());
    service.reply("report/createReport", reply("1000"));
    ASSERT_TRUE(d.tap("涉黄暴力"));
    harness::logIn("M1");
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("report/createReport")),
              json(R"({"memberId":"M1","content":"涉黄暴力","type":"问答-问题","targetId":"q1"})"));
}

TEST_F(QuestionDetail, DeletingAnAnswerWaitsForTheService) {
    harness::logIn("M1");
    open({answer("a1", json(R"({"memberId":"M1"})")), answer("a2", json(R"({"memberId":"M1"})")),
          answer("a3", json(R"({"memberId":"M1"})"))});
    const struct {
        const char* path;
        bool drop;
        Value reply;
        const char* notice;
    } refusals[] = {{"aw/deleteAnswer", false, reply("2002", Value::makeDict(), "无权删除"), "无权删除"},
                    {"aw/deleteAnswer", true, Value(), "网络连接异常,请检查网络设置"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.notice);
        if (r.drop) {
            service.drop(r.path);
        } else {
            service.reply(r.path, r.reply);
        }
        ASSERT_TRUE(chooseFromRowMenu("回答a1", "删除评论", 0.5));
        EXPECT_EQ(noticeIcon(r.notice), "common_tips_failed") << d.describe();
        EXPECT_TRUE(d.sees("回答a1")) << "the row stays";
        d.pump(3);
    }
    service.reply("aw/deleteAnswer", reply("1000"));
    ASSERT_TRUE(chooseFromRowMenu("回答a1", "删除评论"));
    EXPECT_EQ(callerFields(*service.lastRequest("aw/deleteAnswer")), json(R"({"answerId":"a1"})"));
    EXPECT_FALSE(d.sees("回答a1"));
    EXPECT_TRUE(d.sees("共2条回答"));
    for (const char* row : {"回答a2", "回答a3"}) {
        ASSERT_TRUE(chooseFromRowMenu(row, "删除评论"));
    }
    EXPECT_TRUE(d.sees("暂无回答"));
}
