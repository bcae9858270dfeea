// The member's own feedback as a person waits on it: the list ("我的反馈") shown as the feedback
// centre shows its page, asking for its first page, and that page arriving, with the main
// thread's CPU time from the page shown to the list laid out with every item's header (each
// item's reply row laid out as it arrives), on the virtual clock, replies answered from memory
// (ReplayHttpClient). It is also taken with ten times the items, by turns with the first size
// (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "wallet/PCMMineFeedbackController.h"

namespace {

constexpr const char* kFeedbackBase = "http://127.0.0.1:9/rest/";

// `count` items of the member, replied, every third with a reward, every fifth in progress.
std::string feedbackReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        pf::Value item = pf::Value::makeDict(
            {{"id", std::to_string(1000 + i)},
             {"memberId", "10001"},
             {"userName", "体验会员"},
             {"createDate", "2026-01-14 09:12:30"},
             {"descp", "第" + std::to_string(i) + "条：酒店预订页面能否增加按评分排序？希望筛选条件也能记住上次的选择。"},
             {"remark", "感谢建议，评分排序已在新版本中上线，筛选条件会在下个版本保存。"},
             {"processingStatus", i % 5 == 4 ? "0" : "1"}});
        if (i % 3 == 0) item.set("scoreAmount", "20");
        rows.push(std::move(item));
    }
    pf::Value data = pf::Value::makeDict({{"root", std::move(rows)}});
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

struct FeedbackPages {
    size_t rows = 0;
    std::string first;
};

struct FeedbackScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const FeedbackPages* replies = nullptr;

    FeedbackScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kFeedbackBase);
        client->answer("common/searchFeedback", [this](const pf::FormFields&) { return replies->first; });
    }
    size_t shownItems() const {
        auto list = driver.findAs<pf::TableView>("feedbackList");
        return list ? size_t(list->numberOfSections()) : 0;
    }
};

// The page is shown; its first page of `rows` items arrives and is shown.
struct FirstFeedbackPage {
    static FeedbackPages replies(size_t rows) { return {rows, feedbackReply(rows)}; }
    static bool act(FeedbackScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto list = std::make_shared<PCMMineFeedbackController>();
        screens.driver.window()->setRootViewController(std::make_shared<pf::NavigationController>(list));
        screens.driver.pump(0);
        bench::idleAsBetweenActions();
        timing.resume();
        list->setDataList({});
        timing.pause();
        screens.client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.pump(0);
        timing.pause();
        const bool all = screens.shownItems() == screens.replies->rows;
        screens.driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        screens.driver.pump(0);
        list.reset();
        timing.resume();
        return all;
    }
};

const bool kFeedbackRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/feedback-first-page", bench::timeAlone<FeedbackScreens, FirstFeedbackPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/feedback-first-page-by-turns", bench::timeSizesByTurns<FeedbackScreens, FirstFeedbackPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("feedback-first-page-ms", "screen/feedback-first-page/10", TimeKind::Cpu);
    bench::counterFigure("feedback-first-page-10x", "screen/feedback-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("feedback-first-page-10x-unpaired", "screen/feedback-first-page/100", "screen/feedback-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
