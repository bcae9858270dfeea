// The normal envelope form: what it asks for on appearing, the limits it keeps while the member
// types, the total line, the checks of the send button, the balance, the payment password and
// the send with its share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/GlobalUtils+Member.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/controllers/Application.h"
#include "platform/vendor/SocialShare.h"
#include "base/screens/PointsScreens.h"
#include "support/RouteStandIn.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/RiskyRedEnvelopeViewController.h"
#include "support/Notices.h"
#include "support/PayKeypad.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

class NormalForm : public RedEnvelopeTest {
protected:
    std::shared_ptr<NormalRedEnvelopeViewController> openNormal() { return open<NormalRedEnvelopeViewController>(); }
    std::vector<std::string> paths() const {
        std::vector<std::string> seen;
        for (const auto& r : service.requests()) seen.push_back(r.path);
        std::sort(seen.begin(), seen.end());
        return seen;
    }
};

// The three requests go out together; the service may take them in any order.
TEST_F(NormalForm, AppearingAsksForThePasswordStateTheBalanceAndTheWish) {
    scriptForm();
    openNormal();
    EXPECT_EQ(paths(), (std::vector<std::string>{kWish, kSecurity, kBalance}));
    EXPECT_EQ(callerFields(*service.lastRequest(kSecurity)), json(R"({"memberId":"M1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kBalance)), json(R"({"crvo.memberId":"M1"})"));
    EXPECT_EQ(callerFields(*service.lastRequest(kWish)), json(R"({"code":"appMarkedWords"})"));
    EXPECT_TRUE(d.sees("大吉大利，今晚吃鸡")) << "the service's wish is the placeholder";
    EXPECT_TRUE(d.find(Form::kCountId)) << d.describe();

    // The lucky form asks for the balance first.
    nav->popViewController(false);
    d.pump(1);
    service.clearRequests();
    push(std::make_shared<RiskyRedEnvelopeViewController>());
    EXPECT_EQ(paths(), (std::vector<std::string>{kWish, kSecurity, kBalance}));
}

TEST_F(NormalForm, TheFormStaysUnderTheLoadingViewUntilABalanceIsAccepted) {
    scriptForm();
    service.replySequence(kBalance, {harness::refusedReply("系统繁忙"), harness::okReply(R"({"usable_score":"5000"})")});
    openNormal();
    EXPECT_FALSE(d.find(Form::kCountId)) << "the form is hidden";
    ASSERT_TRUE(d.sees("网络连接异常,请检查网络设置")) << d.describe();
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kBalance), 2u);
    EXPECT_TRUE(d.find(Form::kCountId)) << d.describe();
    EXPECT_FALSE(d.sees("网络连接异常,请检查网络设置"));

    // A transport failure is the same page; a return to the foreground asks again.
    service.drop(kBalance);
    pf::NotificationCenter::defaultCenter().post(pf::kApplicationWillEnterForegroundNotification);
    d.pump(1);
    EXPECT_EQ(service.requestCount(kBalance), 3u);
    EXPECT_FALSE(d.find(Form::kCountId));
    EXPECT_TRUE(d.sees("网络连接异常,请检查网络设置"));
}

TEST_F(NormalForm, TheSecurityDetailsAreKeptAsTheCoreKeepsThem) {
    const struct {
        const char* data;
        const char* zhifuPwd;  // "" none
        const char* isOnoff;
        const char* isGesture;
    } cases[] = {
        {R"({"paymentCode":null,"isOnoff":"1","gesturesPassword":null})", "", "0", "1"},
        {R"({"paymentCode":"abc","isOnoff":"1","gesturesPassword":"g1","isGesture":"0"})", "ABC", "1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        scriptForm("5000", c.data);
        openNormal();
        EXPECT_EQ(GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey).value_or(""), c.zhifuPwd);
        EXPECT_EQ(defaults().stringForKey("isOnoff").value_or("(none)"), c.isOnoff);
        EXPECT_EQ(defaults().stringForKey("isGesture").value_or("(none)"), c.isGesture);
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(NormalForm, ARefusedWishFallsBackToTheDefaultWhichTheSendCarries) {
    scriptForm("5000", R"({"paymentCode":null,"isOnoff":"1","gesturesPassword":null})");
    service.reply(kWish, harness::refusedReply());
    openNormal();
    EXPECT_TRUE(d.sees("恭喜发财，大吉大利！")) << d.describe();
}

TEST_F(NormalForm, TheInputFilterKeepsTheLimits) {
    scriptForm();
    openNormal();
    const struct {
        const char* field;
        const char* typed;
        const char* kept;     // the field's text afterwards
        const char* refusal;  // "" none
    } cases[] = {
        {Form::kCountId, "100", "100", ""},
        {Form::kCountId, "101", "10", "红包个数不能超过100个"},
        {Form::kCountId, "2.5", "25", ""},  // the count is a whole number: the point is not taken
        {Form::kYuanId, "200", "200", ""},
        {Form::kYuanId, "200.01", "200.0", "单个红包金额不可超过200元"},
        {Form::kScoreId, "100000", "100000", ""},
        {Form::kScoreId, "100001", "10000", "单个红包金额不可超过10万积分"},
        {Form::kYuanId, "1.234", "1.23", ""},
        // An amount takes digits and one point, as its decimal pad types them.
        {Form::kYuanId, "-3", "3", ""},
        {Form::kYuanId, "😀", "", ""},
        {Form::kScoreId, "1.5.2", "1.52", ""},
        {Form::kScoreId, "2e3", "23", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ASSERT_TRUE(d.clear(Form::kCountId));
        ASSERT_TRUE(d.clear(c.field));
        ASSERT_TRUE(type(c.field, c.typed));
        EXPECT_EQ(text(c.field), c.kept);
        if (*c.refusal) {
            EXPECT_EQ(noticeIcon(c.refusal), ProgressOverlayPCM::kErrorIcon);
        }
        settle();
    }
}

// Keys that pass two limits in one run ("1001" typed into the count: the total at 100 envelopes,
// then the count itself at 101) leave one notice showing, the latest, as on the lucky form.
TEST_F(NormalForm, ARunOfKeysPastTwoLimitsShowsOneNotice) {
    scriptForm();
    openNormal();
    ASSERT_TRUE(type(Form::kScoreId, "99999"));
    ASSERT_TRUE(type(Form::kCountId, "1001"));
    EXPECT_EQ(text(Form::kCountId), "10");
    EXPECT_EQ(harness::noticesShown(d), std::vector<std::string>{"红包个数不能超过100个"}) << d.describe();
}

TEST_F(NormalForm, TheTotalIsExactAndKeptUnderTheTotalLimit) {
    scriptForm();
    openNormal();
    ASSERT_TRUE(type(Form::kCountId, "4"));
    ASSERT_TRUE(type(Form::kYuanId, "0.5"));
    EXPECT_EQ(total(), "2元约值1000积分");
    EXPECT_TRUE(sendEnabled());

    ASSERT_TRUE(type(Form::kScoreId, "333"));
    EXPECT_EQ(text(Form::kYuanId), "") << "typing points empties the yuan";
    ASSERT_TRUE(d.clear(Form::kCountId));
    EXPECT_FALSE(sendEnabled()) << "no count, no send";
    ASSERT_TRUE(type(Form::kCountId, "3"));
    EXPECT_EQ(total(), "999积分约值2.00元");

    // Ten envelopes of 200 yuan are the most; the count that would pass 2000 is refused.
    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kYuanId, "200"));
    ASSERT_TRUE(type(Form::kCountId, "10"));
    EXPECT_EQ(total(), "2000元约值1000000积分");
    settle();
    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kCountId, "11"));
    EXPECT_EQ(text(Form::kCountId), "1");
    EXPECT_EQ(noticeIcon("红包总金额不可超过2000元"), ProgressOverlayPCM::kErrorIcon);
    settle();
    ASSERT_TRUE(d.clear(Form::kYuanId));
    ASSERT_TRUE(type(Form::kYuanId, "0.66"));
    ASSERT_TRUE(d.clear(Form::kCountId));
    ASSERT_TRUE(type(Form::kCountId, "3"));
    EXPECT_EQ(total(), "1.98元约值990积分");
}

// The minimum total (1000 points) in the active unit's words. (With the count or the amount
// empty the button is off: the empty-field checks are reached on the lucky form.)
TEST_F(NormalForm, ATotalBelowTheMinimumIsRefusedBeforeAnythingIsSent) {
    scriptForm();
    openNormal();
    const struct {
        const char* count;
        const char* field;
        const char* amount;
        const char* refusal;  // "" the send goes on to the balance and the password
    } cases[] = {
        {"3", Form::kYuanId, "0.66", "红包总金额不可小于2元"},
        {"3", Form::kScoreId, "333", "红包总金额不可小于1000积分"},
        {"4", Form::kYuanId, "0.5", ""},
        {"1", Form::kScoreId, "999", "红包总金额不可小于1000积分"},
        {"1", Form::kScoreId, "1000", ""},
        {"1", Form::kScoreId, "1001", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " x " + c.amount);
        ASSERT_TRUE(d.clear(Form::kCountId));
        ASSERT_TRUE(d.clear(Form::kYuanId));
        ASSERT_TRUE(d.clear(Form::kScoreId));
        ASSERT_TRUE(type(c.field, c.amount));
        ASSERT_TRUE(type(Form::kCountId, c.count));
        send(0.5);
        if (*c.refusal) {
            EXPECT_EQ(noticeIcon(c.refusal), ProgressOverlayPCM::kErrorIcon) << d.describe();
            EXPECT_FALSE(harness::PayKeypad(d).up());
        } else {
            harness::PayKeypad keypad(d);
            EXPECT_TRUE(keypad.up()) << d.describe();
            EXPECT_TRUE(keypad.hide());
        }
        settle();
    }
    EXPECT_EQ(service.requestCount(kSend), 0u);
}

TEST_F(NormalForm, TheBalanceMustCoverTheTotalElseTheTopUpIsOfferedForTheShortfall) {
    harness::standIn(Routes::kScoreRechargeForShortfall);  // the top-up rounds the shortfall up to 500s itself
    const struct {
        const char* balance;
        long shortfall;  // the top-up asked for; 0: the send goes on
    } cases[] = {{"1000", 0}, {"999", 1}, {"499", 501}, {"0", 1001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        scriptForm(c.balance);
        service.notFound({"cardCoupon/SupplierimgList", "score/giftScoreRule"});
        service.reply(kSend, harness::refusedReply("积分不足"));
        defaults().setString("isOnoff", "1");
        openNormal();
        defaults().setString("isOnoff", "1");
        ASSERT_TRUE(type(Form::kScoreId, c.shortfall == 1001 ? "1001" : "1000"));
        ASSERT_TRUE(type(Form::kCountId, "1"));
        const size_t sent = service.requestCount(kSend);
        send();
        if (c.shortfall == 0) {
            EXPECT_EQ(service.requestCount(kSend), sent + 1) << "a balance equal to the total passes";
        } else {
            EXPECT_EQ(service.requestCount(kSend), sent);
            ASSERT_TRUE(d.sees("您的账户积分不足")) << d.describe();
            ASSERT_TRUE(d.tap("立即充值"));
            d.pump(1);
            EXPECT_EQ(top()->typeName(), R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)" + std::to_string(c.shortfall) + "}");
            nav->popViewController(false);
            d.pump(1);
            EXPECT_FALSE(d.sees("红包已包好")) << "coming back does not send by itself";
        }
        nav->popToRootViewController(false);
        d.pump(3);
    }
}

}  // namespace
}  // namespace redenvelopetest

namespace redenvelopetest {
namespace {

class NormalSend : public RedEnvelopeTest {
protected:
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        service.notFound({"member/sendValidaCode"});
    }
    // The form with four envelopes of 0.5 yuan (1000 points) typed.
    void fill() {
        open<NormalRedEnvelopeViewController>();
        ASSERT_TRUE(type(Form::kCountId, "4"));
        ASSERT_TRUE(type(Form::kYuanId, "0.5"));
    }
    void shareReply() {
        service.reply(kSend, harness::okReply(R"([{"shareTitle":"阿明的红包","shareContent":"恭喜发财","shareIcon":"http://img/hb.png","shareLink":"http://s/r/1"}])"));
    }
};

TEST_F(NormalSend, WithoutAPaymentPasswordTheMemberIsAskedToSetOne) {
    scriptForm("5000", R"({"paymentCode":null,"isOnoff":"0","gesturesPassword":null})");
    fill();
    send();
    ASSERT_TRUE(d.sees("你还未设置积分支付密码，为了保护你的账户安全，请去设置。")) << d.describe();
    ASSERT_TRUE(d.tap("去设置"));
    d.pump(1);
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->title(), "设置支付密码");
    EXPECT_FALSE(nav->isNavigationBarHidden()) << "the screen above has its bar";
    EXPECT_EQ(service.requestCount(kSend), 0u);
}

TEST_F(NormalSend, TheKeypadGuardsTheSendUnlessPaymentsGoWithoutIt) {
    scriptForm();
    shareReply();
    fill();
    send();
    harness::PayKeypad keypad(d);
    ASSERT_TRUE(keypad.up());
    ASSERT_TRUE(keypad.type("111111", 1));
    EXPECT_EQ(noticeIcon("密码输入错误"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(service.requestCount(kSend), 0u);
    EXPECT_TRUE(keypad.up()) << "a wrong entry keeps the keypad";
    ASSERT_TRUE(keypad.forgot());
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->title(), "找回密码");
    nav->popViewController(false);
    d.pump(1);

    send();
    ASSERT_TRUE(keypad.type(kPin, 1));
    EXPECT_EQ(service.requestCount(kSend), 1u) << "the right entry sends";
    ASSERT_TRUE(d.tap("发送给微信好友"));
    d.pump(3);
    ASSERT_EQ(top(), opener) << "shared: back to the opener";

    // Password-free payments send at once.
    fill();
    defaults().setString("isOnoff", "1");
    send();
    EXPECT_FALSE(keypad.up());
    EXPECT_EQ(service.requestCount(kSend), 2u);
}

TEST_F(NormalSend, TheSendCarriesTheTotalInPointsAndItsShareGoesToTheChosenWeChatTarget) {
    scriptForm("5000", R"({"paymentCode":"x","isOnoff":"1","gesturesPassword":null})");
    shareReply();
    fill();
    send();
    EXPECT_EQ(callerFields(*service.lastRequest(kSend)),
              json(R"({"memberId":"M1","redpt_amount":"1000","redpt_count":"4","type":"1","redpt_type":"0",)"
                   R"("remark":"大吉大利，今晚吃鸡"})"));
    // The form is cleared under the sheet.
    EXPECT_EQ(total(), "0");
    EXPECT_EQ(text(Form::kCountId), "");
    EXPECT_EQ(text(Form::kYuanId), "");
    EXPECT_FALSE(sendEnabled());
    ASSERT_TRUE(d.sees("红包已包好"));
    ASSERT_TRUE(d.sees("发送给微信朋友圈"));

    // A share WeChat does not confirm keeps the form.
    pf::SocialShare::shared().scriptNextCode(pf::SocialShare::kCancelled);
    ASSERT_TRUE(d.tap("发送给微信好友"));
    d.pump(1);
    EXPECT_EQ(noticeIcon("分享失败"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_FALSE(d.sees("红包已包好")) << "the choice hides the sheet";
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalRedEnvelopeViewController>(top()));
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    const auto& shared = pf::SocialShare::shared().shares().front();
    EXPECT_EQ(shared.platform, pf::SharePlatform::WechatSession);
    EXPECT_EQ(shared.content.identifier, "redEnvelope");
    EXPECT_EQ(shared.content.title, "阿明的红包");
    EXPECT_EQ(shared.content.text, "恭喜发财");
    EXPECT_EQ(shared.content.url, "http://s/r/1");
    EXPECT_EQ(shared.content.imageUrl, "http://img/hb.png");
    settle();

    // Sent again, to the timeline, and confirmed: back to where the form was opened from.
    ASSERT_TRUE(type(Form::kCountId, "4"));
    ASSERT_TRUE(type(Form::kScoreId, "250"));
    ASSERT_TRUE(type(Form::kWishId, "新年快乐"));
    send();
    EXPECT_EQ(callerFields(*service.lastRequest(kSend))["remark"], json(R"("新年快乐")"));
    ASSERT_TRUE(d.tap("发送给微信朋友圈"));
    d.pump(1);
    EXPECT_EQ(pf::SocialShare::shared().shares().back().platform, pf::SharePlatform::WechatTimeline);
    EXPECT_EQ(noticeIcon("分享成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(top(), opener);
}

TEST_F(NormalSend, ARefusedOrFailedSendSaysWhyAndKeepsTheForm) {
    scriptForm("5000", R"({"paymentCode":"x","isOnoff":"1","gesturesPassword":null})");
    const struct {
        const char* name;
        std::function<void(harness::FakeService&)> script;
        const char* shown;
    } cases[] = {
        {"refused", [](harness::FakeService& s) { s.reply(kSend, json(R"({"result":{"code":"2001","msg":"积分不足"}})")); }, "积分不足"},
        {"refused without a message", [](harness::FakeService& s) { s.reply(kSend, json(R"({"result":{"code":"2001"}})")); }, "请求失败，请检查网络"},
        {"accepted without share content", [](harness::FakeService& s) { s.reply(kSend, harness::okReply("[]")); }, "请求失败，请检查网络"},
        {"no reply", [](harness::FakeService& s) { s.drop(kSend); }, "请求失败"},
    };
    fill();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(service);
        send(0.5);
        EXPECT_TRUE(d.sees(c.shown)) << d.describe();
        EXPECT_FALSE(d.sees("红包已包好"));
        EXPECT_EQ(text(Form::kCountId), "4") << "the form keeps its values";
        settle();
    }
}

}  // namespace
}  // namespace redenvelopetest
