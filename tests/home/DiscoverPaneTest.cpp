// The discover pane and the company discovery page against the fake service: how they load
// (inside the container or pushed, "firstLoad", network, caches), the company list they share,
// what their rows, banners and logos open, and how the member leaves the pane.
#include <sqlite3.h>

#include "ChannelFixture.h"

#include "base/KTBTabBarController.h"
#include "core/CompanyModel.h"
#include "core/NotificationManager.h"
#include "core/QorvaneDatabase.h"
#include "core/ResponseCache.h"
#include "home/CompanyView.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/discover/FindCompanyViewController.h"
#include "home/discover/ScoreTableViewCell.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchSynth.h"
#include "widgets/EScrollerView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/ViewTree.h"

namespace {

using channels::channelAds;
using channels::channelBanner;
using channels::companyNames;
using channels::shownCard;
using Pane = Discover_RootViewController;

// The bundle's company list, in its order.
const std::vector<std::string> kBundleCompanies = {"澜享航空", "澜宾酒店", "澜庭度假", "澜途旅行", "澜悦邮轮", "澜享免税"};

pf::Value discoverRecommendation(const std::string& fancys) {
    return harness::reply("1000", R"({"fancy":{"fancys":)" + fancys + "}}", "m");
}

// Makes every insert into the company table of the member's copy fail, or lets them through again.
void refuseCompanyWrites(bool refuse) {
    ASSERT_TRUE(QorvaneDatabase::installIfNeeded());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QorvaneDatabase::databasePath().c_str(), &db), SQLITE_OK);
    const char* sql = refuse ? "CREATE TRIGGER refuseCompanies BEFORE INSERT ON company_custom "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"
                             : "DROP TRIGGER refuseCompanies";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

class DiscoverTest : public channels::ChannelTest {
protected:
    // A discover screen pushed over the opener.
    template <class Screen = Pane>
    std::shared_ptr<Screen> openPage(const char* firstLoad = "NO") {
        defaults().setString("firstLoad", firstLoad);
        nav->popToRootViewController(false);
        d.showScreen(nav, false);  // in front again after a test's root
        auto page = std::make_shared<Screen>();
        if constexpr (std::is_same_v<Screen, Pane>) page->isPushView = true;
        push(page);
        dismissAlerts();  // offline, the base screens' no-network alerts
        return page;
    }
    // The root with its container, the pane loaded at start-up.
    std::shared_ptr<Pane> startContainer() {
        start();
        d.pump(1);
        dismissAlerts();
        return std::dynamic_pointer_cast<Pane>(circle()->viewControllerForState(KLCircleViewController::kDiscover));
    }
    void dismissAlerts() {
        for (int i = 0; i < 5 && harness::frontAlert().shown; ++i) {
            d.pressAlertButton("确定");
            d.pump(0.5);
        }
    }
    // The member enters pane 5 with the home pane's discover tile.
    void enterPane() {
        ASSERT_TRUE(d.tap("searchAccess")) << d.lastError();
        d.pump(1);
    }

    // Scrolls a page's table to its end (the entertainment and recommendation rows in view).
    void scrollDown() {
        ASSERT_TRUE(d.dragList(0, -600, DiscoverChannelViewController::kGridHint)) << d.lastError();
        d.pump(0.5);
    }
    // Taps picture `index` of the row in `section` of a page.
    bool tapPicture(const std::shared_ptr<ChannelTableViewController>& page, long section, long index) {
        if (!harness::found(harness::firstOf<pf::TableView>(page->view()), "the page's list")) return false;
        harness::firstOf<pf::TableView>(page->view())->scrollToRowAtIndexPath({section, 0}, pf::TableViewScrollPosition::Bottom, false);
        d.pump(0.1);
        if (!harness::found(harness::firstOf<pf::TableView>(page->view()), "the page's list")) return false;
        auto row = std::dynamic_pointer_cast<ScoreTableViewCell>(harness::firstOf<pf::TableView>(page->view())->cellForRowAtIndexPath({section, 0}));
        if (row && !harness::found(harness::firstOf<pf::CollectionView>(row), "the row's pictures")) return false;
        auto item = row ? harness::firstOf<pf::CollectionView>(row)->cellForItemAtIndexPath({0, index}) : nullptr;
        return item && d.tapView(item);
    }

    // The member leaves the pane by its arrow and enters it again.
    void reenterPane() {
        ASSERT_TRUE(d.back()) << d.lastError();
        d.pump(1);
        enterPane();
    }

    // The analytics events since the mark.
    void markEvents() { eventMark_ = events().size(); }
    std::vector<std::string> newEvents() const {
        const auto all = events();
        return {all.begin() + long(std::min(eventMark_, all.size())), all.end()};
    }

    std::vector<std::string> stored() const { return companyNames(QorvaneDatabase::sharedInstance()->getCompanyModels()); }
    // The grid's companies in grid order.
    std::vector<std::string> shownCompanies() const {
        const auto grids = viewsOnScreen<SDHomeGridView>();
        return grids.empty() ? std::vector<std::string>{} : channels::gridNames(*grids.front());
    }

private:
    size_t eventMark_ = 0;
};

// ---- Loading

TEST_F(DiscoverTest, ThePaneAsksAtLoadOnlyOnceTheMemberHasMovedOnAndAPageAlways) {
    struct Case {
        bool inContainer;
        const char* firstLoad;  // a page's; the container writes "YES" itself
        size_t requestsAtLoad;
    } cases[] = {{true, "", 0}, {false, "YES", 1}, {false, "NO", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(pf::format("container %d firstLoad %s", c.inContainer, c.firstLoad));
        service.clearRequests();
        if (c.inContainer) {
            startContainer();
        } else {
            openPage(c.firstLoad);
        }
        EXPECT_EQ(service.requestCount("common/ad"), c.requestsAtLoad);
        EXPECT_EQ(service.requestCount("recommend/recommendList"), c.requestsAtLoad);
        if (!c.inContainer) continue;
        enterPane();
        EXPECT_EQ(circle()->state(), 5);
        EXPECT_EQ(service.requestCount("common/ad"), 1u);
        EXPECT_EQ(service.requestCount("recommend/recommendList"), 1u);
        expectChannelRequests("2", "4");
    }
}

TEST_F(DiscoverTest, AcceptedRepliesAreCachedAndShownOfflineOnTheNextVisit) {
    const std::string ads = "[" + channelBanner("APP", "110", "banner_discover_1") + "," +
                            channelBanner("APP", "110", "") /* no picture: left out */ + "]";
    service.reply("common/ad", harness::reply("1000", R"({"ads":)" + ads + "}", "m"));
    service.reply("recommend/recommendList", discoverRecommendation(R"([{"productGenre":"300"}])"));
    auto page = openPage();
    EXPECT_EQ(ResponseCache::loadResponseWithPath(Pane::kAdvertCache), json(ads));
    EXPECT_EQ(ResponseCache::loadResponseWithPath(Pane::kRecommendCache),
              discoverRecommendation(R"([{"productGenre":"300"}])")["data"]);
    EXPECT_EQ(page->adImageArr(), std::vector<std::string>{"banner_discover_1"});

    // Offline: the caches, no request; the cached product opens what it says.
    service.clearRequests();
    pf::Reachability::shared()->setReachable(false);
    page = openPage();
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_NE(harness::firstOf<pf::TableView>(page->view()), nullptr);
    auto carousel = std::dynamic_pointer_cast<EScrollerView>(harness::firstOf<pf::TableView>(page->view())->tableHeaderView());
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->images(), std::vector<std::string>{"banner_discover_1"});
    ASSERT_TRUE(tapPicture(page, 4, 0)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(opened(), "SelectionViewController");
    EXPECT_EQ(service.requestCount("recommend/recommendList"), 0u);
}

TEST_F(DiscoverTest, AnEmptyBannerListEmptiesTheHeaderAndTheCacheAnotherCodeChangesNothing) {
    service.reply("common/ad", channelAds(channelBanner("APP", "110", "banner_discover_1")));
    auto pane = startContainer();
    enterPane();
    ASSERT_NE(harness::firstOf<pf::TableView>(pane->view()), nullptr);
    ASSERT_TRUE(std::dynamic_pointer_cast<EScrollerView>(harness::firstOf<pf::TableView>(pane->view())->tableHeaderView()));

    service.reply("common/ad", harness::reply("2001", "{}", "m"));
    reenterPane();
    EXPECT_EQ(pane->adImageArr(), std::vector<std::string>{"banner_discover_1"});
    EXPECT_EQ(ResponseCache::loadResponseWithPath(Pane::kAdvertCache).arr().size(), 1u);

    service.reply("common/ad", channelAds(""));
    reenterPane();
    EXPECT_TRUE(pane->adImageArr().empty());
    EXPECT_TRUE(pane->advertArr().empty());
    EXPECT_EQ(ResponseCache::loadResponseWithPath(Pane::kAdvertCache), pf::Value::makeArray());
    ASSERT_NE(harness::firstOf<pf::TableView>(pane->view()), nullptr);
    EXPECT_EQ(harness::firstOf<pf::TableView>(pane->view())->tableHeaderView()->frame().height(), 0);
    EXPECT_FALSE(d.sees("banner_discover_1"));
}

// ---- The company list

TEST_F(DiscoverTest, TheFirstVisitSeedsTheTableOnceItIsWrittenAndLaterVisitsShowItsOrder) {
    // A table that cannot be written: the list shows, the flag stays unset.
    refuseCompanyWrites(true);
    openPage();
    EXPECT_EQ(shownCompanies(), kBundleCompanies);
    EXPECT_FALSE(defaults().boolForKey(Pane::kCompanyLoadedKey));
    EXPECT_TRUE(stored().empty());

    // The next visit seeds again.
    refuseCompanyWrites(false);
    openPage();
    EXPECT_TRUE(defaults().boolForKey(Pane::kCompanyLoadedKey));
    EXPECT_EQ(stored(), kBundleCompanies);

    // A drag on the pane is the order of the next visit, on the page too.
    const auto centre = [](const std::string& name) {
        for (const auto& v : viewsOnScreen<pf::Label>()) {
            if (v->text() == name) return v->convertPointTo({v->bounds().midX(), v->bounds().midY()}, nullptr);
        }
        return pf::Point();
    };
    pf::TouchSynth::longPressDrag(d.window(), centre("澜享航空"), centre("澜庭度假"));
    d.pump(1);
    const std::vector<std::string> dragged = {"澜宾酒店", "澜庭度假", "澜享航空", "澜途旅行", "澜悦邮轮", "澜享免税"};
    EXPECT_EQ(stored(), dragged);
    openPage<FindCompanyViewController>();
    EXPECT_EQ(shownCompanies(), dragged);
    openPage();
    EXPECT_EQ(shownCompanies(), dragged);
}

TEST_F(DiscoverTest, ThePageSeedsOnlyOnline) {
    pf::Reachability::shared()->setReachable(false);
    auto page = openPage<FindCompanyViewController>();
    EXPECT_TRUE(shownCompanies().empty());
    ASSERT_NE(harness::firstOf<pf::TableView>(page->view()), nullptr);
    EXPECT_EQ(harness::firstOf<pf::TableView>(page->view())->rectForRowAtIndexPath({1, 0}).height(), 45);
    EXPECT_FALSE(defaults().boolForKey(Pane::kCompanyLoadedKey));
    EXPECT_TRUE(stored().empty());
    pf::Reachability::shared()->setReachable(true);
    openPage<FindCompanyViewController>();
    EXPECT_EQ(shownCompanies(), kBundleCompanies);
    EXPECT_TRUE(defaults().boolForKey(Pane::kCompanyLoadedKey));
}

// ---- Logos

TEST_F(DiscoverTest, ALogoOnThePaneAsksForTheIntroductionAndOpensTheCard) {
    struct Case {
        const char* task;
        std::function<void(harness::FakeService&)> answer;
        const char* text;  // "": no card
    } cases[] = {
        {"", [](auto& s) { s.reply("logos/logoList.action", harness::reply("1000", R"([{"remark":"X"},{"remark":"R"}])", "m")); },
         "    R"},
        {"QYXX", [](auto& s) { s.reply("logos/logoList.action", harness::reply("2001", "{}", "m")); }, "澜享航空，集团旗下的航空公司，通达国内主要城市。"},
        {"", [](auto& s) { s.drop("logos/logoList.action"); }, "澜享航空，集团旗下的航空公司，通达国内主要城市。"},
        {"", [](auto& s) { s.reply("logos/logoList.action", json("{}")); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NotificationManager::shareManager()->setIsTask(std::string(c.task));
        c.answer(service);
        service.delay("logos/logoList.action", 1);
        service.clearRequests();
        openPage();
        markEvents();
        ASSERT_TRUE(d.tap("澜享航空")) << d.lastError();
        d.pump(0.5);
        EXPECT_TRUE(d.sees("加载中..."));
        d.pump(1);
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        EXPECT_EQ(newEvents(), (std::vector<std::string>{"discover_productList", "discover_business_info"}));
        auto request = service.requests("logos/logoList.action").front();
        EXPECT_EQ(request.fields["typeCode"].asString(), "1001");
        const std::set<std::string> sent = *c.task ? std::set<std::string>{"typeCode", "isTask"}
                                                   : std::set<std::string>{"typeCode"};
        EXPECT_EQ(harness::ownFields(request), sent);
        if (*c.task) {
            EXPECT_EQ(request.fields["isTask"].asString(), c.task);
        }
        auto card = shownCard();
        ASSERT_EQ(bool(card), *c.text != 0);
        if (card) {
            EXPECT_TRUE(d.sees(c.text)) << d.describe();
            card->removeFromSuperview();
        }
        service.delay("logos/logoList.action", 0);
    }
}

TEST_F(DiscoverTest, ALogoOnThePageOpensTheCardAtOnceAlsoOffline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        QorvaneDatabase::sharedInstance()->updateCompanyModels(
            CompanyModel::arrayOfModelsFromDictionaries(json(R"([{"subTitle":"澜途旅行","typeCode":"1020","introDesc":"介绍"}])")));
        defaults().setBool(Pane::kCompanyLoadedKey, true);
        pf::Reachability::shared()->setReachable(online);
        service.reply("logos/logoList.action", harness::reply("1000", R"([{"remark":"R"}])", "m"));
        service.clearRequests();
        openPage<FindCompanyViewController>();
        markEvents();
        service.delay("logos/logoList.action", 2);
        ASSERT_TRUE(d.tap("澜途旅行")) << d.lastError();
        d.pump(0.5);
        EXPECT_TRUE(shownCard());  // before any reply
        EXPECT_FALSE(ProgressOverlayPCM::currentOverlay());
        d.pump(2);
        EXPECT_EQ(newEvents(), std::vector<std::string>{"discover_productList"});
        EXPECT_TRUE(d.sees("介绍"));
        // Only the card asks, for its pictures.
        EXPECT_EQ(service.requestCount("logos/logoList.action"), 1u);
        shownCard()->removeFromSuperview();
    }
}

// ---- Rows

TEST_F(DiscoverTest, RowsOpenWhatTheirIndexSays) {
    // The invite screen a channel opens refreshes the member's invitation code.
    service.notFound({"member/queryMembCommonInfo"});
    const std::string slot = "时来运转 " + BannerPushManager::slotGameAddress("M1");
    struct Case {
        bool page;           // the company discovery page, else the pushed pane
        const char* tap;     // a text or picture name
        bool gated;          // a login first
        std::vector<std::string> events;
        std::string opens;   // "alert": the not-yet-available alert
    } cases[] = {
        {false, "机票", false, {"discover_btnType", "flight_home"}, "TRFlightSearchViewController"},
        {true, "机票", false, {"discover_btnType"}, "TRFlightSearchViewController"},
        {false, "酒店", false, {"discover_btnType"}, "HotelMainViewController"},
        {false, "出境游", false, {"discover_btnType"}, "alert"},
        {true, "免税品", false, {"discover_btnType"}, "alert"},
        {false, "discover_entertainment_lottery", false, {"discover_entertainment"}, "hall 0"},
        {true, "discover_entertainment_slot", true, {"discover_entertainment"}, slot},
        {false, "discover_entertainment_invite", true, {"discover_entertainment"}, "invite fromDiscover=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page ? "page " : "pane ") + c.tap);
        GlobalUtils::deleteMemberInformation();
        if (c.page) {
            openPage<FindCompanyViewController>();
        } else {
            openPage();
        }
        const std::string before = opened();
        if (!d.sees(c.tap)) scrollDown();
        markEvents();
        ASSERT_TRUE(d.tap(c.tap)) << d.lastError();
        d.pump(1);
        // The screen opened may report its own events after these.
        const auto reported = newEvents();
        EXPECT_EQ(std::vector<std::string>(reported.begin(), reported.begin() + long(std::min(reported.size(), c.events.size()))),
                  c.events);
        if (c.opens == "alert") {
            const auto alert = harness::frontAlert();
            EXPECT_EQ(alert.title, "提示");
            EXPECT_EQ(alert.message, "程序猿不停开发中，让我们共同期待吧！");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
            ASSERT_TRUE(d.pressAlertButton("确定"));
            d.pump(1);
            EXPECT_EQ(opened(), before);
            continue;
        }
        EXPECT_EQ(d.sees(LoginView::kPhonePlaceholder), c.gated);
        if (c.gated) {
            EXPECT_EQ(opened(), before);
            logInOnTheSheet("M1");
        }
        EXPECT_EQ(opened(), c.opens);
    }
}

TEST_F(DiscoverTest, AProductOpensWhatTheRowShowsAndAPlaceholderAsksAgain) {
    // No recommendation yet: three placeholders; a tap asks again and opens nothing.
    auto page = openPage();
    ASSERT_TRUE(tapPicture(page, 4, 2)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(service.requestCount("recommend/recommendList"), 2u);
    EXPECT_EQ(opened(), "Discover_RootViewController");
    ASSERT_NE(harness::firstOf<pf::TableView>(page->view()), nullptr);
    auto row = std::dynamic_pointer_cast<ScoreTableViewCell>(harness::firstOf<pf::TableView>(page->view())->cellForRowAtIndexPath({4, 0}));
    ASSERT_TRUE(row);
    ASSERT_NE(harness::firstOf<pf::CollectionView>(row), nullptr);
    EXPECT_EQ(harness::firstOf<pf::CollectionView>(row)->numberOfItemsInSection(0), 3);

    // A fresh recommendation: element i of the products shown.
    harness::logIn("M1");
    service.reply("recommend/recommendList",
                  discoverRecommendation(R"([{"productGenre":"300"},{"productType":"50_","linkedProduct":"G9"}])"));
    service.reply("stob/searchGameDetail", harness::reply("1000", R"({"status":"3"})", "m"));
    ASSERT_TRUE(tapPicture(openPage<FindCompanyViewController>(), 3, 1)) << d.lastError();
    d.pump(1);
    EXPECT_EQ(opened(), "draw G9 status 3");
}

// ---- Banners

TEST_F(DiscoverTest, ThePanesBannersGoThroughTheRouterWithTheLoginGate) {
    service.notFound({"task/toTask"});  // the message feed's own
    struct Case {
        std::string banner;
        bool gated;
        std::string opens;  // "": nothing
    } cases[] = {
        {channelBanner("APP", "402", "banner_discover_1"), true, "top-up 0"},
        {channelBanner("APP", "403", "banner_discover_1"), true, "RedEnvelopeViewController"},
        {channelBanner("APP", "531", "banner_discover_1"), true, "PCMNotificationCenterViewController"},
        {channelBanner("WEB", "", "banner_discover_1", R"("productUrl":"https://a.example/share/BonusContent")"), true,
         "web https://a.example/share/BonusContent?dvType=IOS"},
        {channelBanner("APP", "110", "banner_discover_1"), false, "TRFlightSearchViewController"},
        {channelBanner("APP", "999", "banner_discover_1"), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        GlobalUtils::deleteMemberInformation();
        service.reply("common/ad", channelAds(c.banner));
        openPage();
        markEvents();
        ASSERT_TRUE(d.tap("banner_discover_1")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(newEvents().front(), "discover_headView");
        EXPECT_EQ(d.sees(LoginView::kPhonePlaceholder), c.gated);
        if (c.gated) {
            EXPECT_EQ(opened(), "Discover_RootViewController");
            logInOnTheSheet("M1");
        }
        EXPECT_EQ(opened(), c.opens.empty() ? "Discover_RootViewController" : c.opens);
    }
}

TEST_F(DiscoverTest, TheCommunityTabBarIsMarkedAsAMedalTaskOnThePaneOnly) {
    for (bool onPage : {false, true}) {
        SCOPED_TRACE(onPage);
        NotificationManager::shareManager()->setIsTask(std::nullopt);
        service.reply("common/ad", channelAds(channelBanner("APP", "701", "banner_discover_1")));
        service.reply("recommend/recommendList", discoverRecommendation(R"([{"productGenre":"701"}])"));
        std::shared_ptr<ChannelTableViewController> page;
        if (onPage) {
            page = openPage<FindCompanyViewController>();
            ASSERT_TRUE(tapPicture(page, 3, 0)) << d.lastError();
        } else {
            page = openPage();
            ASSERT_TRUE(d.tap("banner_discover_1")) << d.lastError();
        }
        d.pump(1);
        EXPECT_TRUE(std::dynamic_pointer_cast<KTBTabBarController>(nav->topViewController()));
        EXPECT_EQ(NotificationManager::shareManager()->isTask(),
                  onPage ? std::nullopt : std::optional<std::string>("medal"));
    }
}

TEST_F(DiscoverTest, ThePageRoutesItsBannersItselfWithoutALogin) {
    struct Case {
        std::string banner;
        std::string opens;  // "": nothing; "alert"
    } cases[] = {
        {channelBanner("APP", "A", "banner_discover_1"), "HotelMainViewController"},
        {channelBanner("APP", "F", "banner_discover_1"), "TRFlightSearchViewController"},
        {channelBanner("APP", "T", "banner_discover_1"), "alert"},
        {channelBanner("APP", "220", "banner_discover_1"), ""},
        {channelBanner("APP", "211", "banner_discover_1", R"("productCode":"G7")"), ""},
        {channelBanner("APP", "403", "banner_discover_1"), ""},
        {channelBanner("WEB", "", "banner_discover_1", R"("productUrl":"  https://a.example/share/BonusContent ")"),
         "web https://a.example/share/BonusContent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        service.reply("common/ad", channelAds(c.banner));
        service.clearRequests();
        openPage<FindCompanyViewController>();
        markEvents();
        ASSERT_TRUE(d.tap("banner_discover_1")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(newEvents().front(), "discover_headView");
        EXPECT_FALSE(d.sees(LoginView::kPhonePlaceholder));
        EXPECT_EQ(service.requestCount("stob/searchGameDetail"), 0u);
        if (c.opens == "alert") {
            EXPECT_EQ(harness::frontAlert().message, "程序猿不停开发中，让我们共同期待吧！");
            d.pressAlertButton("确定");
            d.pump(1);
        }
        EXPECT_EQ(opened(), c.opens.empty() || c.opens == "alert" ? "FindCompanyViewController" : c.opens);
        if (pf::hasPrefix(c.opens, "web")) {
            EXPECT_EQ(nav->topViewController()->title(), "活动");
        }
    }
}

// ---- Leaving the pane

TEST(DiscoverPanDirection, ASideways20PointsDecideAndFiveTimesAsFarWins) {
    struct Case {
        double tx, ty;
        int direction;
    } cases[] = {{25, 3, Pane::kRight}, {-25, 3, Pane::kLeft}, {5, 40, Pane::kDown}, {5, -40, Pane::kUp},
                 {10, 40, Pane::kNone}, {30, 30, Pane::kNone}, {25, 0, Pane::kRight}, {0, 21, Pane::kDown},
                 {20, 20, Pane::kNone}, {25, 5, Pane::kNone}, {26, 5, Pane::kRight}, {5, 25, Pane::kNone},
                 {5, 26, Pane::kDown}, {20, 0, Pane::kNone}, {21, 0, Pane::kRight}};
    for (const auto& c : cases) EXPECT_EQ(Pane::panDirection(c.tx, c.ty), c.direction) << c.tx << ", " << c.ty;
}

TEST_F(DiscoverTest, ASwipeDownAtTheTopLeavesThePageAndThePane) {
    const auto swipeDown = [&] { pf::TouchSynth::drag(d.window(), {187, 420}, {190, 560}); d.pump(1); };
    // The page: not from further down, but from the top.
    openPage();
    scrollDown();
    swipeDown();
    EXPECT_EQ(opened(), "Discover_RootViewController");
    ASSERT_TRUE(d.dragList(0, 800, DiscoverChannelViewController::kGridHint)) << d.lastError();
    d.pump(0.5);
    swipeDown();
    EXPECT_EQ(top(), opener);

    // The pane: back to the home pane, as do its arrow and a tap on its bar.
    startContainer();
    for (const std::string way : {"swipe", "arrow", "bar"}) {
        SCOPED_TRACE(way);
        enterPane();
        ASSERT_EQ(circle()->state(), 5);
        if (way == "swipe") {
            swipeDown();
        } else {
            ASSERT_TRUE(way == "arrow" ? d.back() : d.tapAt({300, 40})) << d.lastError();
        }
        d.pump(1);
        EXPECT_EQ(circle()->state(), 1);
    }
}

}  // namespace
