// The points of the questions read by their integer value, as the screens read them: a question's
// reward on the member's own questions page and on an edited question, the usable points a reward
// is held to, and the reward typed. Each is the integer part of a plain decimal ("10.555" 10), and
// 0 for anything else ("-10", "", "1e3").
#include "../CommunityFixture.h"

#include "base/screens/PointsScreens.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "platform/ui/TextField.h"
#include "support/RouteStandIn.h"

using namespace communitytest;

namespace {

constexpr const char* kPointsQuery = "score/queryScore";

class IntegerAmounts : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        harness::logIn("M1");
        harness::standIn(Routes::kScoreRechargeForShortfall);
        service.notFound({"member/detailsSecurity", "qa/getQuestionsById", "aw/answersList"});
        service.reply(kPointsQuery, reply("1000", json(R"({"usable_score":"300"})")));
    }
    // A new question's composer with a title, a content and the reward `points` typed.
    void compose(const std::string& points) {
        push(std::make_shared<ZQPublishQuesetionViewController>(), 1);
        ASSERT_TRUE(d.clear("questionTitle")) << d.lastError();
        ASSERT_TRUE(d.typeInto("questionTitle", "去三亚玩什么")) << d.lastError();
        ASSERT_TRUE(d.typeInto("questionContent", "想知道")) << d.lastError();
        ASSERT_TRUE(d.tap("rewardSwitch")) << d.lastError();
        d.pump(1);
        if (!points.empty()) {
            ASSERT_TRUE(d.typeInto("rewardPoints", points)) << d.lastError();
        }
        ASSERT_TRUE(d.tap("发布")) << d.lastError();
        d.pump(0.5);
    }
    // The shortfall the top-up was opened for ("去充值" of the points-short prompt), -1 when none.
    long shortfallAskedFor() {
        if (!d.sees("去充值")) return -1;
        if (!d.tap("去充值")) return -1;
        d.pump(1);
        auto standIn = std::dynamic_pointer_cast<harness::RouteStandIn>(top());
        return standIn ? long(standIn->params()["shortfall"].toInt()) : -1;
    }
};

}  // namespace

TEST_F(IntegerAmounts, CommunityReaders) {
    enum class Reader { OwnQuestionRow, EditedQuestion, UsablePoints, TypedReward };
    const char* const names[] = {"the own question row's reward", "the edited question's reward",
                                 "the usable points", "the reward typed"};
    const struct Case {
        Reader reader;
        const char* value;
        long figure;  // the integer value the screen acts on
        const char* typed = "";  // what the reward field holds once the value is typed
    } cases[] = {
        // The reward of an own question (`xsScore`): below 1 the plain title, else "+<as written> ".
        {Reader::OwnQuestionRow, "10.555", 10},
        {Reader::OwnQuestionRow, "-10", 0},
        {Reader::OwnQuestionRow, "", 0},
        {Reader::OwnQuestionRow, "1e3", 0},
        {Reader::OwnQuestionRow, "1", 1},
        {Reader::OwnQuestionRow, "0.99", 0},
        // The reward of an edited question: below 1 no reward area, else " <as written>积分".
        {Reader::EditedQuestion, "10.555", 10},
        {Reader::EditedQuestion, "-10", 0},
        {Reader::EditedQuestion, "", 0},
        {Reader::EditedQuestion, "1e3", 0},
        {Reader::EditedQuestion, "1", 1},
        {Reader::EditedQuestion, "0.99", 0},
        // The usable points (`usable_score`) against a reward of 101: the shortfall is 101 less them.
        {Reader::UsablePoints, "10.555", 10},
        {Reader::UsablePoints, "-10", 0},
        {Reader::UsablePoints, "", 0},
        {Reader::UsablePoints, "1e3", 0},
        // The reward typed (a third decimal is refused as it is typed): 100 or less is refused.
        {Reader::TypedReward, "10.555", 10, "10.55"},
        {Reader::TypedReward, "-10", 0, "-10"},
        {Reader::TypedReward, "", 0, ""},
        {Reader::TypedReward, "1e3", 0, "1e3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(names[int(c.reader)]) + ": \"" + c.value + "\"");
        nav->popToRootViewController(false);
        d.pump(1);
        switch (c.reader) {
            case Reader::OwnQuestionRow: {
                service.reply(kQuestionList,
                              rowsReply({question("Q1", Value::makeDict({{"memberId", "M1"}, {"xsScore", c.value}}))}));
                push(Router::screen(Routes::kMemberQuestions, {.isMyCommunity = true}), 1);
                const std::string rewarded = std::string("+") + c.value + " 问题Q1";
                EXPECT_EQ(d.seesContaining(rewarded), c.figure >= 1) << d.describe();
                EXPECT_EQ(d.sees("问题Q1"), c.figure < 1) << "the plain title";
                break;
            }
            case Reader::EditedQuestion: {
                auto composer = std::make_shared<ZQPublishQuesetionViewController>();
                composer->setQuestionModel(ZqvQuestionListModel::fromDictionary(
                    Value::makeDict({{"qtId", "Q8"}, {"questionTitle", "#海口#吃什么好"}, {"xsScore", c.value}})));
                composer->setIsFromEdit(true);
                push(composer, 1);
                EXPECT_EQ(d.sees("我要悬赏"), c.figure >= 1);
                EXPECT_EQ(d.sees(std::string(" ") + c.value + "积分"), c.figure >= 1);
                break;
            }
            case Reader::UsablePoints: {
                service.reply(kPointsQuery, reply("1000", Value::makeDict({{"usable_score", c.value}})));
                compose("101");
                EXPECT_EQ(shortfallAskedFor(), 101 - c.figure);
                EXPECT_EQ(service.requestCount("qa/saveQuestioins"), 0u);
                break;
            }
            case Reader::TypedReward: {
                compose(c.value);
                ASSERT_NE(d.findAs<pf::TextField>("rewardPoints"), nullptr);
                EXPECT_EQ(d.findAs<pf::TextField>("rewardPoints")->text(), c.typed);
                EXPECT_TRUE(d.sees("请输入大于100的悬赏积分！")) << d.describe();
                EXPECT_FALSE(d.sees("去充值"));
                d.pump(3);
                break;
            }
        }
    }
}
