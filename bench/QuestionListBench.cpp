// The questions tab as a person waits on it: its first page arriving, and a further page at the
// end of a long list, with the main thread's CPU time from the action to the list laid out, on
// the virtual clock, replies answered from memory (ReplayHttpClient). Each is also taken with
// ten times the rows, by turns with the first size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "community/questions/ZQComQuestionViewController.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kQuestionsBase = "http://127.0.0.1:9/rest/";

// `count` questions from number `first` on: every third with two photos, every fifth rewarded,
// some pinned or closed, titles and texts of a few lines.
std::string questionPageReply(size_t count, size_t first = 0) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = first; i < first + count; ++i) {
        pf::Value q = pf::Value::makeDict({{"qtId", "Q" + std::to_string(i)},
                                           {"memberId", "M" + std::to_string(i % 50)},
                                           {"questionTitle", "#三亚#第" + std::to_string(i) + "个问题：一月去三亚穿什么合适，晚上冷不冷"},
                                           {"questionContent", std::string("第一次去三亚，想问问一月份白天和晚上的温度，需要带外套吗？") +
                                                                   "还有哪些地方值得一去，住在哪里交通方便。"},
                                           {"createDate", "2026-01-14 09:00:00"},
                                           {"userName", i % 4 == 0 ? "" : "游客" + std::to_string(i)},
                                           {"mobile", "13812345678"},
                                           {"answerNums", std::to_string(i % 7)},
                                           {"focusNums", std::to_string(i % 9)},
                                           {"state", i % 11 == 0 ? "0" : "1"},
                                           {"topState", i % 13 == 0 ? "1" : "0"}});
        if (i % 5 == 0) q.set("xsScore", std::to_string(100 + i % 400));
        if (i % 3 == 0) {
            q.set("pcList", pf::Value::makeArray({pf::Value::makeDict({{"bigpicPath", "http://127.0.0.1:9/p/a.jpg"}}),
                                                  pf::Value::makeDict({{"bigpicPath", "http://127.0.0.1:9/p/b.jpg"}})}));
        }
        rows.push(std::move(q));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(rows)}})
        .toJson();
}

// The replies the tab is given: its first page, and the next.
struct QuestionPages {
    size_t rows = 0;  // the rows the tab shows after the action
    std::string first, next;
};

struct QuestionTabs {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const QuestionPages* replies = nullptr;

    QuestionTabs() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kQuestionsBase);
        client->answer("qa/questionList", [this](const pf::FormFields& fields) {
            return replies->next.empty() || bench::fieldOf(fields, "toPage") == "0" ? replies->first : replies->next;
        });
    }
    std::shared_ptr<ZQComQuestionViewController> open() {
        auto tab = std::make_shared<ZQComQuestionViewController>();
        driver.window()->setRootViewController(tab);
        driver.pump(0);
        return tab;
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>(ZQComQuestionViewController::kListId);
        return list ? size_t(list->numberOfRowsInSection(0)) : 0;
    }
    // The reply to the action arrives and is shown (the wait is not timed); whether the tab shows
    // the rows it should, and the tab left.
    bool shown(std::shared_ptr<ZQComQuestionViewController>& tab, bench::Timing& timing) {
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        const bool all = shownRows() == replies->rows;
        driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        driver.pump(0);
        tab.reset();
        timing.resume();
        return all;
    }
};

// The tab's first load: its first page of `rows` questions arrives and is shown.
struct FirstQuestions {
    static QuestionPages replies(size_t rows) { return {rows, questionPageReply(rows), {}}; }
    static bool act(QuestionTabs& tabs, bench::Timing& timing) {
        timing.pause();
        auto tab = tabs.open();
        tabs.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        tab->addRefresh();
        return tabs.shown(tab, timing);
    }
};

// At the end of a list of `total` - 15 questions, the next page of 15 arrives and is shown.
struct MoreQuestions {
    static QuestionPages replies(size_t total) {
        return {total, questionPageReply(total - 15), questionPageReply(15, total - 15)};
    }
    static bool act(QuestionTabs& tabs, bench::Timing& timing) {
        timing.pause();
        auto tab = tabs.open();
        tab->addRefresh();
        tabs.driver.pump(0);
        auto list = tabs.driver.findAs<pf::TableView>(ZQComQuestionViewController::kListId);
        list->setContentOffset(list->maximumContentOffset());
        tabs.driver.pump(0);
        tabs.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        tab->requestQustionListDataWithPage(1);
        return tabs.shown(tab, timing);
    }
};

const bool kQuestionsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/questions-first-page", bench::timeAlone<QuestionTabs, FirstQuestions>)->Arg(15)->Arg(150)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/questions-load-more", bench::timeAlone<QuestionTabs, MoreQuestions>)->Arg(150)->Arg(1500)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/questions-first-page-by-turns", bench::timeSizesByTurns<QuestionTabs, FirstQuestions, 15, 150, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/questions-load-more-by-turns", bench::timeSizesByTurns<QuestionTabs, MoreQuestions, 150, 1500, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("questions-first-page-ms", "screen/questions-first-page/15", TimeKind::Cpu);
    bench::counterFigure("questions-first-page-10x", "screen/questions-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("questions-first-page-10x-unpaired", "screen/questions-first-page/150", "screen/questions-first-page/15", TimeKind::Cpu);
    bench::millisecondsFigure("questions-load-more-150-ms", "screen/questions-load-more/150", TimeKind::Cpu);
    bench::counterFigure("questions-load-more-10x", "screen/questions-load-more-by-turns", "ratio", "x");
    bench::ratioFigure("questions-load-more-10x-unpaired", "screen/questions-load-more/1500", "screen/questions-load-more/150", TimeKind::Cpu);
    return true;
}();

}  // namespace
