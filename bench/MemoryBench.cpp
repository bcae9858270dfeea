// Memory that grows with the rows: the resident memory a list takes per row beyond its screen's
// own. Each list is shown with 1,000 and with 10,000 rows, each size in a run of the suite's
// program of its own (RowsPeak.h), and the figure is the difference of the two peaks over the
// 9,000 rows between them, in KB a row.
//
// A run: the replies are made first (the memory that took is given back to the system, and the
// peak starts again from there), then the list loads its rows as a member's list does (the hotel
// list page by page, ten hotels a page as the service sends them; the flight list in the one reply
// of its day): the peak so far is the load's. Once the replies read are freed (the client frees
// them on the next turn of its I/O loop), the peak starts again, and the list is used: scrolled
// from top to bottom, and for the flights sorted by time and by price and filtered. The peak
// since is the list's: what its rows keep (records, sort keys, the table's state), the memory the
// load left to the process, and what using the list takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "bench/Replies.h"
#include "bench/RowsPeak.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "flight/list/FlightListBaseController.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/PCMNWE+Hotel.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"

extern char** environ;

namespace {

constexpr const char* kMemoryReplayBase = "http://127.0.0.1:9/rest/";
constexpr size_t kFewRows = 1000, kManyRows = 10000;

using bench::statusKilobytes;

long peakKilobytes() { return statusKilobytes("VmHWM:"); }

// What the allocator holds at a stage of the run, on the standard error (a run of the suite
// discards it; run `qv_bench --rows-peak <list> <rows>` by hand to read it): resident, in use,
// freed but kept, mapped apart, in KB.
void stage(const char* name) {
    const struct mallinfo2 info = mallinfo2();
    std::fprintf(stderr, "stage %-10s rss %ld in-use %zu free %zu mmapped %zu\n", name, statusKilobytes("VmRSS:"),
                 info.uordblks / 1024, info.fordblks / 1024, info.hblkhd / 1024);
}

// The peak starts again from the resident size of now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The replies are made: what that took goes back to the system, and the peak starts again.
void repliesMade() {
    malloc_trim(0);
    resetPeak();
    stage("base");
}

// The table scrolled from its top to its end, a screen at a time, each screen laid out.
void scrollThrough(pf::ScreenDriver& driver, pf::TableView& table) {
    const double step = table.bounds().size.height;
    for (double y = table.minimumContentOffset().y; y < table.maximumContentOffset().y; y += step) {
        table.setContentOffset({0, y});
        driver.pump(0);
    }
    table.setContentOffset(table.maximumContentOffset());
    driver.pump(0);
}

struct Peaks {
    long load = -1, list = -1;
    long replyBytes = 0;  // the text of the replies the list loads
    bool shown = false;
};

// The replayed service on a driver.
struct Replayed {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    Replayed() {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kMemoryReplayBase);
        AppSettings::shared().setOpenBase(kMemoryReplayBase);
    }
    // The replies read are freed, and the peak starts again.
    void loaded(Peaks& peaks) {
        peaks.load = peakKilobytes();
        stage("loaded");
        client->releaseRead();
        resetPeak();
        stage("released");
    }
};

// The hotel list, its pages of ten arriving one after another up to `rows` hotels (an empty page
// after them), then scrolled through.
Peaks hotelRows(size_t rows) {
    Replayed replayed;
    replayed.client->answer(PCMNWE::kHotelNamesPath, [](const pf::FormFields&) {
        return std::string(R"({"result":{"code":"1000","msg":""},"data":[]})");
    });
    replayed.client->answer(PCMNWE::kHotelListPath, [rows](const pf::FormFields& fields) {
        const size_t first = (size_t(std::max(1L, std::atol(bench::fieldOf(fields, "hqc.page").c_str()))) - 1) * 10;
        return bench::hotelListReply(first < rows ? std::min<size_t>(10, rows - first) : 0, first);
    });
    repliesMade();
    Peaks peaks;
    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(HotelQueryModel::create());
    replayed.driver.showScreen(list);
    replayed.driver.pump(0);
    auto& table = *replayed.driver.findAs<pf::TableView>(HotelResultViewController::kListId);
    for (long page = 2; size_t(table.numberOfRowsInSection(0)) < rows && page <= long(rows); ++page) {
        list->requestHotelListWithPage(page);
        replayed.driver.pump(0);
    }
    replayed.loaded(peaks);
    scrollThrough(replayed.driver, table);
    peaks.list = peakKilobytes();
    peaks.shown = size_t(table.numberOfRowsInSection(0)) == rows;
    return peaks;
}

// The one-way flight list with the day's `rows` flights, scrolled through, sorted by time and by
// price, and filtered.
Peaks flightRows(size_t rows) {
    Replayed replayed;
    auto reply = std::make_shared<std::string>(bench::flightListReply(rows));
    const long replyBytes = long(reply->size());
    replayed.client->answer(PCMNWE::kFlightListPath,
                            [reply](const pf::FormFields&) { return std::move(*reply); });
    replayed.client->answer(PCMNWE::kLowestPricePath, [](const pf::FormFields&) {
        return std::string(R"({"result":{"code":"1000"}})");
    });
    bench::searchFlightsOfTheReplies();
    auto nav = std::make_shared<BaseNavigationController>(std::make_shared<BaseViewController>());
    replayed.driver.showScreen(nav, false);
    replayed.driver.pump(0);
    repliesMade();
    Peaks peaks;
    peaks.replyBytes = replyBytes;
    auto list = std::make_shared<NewTicketFlightListController>();
    nav->pushViewController(list, false);
    replayed.driver.pump(0);
    replayed.loaded(peaks);
    pf::ScreenDriver& driver = replayed.driver;
    scrollThrough(driver, *driver.findAs<pf::TableView>(FlightListBaseController::kTableId));
    bool used = driver.tap(FlightListBaseController::kTimeTitle);
    driver.pump(0);
    used = used && driver.tap(FlightListBaseController::kPriceTitle);
    driver.pump(0);
    used = used && driver.tap(FlightListBaseController::kFilterTitle);
    driver.pump(0);
    used = used && driver.tap(NewSelectTicketView::kSureTitle);
    driver.pump(0);
    peaks.list = peakKilobytes();
    auto table = driver.findAs<pf::TableView>(FlightListBaseController::kTableId);
    peaks.shown = used && table && size_t(table->numberOfSections()) == rows;  // a section a flight
    return peaks;
}

// A run of this program on its own for `list` at `rows` rows; false when it failed.
bool runAlone(const std::string& list, size_t rows, Peaks& peaks) {
    const bool ran = bench::runOnItsOwn(bench::kRowsPeakArgument, list, rows, [&peaks](const std::string& name, double value) {
        (name == "load_kb" ? peaks.load : name == "reply_bytes" ? peaks.replyBytes : peaks.list) = long(value);
    });
    return ran && peaks.load > 0 && peaks.list > 0;
}

// Both sizes of `list`, each run on its own: the counters `<list>_kb_row` (the list's peak) and
// `<list>_load_kb_row` (the load's), KB a row.
void rowsMemory(benchmark::State& state, const std::string& list) {
    Peaks few, many;
    for (auto _ : state) {
        if (!runAlone(list, kFewRows, few) || !runAlone(list, kManyRows, many)) {
            state.SkipWithError("the list did not show its rows");
            break;
        }
    }
    const double rows = double(kManyRows - kFewRows);
    state.counters[list + "_kb_row"] = double(many.list - few.list) / rows;
    state.counters[list + "_load_kb_row"] = double(many.load - few.load) / rows;
    if (many.replyBytes > 0) state.counters[list + "_reply_kb_row"] = double(many.replyBytes - few.replyBytes) / 1024 / rows;
}

const bool kMemoryRegistered = [] {
    // One run of each size per repetition; the figures are the medians of three.
    for (const char* list : {"hotel", "flight"}) {
        benchmark::RegisterBenchmark((std::string("memory/") + list + "-rows").c_str(),
                                     [list](benchmark::State& s) { rowsMemory(s, list); })
            ->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
        bench::counterFigure(std::string("memory-") + list + "-row", std::string("memory/") + list + "-rows",
                             std::string(list) + "_kb_row", "KB");
        bench::counterFigure(std::string("memory-") + list + "-row-loading", std::string("memory/") + list + "-rows",
                             std::string(list) + "_load_kb_row", "KB");
    }
    // The flight list's loading is held to its reply's text: what the load takes beyond the text
    // and the rows is the reading's own.
    bench::counterFigure("memory-flight-reply-row", "memory/flight-rows", "flight_reply_kb_row", "KB");
    return true;
}();

}  // namespace

namespace bench {

bool runOnItsOwn(const char* argument, const std::string& list, size_t rows,
                 const std::function<void(const std::string& name, double value)>& heard) {
    const std::string program = "/proc/self/exe", count = std::to_string(rows);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), const_cast<char*>(list.c_str()),
                    const_cast<char*>(count.c_str()), nullptr};
    char report[] = "/tmp/qv-bench-run-XXXXXX";
    const int fd = mkstemp(report);
    if (fd < 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    std::ifstream in(report);
    std::string name;
    for (double value = 0; in >> name >> value;) heard(name, value);
    unlink(report);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long statusKilobytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

int runRowsPeak(const std::string& list, size_t rows) {
    Peaks peaks;
    if (list == "hotel") peaks = hotelRows(rows);
    else if (list == "flight") peaks = flightRows(rows);
    stage("closed");
    std::printf("load_kb %ld\nlist_kb %ld\nreply_bytes %ld\n", peaks.load, peaks.list, peaks.replyBytes);
    return peaks.shown ? 0 : 1;
}

}  // namespace bench
