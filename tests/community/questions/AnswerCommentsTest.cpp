// The comments under an answer: paging, their rows, their menus by role, deleting and reporting.
#include "AnswersFixture.h"

#include "base/Contracts.h"
#include "community/questions/ZQPostCommentController.h"
#include "community/questions/ZQQuestionSubCommentController.h"
#include "community/ZQTrendReportViewController.h"
#include "platform/ui/Label.h"
#include "widgets/QRVRefresh.h"
#include "widgets/QRVRefreshFooter.h"

using namespace communitytest;

namespace {

constexpr const char* kComments = "aw/anAnList";

Value comment(const std::string& id, const Value& fields = Value::makeDict()) {
    Value c = Value::makeDict({{"answerId", id},
                               {"questionId", "q1"},
                               {"answerFrontId", "F" + id},
                               {"answerContent", "评论" + id},
                               {"answerDate", "2026-01-15 09:00:00"},
                               {"userName", "评者" + id},
                               {"memberId", "C" + id},
                               {"answerType", "1"}});
    for (const auto& [key, value] : fields.dict()) c.set(key, value);
    return c;
}

std::vector<Value> commentsNamed(int count, const std::string& prefix = "c") {
    std::vector<Value> out;
    for (int i = 1; i <= count; ++i) out.push_back(comment(prefix + std::to_string(i)));
    return out;
}

class AnswerComments : public AnswersTest {
protected:
    std::shared_ptr<ZQQuestionAnswerListModel> answerRecord = ZQQuestionAnswerListModel::fromDictionary(answer("a1"));
    std::shared_ptr<ZQQuestionSubCommentController> screen;
    std::function<void(const Contracts::LoggedIn&)> loginDone;

    void SetUp() override {
        AnswersTest::SetUp();
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            loginDone = std::move(done);
        });
    }
    void open(const std::vector<Value>& comments) {
        service.reply(kComments, rowsReply(comments));
        screen = std::make_shared<ZQQuestionSubCommentController>();
        screen->setQuestionModel(ZqvQuestionListModel::fromDictionary(question("q1")));
        screen->setModel(answerRecord);
        push(screen);
    }
    std::shared_ptr<pf::TableView> list() const { return d.findAs<pf::TableView>(ZQQuestionSubCommentController::kListId); }
    void pullUp() {
        auto l = list();
        ASSERT_NE(l, nullptr);
        l->setContentOffset(l->minimumContentOffset());
        ASSERT_TRUE(d.dragList(0, -5000, ZQQuestionSubCommentController::kListId)) << d.lastError();
        d.pump(1);
    }
};

}  // namespace

TEST_F(AnswerComments, PagesOfTenAndPageZeroOnEveryAppearance) {
    open(commentsNamed(10));
    EXPECT_EQ(screen->title(), "评论");
    EXPECT_EQ(callerFields(*service.lastRequest(kComments)), json(R"({"answerId":"a1","toPage":"0"})"));
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfRowsInSection(0), 10);
    EXPECT_FALSE(QRVRefresh::qrvRefreshFooter(*list())->hidden) << "ten comments: more may follow";
    service.reply(kComments, rowsReply(commentsNamed(2, "d")));
    pullUp();
    EXPECT_EQ(service.lastRequest(kComments)->fields["toPage"].asString(), "1");
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfRowsInSection(0), 12);
    EXPECT_EQ(QRVRefresh::qrvRefreshFooter(*list())->state(), QRVRefreshFooter::NoMoreData);

    service.reply(kComments, rowsReply(commentsNamed(9)));
    const size_t asked = service.requestCount(kComments);
    ASSERT_TRUE(d.tap("添加评论"));
    d.pump(0);
    ASSERT_TRUE(loginDone) << "logged out: the login sheet first";
    harness::logIn("M1");
    loginDone({});
    d.pump(1);
    ASSERT_TRUE(topAs<ZQPostCommentController>());
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(service.requestCount(kComments), asked + 1);
    EXPECT_EQ(service.lastRequest(kComments)->fields["toPage"].asString(), "0");
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->numberOfRowsInSection(0), 9);
    EXPECT_TRUE(QRVRefresh::qrvRefreshFooter(*list())->hidden) << "nine comments: one page";
}

TEST_F(AnswerComments, ARepliedCommentNamesWhoItAnswersInRed) {
    open({comment("c1", json(R"({"answerType":"2","anUserName":"老王"})")),
          comment("c2", json(R"({"answerType":"2","anUserName":null,"anMemberId":"M77"})")),
          comment("c3")});
    EXPECT_TRUE(d.sees("回复老王:评论c1")) << d.describe();
    auto byId = d.findAs<pf::Label>("回复M77:评论c2");
    ASSERT_TRUE(byId);
    const auto runs = byId->attributedText().attributesAt(2);
    EXPECT_EQ(runs.foregroundColor, pf::Color::rgb255(255, 0, 0));
    EXPECT_TRUE(d.sees("评论c3"));
}

TEST_F(AnswerComments, RowMenusByRoleAndTheirActions) {
    harness::logIn("M1");
    open({comment("mine", json(R"({"memberId":"M1"})")), comment("theirs", json(R"({"memberId":"C2"})"))});
    expectRowMenus("M1", {{"评论mine", true, {"取消", "删除评论"}},
                           {"评论theirs", false, {"取消", "评论", "举报评论"}},
                           {"评论theirs", true, {"取消", "评论", "举报评论", "删除评论"}}});
    service.reply(kComments, rowsReply({comment("mine", json(R"({"memberId":"M1"})")), comment("theirs", json(R"({"memberId":"C2"})"))}));
    ASSERT_TRUE(chooseFromRowMenu("评论theirs", "评论"));
    ASSERT_TRUE(topAs<ZQPostCommentController>());
    EXPECT_EQ(top()->title(), "回复评者theirs的评论");
    ASSERT_TRUE(d.back());
    d.pump(1);
    ASSERT_TRUE(chooseFromRowMenu("评论theirs", "举报评论"));
    ASSERT_TRUE(topAs<ZQTrendReportViewController>());
    service.reply("report/createReport", reply("1000"));
    ASSERT_TRUE(d.tap("其它"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest("report/createReport")),
              json(R"({"memberId":"M1","content":"其它","type":"问答-回答","targetId":"Ftheirs"})"));
}

TEST_F(AnswerComments, DeletingWaitsForTheServiceAndTheAnswerFollows) {
    harness::logIn("M1");
    open({comment("mine", json(R"({"memberId":"M1"})")), comment("c2")});
    service.reply("aw/deleteAnswer", reply("2002", Value::makeDict(), "无权删除"));
    ASSERT_TRUE(chooseFromRowMenu("评论mine", "删除评论", 0.5));
    EXPECT_EQ(noticeIcon("无权删除"), "common_tips_failed");
    EXPECT_TRUE(d.sees("评论mine"));
    d.pump(3);

    service.reply("aw/deleteAnswer", reply("1000"));
    ASSERT_TRUE(chooseFromRowMenu("评论mine", "删除评论"));
    EXPECT_EQ(callerFields(*service.lastRequest("aw/deleteAnswer")), json(R"({"answerId":"mine"})"));
    EXPECT_FALSE(d.sees("评论mine"));
    ASSERT_EQ(answerRecord->awList.size(), 1u);
    EXPECT_EQ(answerRecord->awList[0]->answerId, "c2");
}

TEST_F(AnswerComments, LoggedOutARowTapAsksForALoginThenOpensThatMenu) {
    open({comment("c1")});
    ASSERT_TRUE(tapRow("评论c1"));
    d.pump(0);
    EXPECT_FALSE(sheet());
    ASSERT_TRUE(loginDone);
    harness::logIn("M1");
    loginDone({});
    d.pump(0.5);
    EXPECT_EQ(sheetTitles(), (std::vector<std::string>{"取消", "评论", "举报评论"}));
}
