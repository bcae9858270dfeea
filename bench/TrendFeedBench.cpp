// The photo feed as a person waits on it: its first page arriving, and a further page at the end
// of a long list, with the main thread's CPU time from the reply to the list laid out, on the
// virtual clock, replies answered from memory (ReplayHttpClient). Each is also taken with ten
// times the rows, by turns with the first size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "community/trends/ZQComShareViewController.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kTrendsBase = "http://127.0.0.1:9/rest/";

// `count` posts from number `first` on: texts of a few lines, 0 to 9 pictures by turns, some
// liked, distances and times of every kind.
std::string trendPageReply(size_t count, size_t first = 0) {
    static const char* const kDistances[] = {"350", "1500", "25000", "1000001", ""};
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = first; i < first + count; ++i) {
        pf::Value pictures = pf::Value::makeArray();
        for (size_t k = 0; k < (i * 4) % 10; ++k) {
            pictures.push(pf::Value::makeDict({{"bigpicPath", "http://127.0.0.1:9/p/" + std::to_string(k) + ".jpg"}}));
        }
        rows.push(pf::Value::makeDict({{"ctId", "T" + std::to_string(i)},
                                       {"memberId", "M" + std::to_string(i % 50)},
                                       {"userName", i % 4 == 0 ? "" : "游客" + std::to_string(i)},
                                       {"mobile", "13812345678"},
                                       {"content", std::string("三亚的海真的太蓝了，下次还要来！沙滩上的人不多，") +
                                                       "傍晚的日落特别美，推荐大家去看看。第" + std::to_string(i) + "条"},
                                       {"createDate", i % 3 ? "2026-01-15 09:00:00" : "2026-01-12 09:00:00"},
                                       {"distance", kDistances[i % 5]},
                                       {"isSingle", int(i % 7)},
                                       {"sex", i % 2 ? "0" : "1"},
                                       {"mrage", "28"},
                                       {"existLike", int(i % 2)},
                                       {"likeCount", std::to_string(i % 30)},
                                       {"commentCount", std::to_string(i % 12)},
                                       {"pcList", std::move(pictures)}}));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(rows)}})
        .toJson();
}

struct TrendPages {
    size_t rows = 0;  // the rows the feed shows after the action
    std::string first, next;
};

struct TrendFeeds {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const TrendPages* replies = nullptr;

    TrendFeeds() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kTrendsBase);
        client->answer("dt/findAllList", [this](const pf::FormFields& fields) {
            return replies->next.empty() || bench::fieldOf(fields, "toPage") == "0" ? replies->first : replies->next;
        });
    }
    // The feed on screen, not loaded yet (as before its tab is selected).
    std::shared_ptr<ZQComShareViewController> open() {
        auto feed = std::make_shared<ZQComShareViewController>();
        feed->noRefresh = true;
        driver.window()->setRootViewController(feed);
        driver.pump(0);
        return feed;
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>(ZQComShareViewController::kListId);
        return list ? size_t(list->numberOfRowsInSection(0)) : 0;
    }
    bool shown(std::shared_ptr<ZQComShareViewController>& feed, bench::Timing& timing) {
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        const bool all = shownRows() == replies->rows;
        driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        driver.pump(0);
        feed.reset();
        timing.resume();
        return all;
    }
};

// The feed's first load: its first page of `rows` posts arrives and is shown.
struct FirstTrends {
    static TrendPages replies(size_t rows) { return {rows, trendPageReply(rows), {}}; }
    static bool act(TrendFeeds& feeds, bench::Timing& timing) {
        timing.pause();
        auto feed = feeds.open();
        feeds.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        feed->reloadData();
        return feeds.shown(feed, timing);
    }
};

// At the end of a list of `total` - 15 posts, the next page of 15 arrives and is shown.
struct MoreTrends {
    static TrendPages replies(size_t total) { return {total, trendPageReply(total - 15), trendPageReply(15, total - 15)}; }
    static bool act(TrendFeeds& feeds, bench::Timing& timing) {
        timing.pause();
        auto feed = feeds.open();
        feed->reloadData();
        feeds.driver.pump(0);
        auto list = feeds.driver.findAs<pf::TableView>(ZQComShareViewController::kListId);
        list->setContentOffset(list->maximumContentOffset());
        feeds.driver.pump(0);
        feeds.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        feed->requestTrendListDataWithPage(1);
        return feeds.shown(feed, timing);
    }
};

const bool kTrendsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/trends-first-page", bench::timeAlone<TrendFeeds, FirstTrends>)->Arg(15)->Arg(150)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/trends-load-more", bench::timeAlone<TrendFeeds, MoreTrends>)->Arg(150)->Arg(1500)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/trends-first-page-by-turns", bench::timeSizesByTurns<TrendFeeds, FirstTrends, 15, 150, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/trends-load-more-by-turns", bench::timeSizesByTurns<TrendFeeds, MoreTrends, 150, 1500, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("trends-first-page-ms", "screen/trends-first-page/15", TimeKind::Cpu);
    bench::counterFigure("trends-first-page-10x", "screen/trends-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("trends-first-page-10x-unpaired", "screen/trends-first-page/150", "screen/trends-first-page/15", TimeKind::Cpu);
    bench::millisecondsFigure("trends-load-more-150-ms", "screen/trends-load-more/150", TimeKind::Cpu);
    bench::counterFigure("trends-load-more-10x", "screen/trends-load-more-by-turns", "ratio", "x");
    bench::ratioFigure("trends-load-more-10x-unpaired", "screen/trends-load-more/1500", "screen/trends-load-more/150", TimeKind::Cpu);
    return true;
}();

}  // namespace
