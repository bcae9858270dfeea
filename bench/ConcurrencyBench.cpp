// Concurrency: a list of 200 rows with pictures scrolled from top to bottom against the fake
// service, each picture answered 50 ms late, in rounds of new addresses. Figures: the most
// transfer threads alive at once, the connections the last round opened, and the wall time until
// every row shown at the end has its picture, against a bare libcurl multi handle fetching as many
// pictures as the list asked for, as many at once as the picture loader, on one thread.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "bench/Figures.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/RunLoop.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/vendor/ImageLoader.h"
#include "support/FakeService.h"

namespace {

constexpr int kPictureRows = 200;
constexpr double kPictureDelay = 0.05;
constexpr double kPictureRowHeight = 80;

// A 1x1 PNG.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d,
    0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

int threadsAlive() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    }
    return 0;
}

// Samples the process's thread count every millisecond while it lives.
class ThreadSampler {
public:
    ThreadSampler() : sampler_([this] {
        while (!stop_) {
            int n = threadsAlive();
            int seen = most_.load();
            while (n > seen && !most_.compare_exchange_weak(seen, n)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }) {}
    ~ThreadSampler() {
        stop_ = true;
        sampler_.join();
    }
    int most() const { return most_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> most_{0};
    std::thread sampler_;
};

class PictureList : public pf::ViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    std::string prefix;
    harness::FakeService* service = nullptr;
    std::shared_ptr<pf::TableView> table;

    void viewDidLoad() override {
        pf::ViewController::viewDidLoad();
        table = std::make_shared<pf::TableView>(view()->bounds());
        table->rowHeight = kPictureRowHeight;
        table->registerClass<pf::TableViewCell>("picture");
        auto self = std::dynamic_pointer_cast<PictureList>(shared_from_this());
        table->setDataSource(self);
        table->setDelegate(self);
        view()->addSubview(table);
    }
    long numberOfRowsInSection(pf::TableView&, long) override { return kPictureRows; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCell("picture", indexPath);
        pf::ImageLoader::shared().setImage(cell->imageView(), pictureUrl(indexPath.row));
        return cell;
    }
    std::string pictureUrl(long row) const { return service->url(prefix + std::to_string(row) + ".png"); }
};

// One picture service for the process. A round's connections are kept for the next round; a
// connection left waiting is closed after a second, since its worker looks at it every 10 ms:
// two hundred of them kept would wake two hundred threads a hundred times a second while the
// other cases are timed.
constexpr long kPictureIdleSeconds = 1;

harness::FakeService& pictureService() {
    static auto* service = new harness::FakeService(
        harness::FakeService::Scheme::Http,
        {.requestsPerConnection = 100000, .workers = 512, .idleSeconds = kPictureIdleSeconds});
    return *service;
}

// After a case's rounds (outside its timing): until the service has closed the connections left
// waiting.
void letConnectionsClose() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 * kPictureIdleSeconds + 500));
}

void scriptPictures(harness::FakeService& service, const std::string& prefix) {
    std::string png(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
    for (int i = 0; i < kPictureRows; ++i) {
        std::string path = prefix + std::to_string(i) + ".png";
        service.replyRaw(path, 200, png, "image/png");
        service.delay(path, kPictureDelay);
    }
}

// The connections a round of pictures opened: its requests' client ports not seen in an earlier
// round (a kept connection keeps its port).
size_t connectionsOpened(const harness::FakeService& service, const std::string& prefix, std::set<int>& seen) {
    std::set<int> ports;
    for (const auto& r : service.requests()) {
        if (r.path.rfind(prefix, 0) == 0 && !seen.count(r.remotePort)) ports.insert(r.remotePort);
    }
    seen.insert(ports.begin(), ports.end());
    return ports.size();
}

// The loader fetches a few pictures at once and drops a queued one whose row has scrolled away
// before its turn, so a list scrolled to its end at once asks for the first screen's pictures
// already under way and the last screen's. The floor fetches as many, as many at once.
size_t gPicturesAsked = 0;

size_t picturesAsked(const harness::FakeService& service, const std::string& prefix) {
    size_t n = 0;
    for (const auto& r : service.requests()) n += r.path.rfind(prefix, 0) == 0;
    return n;
}

bool everyShownRowHasItsPicture(pf::TableView& table) {
    for (const auto& cell : table.visibleCells()) {
        if (!cell->imageView()->image()) return false;
    }
    return true;
}

// One round of the list: shown afresh with new addresses, scrolled to its end at once, until every
// row shown has its picture (30 s at most).
struct ListRound {
    double seconds = 0;  // wall
    int threads = 0;     // the most alive at once beyond those before the scroll
    size_t asked = 0;    // pictures asked for
    bool complete = false;
    std::string prefix;
};

ListRound scrollOnce(pf::ScreenDriver& driver, harness::FakeService& service, const std::shared_ptr<PictureList>& list) {
    static int round = 0;
    ListRound r;
    r.prefix = list->prefix = "/pic/" + std::to_string(round++) + "/";
    scriptPictures(service, list->prefix);
    pf::ImageLoader::shared().clearMemory();
    driver.showScreen(list, false);
    driver.pump(0);
    const int baseline = threadsAlive();
    auto start = std::chrono::steady_clock::now();
    {
        ThreadSampler sampler;
        const double end = kPictureRows * kPictureRowHeight - list->table->bounds().size.height;
        for (double y = 0;; y = std::min(end, y + list->table->bounds().size.height / 2)) {
            list->table->setContentOffset(pf::Point(0, y));
            pf::Window::layoutAll();
            if (y >= end) break;
        }
        pf::RunLoop::main().runUntil([&] { return everyShownRowHasItsPicture(*list->table); }, 30);
        r.threads = sampler.most() - baseline;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.asked = picturesAsked(service, list->prefix);
    r.complete = everyShownRowHasItsPicture(*list->table);
    if (!r.complete) {
        std::fprintf(stderr, "pictures: the rows shown at the end lack theirs (%zu arrived, %zu asked)\n",
                     pf::ImageLoader::shared().memoryCacheCount(), r.asked);
    }
    gPicturesAsked = std::max(gPicturesAsked, r.asked);
    return r;
}

std::shared_ptr<PictureList> pictureList(harness::FakeService& service) {
    auto list = std::make_shared<PictureList>();
    list->service = &service;
    return list;
}

void picturesThroughTheList(benchmark::State& state) {
    pf::ScreenDriver::Options options;
    options.virtualClock = false;
    pf::ScreenDriver driver(options);
    harness::FakeService& service = pictureService();
    auto list = pictureList(service);
    int most = 0;
    double connections = 0;
    static std::set<int> seen;
    for (auto _ : state) {
        const ListRound round = scrollOnce(driver, service, list);
        state.SetIterationTime(round.seconds);
        if (!round.complete) state.SkipWithError("pictures missing");
        most = std::max(most, round.threads);
        connections = double(connectionsOpened(service, round.prefix, seen));
    }
    state.counters["threads"] = most;
    state.counters["connections"] = connections;
    letConnectionsClose();
}

size_t ignoreBody(char*, size_t size, size_t n, void*) { return size * n; }

void picturesOnOneMultiHandle(benchmark::State& state) {
    pf::ScreenDriver::Options options;
    options.virtualClock = false;
    pf::ScreenDriver driver(options);
    harness::FakeService& service = pictureService();
    static CURLM* multi = [] {
        CURLM* m = curl_multi_init();
        curl_multi_setopt(m, CURLMOPT_MAX_TOTAL_CONNECTIONS, long(pf::ImageLoader::kFetchesAtOnce));
        return m;
    }();
    static int floorRound = 0;
    double connections = 0;
    static std::set<int> floorSeen;
    // The floor fetches as many pictures as the list asks for: when the list's case has not run
    // yet (the repetitions are interleaved at random), a round of the list, not timed, says how
    // many (without it the floor fetched all 200 rows' pictures against the list's sixteen).
    if (gPicturesAsked == 0) {
        scrollOnce(driver, service, pictureList(service));
        letConnectionsClose();
        if (gPicturesAsked == 0) state.SkipWithError("the list asked for no picture: no floor to time");
    }
    for (auto _ : state) {
        std::string prefix = "/floor/" + std::to_string(floorRound++) + "/";
        scriptPictures(service, prefix);
        auto start = std::chrono::steady_clock::now();
        std::vector<CURL*> handles;
        const int pictures = int(gPicturesAsked);
        for (int i = 0; i < pictures; ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, service.url(prefix + std::to_string(i) + ".png").c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ignoreBody);
            curl_multi_add_handle(multi, easy);
            handles.push_back(easy);
        }
        int running = 1, done = 0;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE && msg->data.result == CURLE_OK) ++done;
            }
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (CURL* easy : handles) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (done != pictures) state.SkipWithError("the bare fetches failed");
        connections = double(connectionsOpened(service, prefix, floorSeen));
    }
    state.counters["threads"] = 0;
    state.counters["connections"] = connections;
    letConnectionsClose();
}

const bool kConcurrencyRegistered = [] {
    benchmark::RegisterBenchmark("concurrency/list-pictures", picturesThroughTheList)->UseManualTime()->Iterations(5);
    benchmark::RegisterBenchmark("concurrency/floor", picturesOnOneMultiHandle)->UseManualTime()->Iterations(5);
    bench::ratioFigure("pictures-wall", "concurrency/list-pictures", "concurrency/floor");
    bench::counterFigure("pictures-transfer-threads", "concurrency/list-pictures", "threads", "threads");
    bench::counterFigure("pictures-connections", "concurrency/list-pictures", "connections", "conns");
    bench::counterFigure("pictures-connections-floor", "concurrency/floor", "connections", "conns");
    return true;
}();

}  // namespace
