#pragma once
// The lottery lists' fixture (the hall, the member's records, another member's records): the
// lottery's routes with stand-ins for the draw details and the records the hall opens, the login
// stand-in, empty lists and winners by default, and builders of the draws the tests vary.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/LotteryScreens.h"
#include "lottery/LotteryRoutes.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "support/RouteStandIn.h"
#include "support/ScreenFixture.h"

namespace lotterytest {

inline constexpr const char* kHall = "stob/searchGameProduct";
inline constexpr const char* kHappyHall = "scoreGame/searchScoreGameList";
inline constexpr const char* kWinners = "stob/searchGameWinningRolling";
inline constexpr const char* kHappyWinners = "scoreGame/searchScoreGameWinningRolling";
inline constexpr const char* kRecords = "stob/searchPartakeGameProduct";
inline constexpr const char* kHappyRecords = "scoreGame/searchPartakeScoreGameIsWin";
inline constexpr const char* kServerTime = "2016-05-02 10:00:00";
inline constexpr const char* kNetworkError = "网络连接异常,请检查网络设置";

class LotteryListTest : public harness::ScreenTest {
protected:
    using ScreenTest::ScreenTest;
    void SetUp() override {
        ScreenTest::SetUp();
        LotteryRoutes::registerRoutes();
        harness::standIn(Routes::kLotteryDetail);
        harness::standIn(Routes::kLotteryTimedDetail);
        harness::standIn(Routes::kLotteryHappyDetail);
        Router::registerAction(Contracts::kLogin, [this](const NoParams&, const auto&, auto done) {
            ++loginsAsked;
            loginDone = std::move(done);
        });
        for (const char* path : {kHall, kHappyHall, kRecords, kHappyRecords}) service.reply(path, page({}));
        for (const char* path : {kWinners, kHappyWinners}) service.reply(path, harness::okReply("[]"));
    }

    // A draw: `id`, `type` and the members of `more`.
    static pf::Value draw(const std::string& id, const std::string& type, std::string_view more = "{}") {
        pf::Value d = harness::json(R"({"gameName":"积分抽大奖","serverTime":"2016-05-02 10:00:00",
            "beginDate":"2016-05-01 10:00:00","endDate":"2016-05-03 10:00:00","gameTotalPersonCout":"300",
            "gameSurplusPersonCout":"100","participationNumber":"200","myParticipationNumber":"3",
            "integral":"1000","gatherIntegral":"500","product":{"goodsPhoto":"http://h/p.png"}})");
        d.set("id", id);
        d.set("type", type);
        return harness::merged(d, more);
    }
    // `count` draws of `type` named "抽奖<i>", ids "D<i>" from `first`.
    static std::vector<pf::Value> draws(size_t count, const std::string& type = "0", size_t first = 0) {
        std::vector<pf::Value> list;
        for (size_t i = first; i < first + count; ++i) {
            list.push_back(draw("D" + std::to_string(i), type, R"({"gameName":"抽奖)" + std::to_string(i) + R"("})"));
        }
        return list;
    }
    // An accepted list page.
    static pf::Value page(const std::vector<pf::Value>& rows) {
        pf::Value root = pf::Value::makeArray();
        for (const auto& row : rows) root.arr().push_back(row);
        return harness::replyWithData("1000", pf::Value::makeDict({{"root", root}}));
    }

    // Opens a screen of the lottery's routes and lets its first replies arrive (not a tick more).
    template <class Params>
    void open(const ScreenRoute<Params>& route, const Params& params, double seconds = 0.5) {
        auto screen = Router::screen(route, params);
        ASSERT_TRUE(screen);
        push(screen, seconds);
    }
    void openHall(long game = 0, double seconds = 0.5) { open(Routes::kLotteryHall, {.gametype = game}, seconds); }

    // The caller's fields of the last request on `path`.
    pf::Value sent(const std::string& path) const {
        auto request = service.lastRequest(path);
        return request ? harness::callerFields(*request) : pf::Value();
    }
    // The keys the caller sent on `path`, in the order sent.
    std::vector<std::string> keysSent(const std::string& path) const {
        std::vector<std::string> keys;
        auto request = service.lastRequest(path);
        if (!request) return keys;
        const auto own = harness::ownFields(*request);
        for (const auto& [key, value] : request->pairs) {
            if (own.count(key)) keys.push_back(key);
        }
        return keys;
    }
    static bool hasEvent(const std::string& name) {
        const auto all = pf::Analytics::shared().events();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    std::shared_ptr<pf::TableView> table(const std::string& id) const { return d.findAs<pf::TableView>(id); }
    // The text of the label `name` in row `row`.
    std::string textIn(const std::string& row, const std::string& name) {
        auto label = std::dynamic_pointer_cast<pf::Label>(d.within(row).find(name));
        return label ? label->text() : "<no " + name + " in " + row + ">";
    }
    template <class T>
    std::shared_ptr<T> inRow(const std::string& row, const std::string& name) {
        return std::dynamic_pointer_cast<T>(d.within(row).find(name));
    }
    std::shared_ptr<pf::Label> labelIn(const std::string& row, const std::string& name) {
        return std::dynamic_pointer_cast<pf::Label>(d.within(row).find(name));
    }
    std::string topName() const { return top() ? top()->typeName() : ""; }

    int loginsAsked = 0;
    std::function<void(const Contracts::LoggedIn&)> loginDone;
};

// What a range of a label's text looks like.
inline bool isBold(const pf::AttributedString& text, size_t at) {
    auto a = text.attributesAt(at);
    return a.font && a.font->bold;
}
inline std::optional<pf::Color> colourAt(const pf::AttributedString& text, size_t at) {
    return text.attributesAt(at).foregroundColor;
}

}  // namespace lotterytest
