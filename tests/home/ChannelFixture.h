#pragma once
// The channel pages (the handpicked page, the games pane) and the background picker against the
// fake service, on the panes' fixture (the screen fixture of the harness, the routes, the
// application's root when a test builds it): the login sheet, and a short description of the
// screen a page opened with what it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginView.h"
#include "core/CompanyModel.h"
#include "home/CompanyView.h"
#include "home/SDHomeGridView.h"
#include "home/SDHomeGridViewListItemView.h"
#include "app/PanesFixture.h"
#include "base/BannerPushManager.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "home/BannerDetialWebViewController.h"
#include "home/GameWebController.h"
#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PointsScreens.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/FrontAlert.h"
#include "support/Json.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "support/RouteStandIn.h"
#include "support/ViewTree.h"
#include "support/WebPages.h"
#include "wallet/WalletViewController.h"

namespace channels {

using harness::json;

// One banner of a "common/ad" list.
inline std::string channelBanner(const std::string& clickTo, const std::string& type, const std::string& picture,
                                 const std::string& more = "") {
    return R"({"clickTo":")" + clickTo + R"(","bannerType":")" + type + R"(","imageUrl":")" + picture +
           R"(","bannerName":"活动")" + (more.empty() ? "" : "," + more) + "}";
}

inline pf::Value channelAds(const std::string& banners) { return harness::reply("1000", R"({"ads":[)" + banners + "]}", "m"); }

// The companies' names, in order.
inline std::vector<std::string> companyNames(const std::vector<std::shared_ptr<CompanyModel>>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->subTitle);
    return out;
}

// The tiles of a company grid in grid order (rows top to bottom, each left to right): the
// companies, then the more tile; the separator lines are not tiles.
inline std::vector<std::shared_ptr<pf::View>> gridTiles(const SDHomeGridView& grid) {
    std::vector<std::shared_ptr<pf::View>> tiles;
    for (const auto& v : grid.subviews()) {
        if (v->frame().width() > SDHomeGridView::kSeparatorWidth && v->frame().height() > SDHomeGridView::kSeparatorWidth) {
            tiles.push_back(v);
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) {
        return std::pair{a->frame().y(), a->frame().x()} < std::pair{b->frame().y(), b->frame().x()};
    });
    return tiles;
}
// The names the company tiles of a grid show, in grid order.
inline std::vector<std::string> gridNames(const SDHomeGridView& grid) {
    std::vector<std::string> names;
    for (const auto& tile : gridTiles(grid)) {
        if (std::dynamic_pointer_cast<SDHomeGridViewListItemView>(tile)) {
            auto name = harness::firstOf<pf::Label>(tile);  // the company's name under its logo
            names.push_back(name ? name->text() : "");
        }
    }
    return names;
}

// The company card shown over the screen (not hidden under a search it opened), or nullptr.
inline std::shared_ptr<CompanyView> shownCard() {
    for (const auto& v : viewsOnScreen<CompanyView>()) {
        if (!v->hidden) return v;
    }
    return nullptr;
}

// A draw's detail as the pages open it: what the page gave it, nothing loaded (the detail's own
// requests are the lottery's to test).
struct DrawDetailStandIn : BaseViewController {
    bool happy = false;
    std::string gameId;
    long status = 0;
};

// Registers the stand-ins over the draw details' routes.
inline void standInDrawDetails() {
    for (bool happy : {false, true}) {
        Router::registerScreen(happy ? Routes::kLotteryHappyDetail : Routes::kLotteryDetail,
                               [happy](const Routes::LotteryDetail& params) {
                                   auto detail = std::make_shared<DrawDetailStandIn>();
                                   detail->happy = happy;
                                   detail->gameId = params.gameId;
                                   detail->status = params.status;
                                   return detail;
                               });
    }
}

class ChannelTest : public PanesTest {
protected:
    // The pages these tests open go over the fixture's opener (push); the root's own stack, when a
    // test builds the root (start), is PanesTest's.
    using harness::ScreenTest::nav;

    void SetUp() override {
        PanesTest::SetUp();
        standInDrawDetails();
        harness::standIn(Routes::kLotteryHall);
        harness::standIn(Routes::kScoreRecharge);
        harness::standIn(Routes::kInviteFriends);
        harness::standIn(Routes::kOrderListWaitPay);
        // The flight search a page opens asks the open base for the member's pending order.
        service.notFound({"api/dflight/order/checkOrderSubtracting"});
        // The top-up a page opens asks for its bonus rules and card partners.
        service.notFound({"score/giftScoreRule", "cardCoupon/SupplierimgList"});
        // asked by the hotel search home a link opens (its cities)
        service.notFound({"hotelOfHte/getProvinceInfo"});
        // asked by the lottery hall a page opens (its draws and winners)
        service.notFound({"stob/searchGameProduct", "stob/searchGameWinningRolling", "scoreGame/searchScoreGameList",
                          "scoreGame/searchScoreGameWinningRolling"});
    }

    // Logs in on the login sheet that is up, as the member would.
    void logInOnTheSheet(const std::string& memberId = "M1") {
        service.reply("member/login", harness::reply("1000", R"({"memberId":")" + memberId + R"(","mobile":"13800138000"})", "m"));
        ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.describe();
        ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
        ASSERT_TRUE(d.tap("登录")) << d.lastError();
        d.pump(2);
    }

    // The last banner and recommendation requests: the page's banner slot and recommendation
    // channel, with nothing else.
    void expectChannelRequests(const std::string& scope, const std::string& fortype) const {
        auto ad = service.lastRequest("common/ad");
        ASSERT_TRUE(ad);
        EXPECT_EQ(harness::ownFields(*ad), (std::set<std::string>{"code", "useFor", "publishMarket", "scope"}));
        EXPECT_EQ(ad->fields["code"].asString(), "");
        EXPECT_EQ(ad->fields["useFor"].asString(), "2");
        EXPECT_EQ(ad->fields["publishMarket"].asString(), "guanfang");
        EXPECT_EQ(ad->fields["scope"].asString(), scope);
        auto recommend = service.lastRequest("recommend/recommendList");
        ASSERT_TRUE(recommend);
        EXPECT_EQ(harness::ownFields(*recommend), std::set<std::string>{"fortype"});
        EXPECT_EQ(recommend->fields["fortype"].asString(), fortype);
    }

    // What the page opened: the screen on top of the stack, with what its opener gave it (a web
    // page by its title and the address it loaded; the hall, the top-up, the invite and the
    // orders, other features' screens, by the parameters of their routes).
    std::string opened() const {
        auto vc = top();
        if (auto s = std::dynamic_pointer_cast<DrawDetailStandIn>(vc)) {
            return pf::format(s->happy ? "happy draw %s status %ld" : "draw %s status %ld", s->gameId.c_str(), s->status);
        }
        if (auto s = std::dynamic_pointer_cast<harness::RouteStandIn>(vc)) {
            const pf::Value& p = s->params();
            if (s->route() == Routes::kLotteryHall.name) return pf::format("hall %lld", (long long)p["gametype"].toInt());
            if (s->route() == Routes::kScoreRecharge.name) {
                return pf::format("top-up %lld", (long long)p["rechargeType"].toInt());
            }
            if (s->route() == Routes::kInviteFriends.name) {
                return pf::format("invite fromDiscover=%d", int(p["pushFormDiscover"].toBool()));
            }
            if (s->route() == Routes::kOrderListWaitPay.name) {
                return "orders " + p["orderStatus"].asString() + " " + p["title"].asString();
            }
        }
        if (std::dynamic_pointer_cast<GameWebController>(vc)) return vc->title() + " " + harness::loadedAddress(vc);
        if (std::dynamic_pointer_cast<BannerDetialWebViewController>(vc)) return "web " + harness::loadedAddress(vc);
        if (auto s = std::dynamic_pointer_cast<WalletViewController>(vc)) return pf::format("wallet push=%d", int(s->isPushView));
        return vc ? vc->typeName() : "none";
    }
};

}  // namespace channels
