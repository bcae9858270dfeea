// The demo service's door as the program meets it beside other processes of the machine that
// found its port and send nothing with its key. Each case runs the service in this process, on
// the real clock, and the program's own requests through the service client (over the door's
// channel, a Unix-domain socket the crowd at the port cannot reach):
//   - door/refusal: a keyless request line sent to the port and its 403 read back, a connection
//     each time;
//   - door/request-beside-slow-and-idle: the program's wallet request while 24 keyless
//     connections trickle a request line and 50 stay idle after a first byte;
//   - door/request-under-flood: the program's wallet and points requests while four processes
//     open keyless connections as fast as they can (shut at once; a keyless request line, then
//     shut; kept idle; a keyless request line and kept, 1,000 each at most); its counters are the
//     program's requests that failed and the most descriptors the door held for others (its own
//     count, with its own descriptors: listeners, wake pipe, the channel's folder);
//   - door/keyless-bodies: four 16 MB bodies sent without the key; its counter is the resident
//     memory they added to the process.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/DemoService.h"
#include "bench/Figures.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/RunLoop.h"
#include "support/KeylessFlood.h"

namespace {

using DoorSteady = std::chrono::steady_clock;

pf::ScreenDriver::Options doorRealClock() {
    pf::ScreenDriver::Options options;
    options.virtualClock = false;
    return options;
}

// The demo service with the demo member logged in at it, its bases given to the program.
struct DoorService {
    pf::ScreenDriver driver{doorRealClock()};
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};
    int port = 0;
    std::string key;

    bool start() {
        if (service.start().empty()) return false;
        service.applyTo(AppSettings::shared());
        service.answer(DemoService::kLoginPath,
                       {{"mobile", DemoService::kDemoMobile}, {"type", "1"}, {"code", DemoService::kDemoSmsCode}});
        const std::string base = service.baseUrl();  // http://127.0.0.1:PORT/KEY/rest/
        const size_t colon = base.find(':', std::string("http://").size());
        port = std::stoi(base.substr(colon + 1));
        key = base.substr(base.find('/', colon) + 1, 32);
        return true;
    }

    // The program's request to `path`: whether it was accepted, and its real seconds.
    std::pair<bool, double> ask(const char* path) {
        bool done = false, accepted = false;
        const auto from = DoorSteady::now();
        ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + path, pf::Value::makeDict(),
                                            [&](const ServiceReply& reply) {
                                                done = true;
                                                accepted = reply.accepted();
                                            });
        pf::RunLoop::main().runUntil([&] { return done; }, 30);
        return {accepted, std::chrono::duration<double>(DoorSteady::now() - from).count()};
    }
};

size_t doorResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(::sysconf(_SC_PAGESIZE));
}

void doorRefusal(benchmark::State& state) {
    DoorService door;
    if (!door.start()) state.SkipWithError("the service did not start");
    for (auto _ : state) {
        const int fd = harness::connectLoopback(door.port);
        harness::sendSome(fd, "GET /rest/score/queryScore HTTP/1.1\r\n");
        if (harness::statusLine(fd, 10) != "HTTP/1.1 403 Forbidden") state.SkipWithError("not refused");
        ::close(fd);
    }
}

void doorBesideSlowAndIdle(benchmark::State& state) {
    DoorService door;
    if (!door.start()) state.SkipWithError("the service did not start");
    for (auto _ : state) {
        std::vector<int> held;
        for (int i = 0; i < 74; ++i) {
            const int fd = harness::connectLoopback(door.port);
            harness::sendSome(fd, i < 24 ? "POST /rest/sc" : "P");  // one that sends nothing is not the door's yet
            held.push_back(fd);
        }
        const auto [accepted, seconds] = door.ask(DemoService::kWalletPath);
        state.SetIterationTime(seconds);
        if (!accepted) state.SkipWithError("the program's request failed");
        for (int fd : held) ::close(fd);
    }
}

void doorUnderFlood(benchmark::State& state) {
    DoorService door;
    if (!door.start()) state.SkipWithError("the service did not start");
    std::optional<harness::Floods> floods(std::in_place, door.port);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    size_t failed = 0;
    bool score = false;
    for (auto _ : state) {
        const auto [accepted, seconds] = door.ask((score = !score) ? DemoService::kScorePath : DemoService::kWalletPath);
        state.SetIterationTime(seconds);
        failed += !accepted;
    }
    floods.reset();
    state.counters["failed"] = double(failed);
    state.counters["descriptors"] = double(door.service.doorCounts().mostDescriptors + demo::DoorBounds::kOwnDescriptors);
}

void doorKeylessBodies(benchmark::State& state) {
    DoorService door;
    if (!door.start()) state.SkipWithError("the service did not start");
    double grown = 0;
    for (auto _ : state) {
        const size_t before = doorResidentBytes();
        std::atomic<size_t> most{before};
        std::atomic<bool> done{false};
        std::thread watch([&] {
            while (!done) {
                most = std::max(most.load(), doorResidentBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        constexpr size_t kBody = 16 * 1024 * 1024;
        const std::string chunk(64 * 1024, 'x');
        for (int i = 0; i < 4; ++i) {
            const int fd = harness::connectLoopback(door.port);
            harness::sendSome(fd, "POST /rest/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(kBody) +
                             "\r\n\r\n");
            for (size_t taken = 0; taken < kBody; taken += chunk.size()) {
                if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) break;
            }
            ::close(fd);
        }
        done = true;
        watch.join();
        grown = std::max(grown, double(most - before) / double(1 << 20));
    }
    state.counters["mb"] = grown;
}

const bool kDoorRegistered = [] {
    benchmark::RegisterBenchmark("door/refusal", doorRefusal)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("door/request-beside-slow-and-idle", doorBesideSlowAndIdle)
        ->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("door/request-under-flood", doorUnderFlood)
        ->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("door/keyless-bodies", doorKeylessBodies)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("door-refusal-ms", "door/refusal", bench::TimeKind::Real);
    bench::millisecondsFigure("door-request-beside-slow-idle-ms", "door/request-beside-slow-and-idle", bench::TimeKind::Real);
    bench::millisecondsFigure("door-request-under-flood-ms", "door/request-under-flood", bench::TimeKind::Real);
    bench::counterFigure("door-flood-failed", "door/request-under-flood", "failed", "requests");
    bench::counterFigure("door-flood-descriptors", "door/request-under-flood", "descriptors", "descriptors");
    bench::counterFigure("door-keyless-bodies-mb", "door/keyless-bodies", "mb", "MB");
    return true;
}();

}  // namespace
