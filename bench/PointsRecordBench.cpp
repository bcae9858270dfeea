// The points record as a person waits on it: "积分记录" opened, asking for its first page of base
// points, and that page arriving, grouped by day and laid out, with the main thread's CPU time
// from the screen shown to the list laid out, on the virtual clock, replies answered from memory
// (ReplayHttpClient). It is also taken with ten times the movements, by turns with the first
// size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "points/ScoreRecordlViewController.h"

namespace {

constexpr const char* kPointsBase = "http://127.0.0.1:9/rest/";

// `count` movements over count / 3 days, gained and spent by turns.
std::string recordsReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        const int day = 28 - int(i / 3) % 28;
        rows.push(pf::Value::makeDict({{"order_number", "PT" + std::to_string(100000 + i)},
                                       {"product_name", "机票订单 北京-上海 第" + std::to_string(i) + "笔"},
                                       {"use_type", i % 2 ? "1" : "0"},
                                       {"expense_time", "2026-01-" + std::string(day < 10 ? "0" : "") +
                                                            std::to_string(day) + " 10:2" + std::to_string(i % 10) + ":00"},
                                       {"score_amount", long(100 + i)},
                                       {"product_type", "0"}}));
    }
    pf::Value data = pf::Value::makeDict({{"root", std::move(rows)}});
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

struct RecordPages {
    size_t rows = 0;
    std::string first;
};

struct RecordScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const RecordPages* replies = nullptr;

    RecordScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setPointsBase(kPointsBase);
        client->answer("score/querymemList", [this](const pf::FormFields&) { return replies->first; });
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>(ScoreRecordlViewController::kListId);
        if (!list) return 0;
        size_t rows = 0;
        for (long s = 0; s < list->numberOfSections(); ++s) rows += size_t(list->numberOfRowsInSection(s));
        return rows;
    }
};

// The screen is opened; its first page of `rows` movements arrives and is shown.
struct FirstRecordPage {
    static RecordPages replies(size_t rows) { return {rows, recordsReply(rows)}; }
    static bool act(RecordScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto record = std::make_shared<ScoreRecordlViewController>();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.window()->setRootViewController(std::make_shared<pf::NavigationController>(record));
        screens.driver.pump(0);
        timing.pause();
        screens.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.pump(0);
        timing.pause();
        const bool all = screens.shownRows() == screens.replies->rows;
        screens.driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        screens.driver.pump(0);
        record.reset();
        timing.resume();
        return all;
    }
};

const bool kRecordRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/points-record-first-page", bench::timeAlone<RecordScreens, FirstRecordPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/points-record-first-page-by-turns", bench::timeSizesByTurns<RecordScreens, FirstRecordPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("points-record-first-page-ms", "screen/points-record-first-page/10", TimeKind::Cpu);
    bench::counterFigure("points-record-first-page-10x", "screen/points-record-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("points-record-first-page-10x-unpaired", "screen/points-record-first-page/100", "screen/points-record-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
