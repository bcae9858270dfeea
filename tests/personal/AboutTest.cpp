// The about page (its share and its ways to follow the product) and the member-count page.
#include "PersonalFixture.h"

#include "core/AppSettings.h"
#include "personal/PCMAboutUSViewController.h"
#include "personal/PCMDownloadViewController.h"
#include "platform/controllers/Application.h"
#include "platform/vendor/Pasteboard.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "support/WebPages.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ShareTargets.h"

namespace personal_test {
namespace {

constexpr const char* kShare = "share/searchShareContent";

class AboutPage : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        pf::Application::shared().setInstalledSchemes({"mqq://"});
        AppSettings::shared().setOfficialWeiboAccount("5839204716");
    }
    void open() { push(std::make_shared<PCMAboutUSViewController>()); }
    void share(double seconds = 1) {
        ASSERT_TRUE(d.tap("aboutShare")) << d.lastError();
        d.pump(seconds);
    }
    // The share panel is up: its targets show.
    bool panelUp() const { return d.sees("朋友圈") && d.sees("新浪微博"); }
    static pf::ShareContent content(pf::SharePlatform target) { return pf::SocialShare::shared().contentFor(target); }
};

TEST_F(AboutPage, TheLastShareContentIsSpreadOverTheTargets) {
    logIn("M1");
    service.reply(kShare, harness::okReply(R"([{"shareTitle":"旧","shareContent":"旧文","shareLink":"https://x/old"},
                                               {"shareTitle":"标题","shareContent":"文字","shareLink":"https://x/中"}])"));
    service.delay(kShare, 1);
    open();
    share(0.5);
    EXPECT_TRUE(d.sees(PCMAboutUSViewController::kShareBusyText));
    EXPECT_EQ(callerFields(*service.lastRequest(kShare)), json(R"({"shareType":"2","memberId":"M1"})"));
    d.pump(1);
    ASSERT_TRUE(panelUp());
    EXPECT_FALSE(d.sees(PCMAboutUSViewController::kShareBusyText));
    const auto friends = content(pf::SharePlatform::WechatSession);
    EXPECT_EQ(friends.title, "标题");
    EXPECT_EQ(friends.text, "文字");
    EXPECT_EQ(friends.url, "https://x/中");
    EXPECT_EQ(friends.name, "澜享汇");
    const auto moments = content(pf::SharePlatform::WechatTimeline);
    EXPECT_EQ(moments.title, "文字");
    EXPECT_EQ(moments.text, "");
    EXPECT_EQ(content(pf::SharePlatform::QQ).url, "https://x/%E4%B8%AD");
    const auto weibo = content(pf::SharePlatform::Sina);
    EXPECT_EQ(weibo.text, "文字https://x/中");
    EXPECT_EQ(pf::SocialShare::shared().follows(), std::vector<std::string>{"5839204716"});
}

TEST_F(AboutPage, AnEmptyShareContentFallsBack) {
    service.reply(kShare, harness::okReply(R"([{}])"));
    open();
    share();
    EXPECT_EQ(callerFields(*service.lastRequest(kShare)), json(R"({"shareType":"2","memberId":""})"));
    const auto friends = content(pf::SharePlatform::WechatSession);
    EXPECT_EQ(friends.title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(friends.text, "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。");
    EXPECT_EQ(friends.url, ShareTargets::kDownloadPageUrl);
    EXPECT_EQ(friends.imageName, "shareImage");
}

TEST_F(AboutPage, ARefusedOrFailedShareOnlyHidesTheBusyOverlay) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "failed");
        if (refused) {
            service.reply(kShare, harness::refusedReply("暂无分享"));
        } else {
            service.drop(kShare);
        }
        service.delay(kShare, 1);
        open();
        share(0.5);
        EXPECT_TRUE(d.sees(PCMAboutUSViewController::kShareBusyText)) << "while the content is asked for";
        d.pump(2);
        ASSERT_TRUE(service.lastRequest(kShare));
        EXPECT_EQ(callerFields(*service.lastRequest(kShare)), json(R"({"shareType":"2","memberId":""})"));
        EXPECT_FALSE(d.sees(PCMAboutUSViewController::kShareBusyText));
        EXPECT_FALSE(panelUp());
        nav->popToRootViewController(false);
        d.pump(0);
    }
}

TEST_F(AboutPage, MissingClientsAreSaidForTheirTargets) {
    pf::WeChatClient::shared().setInstalled(false);
    pf::Application::shared().setInstalledSchemes({});
    service.reply(kShare, harness::okReply(R"([{"shareTitle":"标题"}])"));
    const struct {
        const char* target;
        const char* message;  // nullptr: shared
    } cases[] = {{"微信", "您还没有安装微信客户端,暂不能使用该分享"},
                 {"朋友圈", "您还没有安装微信客户端,暂不能使用该分享"},
                 {"QQ", "您还没有安装QQ客户端,暂不能使用该分享"},
                 {"QQ空间", "您还没有安装QQ客户端,暂不能使用该分享"},
                 {"新浪微博", nullptr}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        share();
        tapAndWait(c.target);
        if (c.message) {
            EXPECT_EQ(harness::frontAlert().message, c.message);
            press("确定");
        } else {
            EXPECT_FALSE(harness::frontAlert().shown);
        }
    }
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    EXPECT_EQ(pf::SocialShare::shared().shares()[0].platform, pf::SharePlatform::Sina);
}

TEST_F(AboutPage, FollowingByWeChatCopiesTheAccountName) {
    open();
    ASSERT_TRUE(d.tap("wechat_image")) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(pf::Pasteboard::general().string(), "澜帆旅游澜享汇");
    EXPECT_EQ(harness::frontAlert().buttons, (std::vector<std::string>{"取消", "去微信"}));
    press("去微信");
    EXPECT_EQ(pf::Application::shared().openedURLs(), std::vector<std::string>{"weixin://"});

    pf::WeChatClient::shared().setInstalled(false);
    // A person tells the two icons apart by what their pictures show.
    ASSERT_TRUE(d.tap("微信")) << d.lastError();
    d.pump(0.5);
    press("去微信");
    EXPECT_EQ(harness::frontAlert().message, "您还没有安装微信客户端，暂不能使用");
}

TEST_F(AboutPage, TheWeiboButtonOpensTheOfficialPage) {
    AppSettings::shared().setOfficialWeiboPage("https://weibo.example/qorvane");
    open();
    ASSERT_TRUE(d.tap("微博")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top()->title(), "新浪微博");
    EXPECT_EQ(harness::loadedAddress(top()), "https://weibo.example/qorvane");
}

TEST_F(AboutPage, TheMemberCountPageNamesTheMember) {
    logIn("M1");
    push(std::make_shared<PCMDownloadViewController>());
    EXPECT_EQ(top()->title(), "会员数/下载量");
    EXPECT_EQ(harness::loadedAddress(top()), AppSettings::shared().mainHost() + "share/memberCount?memberId=M1");
    EXPECT_TRUE(d.find("webProgress")) << "the progress bar under the navigation bar";
    nav->popViewController(false);
    d.pump(0);
    EXPECT_FALSE(d.find("webProgress")) << "taken off when the page goes";
}

}  // namespace
}  // namespace personal_test
