// The game page and the banner web page against the fake service: the two forms of the link
// bridge, reloading, the progress bar, and the banner page's share flow.
#include <gtest/gtest.h>

#include "app/AppRoutes.h"
#include "base/BannerPushManager.h"
#include "base/Router.h"
#include "base/screens/HomeScreens.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "flight/search/TRFlightSearchViewController.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PointsScreens.h"
#include "home/BannerDetialWebViewController.h"
#include "home/GameWebController.h"
#include "home/WebLinkBridge.h"
#include "base/screens/LotteryScreens.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Window.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "support/FakeService.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/RouteStandIn.h"
#include "support/ScreenFixture.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

// A draw's detail as a banner link opens it: what the link gave it, nothing loaded.
struct DrawDetailStandIn : BaseViewController {
    std::string gameId;
    long status = 0;
};

constexpr const char* kGameUrl = "https://g.example/slots/index.html";
constexpr const char* kBannerUrl = "https://a.example/p";

class WebPagesTest : public harness::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // asked by the flight search screen a link opens
        service.notFound({"recommend/recommendList", "api/dflight/order/checkOrderSubtracting"});
        // asked by the top-up a link opens
        service.notFound({"score/giftScoreRule", "cardCoupon/SupplierimgList"});
        // asked by the hotel search home a link opens (its cities)
        service.notFound({"hotelOfHte/getProvinceInfo"});
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        AppRoutes::registerAll();
        // The top-up and the invite a game opens: what the page asks them for.
        harness::standIn(Routes::kScoreRecharge);
        harness::standIn(Routes::kScoreRechargeForShortfall);
        harness::standIn(Routes::kInviteFriends);
        Router::registerScreen(Routes::kLotteryDetail, [](const Routes::LotteryDetail& params) {
            auto detail = std::make_shared<DrawDetailStandIn>();
            detail->gameId = params.gameId;
            detail->status = params.status;
            return detail;
        });
    }

    static constexpr const char* kTopUpFor500 =
        R"(points/rechargeForShortfall {"isBack":false,"needScore":500,"rechargeType":0,"shortfall":null})";
    static constexpr const char* kInviteFromGame =
        R"(friends/invite {"isFromGameWebController":true,"isTask":"","pushFormDiscover":false})";

    // The screen on top of the stack, with the settings its opener made (the top-up and the
    // invite: their routes and parameters).
    std::string opened() const {
        auto vc = top();
        if (auto s = std::dynamic_pointer_cast<DrawDetailStandIn>(vc)) {
            return pf::format("draw game=%s status=%ld", s->gameId.c_str(), s->status);
        }
        return vc ? vc->typeName() : "none";
    }

    // The page shown: its web view.
    std::shared_ptr<pf::WebView> web() const { return d.findAs<pf::WebView>(WebLinkBridge::kWebViewId); }

    // Opens a page by its route over the opener, as a tap elsewhere would.
    void showGame(const std::string& url = kGameUrl) {
        nav->popToRootViewController(false);
        ASSERT_TRUE(Router::push(*opener, Routes::kGameWeb, {.title = "幸运转盘", .url = url}, false));
        d.pump(0.1);
    }
    void showBanner(const std::string& url, const std::string& shareType = "") {
        nav->popToRootViewController(false);
        ASSERT_TRUE(Router::push(*opener, Routes::kBannerWeb, {.title = "春节活动", .url = url, .shareType = shareType}, false));
        d.pump(0.1);
    }
    // Whether the share panel is up (its targets show).
    bool sharePanelShown() const { return d.sees("新浪微博"); }
};

TEST_F(WebPagesTest, GameLinksActForTheLoggedInMembersOwnPageOnly) {
    struct Case {
        const char* address;
        const char* member;  // "" logged out
        const char* opens;   // the top of the stack afterwards
        bool loads;
        const char* from = "";  // a page the game navigated to first
    } cases[] = {
        {"protocol://M1:1", "M1", kTopUpFor500, false},
        {"protocol://M2:1", "M1", "GameWebController", false},
        {"protocol://:1", "", "GameWebController", false},
        {"protocol://M1:0", "M1", kInviteFromGame, false},
        {"protocol://M1:x", "M1", kInviteFromGame, false},
        {"protocol://M1:0.9", "M1", kInviteFromGame, false},
        {"protocol://M1:1abc", "M1", kTopUpFor500, false},
        {"protocol://M1:2", "M1", "GameWebController", false},
        {"protocol://", "M1", "GameWebController", false},
        {"protocol://M1", "M1", "GameWebController", false},
        {"https://g.example/a.html", "M1", "GameWebController", true},
        {"protocol://M1:1", "M1", "GameWebController", false, "https://other.example/page.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " from " + c.from);
        GlobalUtils::deleteMemberInformation();
        if (*c.member) harness::logIn(c.member);
        showGame();
        auto web = this->web();
        ASSERT_TRUE(web) << d.describe();
        if (*c.from) {
            ASSERT_TRUE(web->pageRequests(c.from));
            d.pump(0.1);
        }
        const std::string shown = web->pageURL();
        const size_t loads = web->loads().size();
        EXPECT_EQ(web->pageRequests(c.address), c.loads);
        d.pump(1);
        EXPECT_EQ(opened(), c.opens);
        EXPECT_EQ(web->loads().size(), loads + (c.loads ? 1 : 0));
        EXPECT_EQ(web->pageURL(), c.loads ? std::string(c.address) : shown);
    }
}

TEST_F(WebPagesTest, GamePageReloadsOnEveryAppearanceAndTurnsOffSelection) {
    harness::logIn("M1");
    showGame();
    auto web = this->web();
    ASSERT_TRUE(web) << d.describe();
    EXPECT_TRUE(d.sees("幸运转盘")) << d.describe();
    EXPECT_EQ(web->loads(), std::vector<std::string>{kGameUrl});
    EXPECT_EQ(web->scripts(), std::vector<std::string>{WebLinkBridge::kNoSelectionScript});
    auto bar = d.findAs<pf::ProgressView>(WebLinkBridge::kProgressBarId);
    ASSERT_TRUE(bar) << d.describe();
    EXPECT_EQ(bar->superview(), nav->navigationBar());
    EXPECT_DOUBLE_EQ(bar->progress(), 1.0);

    web->pageRequests("protocol://M1:1");
    d.pump(1);
    ASSERT_EQ(opened(), kTopUpFor500);
    EXPECT_EQ(bar->superview(), nullptr);  // taken off when the page was left

    ASSERT_TRUE(d.tap(BaseViewController::kBackImage)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(opened(), "GameWebController");
    EXPECT_EQ(web->loads(), (std::vector<std::string>{kGameUrl, kGameUrl}));
    EXPECT_EQ(web->scripts().size(), 2u);
    EXPECT_FALSE(d.sees(WebLinkBridge::kProgressBarId));  // not put back
}

TEST_F(WebPagesTest, BannerLinksOpenFlightHotelAndDrawScreens) {
    struct Case {
        const char* suffix;
        const char* opens;
        bool loads;
        const char* from = "";
    } cases[] = {
        {"#protocol://110", "TRFlightSearchViewController", false},
        {"#protocol://120", "HotelMainViewController", false},
        {"#protocol://211:2:G7", "draw game=G7 status=2", false},
        // The code and the status by their integer value.
        {"#protocol://120abc", "HotelMainViewController", false},
        {"#protocol://110.9", "TRFlightSearchViewController", false},
        {"#protocol://211:2.5:G7", "draw game=G7 status=2", false},
        {"#protocol://211:2a:G7", "draw game=G7 status=2", false},
        {"#protocol://211:x:G7", "draw game=G7 status=0", false},
        {"#protocol://211:2", "BannerDetialWebViewController", false},
        {"#protocol://999", "BannerDetialWebViewController", false},
        {"#top", "BannerDetialWebViewController", true},
        {"?page=2", "BannerDetialWebViewController", true},
        {"#protocol://110", "BannerDetialWebViewController", false, "https://evil.example/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " from " + c.from);
        showBanner(kBannerUrl);
        auto web = this->web();
        ASSERT_TRUE(web) << d.describe();
        if (*c.from) {
            ASSERT_TRUE(web->pageRequests(c.from));
            d.pump(0.1);
        }
        const std::string address = (*c.from ? std::string(c.from) : std::string(kBannerUrl)) + c.suffix;
        EXPECT_EQ(web->pageRequests(address), c.loads);
        d.pump(1);
        EXPECT_EQ(opened(), c.opens);
    }
}

// Only the opened site (scheme, host and port as the URL parser reads them) or the game's own
// file drives the bridge: another port, a host hidden behind a user part, any other file.
TEST_F(WebPagesTest, BridgeLinksActOnlyForTheOpenedSiteOrTheGamesOwnFile) {
    harness::logIn("M1");
    const std::string site = "https://www.qorvane.example/p";
    const std::string game = BannerPushManager::slotGameAddress("M1");
    const std::string download =
        "file://" + pf::FileManager::join(pf::Sandbox::documentsPath(), "Zqv_StartImages/page.html");
    struct Case {
        bool banner;  // else the game page
        std::string opened, from;
        bool acts;
    } cases[] = {
        {true, site, "https://www.qorvane.example/q", true},
        {true, site, "https://WWW.Qorvane.example:443/q", true},
        {true, site, "https://www.qorvane.example:8443/q", false},
        {true, site, "https://evil.example\\@www.qorvane.example/", false},
        {true, site, "https://evil.example@www.qorvane.example.evil.org/", false},
        {true, site, "http://www.qorvane.example/q", false},
        {true, site, download, false},
        {true, "file:///srv/pages/banner.html", "file:///srv/pages/other.html", false},
        {false, game, game, true},
        {false, game, "file:///srv/other/page.html", false},
        {false, game, download, false},
        {false, game, "https://www.qorvane.example/q", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened + " from " + c.from);
        if (c.banner) {
            showBanner(c.opened);
        } else {
            showGame(c.opened);
        }
        auto web = this->web();
        ASSERT_TRUE(web) << d.describe();
        ASSERT_TRUE(web->pageRequests(c.from));
        d.pump(0.1);
        EXPECT_FALSE(web->pageRequests(c.banner ? c.from + "#protocol://110" : "protocol://M1:1"));
        d.pump(1);
        EXPECT_EQ(opened(), c.acts ? (c.banner ? "TRFlightSearchViewController" : kTopUpFor500)
                                : (c.banner ? "BannerDetialWebViewController" : "GameWebController"));
    }
}

TEST_F(WebPagesTest, BannerPageWithoutShareTypeHasNoShareButtonAndLoadsWithoutSpaces) {
    showBanner("https://a.example/p ?x= 1");
    auto web = this->web();
    ASSERT_TRUE(web) << d.describe();
    EXPECT_EQ(web->loads(), std::vector<std::string>{"https://a.example/p?x=1"});
    EXPECT_EQ(web->pageURL(), "https://a.example/p?x=1");
    EXPECT_TRUE(d.sees("春节活动")) << d.describe();
    EXPECT_FALSE(d.sees(BannerDetialWebViewController::kShareButtonImage));
    EXPECT_FALSE(sharePanelShown());
    EXPECT_EQ(web->scripts(), std::vector<std::string>{WebLinkBridge::kNoSelectionScript});
}

TEST_F(WebPagesTest, ShareUsesTheLastItemAndSetsEachTarget) {
    harness::logIn("M1");
    pf::Application::shared().setInstalledSchemes({"mqq"});
    service.reply("share/searchShareContent", harness::json(R"({"result":{"code":"1000"},"data":[
        {"shareTitle":"旧","shareContent":"旧","shareLink":"https://s.example/old"},
        {"shareTitle":"春节红包","shareContent":"抢红包","shareLink":"https://s.example/红包?a=1","shareIcon":""}]})"));
    service.delay("share/searchShareContent", 1);
    showBanner(kBannerUrl, "2");
    ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees("数据加载中...")) << d.describe();
    EXPECT_FALSE(sharePanelShown());
    d.pump(2);
    EXPECT_EQ(ProgressOverlayPCM::currentOverlay(), nullptr);
    EXPECT_TRUE(sharePanelShown()) << d.describe();
    auto request = service.lastRequest("share/searchShareContent");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields["shareType"].asString(), "2");
    EXPECT_EQ(request->fields["memberId"].asString(), "M1");

    auto& share = pf::SocialShare::shared();
    const std::string link = "https://s.example/红包?a=1";
    const auto session = share.contentFor(pf::SharePlatform::WechatSession);
    EXPECT_EQ(session.title, "春节红包");
    EXPECT_EQ(session.text, "抢红包");
    EXPECT_EQ(session.url, link);
    EXPECT_EQ(session.imageName, "shareImage");
    EXPECT_EQ(session.name, "澜享汇");
    const auto moments = share.contentFor(pf::SharePlatform::WechatTimeline);
    EXPECT_EQ(moments.title, "抢红包");
    EXPECT_EQ(moments.text, "");
    EXPECT_EQ(moments.url, link);
    for (auto qq : {pf::SharePlatform::QQ, pf::SharePlatform::QZone}) {
        EXPECT_EQ(share.contentFor(qq).url, "https://s.example/%E7%BA%A2%E5%8C%85?a=1");
        EXPECT_EQ(share.contentFor(qq).title, "春节红包");
    }
    const auto weibo = share.contentFor(pf::SharePlatform::Sina);
    EXPECT_EQ(weibo.text, "抢红包" + link);
    EXPECT_EQ(weibo.url, link);
    EXPECT_EQ(weibo.urlResourceType, 0);
    EXPECT_EQ(share.wechatMessageType(), 4);
    EXPECT_EQ(share.follows(), std::vector<std::string>{BannerDetialWebViewController::kOfficialWeiboUid});

    // Weibo is posted without asking for an installed client; so is QQ, which is installed here.
    ASSERT_TRUE(d.tap("新浪微博")) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(sharePanelShown());
    ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
    d.pump(2);
    ASSERT_TRUE(d.tap("QQ空间")) << d.lastError();
    d.pump(1);
    ASSERT_EQ(share.shares().size(), 2u);
    EXPECT_EQ(share.shares()[0].platform, pf::SharePlatform::Sina);
    EXPECT_EQ(share.shares()[0].content.text, "抢红包" + link);
    EXPECT_EQ(share.shares()[1].platform, pf::SharePlatform::QZone);
    EXPECT_TRUE(pf::AlertView::visibleAlerts().empty());
}

TEST_F(WebPagesTest, MissingClientsAreNamedAndNothingIsShared) {
    service.reply("share/searchShareContent", harness::json(R"({"result":{"code":"1000"},"data":[{"shareTitle":"T"}]})"));
    pf::WeChatClient::shared().setInstalled(false);
    showBanner(kBannerUrl, "2");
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
        ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
        d.pump(2);
        ASSERT_TRUE(d.tap(c.target)) << d.lastError();
        d.pump(1);
        auto alerts = pf::AlertView::visibleAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->title(), "信息提示");
        EXPECT_EQ(alerts[0]->message(), c.message);
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(1);
    }
    EXPECT_TRUE(pf::SocialShare::shared().shares().empty());
    EXPECT_EQ(opened(), "BannerDetialWebViewController");

    // Weibo asks for no installed client.
    ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
    d.pump(2);
    ASSERT_TRUE(d.tap("新浪微博")) << d.lastError();
    d.pump(1);
    EXPECT_TRUE(pf::AlertView::visibleAlerts().empty());
    ASSERT_EQ(pf::SocialShare::shared().shares().size(), 1u);
    EXPECT_EQ(pf::SocialShare::shared().shares()[0].platform, pf::SharePlatform::Sina);
}

TEST_F(WebPagesTest, MissingShareTextsFallBackAndAnUnreachablePictureIsLeftOut) {
    service.reply("share/searchShareContent",
                  harness::json(R"({"result":{"code":"1000"},"data":[{"shareTitle":"","shareLink":null,"shareContent":"C",)"
                                R"("shareIcon":")" + service.url("/pic/missing.png") + R"("}]})"));
    service.notFound({"/pic/missing.png"});
    showBanner(kBannerUrl, "2");
    ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
    d.pump(2);
    ASSERT_TRUE(sharePanelShown());
    const auto content = pf::SocialShare::shared().contentFor(pf::SharePlatform::WechatSession);
    EXPECT_EQ(content.title, "下载澜享汇，积分赚不停");
    EXPECT_EQ(content.url, "https://www.qorvane.example/download.html");
    EXPECT_EQ(content.text, "C");
    EXPECT_EQ(content.image, nullptr);
    EXPECT_EQ(content.imageName, "");
    EXPECT_EQ(service.requests("share/searchShareContent")[0].fields["memberId"].asString(), "");
}

TEST_F(WebPagesTest, RefusedEmptyOrFailedShareRequestOnlyHidesTheOverlay) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;  // nullopt: the connection drops
    } cases[] = {
        {"refused", R"({"result":{"code":"2001","msg":"没有分享内容"}})"},
        {"no items", R"({"result":{"code":"1000"},"data":[]})"},
        {"no data", R"({"result":{"code":"1000"}})"},
        {"failure", std::nullopt},
    };
    showBanner(kBannerUrl, "2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            service.reply("share/searchShareContent", harness::json(*c.reply));
        } else {
            service.drop("share/searchShareContent");
        }
        ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
        d.pump(2);
        EXPECT_EQ(ProgressOverlayPCM::currentOverlay(), nullptr);
        EXPECT_FALSE(sharePanelShown());
        EXPECT_FALSE(d.sees("没有分享内容"));
    }
}

}  // namespace
