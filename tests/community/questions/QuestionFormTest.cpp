// The question composer's form: the checks of "发布" in their order with their texts, what a
// save sends, the city tag and the photos' full-size addresses.
#include <gtest/gtest.h>

#include "community/questions/QuestionForm.h"

namespace {

using Kind = QuestionForm::Verdict::Kind;

QuestionForm filled(const std::string& title, const std::string& content) {
    QuestionForm form;
    form.title = title;
    form.content = content;
    return form;
}

QuestionForm rewarded(const std::string& points, const std::optional<std::string>& usable) {
    QuestionForm form = filled("去三亚玩什么", "想知道");
    form.rewardOn = true;
    form.rewardText = points;
    form.usablePoints = usable;
    return form;
}

}  // namespace

TEST(QuestionForm, PublishChecksInOrder) {
    struct Case {
        const char* name;
        QuestionForm form;
        bool hasPassword;
        bool passwordNeeded;
        Kind kind;
        std::string text;
        long shortfall;
    } cases[] = {
        {"nothing", filled("", ""), true, false, Kind::Alert, "请输入问题标题!", 0},
        {"a title of 4", filled("去三亚玩", ""), true, false, Kind::Alert, "标题最少要输入5个字", 0},
        {"a title of 6, no content", filled("去三亚玩吧吗", ""), true, false, Kind::Alert, "请输入问题内容!", 0},
        {"a title of 5, no content", filled("去三亚玩吧", ""), true, false, Kind::Alert, "请输入问题内容!", 0},
        {"no reward", filled("去三亚玩吧", "想知道"), false, true, Kind::Save, "", 0},
        {"a reward of 99", rewarded("99", "1000"), true, false, Kind::Error, "请输入大于100的悬赏积分！", 0},
        {"a reward of 100", rewarded("100", "1000"), true, false, Kind::Error, "请输入大于100的悬赏积分！", 0},
        {"a reward of 101", rewarded("101", "1000"), true, false, Kind::Save, "", 0},
        {"a reward as typed", rewarded("100.9", "1000"), true, false, Kind::Error, "请输入大于100的悬赏积分！", 0},
        {"one point short", rewarded("300", "299"), true, false, Kind::TopUp, "", 1},
        {"the whole balance", rewarded("300", "300"), true, false, Kind::Save, "", 0},
        {"one point to spare", rewarded("300", "301"), true, false, Kind::Save, "", 0},
        {"points not known yet", rewarded("300", std::nullopt), true, false, Kind::TopUp, "", 300},
        {"a reward at the ceiling", rewarded("100000000", "100000000"), true, false, Kind::Save, "", 0},
        {"a reward past the ceiling", rewarded("100000001", "100000000"), true, false, Kind::TopUp, "", 1},
        {"points past the ceiling", rewarded("300", "100000001"), true, false, Kind::TopUp, "", 300},
        {"no payment password", rewarded("300", "500"), false, true, Kind::SetPassword, "", 0},
        {"the keypad", rewarded("300", "500"), true, true, Kind::Keypad, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto verdict = c.form.check(c.hasPassword, c.passwordNeeded);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.text, c.text);
        EXPECT_EQ(verdict.shortfall, c.shortfall);
    }
}

TEST(QuestionForm, ASaveSendsWhatTheFormHolds) {
    QuestionForm plain = filled("#三亚#去哪玩", "想知道");
    QuestionForm edited = plain;
    edited.qtId = "Q7";
    edited.location = "三亚";
    edited.pictures = {"http://x/a.jpg", "http://x/b.jpg"};
    QuestionForm withReward = rewarded("150.5", "500");
    QuestionForm switchedOff = rewarded("150", "500");
    switchedOff.rewardOn = false;
    struct Case {
        const char* name;
        const QuestionForm& form;
        std::vector<std::string> pictures;
        std::optional<std::string> qtId;
        std::optional<std::string> location;
        std::optional<long> points;
    } cases[] = {
        {"a new question", plain, {}, std::nullopt, std::nullopt, std::nullopt},
        {"an edit with a city and photos", edited, {"http://x/a.jpg", "http://x/b.jpg"}, "Q7", "三亚", std::nullopt},
        {"the whole points checked", withReward, {}, std::nullopt, std::nullopt, 150},
        {"a reward switched off", switchedOff, {}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sent = c.form.toSave();
        EXPECT_EQ(sent.questionTitle, c.form.title);
        EXPECT_EQ(sent.questionContent, c.form.content);
        EXPECT_EQ(sent.pictures, c.pictures);
        EXPECT_EQ(sent.qtId, c.qtId);
        EXPECT_EQ(sent.location, c.location);
        EXPECT_EQ(sent.xsScore, c.points);
    }
}

TEST(QuestionForm, TheCityTagAndTheFullSizeAddresses) {
    const std::pair<std::string, std::string> titles[] = {
        {"", "#海口#"},
        {"#三亚#去哪玩", "#海口#去哪玩"},
        {"#去哪玩", "#海口##去哪玩"},
        {"去哪玩", "#海口#去哪玩"},
        {"#三亚#" + std::string(26, 'x'), "#海口#" + std::string(26, 'x')},
        {std::string(28, 'x'), "#海口#" + std::string(26, 'x')},
    };
    for (const auto& [before, after] : titles) EXPECT_EQ(QuestionForm::taggedTitle(before, "海口"), after) << before;

    const std::pair<const char*, const char*> addresses[] = {
        {"http://x/a_small.jpg", "http://x/a.jpg"},
        {"http://x/a.jpg", "http://x/a.jpg"},
        {"http://x/a_small.jpg.png", "http://x/a_small.jpg.png"},
        {"http://x.y/a_small", "http://x.y/a_small"},
        {"", ""},
    };
    for (const auto& [thumbnail, full] : addresses) EXPECT_EQ(QuestionForm::fullSizeAddress(thumbnail), full) << thumbnail;
}
