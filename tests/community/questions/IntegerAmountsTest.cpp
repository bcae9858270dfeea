// The points of the questions read by their integer value, as the screens read them: a question's
// reward on the member's own questions page and on an edited question, the usable points a reward
// is held to, and the reward typed, which is checked and sent as one figure. Each is the decimal
// integer the text starts with after blanks and a sign ("10.555" 10, " 300" and "300元" 300, "1e3"
// 1), 0 below zero; usable points past the ceiling count 0, a reward past it is more than any
// balance. A reply's figure may also be a JSON number (huge, tiny, below zero, past a long), read
// as the plain decimal it is.
#include "../CommunityFixture.h"

#include "base/screens/PointsScreens.h"
#include "community/questions/ZQPublishQuesetionViewController.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/ui/TextField.h"
#include "support/RouteStandIn.h"

using namespace communitytest;

namespace {

constexpr const char* kPointsQuery = "score/queryScore";
constexpr const char* kSaveQuestion = "qa/saveQuestioins";

class IntegerAmounts : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        harness::logIn("M1");
        harness::standIn(Routes::kScoreRechargeForShortfall);
        service.notFound({"member/detailsSecurity", "qa/getQuestionsById", "aw/answersList"});
        service.reply(kPointsQuery, reply("1000", json(R"({"usable_score":"300"})")));
        service.reply(kSaveQuestion, reply("1000"));
        // A payment password, and payments without it: a reward that passes the checks is saved.
        GlobalUtils::setSecret(GlobalUtils::kZhiFuPwdKey, StringCommon::md5("123456"));
        defaults().setString("isOnoff", "1");
    }
    // A new question's composer with a title, a content and the reward `points` typed, published;
    // `typed` is what the reward field held before "发布".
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
        auto field = d.findAs<pf::TextField>("rewardPoints");
        ASSERT_NE(field, nullptr);
        typed = field->text();
        ASSERT_TRUE(d.tap("发布")) << d.lastError();
        d.pump(0.5);
    }
    // What "发布" led to: "refused" (the notice for a reward of 100 or less), "top-up <shortfall>"
    // (the shortfall "去充值" of the points-short prompt opens the top-up for), "sent <xsScore>"
    // (the save, whose whole form `sent` keeps), or "nothing".
    std::string outcome(size_t savesBefore) {
        if (d.sees("请输入大于100的悬赏积分！")) {
            d.pump(3);
            return "refused";
        }
        if (d.sees("去充值")) {
            if (!d.tap("去充值")) return "no top-up";
            d.pump(1);
            auto standIn = std::dynamic_pointer_cast<harness::RouteStandIn>(top());
            return standIn ? "top-up " + std::to_string(standIn->params()["shortfall"].toInt()) : "no top-up";
        }
        if (service.requestCount(kSaveQuestion) > savesBefore) {
            sent = callerFields(*service.lastRequest(kSaveQuestion));
            d.pump(3);  // the composer leaves after its notice
            return "sent " + sent["questions.xsScore"].toString();
        }
        return "nothing";
    }
    std::string typed;
    Value sent;
};

}  // namespace

TEST_F(IntegerAmounts, CommunityReaders) {
    enum class Reader { OwnQuestionRow, EditedQuestion, UsablePoints, TypedReward };
    const char* const names[] = {"the own question row's reward", "the edited question's reward",
                                 "the usable points", "the reward typed"};
    const struct Case {
        Reader reader;
        const char* value;
        long figure;  // the rows: the integer value the row acts on
        const char* outcome = "";  // the composer: what "发布" leads to (`outcome`)
        const char* typed = "";  // what the reward field holds once the value is typed
        bool number = false;     // the reply carries the value as a JSON number, `value` its JSON
        // The value as the reply carries it, and as it reads written out.
        Value sent() const { return number ? json(value) : Value(value); }
        std::string written() const { return sent().toString(); }
    } cases[] = {
        // The reward of an own question (`xsScore`): below 1 the plain title, else, past the ceiling
        // too, "+<as written> ".
        {Reader::OwnQuestionRow, "10.555", 10},
        {Reader::OwnQuestionRow, "-10", 0},
        {Reader::OwnQuestionRow, "", 0},
        {Reader::OwnQuestionRow, "1e3", 1},
        {Reader::OwnQuestionRow, " 300", 300},
        {Reader::OwnQuestionRow, "300元", 300},
        {Reader::OwnQuestionRow, "+10", 10},
        {Reader::OwnQuestionRow, "1", 1},
        {Reader::OwnQuestionRow, "0.99", 0},
        {Reader::OwnQuestionRow, "100000001", 100000001},
        {Reader::OwnQuestionRow, "300", 300, "", "", true},
        {Reader::OwnQuestionRow, "1e20", 9223372036854775807, "", "", true},
        {Reader::OwnQuestionRow, "2e15", 2000000000000000, "", "", true},
        {Reader::OwnQuestionRow, "9223372036854775808", 9223372036854775807, "", "", true},
        {Reader::OwnQuestionRow, "1e39", 9223372036854775807, "", "", true},
        {Reader::OwnQuestionRow, "2e-7", 0, "", "", true},
        {Reader::OwnQuestionRow, "-1e20", 0, "", "", true},
        // The reward of an edited question: below 1 no reward area, else " <as written>积分".
        {Reader::EditedQuestion, "10.555", 10},
        {Reader::EditedQuestion, "-10", 0},
        {Reader::EditedQuestion, "", 0},
        {Reader::EditedQuestion, "1e3", 1},
        {Reader::EditedQuestion, " 300", 300},
        {Reader::EditedQuestion, "300元", 300},
        {Reader::EditedQuestion, "+10", 10},
        {Reader::EditedQuestion, "1", 1},
        {Reader::EditedQuestion, "0.99", 0},
        {Reader::EditedQuestion, "300", 300, "", "", true},
        {Reader::EditedQuestion, "1e20", 9223372036854775807, "", "", true},
        {Reader::EditedQuestion, "9223372036854775808", 9223372036854775807, "", "", true},
        {Reader::EditedQuestion, "2e-7", 0, "", "", true},
        {Reader::EditedQuestion, "-1e20", 0, "", "", true},
        // The usable points (`usable_score`) against a reward of 301: short by 301 less them.
        {Reader::UsablePoints, "10.555", 0, "top-up 291"},
        {Reader::UsablePoints, "-10", 0, "top-up 301"},
        {Reader::UsablePoints, "", 0, "top-up 301"},
        {Reader::UsablePoints, "1e3", 0, "top-up 300"},
        {Reader::UsablePoints, " 300", 0, "top-up 1"},
        {Reader::UsablePoints, "300元", 0, "top-up 1"},
        {Reader::UsablePoints, "+10", 0, "top-up 291"},
        {Reader::UsablePoints, "301", 0, "sent 301"},
        {Reader::UsablePoints, "100000001", 0, "top-up 301"},
        {Reader::UsablePoints, "301", 0, "sent 301", "", true},
        {Reader::UsablePoints, "1e20", 0, "top-up 301", "", true},
        {Reader::UsablePoints, "2e15", 0, "top-up 301", "", true},
        {Reader::UsablePoints, "9223372036854775808", 0, "top-up 301", "", true},
        {Reader::UsablePoints, "1e39", 0, "top-up 301", "", true},
        {Reader::UsablePoints, "2e-7", 0, "top-up 301", "", true},
        {Reader::UsablePoints, "-1e20", 0, "top-up 301", "", true},
        // The reward typed against 300 usable points (a third decimal is refused as it is typed):
        // 100 or less is refused, more than 300 is short, else it is sent as the figure checked.
        {Reader::TypedReward, "10.555", 0, "refused", "10.55"},
        {Reader::TypedReward, "-10", 0, "refused", "-10"},
        {Reader::TypedReward, "", 0, "refused", ""},
        {Reader::TypedReward, "1e3", 0, "refused", "1e3"},
        {Reader::TypedReward, " 300", 0, "sent 300", " 300"},
        {Reader::TypedReward, "300元", 0, "sent 300", "300元"},
        {Reader::TypedReward, "+10", 0, "refused", "+10"},
        {Reader::TypedReward, "150abc", 0, "sent 150", "150abc"},
        {Reader::TypedReward, "100元", 0, "refused", "100元"},
        {Reader::TypedReward, "101元", 0, "sent 101", "101元"},
        {Reader::TypedReward, "301元", 0, "top-up 1", "301元"},
        {Reader::TypedReward, "100000001", 0, "top-up 99999701", "100000001"},
        {Reader::TypedReward, "99999999999999999999", 0, "top-up 99999701", "99999999999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(names[int(c.reader)]) + ": " + c.sent().toJson());
        nav->popToRootViewController(false);
        d.pump(1);
        const size_t savesBefore = service.requestCount(kSaveQuestion);
        switch (c.reader) {
            case Reader::OwnQuestionRow: {
                service.reply(kQuestionList,
                              rowsReply({question("Q1", Value::makeDict({{"memberId", "M1"}, {"xsScore", c.sent()}}))}));
                push(Router::screen(Routes::kMemberQuestions, {.isMyCommunity = true}), 1);
                const std::string rewarded = "+" + c.written() + " 问题Q1";
                EXPECT_EQ(d.seesContaining(rewarded), c.figure >= 1) << d.describe();
                EXPECT_EQ(d.sees("问题Q1"), c.figure < 1) << "the plain title";
                break;
            }
            case Reader::EditedQuestion: {
                auto composer = std::make_shared<ZQPublishQuesetionViewController>();
                composer->setQuestionModel(ZqvQuestionListModel::fromDictionary(
                    Value::makeDict({{"qtId", "Q8"}, {"questionTitle", "#海口#吃什么好"}, {"xsScore", c.sent()}})));
                composer->setIsFromEdit(true);
                push(composer, 1);
                EXPECT_EQ(d.sees("我要悬赏"), c.figure >= 1);
                EXPECT_EQ(d.sees(" " + c.written() + "积分"), c.figure >= 1);
                break;
            }
            case Reader::UsablePoints: {
                service.reply(kPointsQuery, reply("1000", Value::makeDict({{"usable_score", c.sent()}})));
                compose("301");
                EXPECT_EQ(outcome(savesBefore), c.outcome);
                break;
            }
            case Reader::TypedReward: {
                service.reply(kPointsQuery, reply("1000", json(R"({"usable_score":"300"})")));
                compose(c.value);
                EXPECT_EQ(typed, c.typed);
                EXPECT_EQ(outcome(savesBefore), c.outcome);
                break;
            }
        }
        if (std::string(c.outcome).starts_with("sent ")) {
            EXPECT_EQ(sent, json(R"({"questions.questionTitle":"去三亚玩什么","questions.questionContent":"想知道",
                                     "questions.xsScore":")" + std::string(c.outcome).substr(5) + R"("})"))
                << "the exact form saved";
        }
    }
}
