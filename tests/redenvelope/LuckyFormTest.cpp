// The lucky envelope form: the total typed is shared out, so its filter keeps the average share and
// the whole under their limits and the count under the total; the send checks add the average.
#include <gtest/gtest.h>

#include "redenvelope/RiskyRedEnvelopeViewController.h"
#include "support/PayKeypad.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

class LuckyForm : public RedEnvelopeTest {
protected:
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        scriptForm("2000000", R"({"paymentCode":"x","isOnoff":"1","gesturesPassword":null})");
        open<RiskyRedEnvelopeViewController>();
    }
    void reset() {
        settle();
        ASSERT_TRUE(d.clear(Form::kCountId));
        ASSERT_TRUE(d.clear(Form::kYuanId));
        ASSERT_TRUE(d.clear(Form::kScoreId));
    }
};

TEST_F(LuckyForm, TheTotalIsHeldToTheAverageAndTheWholeLimit) {
    const struct {
        const char* count;
        const char* field;
        const char* typed;
        const char* kept;
        const char* shown;    // a refusal, "" none
        const char* totalLine;
    } cases[] = {
        // At most 100 envelopes, as on the normal form.
        {"", Form::kCountId, "100", "100", "", "0"},
        {"", Form::kCountId, "101", "10", "红包个数不能超过100个", "0"},
        {"5", Form::kYuanId, "1000", "1000", "", "1000元约值500000积分"},
        {"5", Form::kYuanId, "1001", "1000", "单个红包金额不可超过200元", "1000元约值500000积分"},
        {"", Form::kYuanId, "201", "200", "单个红包金额不可超过200元", "200元约值100000积分"},
        {"0", Form::kScoreId, "5", "100000", "单个红包金额不可超过10万积分", "100000积分约值200.00元"},
        {"20", Form::kScoreId, "1000001", "1000000", "红包总金额不可超过100万积分", "1000000积分约值2000.00元"},
        {"100", Form::kYuanId, "5.5", "5.5", "", "5.5元约值2750积分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.typed);
        reset();
        if (*c.count) {
            ASSERT_TRUE(type(Form::kCountId, c.count));
        }
        ASSERT_TRUE(type(c.field, c.typed));
        EXPECT_EQ(text(c.field), c.kept);
        EXPECT_EQ(total(), c.totalLine);
        if (*c.shown) {
            EXPECT_EQ(noticeIcon(c.shown), ProgressOverlayPCM::kErrorIcon) << d.describe();
        }
    }
}

// A long run of keys in the total shows one notice at a time, the latest refusal's: with 10
// envelopes the total first passes the share of one (the field is held to 1000000), then the
// whole; with no count it only passes the share of one.
TEST_F(LuckyForm, ARunOfKeysPastBothLimitsShowsOneNotice) {
    const struct {
        const char* count;
        const char* kept;
        const char* notice;
    } cases[] = {
        {"10", "1000000", "红包总金额不可超过100万积分"},
        {"", "100000", "单个红包金额不可超过10万积分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        reset();
        if (*c.count) {
            ASSERT_TRUE(type(Form::kCountId, c.count));
        }
        ASSERT_TRUE(type(Form::kScoreId, std::string(5000, '9')));
        EXPECT_EQ(text(Form::kScoreId), c.kept);
        EXPECT_EQ(harness::noticesShown(d), std::vector<std::string>{c.notice}) << d.describe();
        EXPECT_EQ(noticeIcon(c.notice), ProgressOverlayPCM::kErrorIcon);
    }
}

TEST_F(LuckyForm, TheCountStaysUnderTheTotalAndTheSendButtonFollowsTheAmount) {
    ASSERT_TRUE(type(Form::kYuanId, "-😀5"));
    EXPECT_EQ(text(Form::kYuanId), "5") << "an amount takes digits and one point";
    ASSERT_TRUE(type(Form::kCountId, "5"));
    EXPECT_TRUE(sendEnabled());
    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kCountId, "6"));
    EXPECT_EQ(text(Form::kCountId), "");
    EXPECT_EQ(noticeIcon("红包个数必须小于红包总金额"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_TRUE(sendEnabled()) << "clearing the count keeps the button";

    // The empty count is checked on sending.
    send(0.5);
    EXPECT_EQ(noticeIcon("请输入红包个数"), ProgressOverlayPCM::kErrorIcon);
    reset();
    ASSERT_TRUE(type(Form::kCountId, "6"));
    ASSERT_TRUE(type(Form::kYuanId, "5"));
    EXPECT_EQ(text(Form::kYuanId), "5") << "the count check runs on count edits only";
    ASSERT_TRUE(d.clear(Form::kYuanId));
    EXPECT_FALSE(sendEnabled()) << "clearing the amount disables the button";
}

TEST_F(LuckyForm, TheSendChecksTheAverageShareAndSendsTheTotal) {
    service.reply(kSend, harness::okReply(R"([{"shareTitle":"t","shareContent":"c","shareIcon":"","shareLink":"l"}])"));
    ASSERT_TRUE(type(Form::kCountId, "10"));
    ASSERT_TRUE(type(Form::kYuanId, "2000"));
    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kCountId, "5"));
    send(0.5);
    EXPECT_EQ(noticeIcon("单个红包金额不可超过200元"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount(kSend), 0u);

    // The average share at its limit, just above it, and 1000 points over 100 envelopes.
    const struct {
        const char* total;
        const char* count;
        bool sends;
    } cases[] = {{"400001", "4", false}, {"400000", "4", true}, {"1000", "100", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.total) + " / " + c.count);
        reset();
        ASSERT_TRUE(type(Form::kCountId, "5"));
        ASSERT_TRUE(type(Form::kScoreId, c.total));
        ASSERT_TRUE(d.clear(Form::kCountId));
        ASSERT_TRUE(type(Form::kCountId, c.count));
        const size_t before = service.requestCount(kSend);
        send();
        if (!c.sends) {
            EXPECT_EQ(noticeIcon("单个红包金额不可超过10万积分"), ProgressOverlayPCM::kErrorIcon);
            EXPECT_EQ(service.requestCount(kSend), before);
            continue;
        }
        ASSERT_EQ(service.requestCount(kSend), before + 1);
        EXPECT_EQ(callerFields(*service.lastRequest(kSend)),
                  json(std::string(R"({"memberId":"M1","redpt_amount":")") + c.total + R"(","redpt_count":")" + c.count +
                       R"(","type":"0","redpt_type":"0","remark":"大吉大利，今晚吃鸡"})"));
        ASSERT_TRUE(d.tap("发送给微信好友"));
        d.pump(3);
        open<RiskyRedEnvelopeViewController>();
    }
}

TEST_F(LuckyForm, AFailedSendSaysTheNetworkFailed) {
    service.drop(kSend);
    ASSERT_TRUE(type(Form::kScoreId, "1000"));
    ASSERT_TRUE(type(Form::kCountId, "2"));
    send(0.5);
    EXPECT_TRUE(d.sees("请求失败，请检查网络")) << d.describe();
}

}  // namespace
}  // namespace redenvelopetest
