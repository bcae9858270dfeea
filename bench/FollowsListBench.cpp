// The follows list opening ("我的关注"): the main thread's work from the push of the screen to its
// first page shown, with "fans/searchFocus" answered from memory. The ten-times figure holds the
// work per row of a longer first page.
#include <benchmark/benchmark.h>

#include "base/Router.h"
#include "base/screens/FriendsScreens.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/ScreenOpenings.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "friends/FriendsRoutes.h"
#include "friends/PersonCenterFriendListViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kFollowsReplayBase = "http://127.0.0.1:9/rest/";

// `count` follows of member M1, of every relation and several grades.
std::string followsReply(size_t count) {
    static const char* const states[] = {"0", "1", "2", "9"};
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"focusId", std::to_string(i)},
                                       {"memberId", "M1"},
                                       {"focusMemberId", std::to_string(30000 + i)},
                                       {"userName", "会员" + std::to_string(i)},
                                       {"headportrait", ""},
                                       {"sex", i % 2 ? "1" : "0"},
                                       {"mrgrade", std::to_string(1001 + i % 7)},
                                       {"focusState", states[i % 4]}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", rows}}).toJson();
}

struct FollowsLists {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    std::shared_ptr<pf::ViewController> root = std::make_shared<pf::ViewController>();
    std::shared_ptr<pf::NavigationController> nav = std::make_shared<pf::NavigationController>(root);
    const std::string* list = nullptr;

    FollowsLists() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kFollowsReplayBase);
        FriendsRoutes::registerRoutes();
        GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
        GlobalUtils::readMemberInformation();
        client->answer("fans/searchFocus", [this](const pf::FormFields&) { return *list; });
        driver.showScreen(nav);
        driver.pump(0);
    }

    // Opens the follows and lets the first page arrive; true when `rows` rows are listed.
    bool open(size_t rows, bench::Timing& timing) {
        return bench::timeOpening(
            driver, *client, *nav, timing,
            [this] { Router::push(*root, Routes::kFollowsAndFans, {.isShow = true}, false); },
            [this, rows] {
                auto table = std::dynamic_pointer_cast<pf::TableView>(
                    driver.find(PersonCenterFriendListViewController::kFollowsListId));
                return table && size_t(table->numberOfRowsInSection(0)) == rows;
            });
    }
};

void followsAlone(benchmark::State& state) { bench::sizes<FollowsLists>(state, followsReply, "the follows are not shown"); }

void followsByTurns(benchmark::State& state) { bench::sizesByTurns<FollowsLists>(state, 10, 100, followsReply); }

const bool kFollowsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/follows-list", followsAlone)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/follows-list-by-turns", followsByTurns)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("follows-first-page-ms", "screen/follows-list/10", TimeKind::Cpu);
    bench::counterFigure("follows-first-page-10x", "screen/follows-list-by-turns", "ratio", "x");
    bench::ratioFigure("follows-first-page-10x-unpaired", "screen/follows-list/100", "screen/follows-list/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
