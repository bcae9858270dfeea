// A companion post's comments as a person waits on them: the comments screen pushed with the
// post's id and its first page arriving, with the main thread's CPU time from the push to the
// list laid out, on the virtual clock, replies answered from memory (ReplayHttpClient). It is also
// taken with ten times the comments, by turns with the first size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "community/companions/ZQTotalCommonViewController.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kMateCommentsBase = "http://127.0.0.1:9/rest/";

// `count` comments, every third without a name (shown by the masked mobile), some with faces.
std::string mateCommentsReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"commentId", long(i + 1)},
                                       {"memberId", "M" + std::to_string(i)},
                                       {"name", i % 3 ? "约友" + std::to_string(i) : std::string()},
                                       {"mobile", "13812345678"},
                                       {"content", "第" + std::to_string(i) + "条：周末一起去香山看红叶，[微笑]早上八点东门集合，记得带水。"},
                                       {"createTime", "2026-01-15 09:20:00"}}));
    }
    pf::Value data = pf::Value::makeDict({{"root", std::move(rows)}});
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

struct MateCommentPages {
    size_t rows = 0;
    std::string first;
};

struct MateCommentScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const MateCommentPages* replies = nullptr;

    MateCommentScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kMateCommentsBase);
        client->answer("tripmate/listComments", [this](const pf::FormFields&) { return replies->first; });
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>("comments");
        return list ? size_t(list->numberOfRowsInSection(0)) : 0;
    }
};

// The screen is pushed; its first page of `rows` comments arrives and is shown.
struct FirstMateComments {
    static MateCommentPages replies(size_t rows) { return {rows, mateCommentsReply(rows)}; }
    static bool act(MateCommentScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto screen = ZQTotalCommonViewController::create();
        screen->setMateId("31");
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.window()->setRootViewController(std::make_shared<pf::NavigationController>(screen));
        timing.pause();
        screens.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.pump(0);
        timing.pause();
        const bool all = screens.shownRows() == screens.replies->rows;
        screens.driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        screens.driver.pump(0);
        screen.reset();
        timing.resume();
        return all;
    }
};

const bool kMateCommentsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/mate-comments-first-page", bench::timeAlone<MateCommentScreens, FirstMateComments>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/mate-comments-first-page-by-turns", bench::timeSizesByTurns<MateCommentScreens, FirstMateComments, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("mate-comments-first-page-ms", "screen/mate-comments-first-page/10", TimeKind::Cpu);
    bench::counterFigure("mate-comments-first-page-10x", "screen/mate-comments-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("mate-comments-first-page-10x-unpaired", "screen/mate-comments-first-page/100", "screen/mate-comments-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
