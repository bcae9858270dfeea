// Sharing a treasure draw: the content asked for and its defaults, what each target gets, the
// clients a target needs, the event of the count screen, and the replies that share nothing.
#include "LotteryFixture.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ShareTargets.h"

using namespace lotterytest;

namespace {

constexpr const char* kShare = "share/searchGameStobShare";
constexpr const char* kDefaultText = "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。";

class DrawShare : public LotteryTest {
protected:
    using LotteryTest::LotteryTest;
    bool panelShown() const { return d.sees("新浪微博"); }
    void tapShare(double seconds = 2) {
        ASSERT_TRUE(d.tap("shareicon")) << d.lastError();
        d.pump(seconds);
    }
    static pf::ShareContent content(pf::SharePlatform target) { return pf::SocialShare::shared().contentFor(target); }
};

TEST_F(DrawShare, TheShareAsksForTheDrawsContentAndFillsWhatIsMissing) {
    service.reply(kShare, harness::json(R"({"result":{"code":"1000"},"data":{"shareTitle":"","shareLink":null}})"));
    service.delay(kShare, 1);
    openCount();
    tapShare(0.5);
    EXPECT_TRUE(d.sees("数据加载中..."));
    EXPECT_FALSE(panelShown());
    d.pump(2);
    EXPECT_EQ(ProgressOverlayPCM::currentOverlay(), nullptr);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kShare)), harness::json(R"({"shareType":"8","gameid":"G7"})"));
    const auto session = content(pf::SharePlatform::WechatSession);
    EXPECT_EQ(session.title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(session.text, kDefaultText);
    EXPECT_EQ(session.url, ShareTargets::kDownloadPageUrl);
    EXPECT_EQ(session.imageName, "shareImage");
    EXPECT_EQ(pf::SocialShare::shared().follows().size(), 1u);

    // Without a data object the defaults are shared too.
    ASSERT_TRUE(d.tap("取消")) << d.lastError();
    d.pump(1);
    service.reply(kShare, harness::json(R"({"result":{"code":"1000"}})"));
    tapShare();
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(content(pf::SharePlatform::WechatSession).title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(content(pf::SharePlatform::WechatSession).imageName, "shareImage");
}

TEST_F(DrawShare, EachTargetGetsItsFormAndAPictureThatDoesNotLoadIsLeftOut) {
    service.reply(kShare, harness::json(R"({"result":{"code":"1000"},"data":{"shareTitle":"T","shareContent":"C",)"
                                        R"("shareLink":"https://s.example/d","shareIcon":")" +
                                        service.url("/pic/missing.png") + R"("}})"));
    service.notFound({"/pic/missing.png"});
    openCount();
    tapShare();
    ASSERT_TRUE(panelShown());
    const auto session = content(pf::SharePlatform::WechatSession);
    EXPECT_EQ(session.title, "T");
    EXPECT_EQ(session.image, nullptr);
    EXPECT_EQ(session.imageName, "");
    const auto moments = content(pf::SharePlatform::WechatTimeline);
    EXPECT_EQ(moments.title, "C");
    EXPECT_EQ(moments.text, "");
    EXPECT_EQ(content(pf::SharePlatform::Sina).text, "Chttps://s.example/d");
    ASSERT_TRUE(d.tap("新浪微博")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    EXPECT_EQ(pf::SocialShare::shared().shares()[0].platform, pf::SharePlatform::Sina);
}

TEST_F(DrawShare, TargetsWithoutTheirClientSayWhatIsMissing) {
    service.reply(kShare, harness::okReply(R"({"shareTitle":"T"})"));
    pf::WeChatClient::shared().setInstalled(false);
    pf::Application::shared().setInstalledSchemes({});
    openCount();
    struct Case {
        const char* target;
        const char* message;
    } cases[] = {
        {"微信", "您还没有安装微信客户端,暂不能使用该分享"},
        {"朋友圈", "您还没有安装微信客户端,暂不能使用该分享"},
        {"QQ", "您还没有安装QQ客户端,暂不能使用该分享"},
        {"QQ空间", "您还没有安装QQ客户端,暂不能使用该分享"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        tapShare();
        ASSERT_TRUE(d.tap(c.target)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(takeAlert(), c.message);
    }
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());
}

TEST_F(DrawShare, OnlyTheCountScreenReportsEveryTap) {
    service.reply(kShare, harness::okReply(R"({"shareTitle":"T"})"));
    auto shareEvents = [] {
        const auto all = events();
        return std::count(all.begin(), all.end(), std::string("lottery_share"));
    };
    openCount();
    tapShare();
    ASSERT_TRUE(d.tap("取消")) << d.lastError();
    d.pump(1);
    tapShare();
    EXPECT_EQ(service.requestCount(kShare), 2u);
    EXPECT_EQ(shareEvents(), 2);

    nav->popToRootViewController(false);
    open(Routes::kLotteryTimedDetail, draw(R"({"type":"2"})"));
    tapShare();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(shareEvents(), 2) << "the time-and-count screen reports nothing";
}

TEST_F(DrawShare, ARefusalOrAFailureOnlyHidesTheOverlay) {
    openCount();
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failure" : "refusal");
        if (failed) {
            service.replyRaw(kShare, 500, "");
        } else {
            service.reply(kShare, harness::refusedReply("没有分享内容"));
        }
        tapShare();
        EXPECT_EQ(ProgressOverlayPCM::currentOverlay(), nullptr);
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(harness::frontAlert().shown);
    }
}

}  // namespace
