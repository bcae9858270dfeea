// The companions square and a member's companion list as a person waits on them: the square
// reloading its first page with the loading view (as when its tab is selected), and the
// member's own launched posts opening with their first page, with the main thread's CPU time
// from the action to the list laid out, on the virtual clock, replies answered from memory
// (ReplayHttpClient). Each is also taken with ten times the rows, by turns with the first size
// (ByTurns.h).
#include <benchmark/benchmark.h>

#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "community/companions/ZQComPartnerViewController.h"
#include "community/companions/ZQPartersListViewController.h"
#include "core/AppSettings.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kMatesBase = "http://127.0.0.1:9/rest/";

// `count` posts: every third with three pictures, every fourth without a name, some completed or
// cancelled, descriptions of a few lines.
std::string matePageReply(size_t count) {
    pf::Value rows = pf::Value::makeArray();
    for (size_t i = 0; i < count; ++i) {
        pf::Value p = pf::Value::makeDict({{"mateId", long(i + 1)},
                                           {"memberId", "M" + std::to_string(i % 50)},
                                           {"memberName", i % 4 == 0 ? pf::Value() : pf::Value("游客" + std::to_string(i))},
                                           {"memberMobile", "13812345678"},
                                           {"memberAge", std::to_string(20 + i % 30)},
                                           {"memberSex", i % 2 ? "1" : "0"},
                                           {"fromCity", "三亚"},
                                           {"startTime", "2016-05-20 08:00"},
                                           {"tripExplain", "第" + std::to_string(i) + "次约伴：一起去海边看日出，下午逛街吃海鲜，晚上回酒店。"},
                                           {"mateType", "旅行"},
                                           {"mateAmount", long(i % 7) - 1},
                                           {"feeExplain", "线下AA"},
                                           {"applyAmount", long(i % 5)},
                                           {"favAmount", long(i % 9)},
                                           {"commentAmount", long(i % 4)},
                                           {"createTime", "2026-01-14 09:00:00"},
                                           {"isComplete", i % 10 == 3 ? 1 : 0},
                                           {"isCancel", i % 10 == 7 ? 1 : 0},
                                           {"isRead", i % 6 == 0 ? 1 : 0}});
        if (i % 3 == 0) {
            p.set("pictures", pf::Value::makeArray({pf::Value("http://127.0.0.1:9/p/a.jpg"), pf::Value("http://127.0.0.1:9/p/b.jpg"),
                                                    pf::Value("http://127.0.0.1:9/p/c.jpg")}));
        }
        rows.push(std::move(p));
    }
    return pf::Value::makeDict({{"result", pf::Value::makeDict({{"code", "1000"}, {"msg", ""}})},
                                {"data", pf::Value::makeDict({{"root", std::move(rows)}})}})
        .toJson();
}

struct MatePage {
    size_t rows = 0;
    std::string reply;
};

struct MateScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const MatePage* replies = nullptr;

    MateScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kMatesBase);
        for (const char* path : {"tripmate/searchMate", "tripmate/listMyMate"}) {
            client->answer(path, [this](const pf::FormFields&) { return replies->reply; });
        }
        client->answer("common/ad", [](const pf::FormFields&) {
            return std::string(R"({"result":{"code":"1000","msg":""},"data":{"ads":[]}})");
        });
    }
    size_t shownRows(const char* listId) const {
        auto list = driver.findAs<pf::TableView>(listId);
        return list ? size_t(list->numberOfRowsInSection(0)) : 0;
    }
    // The reply to the action arrives and is shown (the wait is not timed); whether the screen
    // shows the rows it should, and the screen left.
    bool shown(const char* listId, bench::Timing& timing) {
        timing.pause();
        client->waitUntilAnswered();
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        const bool all = shownRows(listId) == replies->rows;
        driver.window()->setRootViewController(std::make_shared<pf::ViewController>());
        driver.pump(0);
        timing.resume();
        return all;
    }
};

// The square, loaded, asks for its first page again with the loading view; `rows` posts arrive.
struct SquareFirstPage {
    static MatePage replies(size_t rows) { return {rows, matePageReply(rows)}; }
    static bool act(MateScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto square = std::make_shared<ZQComPartnerViewController>();
        screens.driver.window()->setRootViewController(square);
        screens.driver.pump(0);
        screens.client->waitUntilAnswered();
        screens.driver.pump(0);
        screens.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        square->requestMateListDataWithPage(-1);
        return screens.shown(ZQComPartnerViewController::kListId, timing);
    }
};

// The member's own companion lists open on the launched posts; `rows` posts arrive.
struct MemberListFirstPage {
    static MatePage replies(size_t rows) { return {rows, matePageReply(rows)}; }
    static bool act(MateScreens& screens, bench::Timing& timing) {
        timing.pause();
        auto lists = std::make_shared<ZQPartersListViewController>();
        lists->setIsMyPartner(true);
        screens.client->hold();
        bench::idleAsBetweenActions();
        timing.resume();
        screens.driver.window()->setRootViewController(lists);
        lists->loadViewIfNeeded();
        return screens.shown(ZQPartersListViewController::kListId, timing);
    }
};

const bool kCompanionListsRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/square-first-page", bench::timeAlone<MateScreens, SquareFirstPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/square-first-page-by-turns", bench::timeSizesByTurns<MateScreens, SquareFirstPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/member-mates-first-page", bench::timeAlone<MateScreens, MemberListFirstPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/member-mates-first-page-by-turns", bench::timeSizesByTurns<MateScreens, MemberListFirstPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("square-first-page-ms", "screen/square-first-page/10", TimeKind::Cpu);
    bench::counterFigure("square-first-page-10x", "screen/square-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("square-first-page-10x-unpaired", "screen/square-first-page/100", "screen/square-first-page/10", TimeKind::Cpu);
    bench::millisecondsFigure("member-mates-first-page-ms", "screen/member-mates-first-page/10", TimeKind::Cpu);
    bench::counterFigure("member-mates-first-page-10x", "screen/member-mates-first-page-by-turns", "ratio", "x");
    bench::ratioFigure("member-mates-first-page-10x-unpaired", "screen/member-mates-first-page/100", "screen/member-mates-first-page/10", TimeKind::Cpu);
    return true;
}();

}  // namespace
