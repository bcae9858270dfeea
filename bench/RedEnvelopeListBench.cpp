// The member's sent red envelopes as a person waits on them: the list ("发出的红包") shown, asking
// for its first page, and that page arriving with the totals, with the main thread's CPU time from
// the screen shown to the header and rows laid out, on the virtual clock, replies answered from
// memory (ReplayHttpClient). It is also taken with ten times the rows, by turns with the first
// size (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"

namespace {

constexpr const char* kEnvelopeBase = "http://127.0.0.1:9/rest/";

// `count` sent envelopes, every other one lucky, some fully claimed.
std::string sentReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        rows.push(pf::Value::makeDict({{"redpt_number", "R" + std::to_string(10000 + i)},
                                       {"type", i % 2 ? "0" : "1"},
                                       {"redpt_type", "0"},
                                       {"redpt_amount", std::to_string(1000 + 500 * (i % 7))},
                                       {"redpt_count", "5"},
                                       {"remaining_count", std::to_string(i % 6)},
                                       {"creation_time", "2026-01-14 20:10:00"},
                                       {"remark", "恭喜发财，大吉大利！"}}));
    }
    pf::Value page = pf::Value::makeDict({{"root", std::move(rows)}, {"totalPages", "3"}});
    pf::Value data = pf::Value::makeDict({{"redpacketlist", std::move(page)},
                                          {"totalRedPckAmount", "123500"},
                                          {"totalCount", std::to_string(count * 3)}});
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})}, {"data", std::move(data)}})
        .toJson();
}

struct EnvelopePages {
    size_t rows = 0;
    std::string first;
};

struct EnvelopeScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const EnvelopePages* replies = nullptr;

    EnvelopeScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kEnvelopeBase);
        client->answer("wechatRedPacket/RedPacketRecord", [this](const pf::FormFields&) { return replies->first; });
    }
    size_t shownRows() const {
        auto list = driver.findAs<pf::TableView>("redEnvelopeList");
        return list ? size_t(list->numberOfRowsInSection(0)) : 0;  // the rows the list shows
    }
};

// The list is shown; its first page of `rows` envelopes arrives and is shown.
struct FirstEnvelopePage {
    static EnvelopePages replies(size_t rows) { return {rows, sentReply(rows)}; }
    static bool act(EnvelopeScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto list = std::make_shared<MySendedRedEnvelopeViewController>();
        auto nav = std::make_shared<pf::NavigationController>(std::make_shared<pf::ViewController>());
        screens.driver.window()->setRootViewController(nav);
        screens.driver.pump(0);
        bench::idleAsBetweenActions();
        timing.resume();
        nav->pushViewController(list, false);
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
        list.reset();
        timing.resume();
        return all;
    }
};

const bool kEnvelopesRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/red-envelopes-first-page", bench::timeAlone<EnvelopeScreens, FirstEnvelopePage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/red-envelopes-first-page-by-turns", bench::timeSizesByTurns<EnvelopeScreens, FirstEnvelopePage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("red-envelopes-first-page-ms", "screen/red-envelopes-first-page/10", TimeKind::Cpu);
    bench::counterFigure("red-envelopes-first-page-10x", "screen/red-envelopes-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("red-envelopes-first-page-10x-unpaired", "screen/red-envelopes-first-page/100", "screen/red-envelopes-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
