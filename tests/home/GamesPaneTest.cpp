// The games pane against the fake service: in the swipe container (its banners, its way back)
// and as a pushed page (the balance, the tiles, the recharge button, the floating button, the
// small screen's grid).
#include "ChannelFixture.h"
#include "app/PanesFixture.h"

#include "core/ResponseCache.h"
#include "home/GameHomeRootViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchSynth.h"
#include "support/ViewTree.h"
#include "widgets/EScrollerView.h"
#include "support/Member.h"

namespace {

using channels::channelAds;
using channels::channelBanner;

// ---- In the swipe container

class GamesPaneTest : public PanesTest {
protected:
    std::shared_ptr<GameHomeRootViewController> games() const { return circle()->topVC(); }
    // Swipes from the home pane to the games pane (which reloads its banners) and back.
    void visitGames() {
        ASSERT_TRUE(d.swipe(pf::SwipeDirection::Down)) << d.lastError();
        d.pump(1);
        ASSERT_EQ(circle()->state(), RootMenu::kGames);
    }
    void backHome() {
        ASSERT_TRUE(d.back()) << d.lastError();
        d.pump(1);
        ASSERT_EQ(circle()->state(), RootMenu::kHome);
    }
    std::vector<std::shared_ptr<EScrollerView>> carousels() const {
        std::vector<std::shared_ptr<EScrollerView>> out;
        for (const auto& v : games()->view()->subviews()) {
            if (auto c = std::dynamic_pointer_cast<EScrollerView>(v)) out.push_back(c);
        }
        return out;
    }
};

TEST_F(GamesPaneTest, BannersReplaceTheDefaultHeaderOnlyWithPictures) {
    start();
    service.reply("common/ad", channelAds(""));
    visitGames();
    auto ad = service.lastRequest("common/ad");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->fields["scope"].asString(), "3");
    EXPECT_EQ(ad->fields["useFor"].asString(), "2");
    EXPECT_TRUE(d.sees(GameHomeRootViewController::kDefaultHeader));
    EXPECT_TRUE(carousels().empty());
    EXPECT_TRUE(d.sees(GameHomeRootViewController::kFloatingImage));

    const std::string two = channelBanner("APP", "110", "banner_games_1") + "," + channelBanner("APP", "120", "banner_games_2");
    service.reply("common/ad", channelAds(two));
    backHome();
    visitGames();
    ASSERT_EQ(carousels().size(), 1u);
    EXPECT_EQ(carousels()[0]->images(), (std::vector<std::string>{"banner_games_1", "banner_games_2"}));
    EXPECT_FALSE(d.sees(GameHomeRootViewController::kDefaultHeader));
    EXPECT_EQ(ResponseCache::loadResponseWithPath(GameHomeRootViewController::kAdvertCache), json("[" + two + "]"));

    // A still later empty list leaves the carousel; so does a refusal.
    for (const auto& answer : {channelAds(""), harness::reply("2001", "{}", "m")}) {
        service.reply("common/ad", answer);
        backHome();
        visitGames();
        ASSERT_EQ(carousels().size(), 1u);
        EXPECT_EQ(carousels()[0]->images().size(), 2u);
    }

    // Offline the cached list is shown.
    ResponseCache::saveResponseData(json("[" + channelBanner("APP", "110", "banner_games_3") + "]"),
                                    GameHomeRootViewController::kAdvertCache);
    pf::Reachability::shared()->setReachable(false);
    const size_t asked = service.requestCount("common/ad");
    backHome();
    visitGames();
    EXPECT_EQ(service.requestCount("common/ad"), asked);
    ASSERT_EQ(carousels().size(), 1u);
    EXPECT_EQ(carousels()[0]->images(), std::vector<std::string>{"banner_games_3"});
}

TEST_F(GamesPaneTest, TheBalanceIsAskedForWhenThePaneComesIntoView) {
    AppSettings::shared().setPointsBase(service.baseUrl());
    harness::logIn("M1");
    service.reply("score/queryScore", json(R"({"result":{"code":"1000","msg":""},"data":{"usable_score":"640"}})"));
    start();
    d.pump(1);
    EXPECT_EQ(service.requestCount("score/queryScore"), 1u) << "the home pane's alone";
    visitGames();
    EXPECT_EQ(service.requestCount("score/queryScore"), 2u);
    EXPECT_TRUE(d.sees("我的积分：640")) << d.describe();
}

TEST_F(GamesPaneTest, TheArrowAndTheBarReturnToTheHomePane) {
    start();
    visitGames();
    backHome();  // the arrow
    visitGames();
    ASSERT_TRUE(d.tap(GameHomeRootViewController::kTitle)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(circle()->state(), RootMenu::kHome);
}

// ---- The pushed page

class GamesPageTest : public channels::ChannelTest {
protected:
    std::shared_ptr<GameHomeRootViewController> open() {
        auto page = std::make_shared<GameHomeRootViewController>();
        page->isPushView = true;
        nav->popToRootViewController(false);
        push(page);
        return page;
    }
    std::string balance() const {
        auto line = d.findContaining(GameHomeRootViewController::kBalancePrefix);
        return harness::found(line, "the balance") ? line->displayText() : "";
    }
};

TEST_F(GamesPageTest, TheBalanceFollowsTheAcceptedPointsReplyOnly) {
    struct Case {
        const char* name;
        std::optional<pf::Value> answer;  // nullopt: the connection drops
        const char* shown;
        const char* stored;
    } cases[] = {
        {"a number", harness::reply("1000", R"({"usable_score":"350"})", "m"), "我的积分：350", "350"},
        {"the null text", harness::reply("1000", R"({"usable_score":"<null>"})", "m"), "我的积分：0", "<null>"},
        // Shown as written; only an amount is kept (PointsBalance::keep).
        {"three decimals", harness::reply("1000", R"({"usable_score":"10.555"})", "m"), "我的积分：10.555", "10.555"},
        {"below zero", harness::reply("1000", R"({"usable_score":"-10"})", "m"), "我的积分：-10", "120"},
        {"refused", harness::reply("2001", "{}", "m"), "我的积分：120", "120"},
        {"accepted without points", harness::reply("1000", "{}", "m"), "我的积分：120", "120"},
        {"failure", std::nullopt, "我的积分：120", "120"},
    };
    AppSettings::shared().setPointsBase(service.url("/points/rest/"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness::logIn("M1");
        defaults().setString(GlobalUtils::kTotalScoreKey, "120");
        if (c.answer) {
            service.reply("/points/rest/score/queryScore", *c.answer);
        } else {
            service.drop("/points/rest/score/queryScore");
        }
        open();
        EXPECT_EQ(balance(), c.shown);
        EXPECT_EQ(defaults().stringForKey(GlobalUtils::kTotalScoreKey), c.stored);
        auto request = service.lastRequest("/points/rest/score/queryScore");
        ASSERT_TRUE(request);
        EXPECT_EQ(harness::ownFields(*request), std::set<std::string>{"crvo.memberId"});
        EXPECT_EQ(request->fields["crvo.memberId"].asString(), "M1");
    }

    // Logged out: "0" and nothing asked.
    GlobalUtils::deleteMemberInformation();
    service.clearRequests();
    open();
    EXPECT_EQ(balance(), "我的积分：0");
    EXPECT_EQ(service.requestCount(), service.requestCount("common/ad"));
    // The label's first five characters are black, the points keep the strip's red.
    auto label = std::dynamic_pointer_cast<pf::Label>(d.findContaining(GameHomeRootViewController::kBalancePrefix));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->attributedText().attributesAt(4).foregroundColor, pf::Color::black());
    EXPECT_FALSE(label->attributedText().attributesAt(5).foregroundColor.has_value());
    EXPECT_EQ(label->textColor(), pf::Color::rgb255(255, 0, 79));
}

TEST_F(GamesPageTest, ALoginMadeElsewhereAsksForTheBalanceBeforeThePageIsShown) {
    AppSettings::shared().setPointsBase(service.url("/points/rest/"));
    harness::logIn("M1");
    service.reply("/points/rest/score/queryScore", harness::reply("1000", R"({"usable_score":"640"})", "m"));
    auto page = std::make_shared<GameHomeRootViewController>();
    page->walletLogin();
    d.pump(1);
    EXPECT_FALSE(page->isViewLoaded());
    ASSERT_EQ(service.requestCount("/points/rest/score/queryScore"), 1u);
    EXPECT_EQ(defaults().stringForKey(GlobalUtils::kTotalScoreKey), "640");
}

TEST_F(GamesPageTest, TilesRechargeAndTheFloatingButtonGoWhereTheySay) {
    struct Case {
        const char* control;
        bool membersOnly;
        std::string opens;
    } cases[] = {
        {"game_home_image0", true, "时来运转 " + BannerPushManager::slotGameAddress("M1")},
        {"game_home_image1", true, "hall 1"},
        {"game_home_image2", true, "hall 0"},
        {"game_home_image3", false, "GameHomeRootViewController"},
        {GameHomeRootViewController::kRechargeTitle, true, "top-up 0"},
        {GameHomeRootViewController::kFloatingImage, true, "RedEnvelopeViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        GlobalUtils::deleteMemberInformation();
        open();
        ASSERT_TRUE(d.tap(c.control)) << d.lastError();
        d.pump(1);
        EXPECT_EQ(d.sees(LoginView::kPhonePlaceholder), c.membersOnly);
        if (c.membersOnly) logInOnTheSheet("M1");
        EXPECT_EQ(opened(), c.opens);
    }
    const auto reported = events();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "entertainment_transport"), 1);
}

TEST_F(GamesPageTest, TheFloatingButtonStaysInsideThePaneBelowItsBar) {
    auto page = open();
    auto floating = d.findAs<pf::ImageView>(GameHomeRootViewController::kFloatingImage);
    ASSERT_TRUE(floating);
    const double side = 375.0 * 58 / 320;
    EXPECT_EQ(floating->frame(), pf::Rect(375 - side, 667.0 * 2 / 3 - 64, side, side));
    const auto toWindow = [&](pf::Point p) { return page->view()->convertPointTo(p, nullptr); };
    pf::TouchSynth::drag(d.window(), toWindow(floating->center()), toWindow({-50, -50}));
    d.pump(0.5);
    EXPECT_EQ(floating->center(), pf::Point(side / 2, side / 2));  // 64 − 64 in the pushed page
    pf::TouchSynth::drag(d.window(), toWindow(floating->center()), toWindow({500, 900}));
    d.pump(0.5);
    EXPECT_EQ(floating->center(), pf::Point(375 - side / 2, 667 - side / 2 - 64));
}

TEST(GamesSmallScreen, TheTileGridIsACentredSquareWithTheSmallInsets) {
    pf::ScreenDriver::Options options;
    options.device = pf::DeviceProfile::Screen320x480;
    pf::ScreenDriver d(options);
    auto page = std::make_shared<GameHomeRootViewController>();
    page->isPushView = true;
    d.showScreen(page);
    d.pump(0.5);
    const double S = 480 - 160 - 64, T = S / 2 - 15 - 20;
    const pf::Rect expected[] = {{15, 12, T, T}, {20, 12, T, T}, {15, 0, T, T}, {20, 0, T, T}};
    for (long i = 0; i < 4; ++i) {
        auto tile = page->view()->viewWithTag(GameHomeRootViewController::kFirstTileTag + i);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->frame(), expected[i]) << i;
        auto grid = tile->superview()->superview();
        EXPECT_EQ(grid->frame().size, pf::Size(S, S));
        EXPECT_DOUBLE_EQ(grid->frame().x(), (320 - S) / 2);
    }
}

}  // namespace
