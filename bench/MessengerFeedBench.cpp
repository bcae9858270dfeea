// The messenger feed opening: the main thread's work from the push of the feed to its rows shown,
// with the settings, the tasks and the pushed list answered from memory (the list's rows made and
// laid out where the client prepares its reply, as the feed maps it). The ten-times figure holds
// the main thread's share to the rows on screen.
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/Replies.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kFeedReplayBase = "http://127.0.0.1:9/rest/";

// `count` messages a minute apart, of varied lengths, every seventh the member's.
std::string feedReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        const std::string time = pf::format("2026-01-%02zu %02zu:%02zu:00", 1 + i / 1440 % 28, i / 60 % 24, i % 60);
        std::string text = "第" + std::to_string(i) + "条消息";
        for (size_t k = 0; k < i % 5; ++k) text += "，积分活动正在进行中，快来参加吧";
        rows.push(pf::Value::makeDict({{"id", int64_t(i)}, {"ntfContent", text + "，去查酒店"}, {"ntfCreatTime", time},
                                       {"ntfPushTime", time}, {"pushType", i % 3 ? "YDJD" : ""},
                                       {"pushRole", i % 7 == 6 ? "2" : "1"}, {"paramVal", "a&b&三亚&SYX"}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", rows}}).toJson();
}

struct Feeds {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    std::shared_ptr<pf::NavigationController> nav;
    const std::string* list = nullptr;

    Feeds() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kFeedReplayBase);
        GlobalUtils::saveMemberInformation(pf::Value::makeDict({{"memberId", "M1"}, {"mobile", "13800138000"}}));
        GlobalUtils::readMemberInformation();
        const std::string ok = R"({"result":{"code":"1000","msg":""},"data":{}})";
        client->answer("portrait/settingMessage", [ok](const pf::FormFields&) { return ok; });
        client->answer("task/toTask", [ok](const pf::FormFields&) { return ok; });
        client->answer("pushed/pushedList", [this](const pf::FormFields&) { return *list; });
        auto root = std::make_shared<pf::ViewController>();
        driver.showScreen(root);
        driver.pump(0);
        nav = root->navigationController();
    }

    // Opens the feed and lets its three replies arrive; true when `rows` rows are shown.
    bool open(size_t rows, bench::Timing& timing) {
        timing.pause();
        // The count shown last time is the list's: no staged reveal.
        pf::UserDefaults::standard().setString("arrayCount", std::to_string(rows));
        client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        auto feed = std::make_shared<PCMNotificationCenterViewController>();
        nav->pushViewController(feed, false);
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        // The settings and tasks replies; the tasks' acceptance asks for the list, which the worker
        // answers and maps while this pump waits (the main thread sleeps), then the rows are shown.
        driver.pump(0);
        timing.pause();
        std::shared_ptr<pf::TableView> table;
        for (const auto& v : feed->view()->subviews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) table = t;
        }
        const bool shown = table && size_t(table->numberOfRowsInSection(0)) == rows;
        nav->popToRootViewController(false);
        driver.pump(0);
        feed.reset();
        timing.resume();
        return shown;
    }
};

void feedAlone(benchmark::State& state) {
    Feeds feeds;
    const size_t rows = size_t(state.range(0));
    const std::string list = feedReply(rows);
    feeds.list = &list;
    bench::StateTiming timing(state);
    for (auto _ : state) {
        if (!feeds.open(rows, timing)) {
            state.SkipWithError("the rows are not shown");
            break;
        }
    }
}

void feedByTurns(benchmark::State& state) {
    Feeds feeds;
    const size_t rows[2] = {100, 1000};
    const std::string lists[2] = {feedReply(rows[0]), feedReply(rows[1])};
    bench::timeByTurns(state, 4, [&](int which, bench::Timing& timing) {
        feeds.list = &lists[which];
        return feeds.open(rows[which], timing);
    });
}

const bool kFeedRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/messenger-feed", feedAlone)->Arg(100)->Arg(1000)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/messenger-feed-by-turns", feedByTurns)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("messenger-feed-100-ms", "screen/messenger-feed/100", TimeKind::Cpu);
    bench::counterFigure("messenger-feed-10x", "screen/messenger-feed-by-turns", "ratio", "x");
    bench::ratioFigure("messenger-feed-10x-unpaired", "screen/messenger-feed/1000", "screen/messenger-feed/100", TimeKind::Cpu);
    return true;
}();

}  // namespace
