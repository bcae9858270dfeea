// A question's answers as a person waits on them: the detail screen opened with its question and
// its first page of answers arriving, with the main thread's CPU time from the push to the list
// laid out, on the virtual clock, replies answered from memory (ReplayHttpClient). It is also taken
// with ten times the answers, by turns with the first size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "community/questions/ZQQuestionDetailViewController.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kAnswersBase = "http://127.0.0.1:9/rest/";

// `count` answers from number `first` on: every fourth with three comments, texts of a few lines.
std::string answerPageReply(size_t count, size_t first = 0) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = first; i < first + count; ++i) {
        pf::Value a = pf::Value::makeDict({{"answerId", "A" + std::to_string(i)},
                                           {"questionId", "Q1"},
                                           {"answerContent", "第" + std::to_string(i) + "个回答：一月的三亚白天二十五度左右，短袖就够，晚上海边有风，带一件薄外套。"},
                                           {"answerDate", "2026-01-14 10:20:00"},
                                           {"userName", "答者" + std::to_string(i)},
                                           {"memberId", "M" + std::to_string(i)},
                                           {"upvoteNums", std::to_string(i % 30)},
                                           {"upvoteState", i % 2 ? "1" : "0"},
                                           {"answerNums", "100"}});
        if (i % 4 == 0) {
            pf::Value comments = pf::Value::makeArray();
            for (int c = 0; c < 3; ++c) {
                comments.push(pf::Value::makeDict({{"answerId", "C" + std::to_string(c)}, {"answerContent", "谢谢"}, {"answerType", "1"}}));
            }
            a.set("awList", std::move(comments));
        }
        rows.push(std::move(a));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(rows)}})
        .toJson();
}

struct AnswerPages {
    size_t rows = 0;  // the answers the screen shows after the action
    std::string first;
};

struct AnswerScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const AnswerPages* replies = nullptr;

    AnswerScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kAnswersBase);
        client->answer("aw/answersList", [this](const pf::FormFields& fields) {
            (void)fields;
            return replies->first;
        });
    }
    static std::shared_ptr<ZQQuestionDetailViewController> make() {
        auto screen = std::make_shared<ZQQuestionDetailViewController>();
        screen->setQuestionModel(ZqvQuestionListModel::fromDictionary(pf::Value::makeDict(
            {{"qtId", "Q1"}, {"memberId", "M0"}, {"userName", "游客"}, {"questionTitle", "一月去三亚穿什么合适？"},
             {"questionContent", "第一次去三亚，想问问一月份白天和晚上的温度，需要带外套吗？"}, {"state", "1"}})));
        return screen;
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>(QuestionDetailScreen::kListId);
        return list ? size_t(list->numberOfSections()) : 0;
    }
    bool shown(std::shared_ptr<ZQQuestionDetailViewController>& screen, bench::Timing& timing) {
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        const bool all = shownRows() == replies->rows;
        driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        driver.pump(0);
        screen.reset();
        timing.resume();
        return all;
    }
};

// The screen opens with its question; its first page of `rows` answers arrives and is shown.
struct FirstAnswers {
    static AnswerPages replies(size_t rows) { return {rows, answerPageReply(rows)}; }
    static bool act(AnswerScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto screen = AnswerScreens::make();
        bench::idleAsBetweenActions();
        timing.resume();
        // The push: the screen appears, asks for its answers and shows them as they arrive.
        screens.driver.window()->setRootViewController(std::make_shared<pf::NavigationController>(screen));
        return screens.shown(screen, timing);
    }
};

const bool kAnswersRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/answers-first-page", bench::timeAlone<AnswerScreens, FirstAnswers>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/answers-first-page-by-turns", bench::timeSizesByTurns<AnswerScreens, FirstAnswers, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("answers-first-page-ms", "screen/answers-first-page/10", TimeKind::Cpu);
    bench::counterFigure("answers-first-page-10x", "screen/answers-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("answers-first-page-10x-unpaired", "screen/answers-first-page/100", "screen/answers-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
