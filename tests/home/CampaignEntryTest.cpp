// The home pane's floating campaign entry: where it shows, how it drags, and the campaign page it
// opens (after a login when nobody is logged in).
#include "app/PanesFixture.h"

#include "account/LoginView.h"
#include "home/BannerDetialWebViewController.h"
#include "home/WebLinkBridge.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/WebView.h"
#include "support/Member.h"

namespace {

class CampaignEntryTest : public PanesTest {
protected:
    void setCampaign(const std::string& address, const std::string& picture = "noImage") {
        defaults().setObject(HomeViewController::kCampaignKey, pf::Value::makeArray({"新春红包", address, picture}));
    }
    // The floating entry, when it shows.
    std::shared_ptr<pf::ImageView> entry() const { return d.findAs<pf::ImageView>("campaignEntry"); }
    // The campaign page on top of the stack, or nullptr.
    std::shared_ptr<BannerDetialWebViewController> campaignPage() const {
        return std::dynamic_pointer_cast<BannerDetialWebViewController>(nav()->topViewController());
    }
    // The address the page shown loaded.
    std::string loaded() const {
        auto web = d.findAs<pf::WebView>(WebLinkBridge::kWebViewId);
        return web ? web->pageURL() : "";
    }
};

TEST_F(CampaignEntryTest, ShowsTheResourcePictureAtTwoThirdsOnTheRightEdge) {
    setCampaign("https://a.example/b?shareType=2");
    start();
    d.pump(1);
    auto view = entry();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisibleOnScreen());
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->name(), "HouZiHongBao");
    const double side = 375.0 * 65 / 320;
    EXPECT_EQ(view->frame(), pf::Rect(375 - side, 667.0 * 2 / 3, side, side));
}

TEST_F(CampaignEntryTest, ATapOpensTheCampaignPageWithItsShareType) {
    struct Case {
        const char* address;
        const char* opened;
        const char* shareType;
    } cases[] = {
        {"https://a.example/b?shareType=2", "https://a.example/b?shareType=2&dvType=IOS", "2"},
        {"https://a.example/b", "https://a.example/b?dvType=IOS", ""},
    };
    harness::logIn("M1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        setCampaign(c.address);
        start();
        d.pump(1);
        ASSERT_TRUE(d.tapView(entry())) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(campaignPage()) << d.describe();
        EXPECT_TRUE(d.sees("新春红包")) << d.describe();
        EXPECT_EQ(loaded(), c.opened);
        EXPECT_EQ(d.sees(BannerDetialWebViewController::kShareButtonImage), *c.shareType != 0);
        if (*c.shareType) {
            // The share asks for the contents of the campaign's share type.
            service.reply("share/searchShareContent", harness::reply("2001", "{}", "m"));
            ASSERT_TRUE(d.tap(BannerDetialWebViewController::kShareButtonImage)) << d.lastError();
            d.pump(1);
            auto asked = service.lastRequest("share/searchShareContent");
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->fields["shareType"].asString(), c.shareType);
        }
    }
}

TEST_F(CampaignEntryTest, ADragStopsBelowTheTopBarAndAtTheScreenEdges) {
    setCampaign("https://a.example/b");
    start();
    d.pump(1);
    auto view = entry();
    ASSERT_TRUE(view);
    const pf::Point from = view->center();
    pf::TouchSynth::drag(d.window(), from, {5, 5});
    d.pump(0.5);
    EXPECT_EQ(view->frame().origin, pf::Point(0, 64));
    pf::TouchSynth::drag(d.window(), view->center(), {374, 666});
    d.pump(0.5);
    EXPECT_DOUBLE_EQ(view->frame().maxX(), 375);
    EXPECT_DOUBLE_EQ(view->frame().maxY(), 667);
    pf::TouchSynth::drag(d.window(), view->center(), {200, 300});
    d.pump(0.5);
    EXPECT_EQ(view->center(), pf::Point(200, 300));
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
}

TEST_F(CampaignEntryTest, LoggedOutTapAsksForALoginThenOpensThePage) {
    service.reply("member/login", json(R"({"result":{"code":"1000","msg":"登录成功"},"data":{"memberId":"M1","mobile":"13800138000"}})"));
    setCampaign("https://a.example/b?shareType=2");
    start();
    d.pump(1);
    ASSERT_TRUE(d.tapView(entry())) << d.lastError();
    d.pump(1);
    EXPECT_FALSE(campaignPage());
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.describe();
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(2);
    ASSERT_TRUE(campaignPage()) << d.describe();
    EXPECT_EQ(loaded(), "https://a.example/b?shareType=2&dvType=IOS");
}

TEST_F(CampaignEntryTest, NoCampaignHidesTheEntryAndTheAdvertTapOpensThePage) {
    defaults().setObject(HomeViewController::kCampaignKey, pf::Value::makeArray());
    start();
    d.pump(1);
    EXPECT_FALSE(entry()) << "hidden";

    harness::logIn("M1");
    setCampaign("https://a.example/b?shareType=2");
    pf::NotificationCenter::defaultCenter().post(HomeViewController::kCampaignNotification);
    d.pump(1);
    ASSERT_TRUE(campaignPage()) << d.describe();
    EXPECT_EQ(loaded(), "https://a.example/b?shareType=2&dvType=IOS");
    EXPECT_TRUE(d.sees(BannerDetialWebViewController::kShareButtonImage));
}

}  // namespace
