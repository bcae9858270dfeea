// The banner and recommendation routers: each target's route and parameters, and the screen the
// application makes of them (with its settings), on the virtual clock's day 2026-01-15.
#include <gtest/gtest.h>

#include "app/AppRoutes.h"
#include "base/BannerPushManager.h"
#include "base/KTBTabBarController.h"
#include "base/RecommendPushManager.h"
#include "core/AdvertModels.h"
#include "core/ComProductModel.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/SelectionModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "home/BannerDetialWebViewController.h"
#include "home/discover/Discover_RootViewController.h"
#include "home/GameHomeRootViewController.h"
#include "home/GameWebController.h"
#include "home/SelectionViewController.h"
#include "lottery/LotteryDrawDetailsController.h"
#include "lottery/LotteryDrawDetailsHappyController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/NavigationItem.h"
#include "support/WebPages.h"
#include "platform/vendor/Analytics.h"
#include "support/Json.h"
#include "support/Member.h"
#include "wallet/WalletViewController.h"

namespace {

using harness::json;

// What a test needs to know of a screen: its class and the settings its opener made. The
// settings a screen keeps to itself (a draw's game, the hall's game, the top-up's amount and tab,
// the invite's origin, a message centre's refresh) are the route's parameters, checked with the target; each
// feature's own tests open its route with them and check what the screen then does.
std::string describeScreen(const std::shared_ptr<pf::ViewController>& vc) {
    if (!vc) return "none";
    const std::string name = vc->typeName();
    auto flag = [](bool b) { return b ? "1" : "0"; };
    if (auto s = std::dynamic_pointer_cast<LotteryDrawDetailsController>(vc)) {
        return pf::format("%s status=%ld", name.c_str(), s->status());
    }
    if (auto s = std::dynamic_pointer_cast<LotteryDrawDetailsHappyController>(vc)) {
        return pf::format("%s status=%ld", name.c_str(), s->status());
    }
    if (auto s = std::dynamic_pointer_cast<Discover_RootViewController>(vc)) return name + " push=" + flag(s->isPushView);
    if (auto s = std::dynamic_pointer_cast<GameHomeRootViewController>(vc)) return name + " push=" + flag(s->isPushView);
    if (auto s = std::dynamic_pointer_cast<SelectionViewController>(vc)) return name + " push=" + flag(s->isPushView);
    if (auto s = std::dynamic_pointer_cast<WalletViewController>(vc)) return name + " push=" + flag(s->isPushView);
    // The web pages by what they show once loaded: the title, the page loaded, the share button.
    if (std::dynamic_pointer_cast<GameWebController>(vc) || std::dynamic_pointer_cast<BannerDetialWebViewController>(vc)) {
        const std::string loaded = harness::loadedAddress(vc);
        std::string described = name + " title=" + vc->title();
        if (!loaded.empty()) described += " url=" + loaded;
        return described + " share=" + flag(bool(vc->navigationItem()->rightBarButtonItem()));
    }
    if (auto s = std::dynamic_pointer_cast<KTBTabBarController>(vc)) {
        std::vector<std::string> tabs;
        for (auto& tab : s->childViewControllers()) tabs.push_back(tab->tabBarItem()->title());
        return pf::format("%s tabs=%s selected=%ld", name.c_str(), pf::join(tabs, ",").c_str(), s->selectedIndex());
    }
    return name;
}

class PushRoutersTest : public ::testing::Test {
protected:
    pf::ScreenDriver d;  // first: a clean process, the virtual clock (2026-01-15 10:00, Shanghai)

    void SetUp() override {
        pf::Sandbox::setBundlePath("/bundle");
        AppRoutes::registerAll();
        GlobalUtils::Lookups lookups;
        lookups.airportName = [](const std::string& code) {
            return code == "PEK" ? std::string("首都机场") : code == "SHA" ? std::string("虹桥机场") : std::string();
        };
        GlobalUtils::setLookups(lookups);
        harness::logIn("M1");
    }
    void TearDown() override { GlobalUtils::setLookups({}); }
};

struct Row {
    const char* input;   // the record as a reply dictionary ("" for no record)
    const char* route;   // "" for no target
    const char* params;  // JSON
    const char* screen;  // describeScreen of what the route makes (nullptr: another feature's, not checked)
    const char* event = "";
};

constexpr double kNow = 1768442400;            // 2026-01-15 10:00 in Shanghai
constexpr double kFebFirst = 1769905800;       // 2026-02-01 08:30 in Shanghai
const std::string kSlotGame = "file:///bundle/slotGame/index.html?memberId=M1";
// The flight search opened without a route: nothing written into the search state.
constexpr const char* kNoFlightSearch = R"({"deparCityCode":"","arriveCityCode":"","departCity":"","arriveCity":"",)"
                                        R"("departAirPortName":"","returnAirPortName":"","departDate":null})";

void checkRow(const Row& row, const std::optional<RouteTarget>& target, const std::shared_ptr<pf::ViewController>& vc) {
    SCOPED_TRACE(row.input);
    if (!*row.route) {
        EXPECT_FALSE(target) << target->route;
        EXPECT_EQ(vc, nullptr);
        return;
    }
    ASSERT_TRUE(target);
    EXPECT_EQ(target->route, row.route);
    EXPECT_EQ(target->params, json(row.params)) << target->params.toJson();
    if (row.screen) {
        EXPECT_EQ(describeScreen(vc), row.screen);
    }
}

TEST_F(PushRoutersTest, BannerTargets) {
    const std::string slot = R"({"title":"时来运转","url":")" + kSlotGame + R"("})";
    const std::string flightDate = pf::format("%.1f", kFebFirst);
    const std::string stay = pf::format(R"("enterTime":%.1f,"quitTime":%.1f)", kNow, kNow + 86400);
    const std::string flightParams =
        R"({"deparCityCode":"PEK","arriveCityCode":"SHA","departCity":"北京","arriveCity":"上海",)"
        R"("departAirPortName":"首都机场","returnAirPortName":"虹桥机场","departDate":)" + flightDate + "}";
    const std::string hotelList =
        R"({"cityName":"上海","cityCode":"SHA","cityId":null,"latitude":null,"longitude":null,"otherString":"",)"
        R"("diction":null,"dictionary":null,"employeeWelfare":false,"pickerChoiceBack":false,)" + stay + "}";
    const Row rows[] = {
        {R"({"clickTo":"APP","bannerType":"A"})", "hotel/main", "{}", "HotelMainViewController"},
        {R"({"clickTo":"APP","bannerType":"120"})", "hotel/main", "{}", "HotelMainViewController"},
        {R"({"clickTo":"APP","bannerType":"F"})", "flight/search", kNoFlightSearch, "TRFlightSearchViewController"},
        {R"({"clickTo":"APP","bannerType":"110"})", "flight/search", kNoFlightSearch, "TRFlightSearchViewController"},
        {R"({"clickTo":"APP","bannerType":"111","remark":"PEK,SHA","departure":"北京","arrival":"上海",)"
         R"("startDate":"2026-02-01 08:30:00"})",
         "flight/list", flightParams.c_str(), "NewTicketFlightListController"},
        {R"({"clickTo":"APP","bannerType":"111","remark":"PEK","startDate":"2026-02-01 08:30:00"})", "flight/search",
         kNoFlightSearch, "TRFlightSearchViewController"},
        {R"({"clickTo":"APP","bannerType":"111","remark":",SHA","startDate":"2026-02-01 08:30:00"})", "flight/search",
         kNoFlightSearch, "TRFlightSearchViewController"},
        {R"({"clickTo":"APP","bannerType":"111","remark":"PEK,SHA","startDate":"2026-02-01"})", "flight/search", kNoFlightSearch,
         "TRFlightSearchViewController"},
        // The hotel result list is the hotel feature's screen: its route and parameters are checked here.
        {R"({"clickTo":"APP","bannerType":"121","remark":"SHA","cityName":"上海"})", "hotel/result", hotelList.c_str(),
         nullptr},
        {R"({"clickTo":"APP","bannerType":"122","remark":"H7","title":"和平饭店"})", "hotel/detail",
         R"({"hotelCode":"H7","hotelId":null,"idate":"2026-01-15","odate":"2026-01-16","city":null,"title":"",)"
         R"("descriptionCn":"","hotelModel":null})",
         "HotelDetailViewController"},
        {R"({"clickTo":"APP","bannerType":"122","remark":"H7"})", "hotel/main", "{}", "HotelMainViewController"},
        {R"({"clickTo":"APP","bannerType":"L","productCode":"G1"})", "lottery/detail", R"({"gameId":"G1","status":0})",
         "LotteryDrawDetailsController status=0"},
        {R"({"clickTo":"APP","bannerType":"211","productCode":"G1"})", "lottery/detail", R"({"gameId":"G1","status":0})",
         "LotteryDrawDetailsController status=0"},
        {R"({"clickTo":"APP","bannerType":"231","productCode":"G2"})", "lottery/happyDetail", R"({"gameId":"G2","status":0})",
         "LotteryDrawDetailsHappyController status=0"},
        {R"({"clickTo":"APP","bannerType":"100"})", "home/discover", R"({"isPushView":true})",
         "Discover_RootViewController push=1"},
        {R"({"clickTo":"APP","bannerType":"200"})", "home/games", R"({"isPushView":true})",
         "GameHomeRootViewController push=1"},
        {R"({"clickTo":"APP","bannerType":"300"})", "home/selection", R"({"isPushView":true})",
         "SelectionViewController push=1"},
        {R"({"clickTo":"APP","bannerType":"210"})", "lottery/hall", R"({"gametype":0})", "LotteryDrawViewController"},
        {R"({"clickTo":"APP","bannerType":"230"})", "lottery/hall", R"({"gametype":1})", "LotteryDrawViewController"},
        {R"({"clickTo":"APP","bannerType":"220"})", "home/gameWeb", slot.c_str(), "GameWebController title=时来运转 share=0"},
        {R"({"clickTo":"APP","bannerType":"240"})", "wallet/feedbackList", "{}", "PCMFeedbackListViewController"},
        {R"({"clickTo":"APP","bannerType":"400"})", "wallet/wallet", R"({"isPushView":true})", "WalletViewController push=1"},
        {R"({"clickTo":"APP","bannerType":"401"})", "points/recharge",
         R"({"rechargeType":0,"needScore":0,"shortfall":null,"isBack":true})",
         "ScoreRechargeViewController"},
        {R"({"clickTo":"APP","bannerType":"402"})", "points/recharge",
         R"({"rechargeType":0,"needScore":0,"shortfall":null,"isBack":false})",
         "ScoreRechargeViewController"},
        {R"({"clickTo":"APP","bannerType":"403"})", "redenvelope/home", "{}", "RedEnvelopeViewController"},
        {R"({"clickTo":"APP","bannerType":"510"})", "friends/invite",
         R"({"isFromGameWebController":false,"pushFormDiscover":true,"isTask":""})",
         "PCMInviteFriendViewController"},
        {R"({"clickTo":"APP","bannerType":"531"})", "messages/notificationCenter", R"({"isRefresh":false})",
         "PCMNotificationCenterViewController"},
        {R"({"clickTo":"APP","bannerType":"801"})", "messages/notificationCenterNew", R"({"isRefresh":true})",
         "PCMNotificationCenterNewViewController"},
        {R"({"clickTo":"APP","bannerType":"701"})", "root/communityTabBar", R"({"selectedIndex":0})",
         "KTBTabBarController tabs=约伴,问答,炫炫,我的 selected=0"},
        {R"({"clickTo":"APP","bannerType":"704"})", "root/communityTabBar", R"({"selectedIndex":3})",
         "KTBTabBarController tabs=约伴,问答,炫炫,我的 selected=3"},
        {R"({"clickTo":"APP","bannerType":"999"})", "", "", ""},
        {R"({"clickTo":"APP"})", "", "", ""},
        // Web pages.
        {R"({"productUrl":"  https://a.example/p?x=1 ","bannerName":"春节活动","shareTitle":"T","shareImg":"I",)"
         R"("shareDesc":"D","shareUrl":"U"})",
         "home/bannerWeb",
         R"({"url":"https://a.example/p?x=1","title":"春节活动","shareType":"","shareTitle":"T","shareImg":"I",)"
         R"("shareDesc":"D","shareUrl":"U"})",
         "BannerDetialWebViewController title=春节活动 url=https://a.example/p?x=1 share=0"},
        {R"({"clickTo":"HTML","productUrl":"https://s.example/share/BonusContent?type=1","bannerName":"B"})",
         "home/bannerWeb",
         R"({"url":"https://s.example/share/BonusContent?type=1&dvType=IOS","title":"B","shareType":"12",)"
         R"("shareTitle":"","shareImg":"","shareDesc":"","shareUrl":""})",
         "BannerDetialWebViewController title=B url=https://s.example/share/BonusContent?type=1&dvType=IOS share=1"},
        {R"({"productUrl":"https://s.example/share/BonusContent?type=0","bannerName":"B"})", "home/bannerWeb",
         R"({"url":"https://s.example/share/BonusContent?type=0&dvType=IOS","title":"B","shareType":"11",)"
         R"("shareTitle":"","shareImg":"","shareDesc":"","shareUrl":""})",
         "BannerDetialWebViewController title=B url=https://s.example/share/BonusContent?type=0&dvType=IOS share=1"},
        {R"({"productUrl":"https://s.example/share/BonusContent","bannerName":"B"})", "home/bannerWeb",
         R"({"url":"https://s.example/share/BonusContent?dvType=IOS","title":"B","shareType":"",)"
         R"("shareTitle":"","shareImg":"","shareDesc":"","shareUrl":""})",
         "BannerDetialWebViewController title=B url=https://s.example/share/BonusContent?dvType=IOS share=0"},
    };
    for (const auto& row : rows) {
        auto banner = AdvertModels::fromDictionary(json(row.input));
        checkRow(row, BannerPushManager::targetForModel(*banner), BannerPushManager::createBannerPushControllerWithModel(banner));
    }
    EXPECT_TRUE(pf::Analytics::shared().events().empty());
    EXPECT_EQ(BannerPushManager::createBannerPushControllerWithModel(nullptr), nullptr);
}

TEST_F(PushRoutersTest, FlightListWritesTheSearchState) {
    auto banner = AdvertModels::fromDictionary(json(
        R"({"clickTo":"APP","bannerType":"111","remark":"PEK,SHA","departure":"北京","arrival":"上海","startDate":"2026-02-01 08:30:00"})"));
    ASSERT_NE(BannerPushManager::createBannerPushControllerWithModel(banner), nullptr);
    auto state = TRFlightSingleton::shareInstance();
    EXPECT_EQ(state->deparCityCode, "PEK");
    EXPECT_EQ(state->arriveCityCode, "SHA");
    EXPECT_EQ(state->departCity, "北京");
    EXPECT_EQ(state->arriveCity, "上海");
    EXPECT_EQ(state->departAirPortName, "首都机场");
    EXPECT_EQ(state->returnAirPortName, "虹桥机场");
    EXPECT_EQ(state->departDate(), kFebFirst);
}

TEST_F(PushRoutersTest, RecommendationTargets) {
    const std::string flightParams = pf::format(
        R"({"deparCityCode":"PEK","arriveCityCode":"SHA","departCity":"北京","arriveCity":"上海",)"
        R"("departAirPortName":"首都机场","returnAirPortName":"虹桥机场","departDate":%.1f})",
        kFebFirst);
    const Row rows[] = {
        {R"({"clickTo":"HTML","productUrl":" https://r.example/x ","sharedTitle":"精选","sharedPic":"P",)"
         R"("sharedRemark":"R","linkedProduct":"L"})",
         "home/bannerWeb",
         R"({"url":"https://r.example/x","title":"精选","shareType":"","shareTitle":"精选","shareImg":"P",)"
         R"("shareDesc":"R","shareUrl":"L"})",
         "BannerDetialWebViewController title=精选 url=https://r.example/x share=0"},
        {R"({"productGenre":"300","productType":"1"})", "home/selection", R"({"isPushView":true})",
         "SelectionViewController push=1"},
        {R"({"productGenre":"211","linkedProduct":"G9"})", "lottery/detail", R"({"gameId":"G9","status":0})",
         "LotteryDrawDetailsController status=0"},
        {R"({"productGenre":"100"})", "home/discover", R"({"isPushView":true})", "Discover_RootViewController push=1"},
        {R"({"productGenre":"122","linkedProduct":"H3","title":"外滩酒店","city":"上海"})", "hotel/detail",
         R"({"hotelCode":"H3","hotelId":null,"idate":"2026-01-15","odate":"2026-01-16","city":null,"title":"",)"
         R"("descriptionCn":"","hotelModel":null})",
         "HotelDetailViewController", "handpicked_hotsale"},
        {R"({"productType":"1","title":"北京-上海","remark":"PEK,SHA","startDate":"2026-02-01 08:30:00"})", "flight/list",
         flightParams.c_str(), "NewTicketFlightListController", "handpicked_hotsale"},
        {R"({"productType":"1","title":"北京-上海","remark":"PEK,SHA"})", "flight/search", kNoFlightSearch,
         "TRFlightSearchViewController", "handpicked_hotsale"},
        {R"({"productType":"2","title":"外滩酒店","linkedProduct":"H3","city":"上海","startDate":"2026-01-10",)"
         R"("endDate":"2026-01-12"})",
         "hotel/detail",
         R"({"hotelCode":"H3","hotelId":null,"idate":"2026-01-15","odate":"2026-01-16","city":"上海","title":"",)"
         R"("descriptionCn":"","hotelModel":null})",
         "HotelDetailViewController", "handpicked_hotsale"},
        {R"({"productType":"2","title":"外滩酒店","linkedProduct":"H3","city":"上海","startDate":"2026-01-15",)"
         R"("endDate":"2026-01-18"})",
         "hotel/detail",
         R"({"hotelCode":"H3","hotelId":null,"idate":"2026-01-15","odate":"2026-01-18","city":"上海","title":"",)"
         R"("descriptionCn":"","hotelModel":null})",
         "HotelDetailViewController", "handpicked_hotsale"},
        {R"({"productType":"2","linkedProduct":"H3"})", "hotel/main", "{}", "HotelMainViewController",
         "handpicked_hotsale"},
        {R"({"productType":"3"})", "", "", ""},
        {R"({"productType":"50_","linkedProduct":"G5"})", "lottery/detail", R"({"gameId":"G5","status":0})",
         "LotteryDrawDetailsController status=0"},
        {R"({"productType":"9"})", "", "", ""},
        {R"({"productGenre":"9"})", "", "", ""},
    };
    for (const auto& row : rows) {
        pf::Analytics::shared().reset();
        auto product = ComProductModel::fromDictionary(json(row.input));
        checkRow(row, RecommendPushManager::targetForModel(product.get()),
                 RecommendPushManager::createRecommendPushControllerWithModel(product));
        const auto events = pf::Analytics::shared().events();
        EXPECT_EQ(events, *row.event ? std::vector<std::string>{row.event} : std::vector<std::string>{}) << row.input;
    }
    EXPECT_FALSE(RecommendPushManager::targetForModel(nullptr));
    EXPECT_EQ(RecommendPushManager::createRecommendPushControllerWithModel(nullptr), nullptr);
}

// The records keep the known keys only; a banner without clickTo is a web banner.
TEST_F(PushRoutersTest, RecordsFromReplyDictionaries) {
    auto banner = AdvertModels::fromDictionary(
        json(R"({"bannerName":"N","productUrl":"https://a.example/n","imageUrl":"https://a.example/n.png","extra":"x","level":3})"));
    EXPECT_EQ(banner->imageUrl, "https://a.example/n.png");
    EXPECT_FALSE(banner->toDictionary().has("extra"));
    EXPECT_EQ(describeScreen(BannerPushManager::createBannerPushControllerWithModel(banner)),
              "BannerDetialWebViewController title=N url=https://a.example/n share=0");

    auto selection = SelectionModel::fromDictionary(
        json(R"({"fancy":{"fancys":[{"title":"A","sellingPrice":199}]},"score":{"scores":[]}})"));
    ASSERT_EQ(selection->fancy->fancys.size(), 1u);
    EXPECT_EQ(selection->fancy->fancys[0]->sellingPrice, "199");
    ASSERT_TRUE(selection->sale);
    EXPECT_TRUE(selection->sale->tours.empty());
    EXPECT_TRUE(selection->sale->tickets.empty());
    EXPECT_TRUE(selection->sale->hotels.empty());
}

}  // namespace
