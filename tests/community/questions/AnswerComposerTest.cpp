// The answer and reply composer: what each mode sends, what a reply does, and the text's rules.
#include "AnswersFixture.h"

#include "community/questions/ZQPostCommentController.h"
#include "community/questions/ZQQuestionAnswerListModel.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextView.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace communitytest;

namespace {

class AnswerComposer : public AnswersTest {
protected:
    AnswerComposer() = default;
    explicit AnswerComposer(const pf::ScreenDriver::Options& driver) : AnswersTest(driver) {}

    std::shared_ptr<ZqvQuestionListModel> questionRecord = ZqvQuestionListModel::fromDictionary(question("q1"));
    std::shared_ptr<ZQQuestionAnswerListModel> answerRecord = ZQQuestionAnswerListModel::fromDictionary(
        answer("a1", json(R"({"awList":[{"answerId":"c0","answerContent":"旧评","answerType":"1"}]})")));
    std::shared_ptr<ZQQuestionSubAnswerModel> commentRecord = ZQQuestionSubAnswerModel::fromDictionary(json(
        R"({"answerId":"c1","questionId":"q1","memberId":"C1","userName":"评者","answerContent":"原评论","answerType":"1"})"));
    std::shared_ptr<ZQPostCommentController> composer;

    void SetUp() override {
        AnswersTest::SetUp();
        harness::logIn("M1");
        defaults().setString("avatarUrl", "http://x/me.png");
    }
    // Opens the composer of `mode` over a screen of the stack.
    void open(unsigned mode) {
        composer = std::make_shared<ZQPostCommentController>();
        composer->setQuestionModel(questionRecord);
        if (mode > 0) composer->setModel(answerRecord);
        if (mode == 2) composer->setSubModel(commentRecord);
        composer->setPostType(mode);
        push(composer);
    }
    std::shared_ptr<pf::TextView> text() const { return d.findAs<pf::TextView>("commentText"); }
};

class AnswerComposerOnASmallScreen : public AnswerComposer {
protected:
    AnswerComposerOnASmallScreen() : AnswerComposer({.device = pf::DeviceProfile::Screen320x480}) {}
};

}  // namespace

TEST_F(AnswerComposer, EachModeSendsItsFields) {
    service.reply("aw/saveAnswers", reply("1000", Value(0)));
    service.reply("aw/saveAnswersAnswer", reply("1000", json(R"({"answerId":"n1"})")));
    const struct {
        unsigned mode;
        const char* title;
        const char* path;
        const char* fields;
        const char* notice;
    } cases[] = {
        {0, "回答问题", "aw/saveAnswers",
         R"({"memberId":"M1","qtId":"q1","answers.answerContent":"我的话","answers.anMemberId":"M9"})", "回答成功"},
        {1, "回复答者a1的评论", "aw/saveAnswersAnswer",
         R"({"qtId":"q1","answerId":"a1","answers.answerContent":"我的话","answers.anMemberId":"Aa1","answerType":"1","frontContent":"回答a1"})",
         "评论成功"},
        {2, "回复评者的评论", "aw/saveAnswersAnswer",
         R"({"qtId":"q1","answerId":"a1","answers.answerContent":"我的话","answers.anMemberId":"C1","answerType":"2","frontContent":"原评论"})",
         "评论成功"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        EXPECT_EQ(composer->title(), c.title);
        ASSERT_TRUE(d.typeInto("commentText", "我的话")) << d.lastError();
        ASSERT_TRUE(d.tap("提交"));
        d.pump(0.2);
        EXPECT_EQ(callerFields(*service.lastRequest(c.path)), json(c.fields));
        EXPECT_EQ(noticeIcon(c.notice), "common_tips_ok");
        d.pump(1);
        EXPECT_FALSE(topAs<ZQPostCommentController>()) << "the composer leaves";
    }
}

TEST_F(AnswerComposer, ASavedReplyStandsFirstInTheAnswersComments) {
    service.reply("aw/saveAnswersAnswer", reply("1000", json(R"({"answerId":"n1"})")));
    open(1);
    ASSERT_TRUE(d.typeInto("commentText", "新评论"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    ASSERT_EQ(answerRecord->awList.size(), 2u);
    const auto& fresh = *answerRecord->awList.front();
    EXPECT_EQ(fresh.answerId, "n1");
    EXPECT_EQ(fresh.answerContent, "新评论");
    EXPECT_EQ(fresh.memberId, "M1");
    EXPECT_EQ(fresh.headportrait, "http://x/me.png");
    EXPECT_EQ(fresh.answerType, "1");
    EXPECT_EQ(fresh.anUserName, "答者a1");
    EXPECT_EQ(fresh.answerDate(), "刚刚");
}

// `data` read by its integer value, a number or a text: 1 earns the member points.
TEST_F(AnswerComposer, AnAnswerWithDataOneShowsPlusTwoASecondLater) {
    const std::pair<Value, bool> cases[] = {{Value(1), true},    {Value(0), false},     {Value(2), false},
                                            {Value("1"), true},  {Value(" 1"), true},   {Value("1分"), true},
                                            {Value(1.5), true},  {Value("0.9"), false}, {Value("-1"), false}};
    for (const auto& [data, earned] : cases) {
        SCOPED_TRACE(data.toJson());
        service.reply("aw/saveAnswers", reply("1000", data));
        open(0);
        ASSERT_TRUE(d.typeInto("commentText", "答"));
        ASSERT_TRUE(d.tap("提交"));
        d.pump(0.9);
        EXPECT_FALSE(d.sees("+ 2"));
        d.pump(0.2);
        EXPECT_EQ(d.sees("+ 2"), earned);
        d.pump(1.5);
        EXPECT_FALSE(d.sees("+ 2"));
    }
}

TEST_F(AnswerComposer, EmptyTextIsRefusedAndSpacesAreSent) {
    for (unsigned mode : {0u, 1u}) {
        open(mode);
        ASSERT_TRUE(d.tap("提交"));
        d.pump(0);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->alertMessage(), mode == 0 ? "请输入内容!" : "请输入评价!");
        ASSERT_TRUE(d.pressAlertButton("确认"));
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount("aw/saveAnswers") + service.requestCount("aw/saveAnswersAnswer"), 0u);
    service.reply("aw/saveAnswersAnswer", reply("1000", json(R"({"answerId":"n1"})")));
    ASSERT_TRUE(d.typeInto("commentText", "  "));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_EQ(service.lastRequest("aw/saveAnswersAnswer")->fields["answers.answerContent"].asString(), "  ");
}

TEST_F(AnswerComposer, ARefusalKeepsTheTextAndAHandledReplyOnlyHidesTheOverlay) {
    open(0);
    service.reply("aw/saveAnswers", reply("2002", Value::makeDict(), "会员信息不符"));
    ASSERT_TRUE(d.typeInto("commentText", "答"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(0.2);
    EXPECT_EQ(noticeIcon("回答失败"), "common_tips_failed");
    EXPECT_FALSE(d.sees("会员信息不符")) << "the service's message is not shown";
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->text(), "答");
    d.pump(2);

    service.reply("aw/saveAnswers", json(R"({"result":{"code":"8000","msg":"下线"}})"));
    ASSERT_TRUE(d.tap("提交"));
    d.pump(1);
    EXPECT_TRUE(topAs<ZQPostCommentController>());
    EXPECT_FALSE(d.sees("回答失败"));
    EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
}

TEST_F(AnswerComposer, ReturnInsertsNothingAndAPasteIsCutAtFiveHundred) {
    open(1);
    ASSERT_TRUE(d.typeInto("commentText", "ab"));
    EXPECT_EQ(pf::Keyboard::shared().returnKeyType(), pf::ReturnKeyType::Done) << "the keyboard's return key";
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->autocapitalizationType, pf::AutocapitalizationType::None);
    d.type("\n");
    ASSERT_NE(text(), nullptr);
    EXPECT_EQ(text()->text(), "ab");
    EXPECT_FALSE(text()->isFirstResponder()) << "Return closes the keyboard";
    ASSERT_TRUE(d.typeInto("commentText", "c"));
    ASSERT_NE(text(), nullptr);
    text()->pasteText(std::string(600, 'x'));
    EXPECT_EQ(text()->text().size(), 500u);
    EXPECT_EQ(text()->text().substr(0, 3), "abc");
    EXPECT_EQ(text()->typeText("y"), 0u) << "nothing more at 500";
}

TEST_F(AnswerComposerOnASmallScreen, TheInputsMoveUpWithTheKeyboard) {
    for (unsigned mode : {0u, 1u}) {
        SCOPED_TRACE(mode);
        open(mode);
        ASSERT_NE(text(), nullptr);
        EXPECT_FALSE(text()->isFirstResponder()) << "the keyboard does not come up by itself";
        EXPECT_TRUE(d.sees("说你想说的"));
        const pf::Rect textBefore = text()->frame();
        const pf::Rect viewBefore = composer->view()->frame();
        ASSERT_TRUE(d.typeInto("commentText", "好"));
        d.pump(0.5);
        EXPECT_TRUE(nav->isNavigationBarHidden());
        if (mode == 0) {
            EXPECT_FALSE(d.sees(questionRecord->questionTitle)) << "the question box hides";
            ASSERT_NE(text(), nullptr);
            EXPECT_LT(text()->frame().minY(), textBefore.minY());
        } else {
            EXPECT_EQ(composer->view()->frame().minY(), viewBefore.minY() - 44);
        }
        d.type("\n");
        d.pump(0.5);
        EXPECT_FALSE(nav->isNavigationBarHidden());
        ASSERT_NE(text(), nullptr);
        EXPECT_EQ(text()->frame(), textBefore);
        EXPECT_EQ(composer->view()->frame(), viewBefore);
    }
}
