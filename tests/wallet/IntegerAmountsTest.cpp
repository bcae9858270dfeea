// Every amount the wallet and the feedback lists count by its integer value or show as the service
// wrote it, fed the same three texts: one of more decimals, one below zero and an empty one.
#include "wallet/FeedbackFixture.h"

namespace wallet_test {

namespace {

enum class Reader {
    Points,         // the points balance, as the summary row shows it
    PointsWorth,    // what the points are worth, counted by their integer value
    Cash,           // the cash balance, as the summary row shows it
    FeedbackReward, // the points a feedback was rewarded with: shown when its integer value is not 0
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
    std::string observe(Reader reader, const std::string& sent) {
        switch (reader) {
        case Reader::Points:
        case Reader::PointsWorth:
        case Reader::Cash:
            logIn("M1");
            defaults().setString("firstLoad", "NO");
            service.reply("score/queryScore", harness::replyWithData("1000", pf::Value::makeDict({
                                                  {"usable_score", reader == Reader::Cash ? std::string("1250") : sent}})));
            service.reply("wallet/getWalletMoney", harness::replyWithData("1000", pf::Value::makeDict({
                                                       {"bamances", reader == Reader::Cash ? sent : std::string("36.5")}})));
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
    } cases[] = {
        {Reader::Points, "10.555", "10.555积分"},
        {Reader::Points, "-10", "-10积分"},
        {Reader::Points, "", "0积分"},
        {Reader::PointsWorth, "10.555", "相当于0.02元现金"},
        {Reader::PointsWorth, "-10", "相当于0元现金"},
        {Reader::PointsWorth, "", "相当于0元现金"},
        {Reader::Cash, "10.555", "10.555元"},
        {Reader::Cash, "-10", "-10元"},
        {Reader::Cash, "", "0元"},
        {Reader::FeedbackReward, "10.555", "已奖励积分 +10.555"},
        {Reader::FeedbackReward, "-10", "(no note)"},
        {Reader::FeedbackReward, "", "(no note)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.reader)) + " fed \"" + c.sent + "\"");
        EXPECT_EQ(observe(c.reader, c.sent), c.seen) << d.describe();
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

}  // namespace wallet_test
