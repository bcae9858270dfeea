// The envelope detail: its request on every appearance, the header, the summary line and the
// resend bar by the envelope's state, the claims and the resend with its share.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/controllers/Application.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/vendor/SocialShare.h"
#include "redenvelope/MyRedEnvelopeDetailViewController.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

constexpr const char* kSummary = "redEnvelopeSummary";

// A details reply: the envelope under `beanKey` and the claims page.
pf::Value details(const std::string& bean, const std::string& claims = "[]", const std::string& pages = "1",
                  const std::string& beanKey = "receivebean") {
    return harness::okReply(R"({")" + beanKey + R"(":)" + bean + R"(,"residueAmount":"300","membName":"老王",)"
                            R"("headurl":"","receiveList":{"root":)" + claims + R"(,"totalPages":")" + pages + R"("}})");
}

class EnvelopeDetail : public RedEnvelopeTest {
protected:
    void openDetail(const std::string& type, const std::string& number = "R1") {
        logIn("M1", json(R"({"name":"阿明"})"));
        push(std::make_shared<MyRedEnvelopeDetailViewController>(number, type));
    }
    std::shared_ptr<pf::View> summary() const { return d.find(kSummary); }
};

TEST_F(EnvelopeDetail, EveryAppearanceAndForegroundAsksForTheFirstPage) {
    service.reply(kDetails, details(R"({"redpt_count":"5","remaining_count":"0"})"));
    openDetail("0");
    EXPECT_EQ(callerFields(*service.lastRequest(kDetails)),
              json(R"({"redpt_number":"R1","memberId":"M1","type":"0","limit":"10","pageIndex":"0"})"));
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetails), 2u);
    push(std::make_shared<BaseViewController>());
    nav->popViewController(false);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kDetails), 3u);
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(EnvelopeDetail, TheSummaryLineAndTheResendBarFollowTheEnvelope) {
    const struct {
        const char* type;
        const char* bean;
        const char* line;
        bool bar;
    } cases[] = {
        {"1", R"({"redpt_count":"5","remaining_count":"2","redpt_amount":"1000"})", "   已领取3/5个红包 共300/1000积分", false},
        {"0", R"({"redpt_count":"5","remaining_count":"2","redpt_amount":"1000"})", "   已领取3/5个红包 共300/1000积分", true},
        {"0", R"({"redpt_count":"5","remaining_count":"0","getredpkttime":"3分钟"})", "   5个红包3分钟被抢完", false},
        {"0", R"({"redpt_count":"5","remaining_count":0,"getredpkttime":"该红包已过期"})", "   5个红包,该红包已过期", false},
        {"1", R"({"redpt_count":"5"})", "", false},
        // The counts by their integer values: leading digits after blanks and a sign, the claimed
        // shares held within a long's limits.
        {"0", R"({"redpt_count":" 5","remaining_count":"2.9","redpt_amount":"1000"})", "   已领取3/ 5个红包 共300/1000积分", true},
        {"0", R"({"redpt_count":"5份","remaining_count":"+2","redpt_amount":"1000"})", "   已领取3/5份个红包 共300/1000积分", true},
        {"0", R"({"redpt_count":"5","remaining_count":"0.9","getredpkttime":"3分钟"})", "   5个红包3分钟被抢完", false},
        {"0", R"({"redpt_count":"5","remaining_count":"-1","redpt_amount":"1000"})", "   已领取6/5个红包 共300/1000积分", true},
        {"0", R"({"redpt_count":"99999999999999999999","remaining_count":"-99999999999999999999","redpt_amount":"1000"})",
         "   已领取9223372036854775807/99999999999999999999个红包 共300/1000积分", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.bean);
        service.reply(kDetails, details(c.bean));
        openDetail(c.type);
        auto line = d.findAs<pf::Label>(kSummary);
        ASSERT_TRUE(line) << d.describe();
        EXPECT_EQ(line->text(), c.line);
        EXPECT_EQ(line->frame().height(), *c.line ? 35 : 0.5) << "no summary: a hairline";
        EXPECT_EQ(d.sees(MyRedEnvelopeDetailViewController::kResend), c.bar);
        nav->popToRootViewController(false);
        d.pump(1);
    }
}

TEST_F(EnvelopeDetail, TheHeaderShowsTheSenderOfAReceivedEnvelopeAndTheMemberOfASentOne) {
    service.reply(kDetails, details(R"({"redpt_count":"5","remaining_count":"0","redpt_amount":"1000","get_amount":"999",)"
                                    R"("remark":"新年快乐"})"));
    openDetail("1");
    EXPECT_TRUE(d.sees("老王的红包")) << d.describe();
    EXPECT_TRUE(d.sees("新年快乐"));
    EXPECT_TRUE(d.sees("999积分约值2.00元"));
    EXPECT_TRUE(d.sees("已存入钱包，可直接使用"));
    nav->popToRootViewController(false);
    d.pump(1);

    openDetail("0");
    EXPECT_TRUE(d.sees("阿明的红包")) << d.describe();
    EXPECT_TRUE(d.sees("1000积分约值2.00元"));
    EXPECT_FALSE(d.sees("已存入钱包，可直接使用"));
    nav->popToRootViewController(false);
    d.pump(1);

    // Neither envelope in the reply: the service's name and no points.
    service.reply(kDetails, harness::okReply(R"({"membName":"老李"})"));
    openDetail("1");
    EXPECT_TRUE(d.sees("老李的红包")) << d.describe();
    EXPECT_TRUE(d.sees("0积分约值0.00元"));

    // Points show as the service wrote them, in the header, the claims and the summary line alike,
    // worth the yuan of their integer value, the leading digits after blanks and a sign ("9 99" is
    // 9, "999abc" 999, "1e39" 1); what was neither a text nor a number shows as missing points do.
    const struct {
        const char* points;  // as the reply holds them
        const char* header;
        const char* claim;
        const char* line;
    } cases[] = {
        {R"("9 99")", "9 99积分约值0.02元", "9 99分", "   已领取3/5个红包 共9 99/9 99积分"},
        {R"("1e39")", "1e39积分约值0.00元", "1e39分", "   已领取3/5个红包 共1e39/1e39积分"},
        {R"("-999")", "-999积分约值0.00元", "-999分", "   已领取3/5个红包 共-999/-999积分"},
        {R"("999abc")", "999abc积分约值2.00元", "999abc分", "   已领取3/5个红包 共999abc/999abc积分"},
        {"true", "0积分约值0.00元", "分", "   已领取3/5个红包 共0/积分"},
        {R"("120")", "120积分约值0.24元", "120分", "   已领取3/5个红包 共120/120积分"},
        {"120", "120积分约值0.24元", "120分", "   已领取3/5个红包 共120/120积分"},
        {R"("120.555")", "120.555积分约值0.24元", "120.555分", "   已领取3/5个红包 共120.555/120.555积分"},
        {R"("00120.555")", "00120.555积分约值0.24元", "00120.555分", "   已领取3/5个红包 共00120.555/00120.555积分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        nav->popToRootViewController(false);
        d.pump(1);
        const std::string points = c.points;
        service.reply(kDetails,
                      harness::okReply(R"({"receivebean":{"redpt_count":"5","remaining_count":"2","get_amount":)" + points +
                                       R"(,"redpt_amount":)" + points + R"(},"residueAmount":)" + points +
                                       R"(,"membName":"老王","receiveList":{"root":[{"wechat_name":"小甲","get_amount":)" +
                                       points + R"(}],"totalPages":"1"}})"));
        openDetail("1");
        EXPECT_TRUE(d.sees(c.header)) << d.describe();
        auto claimer = d.find("小甲");
        ASSERT_TRUE(claimer);
        EXPECT_TRUE(d.within(claimer->superview()).sees(c.claim)) << d.describe();
        ASSERT_NE(d.findAs<pf::Label>(kSummary), nullptr);
        EXPECT_EQ(d.findAs<pf::Label>(kSummary)->text(), c.line);
    }
}

TEST_F(EnvelopeDetail, ClaimsShowTheirPointsAndTheBestLuckOfALuckyEnvelope) {
    service.reply(kDetails, details(R"({"redpt_count":"3","remaining_count":"0"})", R"([
        {"wechat_name":"小甲","get_amount":"500","get_time":"10:01","type":"0","isOptimum":"1"},
        {"wechat_name":"小乙","get_amount":"300","get_time":"10:02","type":"0","isOptimum":"0"},
        {"wechat_name":"小丙","get_amount":"200","get_time":"10:03","type":"1","isOptimum":"1"}])"));
    openDetail("1");
    EXPECT_TRUE(d.sees("500分")) << d.describe();
    EXPECT_TRUE(d.sees("10:03"));
    EXPECT_EQ(d.findAll("手气最佳").size(), 1u) << "only the lucky envelope's best claim";
    ASSERT_NE(d.find("小甲"), nullptr);
    EXPECT_TRUE(d.within(d.find("小甲")->superview()).sees("手气最佳"));

    // The mark is the integer value of `isOptimum`: leading digits after blanks and a sign.
    for (const auto& [mark, best] : std::vector<std::pair<std::string, bool>>{
             {R"(" 1")", true}, {R"("1.9")", true}, {R"("+1")", true}, {R"("1e3")", true}, {R"("01")", true},
             {R"("10")", false}, {R"("-1")", false}, {R"("")", false}}) {
        SCOPED_TRACE(mark);
        nav->popToRootViewController(false);
        d.pump(1);
        service.reply(kDetails, details(R"({"redpt_count":"1","remaining_count":"0"})",
                                        R"([{"wechat_name":"小甲","get_amount":"500","type":"0","isOptimum":)" + mark + "}]"));
        openDetail("1");
        ASSERT_NE(d.find("小甲"), nullptr) << d.describe();
        EXPECT_EQ(d.within(d.find("小甲")->superview()).sees("手气最佳"), best);
    }
}

TEST_F(EnvelopeDetail, AFailedLaterPageKeepsTheClaimsAndAFailedFirstPageOffersAReload) {
    std::string ten = "[";
    for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + R"({"wechat_name":"人)" + std::to_string(i) + R"(","get_amount":"1"})";
    ten += "]";
    service.replySequence(kDetails, {details(R"({"redpt_count":"20","remaining_count":"0"})", ten, "2"),
                                     harness::refusedReply()});
    openDetail("1");
    ASSERT_TRUE(d.dragList(0, -5000, "redEnvelopeClaims")) << d.lastError();
    d.pump(1.5);
    ASSERT_EQ(service.requestCount(kDetails), 2u);
    EXPECT_EQ(callerFields(*service.lastRequest(kDetails))["pageIndex"], json(R"("1")"));
    EXPECT_TRUE(d.sees("人9")) << d.describe();
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));
    nav->popToRootViewController(false);
    d.pump(1);

    service.replySequence(kDetails, {harness::refusedReply(), details(R"({"redpt_count":"1"})")});
    service.clearRequests();
    openDetail("1");
    ASSERT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kDetails))["pageIndex"], json(R"("0")"));
    EXPECT_TRUE(d.sees("老王的红包"));
}

class Resend : public EnvelopeDetail {
protected:
    void SetUp() override {
        EnvelopeDetail::SetUp();
        service.reply(kDetails, details(R"({"redpt_count":"5","remaining_count":"2","redpt_amount":"1000"})", "[]", "1",
                                        "redpacketbean"));
        openDetail("0", "R7");
    }
};

TEST_F(Resend, TheEnvelopeIsSharedAgainAndAConfirmedShareClosesTheDetail) {
    service.reply(kResend, harness::okReply(R"([{"shareTitle":"再发","shareContent":"抢","shareIcon":"http://i","shareLink":"http://l"}])"));
    ASSERT_TRUE(d.tap(MyRedEnvelopeDetailViewController::kResend));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kResend)), json(R"({"redPacketNum":"R7","memberId":"M1"})"));
    ASSERT_TRUE(d.sees("红包已包好")) << d.describe();
    ASSERT_TRUE(d.tap("发送给微信好友"));
    d.pump(1);
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    EXPECT_EQ(pf::SocialShare::shared().shares()[0].content.title, "再发");
    EXPECT_EQ(noticeIcon("分享成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(top(), opener);
}

TEST_F(Resend, AResendThatBringsNoShareSaysWhyAndKeepsTheDetail) {
    const struct {
        const char* name;
        std::function<void(harness::FakeService&)> script;
        const char* shown;
    } cases[] = {
        {"refused", [](harness::FakeService& s) { s.reply(kResend, harness::refusedReply("红包已领完")); }, "红包已领完"},
        {"accepted without content", [](harness::FakeService& s) { s.reply(kResend, harness::okReply("[]")); }, "请求失败，请检查网络"},
        {"no reply", [](harness::FakeService& s) { s.drop(kResend); }, "请求失败，请检查网络"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(service);
        ASSERT_TRUE(d.tap(MyRedEnvelopeDetailViewController::kResend));
        d.pump(0.5);
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        EXPECT_FALSE(d.sees("红包已包好"));
        d.pump(2);
        EXPECT_EQ(top()->typeName(), "MyRedEnvelopeDetailViewController");
    }
}

}  // namespace
}  // namespace redenvelopetest
