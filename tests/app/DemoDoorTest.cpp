// The embedded demo service's door as another process of the machine meets it: raw connections
// without the service's key (slow, idle, with large bodies, floods of them) beside the program's
// own requests, which come over the door's channel. What takes time is held on what the door itself
// reports (its counts) and on its own clock, which a test gives it (DoorOnItsClock); the real times
// and memory are figures of the benchmark suite (bench/DoorBench.cpp).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DemoLogin.h"
#include "app/DemoService.h"
#include "app/demo/DemoDoor.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/ui/Image.h"
#include "platform/vendor/ImageLoader.h"
#include "support/KeylessFlood.h"
#include "support/ReplyRecorder.h"

namespace {

// The port of the service's base address ("http://127.0.0.1:PORT/KEY/rest/").
int portOf(const DemoService& service) {
    const std::string base = service.baseUrl();
    const size_t colon = base.find(':', std::string("http://").size());
    return std::stoi(base.substr(colon + 1));
}

using Steady = std::chrono::steady_clock;
using demo::Door;

double secondsSince(Steady::time_point from) { return std::chrono::duration<double>(Steady::now() - from).count(); }

int connectTo(int port) {
    const int fd = harness::connectLoopback(port);
    EXPECT_GE(fd, 0);
    return fd;
}

using harness::sendSome;
using harness::statusLine;

// Whether the service has ended the connection (what it sent before is read and dropped), or
// shut its side of it (a refused connection it still reads on).
bool endedByService(int fd) {
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

// Whether the service has closed the connection, not only shut its side: a byte sent is reset.
bool closedByService(int fd) {
    if (::send(fd, "x", 1, MSG_NOSIGNAL) < 0) return true;
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// Waits (a guard against a hang, not a measure) until `ready` holds; whether it did.
bool within(const std::function<bool()>& ready, double guardSeconds = 60) {
    const auto from = Steady::now();
    while (!ready()) {
        if (secondsSince(from) > guardSeconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The process's descriptor limit for a while: put back as it was however the test leaves.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &was);
        rlimit lowered = was;
        lowered.rlim_cur = std::min(soft, was.rlim_cur);
        set = lowered.rlim_cur == soft && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit() { restore(); }
    void restore() const { ::setrlimit(RLIMIT_NOFILE, &was); }
    rlimit was{};
    bool set = false;
};

// The descriptors the process has open now.
size_t openDescriptors() {
    size_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
    return open;
}

class DemoDoorTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};
    std::string key;

    void SetUp() override {
        ASSERT_FALSE(service.start().empty());
        service.applyTo(AppSettings::shared());
        harness::logInAtDemo(service);
        key = service.baseUrl().substr(("http://127.0.0.1:" + std::to_string(portOf(service)) + "/").size(), 32);
    }

    // The program's own request to `path` of its points base, through its service client: the
    // reply's code ("failed: " and why when it failed), and its `data` in `data` when given.
    std::string programAsks(const std::string& path,
                            const pf::Value& form = pf::Value::makeDict({{"memberId", DemoService::kDemoMemberId}}),
                            pf::Value* data = nullptr) {
        auto out = std::make_shared<harness::Outcome>();
        ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + path, form, harness::recordInto(out));
        driver.runUntil([out] { return out->successes + out->failures > 0; }, 60);
        if (out->failures > 0) return "failed: " + out->error.message;  // says why, when it fails
        if (data) *data = out->reply["data"];
        return out->reply["result"]["code"].asString();
    }

    // The member logs in, opens the wallet and tops up points paid from the wallet: the code of
    // each request, in turn.
    std::vector<std::string> logInOpenTheWalletAndTopUp() {
        std::vector<std::string> codes;
        codes.push_back(programAsks(DemoService::kLoginPath,
                                    pf::Value::makeDict({{"mobile", DemoService::kDemoMobile},
                                                         {"type", "1"},
                                                         {"code", DemoService::kDemoSmsCode}})));
        codes.push_back(programAsks(DemoService::kWalletPath));
        pf::Value order;
        codes.push_back(programAsks("wallet/integralTopUp", pf::Value::makeDict({{"payScore", "500"}}), &order));
        codes.push_back(programAsks("wallet/addConsume",
                                    pf::Value::makeDict({{"consumeOrder", order.asString()}, {"totalMoney", "1"}})));
        return codes;
    }
};

// A request without the key is refused once its request line is there, before any header; a body
// larger than the budget is refused from the length its headers declare, before any of it comes;
// one of the budget is read and answered. Each answer comes before the connection's deadline
// (none of them is closed at it).
TEST_F(DemoDoorTest, RefusesFromTheRequestLineAndFromTheDeclaredLengthAtOnce) {
    std::string wrong = key;
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    const std::string head = "Host: 127.0.0.1\r\n";
    const std::string form = std::string("bi.mi=") + DemoService::kDemoMemberId;
    const struct {
        const char* what;
        std::string sent;
        const char* status;
    } cases[] = {
        {"no key, the request line alone", "GET /rest/score/queryScore HTTP/1.1\r\n", "HTTP/1.1 403 Forbidden"},
        {"another key, the request line alone", "POST /" + wrong + "/rest/score/queryScore HTTP/1.1\r\n", "HTTP/1.1 403 Forbidden"},
        {"the key and a digit more", "POST /" + key + "0/rest/score/queryScore HTTP/1.1\r\n", "HTTP/1.1 403 Forbidden"},
        {"the key alone", "GET /" + key + " HTTP/1.1\r\n", "HTTP/1.1 403 Forbidden"},
        {"a picture without the key", "GET /pictures/a.png HTTP/1.1\r\n", "HTTP/1.1 403 Forbidden"},
        {"a body a byte past the budget",
         "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\n" + head + "Content-Length: " +
             std::to_string(Door::kBodyBudget + 1) + "\r\n\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"a body of the budget",
         "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\n" + head +
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(Door::kBodyBudget) +
             "\r\n\r\n" + form + "&pad=" + std::string(Door::kBodyBudget - form.size() - 5, 'x'),
         "HTTP/1.1 200 OK"},
        {"a body that does not say its length",
         "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\n" + head + "Transfer-Encoding: chunked\r\n\r\n",
         "HTTP/1.1 411 Length Required"},
        {"the program's own request",
         "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\n" + head +
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
             "\r\n\r\n" + form,
         "HTTP/1.1 200 OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int fd = connectTo(portOf(service));
        ASSERT_EQ(sendSome(fd, c.sent), c.sent.size());
        EXPECT_EQ(statusLine(fd, 60), c.status);
        EXPECT_EQ(service.doorCounts().expired, 0u);
        ::close(fd);
    }
}

// Slow connections without the key (a part of a request line, more to come) and idle ones (a first
// byte, then nothing: one that sends nothing is not handed to the door yet) hold none of the
// program's requests: they are answered while every such connection is still held, none of them
// closed for it, and they came over the program's channel, not through the port the others crowd.
TEST_F(DemoDoorTest, SlowAndIdleConnectionsWithoutTheKeyHoldNoneOfTheProgramsRequests) {
    constexpr size_t kSlow = 24, kIdle = 50;
    std::vector<int> held;
    for (size_t i = 0; i < kSlow + kIdle; ++i) {
        held.push_back(connectTo(portOf(service)));
        ASSERT_EQ(sendSome(held.back(), i < kSlow ? "POST /rest/sc" : "P"), i < kSlow ? 13u : 1u);
    }
    ASSERT_TRUE(within([&] { return service.doorCounts().now.waiting == kSlow + kIdle; }));
    const size_t channelledBefore = service.doorCounts().channelled;
    for (const char* path : {DemoService::kWalletPath, DemoService::kScorePath}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(programAsks(path), "1000");
        const auto counts = service.doorCounts();
        EXPECT_EQ(counts.now.waiting, kSlow + kIdle);
        EXPECT_EQ(counts.expired + counts.pushedOut, 0u);
        EXPECT_EQ(counts.accepted, kSlow + kIdle) << "only the others came through the port";
    }
    EXPECT_EQ(service.doorCounts().channelled - channelledBefore, 2u);
    for (int fd : held) ::close(fd);
}

// A 16 MB body without the key is refused at its request line and never read: the door never
// holds more than a read of it, and the connection ends before the body was taken.
TEST_F(DemoDoorTest, ABodyWithoutTheKeyIsRefusedUnreadAndCostsNoMemory) {
    constexpr size_t kBody = 16 * 1024 * 1024;
    const std::string chunk(64 * 1024, 'x');
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int fd = connectTo(portOf(service));
        const std::string head = "POST /rest/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                 "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n";
        ASSERT_EQ(sendSome(fd, head), head.size());
        EXPECT_EQ(statusLine(fd, 60), "HTTP/1.1 403 Forbidden");
        size_t taken = 0;
        while (taken < kBody) {
            const size_t want = std::min(chunk.size(), kBody - taken);
            const size_t n = sendSome(fd, std::string_view(chunk).substr(0, want));
            taken += n;
            if (n < want) break;
        }
        EXPECT_LT(taken, kBody) << "the connection ended before the body was taken";
        ::close(fd);
    }
    EXPECT_LE(service.doorCounts().most.bytes, Door::kHeadBudget) << "what the door read at once";
}

// A connection from the network made before a crowd of others and whose request comes only after
// them is answered: a browser connects first and writes its request a moment later, and however
// many keyless connections come in that moment, none of them pushes it out (it reaches the door only
// with its first bytes).
TEST_F(DemoDoorTest, AConnectionWhoseRequestComesAfterACrowdIsAnswered) {
    const int port = portOf(service);
    const int early = connectTo(port);
    std::vector<int> crowd;
    const std::string partial = "POST /rest/sc";  // a request line that never ends
    for (size_t i = 0; i < service.doorCounts().bounds.waiting + 8; ++i) {
        crowd.push_back(connectTo(port));
        ASSERT_EQ(sendSome(crowd.back(), partial), partial.size());
    }
    ASSERT_TRUE(within([&] { return service.doorCounts().pushedOut >= 8; }));
    const std::string form = std::string("bi.mi=") + DemoService::kDemoMemberId;
    const std::string request = "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                std::to_string(form.size()) + "\r\n\r\n" + form;
    ASSERT_EQ(sendSome(early, request), request.size());
    EXPECT_EQ(statusLine(early, 60), "HTTP/1.1 200 OK");
    EXPECT_LE(service.doorCounts().most.waiting, service.doorCounts().bounds.waiting);
    ::close(early);
    for (int fd : crowd) ::close(fd);
}

// A door closed as soon as it opened, again and again, closes every time: each worker hears that
// it closes, wherever it is on its way to wait for a request.
//
// What this cannot hold: close() raises `closing_` under the workers' mutex, so that a worker
// between its look at the flag and its wait cannot miss the wake-up. Raised outside the mutex, the
// wake-up is lost only when the raise and the notify both fall inside that window, a few
// instructions inside condition_variable::wait between the predicate's look and the thread's
// sleep; no test can make the scheduler stop a worker there, so this one meets it by chance at
// best (the rule broken on purpose, on a loaded machine: one run of four hung and failed here,
// three stayed green). It is kept by reading: the lock is taken in close(), with a comment saying
// why.
TEST(DemoDoor, ClosesWhereverItsWorkersAre) {
    constexpr int kClosers = 8, kDoors = 250;  // side by side: a worker is often stopped on its way
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    std::thread([closed] {
        std::vector<std::thread> closers;
        for (int t = 0; t < kClosers; ++t) {
            closers.emplace_back([t] {
                for (int i = 0; i < kDoors; ++i) {
                    Door door("key", [](const demo::DoorRequest&) { return demo::DoorReply{}; }, {});
                    if (door.open() <= 0) break;
                    // Closed a little later each time: sooner or later as a worker begins to wait.
                    std::this_thread::sleep_for(std::chrono::microseconds((i * 37 + t * 11) % 400));
                    door.close();
                }
            });
        }
        for (auto& closer : closers) closer.join();
        closed->set_value();
    }).detach();
    if (done.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        ADD_FAILURE() << "a door's close() waits for a worker that missed its wake-up";
        std::abort();  // the closing thread cannot be joined
    }
}

// Four processes open connections without the key as fast as they can (each shut at once; a
// keyless request line, then shut; kept idle; a keyless request line and kept), while the program
// makes its requests: every one of them is answered.
TEST_F(DemoDoorTest, AFloodOfKeylessConnectionsHoldsNoneOfTheProgramsRequests) {
    const int port = portOf(service);
    // The descriptors a process commonly has: the door shares them with the program.
    const DescriptorLimit common(1024);
    const harness::Floods floods(port);
    ASSERT_EQ(floods.size(), 4u);
    const pf::Value login = pf::Value::makeDict(
        {{"mobile", DemoService::kDemoMobile}, {"type", "1"}, {"code", DemoService::kDemoSmsCode}});
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(programAsks(DemoService::kLoginPath, login), "1000");
        for (const char* path : {DemoService::kScorePath, "member/queryMembCommonInfo", "tripmate/searchMate",
                                 DemoService::kWalletPath}) {
            SCOPED_TRACE(path);
            EXPECT_EQ(programAsks(path), "1000");
        }
    }
    // At any limit of 1,024 or more: 256 waiting, 64 lingering, 64 with the key.
    const auto counts = service.doorCounts();
    EXPECT_GT(counts.accepted, 0u) << "the floods reached the door";
    EXPECT_LE(counts.most.waiting, 256u);
    EXPECT_LE(counts.most.lingering, 64u);
    EXPECT_LE(counts.most.keyed, 64u);
    EXPECT_LE(counts.mostDescriptors, 384u);
}

// Eight, then sixteen processes send keyless request lines as fast as they can (more than the
// door's one reading thread can take from the port: the system's queue overflows and drops
// handshakes, whoever makes them) while the member logs in, opens the wallet and tops up through the
// program's client: every request is answered, over the program's channel.
TEST_F(DemoDoorTest, ProcessesSendingKeylessLinesHoldNoneOfTheProgramsRequests) {
    const std::vector<std::string> answered(4, "1000");
    for (const int processes : {8, 16}) {
        SCOPED_TRACE(std::to_string(processes) + " processes");
        const size_t acceptedBefore = service.doorCounts().accepted;
        const harness::Floods floods(portOf(service), processes, harness::kKeylessLines);
        ASSERT_EQ(floods.size(), size_t(processes));
        ASSERT_TRUE(within([&] { return service.doorCounts().accepted > acceptedBefore; })) << "the floods reach the door";
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            EXPECT_EQ(logInOpenTheWalletAndTopUp(), answered);
        }
    }
}

// Under a descriptor limit of 256, with two processes holding 600 request lines without their end,
// the door keeps to the bounds of that limit (64 waiting, 16 lingering, 16 with the key: 96
// connections, 101 descriptors with its own) and the program, left the rest, logs in, opens the
// wallet and tops up.
TEST_F(DemoDoorTest, UnderALimitOf256DescriptorsTheProgramKeepsItsShare) {
    const DescriptorLimit few(256);
    ASSERT_TRUE(few.set) << "a soft limit of 256 descriptors";
    ASSERT_LT(openDescriptors(), 100u) << "what the test process holds before";
    DemoService limited{std::string(BuildPaths::resourcesDir()) + "/demo"};
    ASSERT_FALSE(limited.start().empty());
    limited.applyTo(AppSettings::shared());
    harness::beginDemoSession(limited);
    const auto bounds = limited.doorCounts().bounds;
    EXPECT_EQ(bounds.waiting, 64u);
    EXPECT_EQ(bounds.lingering, 16u);
    EXPECT_EQ(bounds.keyed, 16u);
    EXPECT_EQ(bounds.descriptors(), 101u);
    const harness::Floods holders(portOf(limited), 2, harness::kUnendedLinesKept, 300);
    ASSERT_EQ(holders.size(), 2u);
    ASSERT_TRUE(within([&] { return limited.doorCounts().pushedOut + limited.doorCounts().acceptPauses > 0; }))
        << "the lines held are more than the door takes";
    const std::vector<std::string> answered(4, "1000");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(logInOpenTheWalletAndTopUp(), answered);
    }
    const auto counts = limited.doorCounts();
    EXPECT_EQ(counts.most.waiting, 64u);
    EXPECT_LE(counts.mostDescriptors, 96u);
    EXPECT_EQ(counts.acceptPauses, 0u) << "the process never ran out of descriptors";
}

// The program's own requests, the service's replies and its pictures, come over the door's channel
// and none through its port, which stays for what the system's browser opens (a payment page).
TEST_F(DemoDoorTest, TheProgramsRequestsAndPicturesComeOverItsChannelTheBrowsersThroughThePort) {
    const auto before = service.doorCounts();
    EXPECT_EQ(programAsks(DemoService::kScorePath), "1000");
    EXPECT_EQ(programAsks(DemoService::kWalletPath), "1000");
    const std::string root = service.baseUrl().substr(0, service.baseUrl().size() - std::string("rest/").size());
    std::shared_ptr<pf::Image> picture;
    bool loaded = false;
    pf::ImageLoader::shared().loadImage(root + "pictures/door_channel.png", {}, [&](const pf::ImageLoadResult& result) {
        picture = result.image;
        loaded = true;
    });
    driver.runUntil([&] { return loaded; }, 60);
    ASSERT_TRUE(picture) << "the picture came";
    auto counts = service.doorCounts();
    EXPECT_EQ(counts.channelled - before.channelled, 3u);
    EXPECT_EQ(counts.accepted - before.accepted, 0u);
    // The browser's page, by the port, with the key.
    const int browser = connectTo(portOf(service));
    const std::string page = "GET /" + key + "/html/iosOpenAppPay.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(sendSome(browser, page), page.size());
    EXPECT_EQ(statusLine(browser, 60), "HTTP/1.1 200 OK");
    ::close(browser);
    counts = service.doorCounts();
    EXPECT_EQ(counts.channelled - before.channelled, 3u);
    EXPECT_EQ(counts.accepted - before.accepted, 1u);
}

// The channel's socket lives in the member's home, however long its path: a socket file left by a
// program no longer running is replaced, and removed when the service stops; one a running program
// answers on, or a file of that name, is left as it is, and the program reaches that service by its
// port.
TEST_F(DemoDoorTest, TheChannelIsInTheHomeWhateverItsPathAndTakesOnlyAStaleSocketsPlace) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("qv-door-home-" + std::to_string(::getpid())) / std::string(120, 'h');
    std::filesystem::create_directories(home);
    const std::string socketFile = (home / "demo-service.sock").string();
    ASSERT_GT(socketFile.size(), 107u) << "longer than a socket address holds";
    {
        // A socket left by a program that ended without removing it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const int folder = ::open(home.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        const std::string through = "/proc/self/fd/" + std::to_string(folder) + "/demo-service.sock";
        through.copy(where.sun_path, through.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        ::close(fd);
        ::close(folder);
    }
    auto askAt = [&](DemoService& at) {
        at.applyTo(AppSettings::shared());
        harness::beginDemoSession(at);
        return programAsks(DemoService::kScorePath);
    };
    {
        DemoService kept{std::string(BuildPaths::resourcesDir()) + "/demo"};
        kept.keepStateIn((home / "demo-service.json").string());
        ASSERT_FALSE(kept.start().empty());
        EXPECT_TRUE(std::filesystem::is_socket(socketFile));
        EXPECT_EQ(askAt(kept), "1000");
        EXPECT_EQ(kept.doorCounts().channelled, 1u);
        EXPECT_EQ(kept.doorCounts().accepted, 0u);
        {
            // A second service on the same home while the first answers there.
            DemoService second{std::string(BuildPaths::resourcesDir()) + "/demo"};
            second.keepStateIn((home / "demo-service.json").string());
            ASSERT_FALSE(second.start().empty());
            EXPECT_EQ(askAt(second), "1000");
            EXPECT_EQ(second.doorCounts().channelled, 0u);
            EXPECT_EQ(second.doorCounts().accepted, 1u) << "by its port";
        }
        EXPECT_EQ(askAt(kept), "1000");
        EXPECT_EQ(kept.doorCounts().channelled, 3u) << "two requests, and the second service's look whether one answers";
    }
    EXPECT_FALSE(std::filesystem::exists(socketFile)) << "removed when the service stopped";
    // A file of that name that is not a socket.
    std::ofstream(socketFile) << "not a socket";
    {
        DemoService beside{std::string(BuildPaths::resourcesDir()) + "/demo"};
        beside.keepStateIn((home / "demo-service.json").string());
        ASSERT_FALSE(beside.start().empty());
        EXPECT_EQ(askAt(beside), "1000");
        EXPECT_EQ(beside.doorCounts().accepted, 1u) << "by its port";
    }
    std::ifstream left(socketFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "not a socket");
    std::error_code ignored;
    std::filesystem::remove_all(home.parent_path(), ignored);
}

// ---- The door on its own clock ----

// The door's clock in a test: it stands still until the test moves it. The door reads it once a
// turn, when its wait ends; the test counts those readings (turns), and can hold the door's thread
// at one of them: the turn then stands still with what its wait found not yet handled.
class TurnClock {
public:
    Door::Now source() {
        return [this] { return read(); };
    }
    void advance(double seconds) {
        std::lock_guard<std::mutex> lock(mutex_);
        now_ += std::chrono::duration_cast<Door::Clock::duration>(std::chrono::duration<double>(seconds));
    }
    size_t readings() {
        std::lock_guard<std::mutex> lock(mutex_);
        return readings_;
    }
    // The door's thread is held at its next reading but `passing`.
    void holdAfter(size_t passing) {
        std::lock_guard<std::mutex> lock(mutex_);
        holdAt_ = readings_ + passing + 1;
    }
    // Until the door's thread is held (a guard against a hang, not a measure).
    bool awaitHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return held_; });
    }
    // Lets the held thread on, to be held again at its next reading but `passing`.
    void releaseAndHoldAfter(size_t passing) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        holdAt_ = readings_ + passing + 1;
        changed_.notify_all();
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        holdAt_ = 0;
        changed_.notify_all();
    }

private:
    Door::Clock::time_point read() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++readings_;
        if (holdAt_ != 0 && readings_ >= holdAt_) {
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
        }
        return now_;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Door::Clock::time_point now_ = Door::Clock::now();
    size_t readings_ = 0;
    size_t holdAt_ = 0;  // 0: none held
    bool held_ = false;
};

// A folder of the test's alone for the door's channel, removed with what is left in it.
struct PrivateFolder {
    std::string path = [] {
        std::string made = (std::filesystem::temp_directory_path() / "qv-door-XXXXXX").string();
        return ::mkdtemp(made.data()) ? made : std::string();
    }();
    ~PrivateFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// Descriptors taken to leave the process few, closed however the test leaves.
struct FillersClosed {
    std::vector<int>& fillers;
    ~FillersClosed() {
        for (const int fd : fillers) ::close(fd);
    }
};

// A connection to the Unix-domain socket at `address`; -1 when none could be made.
int connectLocal(const std::string& address) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    if (address.size() >= sizeof where.sun_path) return -1;
    address.copy(where.sun_path, address.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A door alone (its handler answers 200 with the path asked), its bounds given, on a TurnClock.
class DoorOnItsClock : public ::testing::Test {
protected:
    const std::string key = "0123456789abcdef0123456789abcdef";
    TurnClock clock;
    PrivateFolder folder;
    std::unique_ptr<Door> door;
    std::string channel;
    int port = 0;

    void open(demo::DoorBounds bounds) {
        door = std::make_unique<Door>(
            key, [](const demo::DoorRequest& r) { return demo::DoorReply{200, "text/plain", r.path}; },
            demo::DoorReply{403, "text/plain", "refused"}, bounds, clock.source());
        channel = door->openChannel(folder.path, "door.sock");
        ASSERT_FALSE(channel.empty());
        port = door->open();
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        clock.release();  // a thread held at its clock could not be joined
        if (door) door->close();
    }

    std::string keyed(const std::string& path) const { return "GET /" + key + path + " HTTP/1.1\r\n"; }
    std::string keyedWhole(const std::string& path) const { return keyed(path) + "\r\n"; }
    demo::DoorCounts counts() const { return door->counts(); }
    // The program's own connection, over the channel.
    int programConnects() {
        const int fd = connectLocal(channel);
        EXPECT_GE(fd, 0);
        return fd;
    }
    // Lets the door take `turns` more turns, waking it with a connection of the program's that ends at
    // once, so that what it does at the clock's time now is done (a guard against a hang).
    bool passTurns(size_t turns = 2) {
        const size_t until = clock.readings() + turns;
        return within([&] {
            if (const int fd = connectLocal(channel); fd >= 0) ::close(fd);
            return clock.readings() >= until;
        });
    }
};

// Each kind of connection from the network stops at its bound, a few past it sent one after another
// (the clock standing still, nothing goes for its time): with the key and not yet whole (past the
// bound refused, 503), refused and read on (the oldest closed first), waiting for a request line
// (the oldest closed for a newer one). With all three at their bounds, the door holds no descriptor
// more, not even for a moment: with not one to spare in the process, newer waiting connections are
// still taken in, the oldest pushed out first (accepting first would find none and pause). The
// program's request is answered beside them all.
TEST_F(DoorOnItsClock, EveryKindHasItsBoundAndTogetherTheyKeepToTheBudget) {
    open({.waiting = 8, .lingering = 4, .keyed = 4});
    // Another process's connections, made when told (it has descriptors of its own).
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t later = ::fork();
    ASSERT_GE(later, 0);
    if (later == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        char byte;
        while (::read(go[0], &byte, 1) == 1) {
            [[maybe_unused]] auto sent = ::send(harness::connectLoopback(port), "P", 1, MSG_NOSIGNAL);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(go[0]);
    std::vector<int> keyedFds, lingeringFds, waitingFds;
    for (size_t i = 0; i < 4; ++i) {
        keyedFds.push_back(connectTo(port));
        ASSERT_EQ(sendSome(keyedFds.back(), keyed("/x")), keyed("/x").size());
        ASSERT_TRUE(within([&] { return counts().now.keyed == i + 1; })) << i;
    }
    const int pastKeyed = connectTo(port);
    ASSERT_EQ(sendSome(pastKeyed, keyed("/x")), keyed("/x").size());
    EXPECT_EQ(statusLine(pastKeyed, 60), "HTTP/1.1 503 Service Unavailable");
    // Refused, it is read on with the others refused; four more push it out, the oldest.
    for (size_t i = 0; i < 4; ++i) {
        lingeringFds.push_back(connectTo(port));
        ASSERT_EQ(sendSome(lingeringFds.back(), "GET /rest/x HTTP/1.1\r\n"), 22u);
        EXPECT_EQ(statusLine(lingeringFds.back(), 60), "HTTP/1.1 403 Forbidden") << i;
    }
    EXPECT_TRUE(within([&] { return closedByService(pastKeyed); }));
    ASSERT_TRUE(within([&] { return counts().now.lingering == 4; }));
    for (size_t i = 0; i < 8; ++i) {
        waitingFds.push_back(connectTo(port));
        ASSERT_EQ(sendSome(waitingFds.back(), "P"), 1u);
        ASSERT_TRUE(within([&] { return counts().now.waiting == i + 1; })) << i;
    }
    for (size_t i = 0; i < 3; ++i) {
        waitingFds.push_back(connectTo(port));
        ASSERT_EQ(sendSome(waitingFds.back(), "P"), 1u);
        ASSERT_TRUE(within([&] { return counts().pushedOut == i + 1 && counts().accepted == 4 + 1 + 4 + 8 + i + 1; })) << i;
    }
    for (size_t i = 0; i < waitingFds.size(); ++i) EXPECT_EQ(endedByService(waitingFds[i]), i < 3) << i;
    for (const int fd : lingeringFds) EXPECT_FALSE(closedByService(fd));
    auto held = counts();
    EXPECT_EQ(held.now.keyed, 4u);
    EXPECT_EQ(held.now.lingering, 4u);
    EXPECT_EQ(held.now.waiting, 8u);
    EXPECT_EQ(held.most.keyed, 4u);
    EXPECT_EQ(held.most.lingering, 4u);
    EXPECT_EQ(held.most.waiting, 8u);
    EXPECT_EQ(held.mostDescriptors, 16u);
    {
        // Not one descriptor to spare: every number below the limit taken.
        const DescriptorLimit none(rlim_t(openDescriptors()) + 8);
        ASSERT_TRUE(none.set);
        std::vector<int> fillers;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
        {
            const FillersClosed closeThem{fillers};
            ASSERT_EQ(::write(go[1], "abc", 3), 3);
            ASSERT_TRUE(within([&] { return counts().pushedOut == 6 || counts().acceptPauses > 0; }));
        }
        EXPECT_EQ(counts().acceptPauses, 0u) << "it never needed a descriptor more than it holds";
        EXPECT_EQ(counts().pushedOut, 6u);
        EXPECT_EQ(counts().mostDescriptors, 16u);
    }
    // The program's request, every kind at its bound.
    const int own = programConnects();
    ASSERT_EQ(sendSome(own, keyedWhole("/mine")), keyedWhole("/mine").size());
    EXPECT_EQ(statusLine(own, 60), "HTTP/1.1 200 OK");
    ::close(own);
    held = counts();
    EXPECT_EQ(held.mostDescriptors, 16u);
    EXPECT_EQ(held.most.own, 1u);
    for (auto* fds : {&keyedFds, &lingeringFds, &waitingFds}) {
        for (const int fd : *fds) ::close(fd);
    }
    ::close(pastKeyed);
    ::close(go[1]);
    ::kill(later, SIGKILL);
    ::waitpid(later, nullptr, 0);
}

// A refused connection is read on kLinger (1 s) of the door's clock so that it reads its refusal,
// then closed: not sooner, and not at its request deadline (5 s).
TEST_F(DoorOnItsClock, ARefusedConnectionIsReadOnASecondOfItsClock) {
    open({.waiting = 8, .lingering = 4, .keyed = 4});
    const int refused = connectTo(port);
    ASSERT_EQ(sendSome(refused, "GET /rest/x HTTP/1.1\r\n"), 22u);
    EXPECT_EQ(statusLine(refused, 60), "HTTP/1.1 403 Forbidden");
    const int waiting = connectTo(port);
    ASSERT_EQ(sendSome(waiting, "P"), 1u);
    ASSERT_TRUE(within([&] { return counts().now.lingering == 1 && counts().now.waiting == 1; }));
    clock.advance(0.9);
    ASSERT_TRUE(passTurns());
    EXPECT_EQ(counts().now.lingering, 1u) << "read on until its second has passed";
    EXPECT_FALSE(closedByService(refused));
    clock.advance(0.2);
    ASSERT_TRUE(passTurns());
    EXPECT_EQ(counts().now.lingering, 0u) << "closed once its second has passed";
    EXPECT_TRUE(within([&] { return closedByService(refused); }));
    EXPECT_EQ(counts().now.waiting, 1u);
    EXPECT_EQ(counts().expired, 0u);
    ::close(refused);
    ::close(waiting);
}

// A connection from the network that has not sent its whole request 5 s of the door's clock after it
// came is closed, however its bytes trickle, and no sooner.
TEST_F(DoorOnItsClock, ADeadlineCountsFromTheConnectionsStartHoweverItTrickles) {
    open({.waiting = 64, .lingering = 4, .keyed = 16});
    constexpr size_t kSlow = 6, kIdle = 6, kSlowKeyed = 4;
    const std::string line = "POST /rest/score/queryScore HTTP/1.1\r\n";
    std::vector<int> slow, idle, slowKeyed;
    for (size_t i = 0; i < kSlow; ++i) slow.push_back(connectTo(port));
    for (size_t i = 0; i < kIdle; ++i) idle.push_back(connectTo(port));
    for (size_t i = 0; i < kSlowKeyed; ++i) slowKeyed.push_back(connectTo(port));
    for (const int fd : slow) ASSERT_EQ(sendSome(fd, "P"), 1u);
    for (const int fd : idle) ASSERT_EQ(sendSome(fd, "P"), 1u);
    for (const int fd : slowKeyed) ASSERT_EQ(sendSome(fd, keyed("/x")), keyed("/x").size());
    ASSERT_TRUE(within([&] { return counts().now.waiting == kSlow + kIdle && counts().now.keyed == kSlowKeyed; }));
    // A byte at each step, a head line for the keyed ones; 4.9 s in all.
    for (const double step : {1.0, 1.0, 1.0, 1.0, 0.9}) {
        clock.advance(step);
        for (const int fd : slow) sendSome(fd, line.substr(1 + size_t(step * 10) % 8, 1));
        for (const int fd : slowKeyed) sendSome(fd, "X-Trickle: 1\r\n");
        ASSERT_TRUE(passTurns());
    }
    EXPECT_EQ(counts().expired, 0u) << "none before its deadline";
    clock.advance(0.1);
    ASSERT_TRUE(passTurns());
    EXPECT_EQ(counts().expired, kSlow + kIdle + kSlowKeyed);
    for (auto* fds : {&slow, &idle, &slowKeyed}) {
        for (const int fd : *fds) {
            EXPECT_TRUE(endedByService(fd));
            ::close(fd);
        }
    }
}

// At the waiting bound, the oldest waiting connection is read once more before it is pushed out:
// its request line may have come since the door last read it (here, after the door's wait found
// the newer connection and before it took it in), and then it is answered, not closed.
TEST_F(DoorOnItsClock, TheOldestWaitingIsReadOnceMoreBeforeItIsPushedOut) {
    open({.waiting = 4, .lingering = 4, .keyed = 4});
    std::vector<int> waiting;
    for (size_t i = 0; i < 4; ++i) {
        waiting.push_back(connectTo(port));
        ASSERT_EQ(sendSome(waiting.back(), "G"), 1u);
        ASSERT_TRUE(within([&] { return counts().now.waiting == i + 1; })) << i;
    }
    // The door held at a turn; a newer connection comes meanwhile; the next turn's wait finds it.
    clock.holdAfter(0);
    ASSERT_TRUE(passTurns(1));
    ASSERT_TRUE(clock.awaitHeld());
    const int newer = connectTo(port);
    ASSERT_EQ(sendSome(newer, "P"), 1u);
    clock.releaseAndHoldAfter(0);
    ASSERT_TRUE(clock.awaitHeld());
    // The oldest's request line comes after that wait.
    const std::string rest = keyedWhole("/oldest").substr(1);
    ASSERT_EQ(sendSome(waiting[0], rest), rest.size());
    clock.release();
    EXPECT_EQ(statusLine(waiting[0], 60), "HTTP/1.1 200 OK");
    ASSERT_TRUE(within([&] { return counts().now.waiting == 4; }));
    EXPECT_EQ(counts().pushedOut, 0u);
    for (const int fd : waiting) ::close(fd);
    ::close(newer);
}

// The door takes at most kAcceptBatch (64) connections from the port in one turn, then reads the
// open ones again before it takes more.
TEST_F(DoorOnItsClock, AtMostABatchIsAcceptedInOneTurn) {
    open({.waiting = 200, .lingering = 4, .keyed = 4});
    clock.holdAfter(0);
    ASSERT_TRUE(passTurns(1));
    ASSERT_TRUE(clock.awaitHeld());
    std::vector<int> crowd;
    for (size_t i = 0; i < 100; ++i) {
        crowd.push_back(connectTo(port));
        ASSERT_EQ(sendSome(crowd.back(), "P"), 1u);
    }
    // The turn held ends; the next one's wait finds the crowd and is held; the one after that.
    clock.releaseAndHoldAfter(0);
    ASSERT_TRUE(clock.awaitHeld());
    EXPECT_EQ(counts().accepted, 0u);
    clock.releaseAndHoldAfter(0);
    ASSERT_TRUE(clock.awaitHeld());
    EXPECT_EQ(counts().accepted, 64u);
    clock.release();
    EXPECT_TRUE(within([&] { return counts().now.waiting == 100; }));
    for (const int fd : crowd) ::close(fd);
}

// With no descriptor left to the process, the door does not try to accept again at once (its
// thread would turn at full speed): it pauses kAcceptPause (0.1 s) of its clock, the connections
// waiting in the port's queue meanwhile, however many turns pass, and takes them in once descriptors
// are there again.
TEST_F(DoorOnItsClock, AtTheDescriptorLimitItPausesForItsClock) {
    open({.waiting = 64, .lingering = 4, .keyed = 4});
    constexpr int kConnections = 40;
    // Another process's connections (its own descriptors: what it opens costs the door its own),
    // made when told.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        char byte;
        if (::read(go[0], &byte, 1) == 1) {
            for (int i = 0; i < kConnections; ++i) {
                // A first byte: a connection that sends nothing is not handed to the door yet.
                [[maybe_unused]] auto sent = ::send(harness::connectLoopback(port), "P", 1, MSG_NOSIGNAL);
            }
        }
        ::pause();
        ::_exit(0);
    }
    ::close(go[0]);
    {
        // Four descriptors left to the process: every other number below its limit taken.
        const DescriptorLimit few(rlim_t(openDescriptors()) + 16);
        ASSERT_TRUE(few.set);
        std::vector<int> fillers;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
        ASSERT_GE(fillers.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            ::close(fillers.back());
            fillers.pop_back();
        }
        const FillersClosed closeThem{fillers};
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        ASSERT_TRUE(within([&] { return counts().acceptPauses == 1; }));
        ASSERT_TRUE(passTurns(4));
        EXPECT_EQ(counts().acceptPauses, 1u) << "no try while its clock stands still";
        clock.advance(0.1);
        ASSERT_TRUE(within([&] { return counts().acceptPauses == 2; })) << "one try when the pause is over";
        ASSERT_TRUE(passTurns(4));
        EXPECT_EQ(counts().acceptPauses, 2u);
        EXPECT_LT(counts().now.waiting, size_t(kConnections));
    }
    clock.advance(0.1);
    EXPECT_TRUE(within([&] { return counts().now.waiting == kConnections; }));
    const int own = programConnects();
    ASSERT_EQ(sendSome(own, keyedWhole("/after")), keyedWhole("/after").size());
    EXPECT_EQ(statusLine(own, 60), "HTTP/1.1 200 OK");
    ::close(own);
    ::close(go[1]);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

// A wait that fails (poll: here more connections to watch than the process's descriptor limit now
// allows) pauses as the descriptor limit does, kAcceptPause of the door's clock, rather than turning
// at once; the door goes on once it can wait again.
TEST_F(DoorOnItsClock, AFailedWaitPausesForItsClock) {
    open({.waiting = 64, .lingering = 4, .keyed = 4});
    std::vector<int> waiting;
    for (size_t i = 0; i < 24; ++i) {
        waiting.push_back(connectTo(port));
        ASSERT_EQ(sendSome(waiting.back(), "P"), 1u);
    }
    ASSERT_TRUE(within([&] { return counts().now.waiting == 24; }));
    {
        const DescriptorLimit few(16);  // below the 27 descriptors it waits on
        ASSERT_TRUE(few.set);
        ASSERT_TRUE(within([&] { return counts().acceptPauses == 1; }));
        ASSERT_TRUE(passTurns(4));
        EXPECT_EQ(counts().acceptPauses, 1u) << "no wait tried again while its clock stands still";
        clock.advance(0.1);
        ASSERT_TRUE(within([&] { return counts().acceptPauses == 2; })) << "one try when the pause is over";
    }
    clock.advance(0.1);
    ASSERT_TRUE(passTurns());
    const int own = programConnects();
    ASSERT_EQ(sendSome(own, keyedWhole("/after")), keyedWhole("/after").size());
    EXPECT_EQ(statusLine(own, 60), "HTTP/1.1 200 OK");
    ::close(own);
    EXPECT_EQ(counts().now.waiting, 24u);
    for (const int fd : waiting) ::close(fd);
}

// The program's own connections are its share: never pushed out by a crowd waiting past the bound,
// never closed for a deadline (the program's client closes what it gives up on), never refused for
// the bound of those with the key; the key is still checked on them. A connection to the channel
// from another process is closed unread.
TEST_F(DoorOnItsClock, TheProgramsOwnConnectionsAreItsShareAndStillNeedTheKey) {
    open({.waiting = 4, .lingering = 4, .keyed = 1});
    const int own = programConnects();
    ASSERT_EQ(sendSome(own, "GE"), 2u);
    ASSERT_TRUE(within([&] { return counts().now.own == 1; }));
    const int keyedFromTheNetwork = connectTo(port);
    ASSERT_EQ(sendSome(keyedFromTheNetwork, keyed("/x")), keyed("/x").size());
    ASSERT_TRUE(within([&] { return counts().now.keyed == 1; }));
    std::vector<int> crowd;
    for (size_t i = 0; i < 10; ++i) {
        crowd.push_back(connectTo(port));
        ASSERT_EQ(sendSome(crowd.back(), "P"), 1u);
    }
    ASSERT_TRUE(within([&] { return counts().pushedOut == 6; }));
    clock.advance(60);
    ASSERT_TRUE(passTurns());
    EXPECT_EQ(counts().now.own, 1u);
    const std::string rest = keyedWhole("/mine").substr(2);
    ASSERT_EQ(sendSome(own, rest), rest.size());
    EXPECT_EQ(statusLine(own, 60), "HTTP/1.1 200 OK");
    ::close(own);
    // The key on the channel too.
    const int keyless = programConnects();
    ASSERT_EQ(sendSome(keyless, "GET /rest/x HTTP/1.1\r\n"), 22u);
    EXPECT_EQ(statusLine(keyless, 60), "HTTP/1.1 403 Forbidden");
    ::close(keyless);
    // Another process at the channel (system calls only in it: it is forked from a process with
    // threads).
    const std::string request = keyedWhole("/theirs");
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const int fd = connectLocal(channel);
        if (fd < 0) ::_exit(2);
        // Its request may be cut short: the door may have closed the connection before it is sent.
        [[maybe_unused]] auto sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char reply[64];
        ::_exit(::recv(fd, reply, sizeof reply, 0) > 0 ? 1 : 0);  // 0: closed unanswered
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not answered";
    EXPECT_EQ(counts().strangers, 1u);
    for (const int fd : crowd) ::close(fd);
    ::close(keyedFromTheNetwork);
}

// The bounds at a descriptor limit: three eighths of it for the connections of others (384 at
// most), two thirds of those waiting, a sixth lingering, a sixth with the key, one of each at least.
TEST(DoorBounds, SizedFromTheDescriptorLimit) {
    const struct {
        size_t limit, waiting, lingering, keyed;
    } cases[] = {
        {1u << 20, 256, 64, 64}, {1024, 256, 64, 64}, {1023, 255, 63, 63},
        {256, 64, 16, 16},       {64, 16, 4, 4},      {8, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const demo::DoorBounds bounds = Door::boundsFor(c.limit);
        EXPECT_EQ(bounds.waiting, c.waiting);
        EXPECT_EQ(bounds.lingering, c.lingering);
        EXPECT_EQ(bounds.keyed, c.keyed);
        EXPECT_LE(bounds.descriptors(), c.limit / 2 + 5) << "half the limit left to the program at least";
    }
}

}  // namespace
