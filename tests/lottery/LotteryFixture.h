#pragma once
// The draw detail screens' fixture: the lottery's routes, stand-ins for what the screens reach in
// other features (the login, the top-up, the invitations, the address list), a scripted balance
// and delivery check, and the detail replies the tests vary.
#include <functional>
#include <memory>
#include <string>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/PointsScreens.h"
#include "lottery/LotteryRoutes.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/Analytics.h"
#include "support/FrontAlert.h"
#include "support/RouteStandIn.h"
#include "support/ScreenFixture.h"
#include "support/ViewTree.h"

namespace lotterytest {

inline constexpr const char* kDetail = "stob/searchGameDetail";
inline constexpr const char* kHappyDetail = "scoreGame/searchScoreGameDetail";
inline constexpr const char* kBalance = "score/queryScore";
inline constexpr const char* kDelivery = "stob/getMemberScore";
inline constexpr const char* kJoin = "stob/addGameStob";
inline constexpr const char* kHappyJoin = "scoreGame/addScoreGame";
inline constexpr const char* kHonorRoll = "stob/searchGameStobDetailsChampion";
inline constexpr const char* kHistory = "stob/searchGameStobDetailsList";
inline constexpr const char* kHappyHistory = "scoreGame/searchScoreGameDetailsList";

// A running draw drawn when full (type "0"): 10 points a participation, 1000 in all, 400 gathered
// (60 participations still open), begun a day before the service's "now".
inline constexpr const char* kRunningDraw = R"({
    "id":"G7","gameName":"智能手表","status":1,"type":"0",
    "serverTime":"2026-12-15 08:00:00","beginDate":"2026-12-14 08:00:00","endDate":"2026-12-20 20:30:00",
    "integral":"1000","gatherIntegral":"400","onceIntegral":"10",
    "gameTotalPersonCout":"100","gameSurplusPersonCout":"60","participationNumber":"40","personNum":"12",
    "tokenCode":"T1","instructions":"满员后揭晓","product":{"id":"P9","goodsName":"手表"},
    "imgList":[{"attachId":"http://h/p1.png"}]})";

class LotteryTest : public harness::ScreenTest {
protected:
    using ScreenTest::ScreenTest;
    void SetUp() override {
        ScreenTest::SetUp();
        LotteryRoutes::registerRoutes();
        harness::standIn(Routes::kInviteFriends);
        harness::standIn(Routes::kAddressList);
        Router::registerScreen(Routes::kScoreRechargeForDraw,
                               [this](const Routes::ScoreRecharge& params, std::function<void(const NoParams&)> done) {
                                   toppedUp = std::move(done);
                                   return std::make_shared<harness::RouteStandIn>(Routes::kScoreRechargeForDraw.name,
                                                                                  describe(params));
                               });
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginsAsked;
            loginDone = std::move(done);
        });
        service.reply(kBalance, harness::okReply(R"({"usable_score":"1000"})"));
        service.reply(kDelivery, harness::okReply(R"("1")"));
        service.reply(kHonorRoll, harness::okReply("[]"));
        service.reply(kHistory, harness::okReply(R"({"root":[]})"));
        service.reply(kHappyHistory, harness::okReply(R"({"root":[]})"));
        // The hall the ended bar opens: no draws, no winners.
        for (const char* path : {"stob/searchGameProduct", "scoreGame/searchScoreGameList"}) {
            service.reply(path, harness::okReply(R"({"root":[]})"));
        }
        for (const char* path : {"stob/searchGameWinningRolling", "scoreGame/searchScoreGameWinningRolling"}) {
            service.reply(path, harness::okReply("[]"));
        }
    }

    // The draw of kRunningDraw with the members of `more` merged in.
    static pf::Value draw(std::string_view more = "{}") {
        return harness::merged(harness::json(kRunningDraw), more);
    }
    static pf::Value detailReply(const pf::Value& record) { return harness::replyWithData("1000", record); }
    void balance(const std::string& usable) {
        service.reply(kBalance, harness::okReply(R"({"usable_score":")" + usable + R"("})"));
    }

    // Logs member "M1" in (unless asked not to) and opens the screen of `route` for draw G7 with the
    // detail reply `record`.
    template <class Route>
    void open(const Route& route, const pf::Value& record, long status = 1, bool loggedIn = true, double seconds = 1) {
        if (loggedIn) harness::logIn("M1");
        service.reply(std::string_view(route.name) == Routes::kLotteryHappyDetail.name ? kHappyDetail : kDetail,
                      detailReply(record));
        auto screen = Router::screen(route, {.gameId = "G7", .status = status});
        ASSERT_TRUE(screen);
        push(screen, seconds);
    }
    void openCount(std::string_view more = "{}", long status = 1) { open(Routes::kLotteryDetail, draw(more), status); }

    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>("detailTableView"); }
    std::shared_ptr<pf::TextField> countField() const { return d.findAs<pf::TextField>("lotteryCountField"); }
    std::string count() const { return harness::found(countField(), "the count field") ? countField()->text() : ""; }
    bool countShown() const { return d.sees("lotteryCountField"); }
    std::shared_ptr<pf::Button> joinButton() {
        for (const char* title : {"立即参与", "即将开始", "立即前往", "已参与"}) {
            for (auto v = d.within("butomView").find(title); v; v = v->superview()) {
                if (auto b = std::dynamic_pointer_cast<pf::Button>(v)) return b;
            }
        }
        return nullptr;
    }
    // Sets the count as the screen's keyboard would, then closes the keyboard with a tap outside.
    void typeCount(const std::string& text) {
        ASSERT_TRUE(d.clear("lotteryCountField")) << d.lastError();
        ASSERT_TRUE(d.type(text)) << d.lastError();
    }
    void tapPlus(int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(d.tap("lotteryPlus")) << d.lastError();
            d.pump(0.5);
        }
    }
    void tapMinus() {
        ASSERT_TRUE(d.tap("lotteryMinus")) << d.lastError();
        d.pump(0.5);
    }
    // The front alert's message, then "确定" pressed.
    std::string takeAlert() {
        auto front = harness::frontAlert();
        if (front.shown) press("确定");
        return front.message;
    }
    static std::vector<std::string> events() { return pf::Analytics::shared().events(); }
    static bool hasEvent(const std::string& name) {
        const auto all = events();
        return std::find(all.begin(), all.end(), name) != all.end();
    }

    int loginsAsked = 0;
    std::function<void(const Contracts::LoggedIn&)> loginDone;
    std::function<void(const NoParams&)> toppedUp;
};

}  // namespace lotterytest
