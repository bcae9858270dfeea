// The invite screen: the invitation code and its copy, the refresh of the member's common
// information, the background picture per screen mode, and the invitation share with its channel
// links, its defaults, the task report and the way back to a game page.
#include "FriendsFixture.h"

#include "base/Routes.h"
#include "friends/PCMInviteFriendViewController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/vendor/Pasteboard.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/ShareTargets.h"

namespace friends_test {
namespace {

constexpr const char* kContentPath = "share/searchShareContent";
constexpr const char* kInfoPath = "member/queryMembCommonInfo";
constexpr const char* kTaskPath = "task/completeTask";
constexpr const char* kLink = "https://s.example/invite?code=A1";

// A game page, as far as the invite screen sees it: a screen it goes back to.
class GamePageStandIn : public BaseViewController {
public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        Router::markReturnPoint(*this, Routes::kReturnGamePage);
    }
    std::string typeName() const override { return "GamePage"; }
};

class InviteFriends : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        logIn(kMe, json(R"({"invitationCode":"QV8888"})"));
        pf::Application::shared().setInstalledSchemes({"mqq"});
        service.reply(kContentPath, json(R"({"result":{"code":"1000"},"data":[
            {"shareTitle":"旧的","shareContent":"旧的","shareLink":"https://s.example/old"},
            {"shareTitle":"邀请你来澜享汇","shareContent":"注册就送积分","shareLink":"https://s.example/invite?code=A1"}]})"));
    }
    void open(const Routes::InviteFriends& params = {}) { push(Router::screen(Routes::kInviteFriends, params)); }
    // Asks for the share content and waits for the panel.
    void share() {
        ASSERT_TRUE(d.tap(PCMInviteFriendViewController::kShareButton)) << d.lastError();
        d.pump(2);
    }
};

TEST_F(InviteFriends, ThePictureCopiesTheInvitationCode) {
    open();
    EXPECT_EQ(top()->title(), "邀请好友赚积分");
    EXPECT_TRUE(d.within(PCMInviteFriendViewController::kCodeLabelId).sees("QV8888")) << d.describe();
    EXPECT_TRUE(d.find("friend_back6")) << "the 750 × 1334 screen's background";
    ASSERT_TRUE(d.tap(PCMInviteFriendViewController::kCodePicture)) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(pf::Pasteboard::general().string(), "QV8888");
    const auto alert = harness::frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "邀请码复制成功");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
    EXPECT_EQ(service.requestCount(kInfoPath), 0u) << "only a channel's screen refreshes the code";
}

TEST_F(InviteFriends, WithoutACodeNothingIsCopiedOrAnnounced) {
    logIn(kMe);
    pf::Pasteboard::general().setString("earlier");
    open();
    ASSERT_TRUE(d.tap(PCMInviteFriendViewController::kCodePicture)) << d.lastError();
    d.pump(0.5);
    EXPECT_EQ(pf::Pasteboard::general().string(), "earlier");
    EXPECT_FALSE(harness::frontAlert().shown);
}

TEST_F(InviteFriends, AChannelsScreenRefreshesTheCodeOnEveryAppearance) {
    service.replySequence(kInfoPath, {okReply(R"({"dataMember":{"memberId":"M100","invitationCode":"NEW001"}})"),
                                      refusedReply(), okReply(R"({"dataMember":{}})")});
    open({.pushFormDiscover = true});
    EXPECT_EQ(sent(kInfoPath), json(R"({"memberId":"M100"})"));
    EXPECT_TRUE(d.within(PCMInviteFriendViewController::kCodeLabelId).sees("NEW001")) << d.describe();
    EXPECT_EQ(GlobalUtils::getInvitationCode(), "NEW001");
    // A refused or empty refresh changes nothing.
    for (int i = 0; i < 2; ++i) {
        push(std::make_shared<BaseViewController>());
        nav->popViewController(false);
        d.pump(1);
    }
    EXPECT_EQ(service.requestCount(kInfoPath), 3u);
    EXPECT_TRUE(d.within(PCMInviteFriendViewController::kCodeLabelId).sees("NEW001"));
}

TEST_F(InviteFriends, TheBackgroundFollowsTheScreenMode) {
    struct Case {
        pf::Size mode;
        const char* picture;
    } cases[] = {
        {{640, 1136}, "friend_back5"}, {{750, 1334}, "friend_back6"}, {{1242, 2208}, "friend_back6p"},
        {{640, 960}, "firend_back4"},  {{0, 0}, "firend_back4"},
    };
    for (const auto& c : cases) EXPECT_EQ(PCMInviteFriendViewController::backgroundPicture(c.mode), c.picture);
}

TEST_F(InviteFriends, ATaskInvitationNamesTheTaskAndTheChannelInEachLink) {
    open({.isTask = "FXHY"});
    service.delay(kContentPath, 1);
    ASSERT_TRUE(d.tap(PCMInviteFriendViewController::kShareButton)) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("数据加载中...")) << d.describe();
    d.pump(2);
    EXPECT_EQ(sent(kContentPath), json(R"({"shareType":"0","memberId":"M100","shareFunction":"好友推荐功能分享"})"));
    auto& social = pf::SocialShare::shared();
    const std::string link = std::string(kLink) + "&isTask=FXHY";
    EXPECT_EQ(social.contentFor(pf::SharePlatform::WechatSession).url, link + "&channel=4");
    EXPECT_EQ(social.contentFor(pf::SharePlatform::WechatSession).title, "邀请你来澜享汇");
    EXPECT_EQ(social.contentFor(pf::SharePlatform::WechatTimeline).url, link + "&channel=4");
    EXPECT_EQ(social.contentFor(pf::SharePlatform::WechatTimeline).title, "注册就送积分");
    for (auto qq : {pf::SharePlatform::QQ, pf::SharePlatform::QZone}) {
        EXPECT_EQ(social.contentFor(qq).url, ShareTargets::escapedLink(link + "&channel=5"));
    }
    EXPECT_EQ(social.contentFor(pf::SharePlatform::Sina).text, "注册就送积分" + link + "&channel=6");
    EXPECT_EQ(social.contentFor(pf::SharePlatform::Sina).url, link);
    EXPECT_EQ(social.follows(), std::vector<std::string>{PCMInviteFriendViewController::kOfficialWeiboUid});

    service.reply(kTaskPath, okReply());
    ASSERT_TRUE(d.tap("微信")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(social.shares().size(), 1u);
    EXPECT_EQ(sent(kTaskPath), json(R"({"taskType":"FXHY"})"));
    EXPECT_EQ(top()->typeName(), "PCMInviteFriendViewController") << "no game page opened it";
}

TEST_F(InviteFriends, EmptyContentSharesTheDefaultsAndAPlainShareReportsNoTask) {
    service.reply(kContentPath, okReply("[]"));
    open();
    share();
    const auto content = pf::SocialShare::shared().contentFor(pf::SharePlatform::WechatSession);
    EXPECT_EQ(content.title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(content.text, "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。");
    EXPECT_EQ(content.url, std::string(ShareTargets::kDownloadPageUrl) + "&channel=4");
    EXPECT_EQ(content.imageName, "shareImage");
    ASSERT_TRUE(d.tap("新浪微博")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    EXPECT_EQ(service.requestCount(kTaskPath), 0u);
}

TEST_F(InviteFriends, OnlyASuccessfulShareReportsTheTaskAndGoesBackToTheGamePage) {
    service.reply(kTaskPath, okReply());
    push(std::make_shared<GamePageStandIn>());
    open({.isFromGameWebController = true, .isTask = "FXHY"});
    share();
    pf::SocialShare::shared().scriptNextCode(pf::SocialShare::kCancelled);
    ASSERT_TRUE(d.tap("QQ")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kTaskPath), 0u);
    EXPECT_EQ(top()->typeName(), "PCMInviteFriendViewController");

    share();
    ASSERT_TRUE(d.tap("朋友圈")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kTaskPath), 1u);
    EXPECT_EQ(top()->typeName(), "GamePage");
}

TEST_F(InviteFriends, ARefusedShareContentOnlyHidesTheOverlay) {
    service.reply(kContentPath, refusedReply());
    service.delay(kContentPath, 1);
    open();
    ASSERT_TRUE(d.tap(PCMInviteFriendViewController::kShareButton)) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("数据加载中...")) << d.describe();
    d.pump(2);
    EXPECT_EQ(sent(kContentPath), json(R"({"shareType":"0","memberId":"M100","shareFunction":"好友推荐功能分享"})"));
    EXPECT_FALSE(d.sees("数据加载中..."));
    EXPECT_FALSE(d.sees("新浪微博")) << d.describe();
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());
}

TEST_F(InviteFriends, MissingClientsAreNamed) {
    pf::WeChatClient::shared().setInstalled(false);
    pf::Application::shared().setInstalledSchemes({});
    open();
    for (const auto& [target, message] : {std::pair{"微信", "您还没有安装微信客户端,暂不能使用该分享"},
                                          std::pair{"QQ", "您还没有安装QQ客户端,暂不能使用该分享"}}) {
        SCOPED_TRACE(target);
        share();
        ASSERT_TRUE(d.tap(target)) << d.lastError();
        d.pump(1);
        const auto alert = harness::frontAlert();
        EXPECT_EQ(alert.title, "信息提示");
        EXPECT_EQ(alert.message, message);
        press("确定");
    }
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());
}

}  // namespace
}  // namespace friends_test
