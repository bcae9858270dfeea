// Every amount the wallet and the feedback lists count by its integer value (the leading decimal
// integer after blanks and a sign; 0 below zero and past the ceiling) or show as the service wrote
// it, fed the same texts: more decimals, below zero, empty, a blank or a unit around the number, an
// exponent, a plus sign, and one past the ceiling; and the JSON numbers a reply may carry instead
// (huge, tiny, below zero, past a long), shown as their plain decimal and counted by its value.
#include "wallet/FeedbackFixture.h"

namespace wallet_test {

namespace {

enum class Reader {
    Points,         // the points balance, as the summary row shows it
    PointsWorth,    // what the points are worth, counted by their integer value
    Cash,           // the cash balance, as the summary row shows it
    FeedbackReward, // the points a feedback was rewarded with: shown when its integer value is above 0
};

const char* nameOf(Reader reader) {
    switch (reader) {
    case Reader::Points: return "points";
    case Reader::PointsWorth: return "points worth";
    case Reader::Cash: return "cash";
    case Reader::FeedbackReward: return "feedback reward";
    }
    return "?";
}

class IntegerAmounts : public FeedbackTest {
protected:
    std::string observe(Reader reader, const pf::Value& sent) {
        switch (reader) {
        case Reader::Points:
        case Reader::PointsWorth:
        case Reader::Cash:
            logIn("M1");
            defaults().setString("firstLoad", "NO");
            service.reply("score/queryScore", harness::replyWithData("1000", pf::Value::makeDict({
                                                  {"usable_score", reader == Reader::Cash ? pf::Value("1250") : sent}})));
            service.reply("wallet/getWalletMoney", harness::replyWithData("1000", pf::Value::makeDict({
                                                       {"bamances", reader == Reader::Cash ? sent : pf::Value("36.5")}})));
            openWallet();
            // The summary's amounts: "<points>积分", "相当于<yuan>元现金", "<cash>元".
            for (const auto& text : d.visibleTexts()) {
                const bool worth = pf::hasPrefix(text, "相当于");
                if (reader == Reader::PointsWorth ? worth
                                                  : !worth && pf::hasSuffix(text, reader == Reader::Points ? "积分" : "元")) {
                    return text;
                }
            }
            return "(nothing)";
        case Reader::FeedbackReward: {
            pf::Value item = pf::Value::parseJson(feedbackItem("1", "奖励的问题", R"("processingStatus":"1","remark":"谢谢")")).value();
            item.set("scoreAmount", sent);
            pf::Value root = pf::Value::makeArray();
            root.push(item);
            service.reply(kSearch, harness::replyWithData("1000", pf::Value::makeDict({{"root", root}})));
            openCentre();
            tapAndWait("我的反馈");
            tapAndWait("奖励的问题", 0.5);
            auto shown = label("已奖励积分");
            return shown && !shown->hidden ? shown->attributedText().string() : "(no note)";
        }
        }
        return "(no reader)";
    }
};

}  // namespace

TEST_F(IntegerAmounts, WalletReaders) {
    struct Case {
        Reader reader;
        const char* sent;
        const char* seen;
        bool number = false;  // the reply carries the value as a JSON number, `sent` its JSON
        pf::Value value() const { return number ? harness::json(sent) : pf::Value(sent); }
    } cases[] = {
        {Reader::Points, "10.555", "10.555积分"},
        {Reader::Points, "-10", "-10积分"},
        {Reader::Points, "", "0积分"},
        {Reader::Points, " 300", " 300积分"},
        {Reader::Points, "300元", "300元积分"},
        {Reader::Points, "1e3", "1e3积分"},
        {Reader::Points, "+10", "+10积分"},
        {Reader::Points, "100000001", "100000001积分"},
        {Reader::PointsWorth, "10.555", "相当于0.02元现金"},
        {Reader::PointsWorth, "-10", "相当于0元现金"},
        {Reader::PointsWorth, "", "相当于0元现金"},
        {Reader::PointsWorth, " 300", "相当于0.60元现金"},
        {Reader::PointsWorth, "300元", "相当于0.60元现金"},
        {Reader::PointsWorth, "1e3", "相当于0.00元现金"},
        {Reader::PointsWorth, "+10", "相当于0.02元现金"},
        {Reader::PointsWorth, "100000000", "相当于200000.00元现金"},
        {Reader::PointsWorth, "100000001", "相当于0元现金"},  // a balance past the ceiling counts 0
        {Reader::Cash, "10.555", "10.555元"},
        {Reader::Cash, "-10", "-10元"},
        {Reader::Cash, "", "0元"},
        {Reader::Cash, " 300", " 300元"},
        {Reader::Cash, "300元", "300元元"},
        {Reader::Cash, "1e3", "1e3元"},
        {Reader::Cash, "+10", "+10元"},
        {Reader::Cash, "100000001", "100000001元"},
        {Reader::FeedbackReward, "10.555", "已奖励积分 +10.555"},
        {Reader::FeedbackReward, "-10", "(no note)"},
        {Reader::FeedbackReward, "", "(no note)"},
        {Reader::FeedbackReward, " 300", "已奖励积分 + 300"},
        {Reader::FeedbackReward, "300元", "已奖励积分 +300元"},
        {Reader::FeedbackReward, "1e3", "已奖励积分 +1e3"},
        {Reader::FeedbackReward, "+10", "已奖励积分 ++10"},
        {Reader::FeedbackReward, "0.9", "(no note)"},
        {Reader::FeedbackReward, "100000001", "已奖励积分 +100000001"},
        {Reader::Points, "1250", "1250积分", true},
        {Reader::Points, "1e20", "100000000000000000000积分", true},
        {Reader::Points, "2e15", "2000000000000000积分", true},
        {Reader::Points, "9223372036854775808", "9223372036854775808积分", true},
        {Reader::Points, "1e39", "999999999999999939709166371603178586112积分", true},
        {Reader::Points, "2e-7", "0.0000002积分", true},
        {Reader::Points, "-1e20", "-100000000000000000000积分", true},
        {Reader::PointsWorth, "1250", "相当于2.50元现金", true},
        {Reader::PointsWorth, "1e20", "相当于0元现金", true},
        {Reader::PointsWorth, "2e15", "相当于0元现金", true},
        {Reader::PointsWorth, "9223372036854775808", "相当于0元现金", true},
        {Reader::PointsWorth, "1e39", "相当于0元现金", true},
        {Reader::PointsWorth, "2e-7", "相当于0元现金", true},
        {Reader::PointsWorth, "-1e20", "相当于0元现金", true},
        {Reader::Cash, "36.5", "36.5元", true},
        {Reader::Cash, "1e20", "100000000000000000000元", true},
        {Reader::Cash, "2e15", "2000000000000000元", true},
        {Reader::Cash, "9223372036854775808", "9223372036854775808元", true},
        {Reader::Cash, "1e39", "999999999999999939709166371603178586112元", true},
        {Reader::Cash, "2e-7", "0.0000002元", true},
        {Reader::Cash, "-1e20", "-100000000000000000000元", true},
        {Reader::FeedbackReward, "300", "已奖励积分 +300", true},
        {Reader::FeedbackReward, "1e20", "已奖励积分 +100000000000000000000", true},
        {Reader::FeedbackReward, "2e15", "已奖励积分 +2000000000000000", true},
        {Reader::FeedbackReward, "9223372036854775808", "已奖励积分 +9223372036854775808", true},
        {Reader::FeedbackReward, "1e39", "已奖励积分 +999999999999999939709166371603178586112", true},
        {Reader::FeedbackReward, "2e-7", "(no note)", true},
        {Reader::FeedbackReward, "-1e20", "(no note)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + " fed " + c.value().toJson());
        EXPECT_EQ(observe(c.reader, c.value()), c.seen) << d.describe();
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

}  // namespace wallet_test
