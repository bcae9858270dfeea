// The embedded demo service's door as another process of the machine meets it: raw connections
// without the service's key (slow, idle, with large bodies, a flood of them) beside the program's
// own requests. What takes time is held on what the door itself reports (its counts); the real
// times and memory are figures of the benchmark suite (bench/DoorBench.cpp).
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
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

// Whether the service has ended the connection (what it sent before is read and dropped).
bool endedByService(int fd) {
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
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
        set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit() { restore(); }
    void restore() const { ::setrlimit(RLIMIT_NOFILE, &was); }
    rlimit was{};
    bool set = false;
};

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

    // The program's own request to `path` of its points base: the reply's code ("failed: " and why
    // when it failed).
    std::string programAsks(const std::string& path,
                            const pf::Value& form = pf::Value::makeDict({{"memberId", DemoService::kDemoMemberId}})) {
        auto out = std::make_shared<harness::Outcome>();
        ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + path, form, harness::recordInto(out));
        driver.runUntil([out] { return out->successes + out->failures > 0; }, 60);
        if (out->failures > 0) return "failed: " + out->error.message;  // says why, when it fails
        return out->reply["result"]["code"].asString();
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

// Slow connections without the key (a byte a second, never a whole request line) and idle ones
// (a first byte, then nothing: one that sends nothing is not handed to the door yet) hold none of the program's requests: they are answered while every such connection is still
// held, none of them closed for it. Each is closed at its deadline counted from its start, however
// its bytes trickle, and no sooner.
TEST_F(DemoDoorTest, SlowAndIdleConnectionsWithoutTheKeyHoldNoneOfTheProgramsRequests) {
    constexpr size_t kSlow = 24, kIdle = 50;
    const std::string line = "POST /rest/score/queryScore HTTP/1.1\r\n";
    struct Connection {
        int fd;
        Steady::time_point started;
        std::atomic<double> endedAfter{-1};
    };
    std::vector<std::unique_ptr<Connection>> slow, idle;
    for (size_t i = 0; i < kSlow; ++i) slow.push_back(std::make_unique<Connection>(connectTo(portOf(service)), Steady::now()));
    for (size_t i = 0; i < kIdle; ++i) {
        idle.push_back(std::make_unique<Connection>(connectTo(portOf(service)), Steady::now()));
        ASSERT_EQ(sendSome(idle.back()->fd, "P"), 1u);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (size_t tick = 0; !done; ++tick) {
            for (auto* group : {&slow, &idle}) {
                for (auto& c : *group) {
                    if (c->endedAfter >= 0) continue;
                    if (endedByService(c->fd)) {
                        c->endedAfter = secondsSince(c->started);
                    } else if (group == &slow && tick % 20 == 0) {
                        sendSome(c->fd, line.substr((tick / 20) % line.size(), 1));
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    ASSERT_TRUE(within([&] { return service.doorCounts().now.waiting == kSlow + kIdle; }));
    for (const char* path : {DemoService::kWalletPath, DemoService::kScorePath}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(programAsks(path), "1000");
        const auto counts = service.doorCounts();
        EXPECT_EQ(counts.now.waiting, kSlow + kIdle);
        EXPECT_EQ(counts.expired + counts.pushedOut, 0u);
    }
    const auto allEnded = [&] {
        for (auto* group : {&slow, &idle}) {
            for (const auto& c : *group) {
                if (c->endedAfter < 0) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(within(allEnded));
    done = true;
    trickle.join();
    EXPECT_EQ(service.doorCounts().expired, kSlow + kIdle);
    for (auto* group : {&slow, &idle}) {
        for (const auto& c : *group) {
            // A lower bound only: a busy machine makes it later, never sooner.
            EXPECT_GE(c->endedAfter, Door::kRequestDeadline) << (group == &slow ? "slow" : "idle");
            ::close(c->fd);
        }
    }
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

// Each kind of connection the door holds stops at its bound, a few past it sent one after another:
// waiting for a request line (the oldest closed for the newer ones, the program's request answered
// beside them), refused and read on (every one refused, never more read on at once; the program's
// request answered beside them), with the key and not yet whole (the ones past it refused, 503).
TEST_F(DemoDoorTest, EveryKindOfConnectionItHoldsHasItsBound) {
    constexpr size_t kPast = 4;
    const std::string keyed = "POST /" + key + "/rest/score/queryScore HTTP/1.1\r\nContent-Length: 10\r\n\r\n";
    const struct {
        const char* kind;
        std::string sent;
        size_t bound;
        size_t demo::DoorHeld::*held;
        const char* status;  // what the ones past the bound read ("": closed unanswered, the oldest first)
        bool inTurn;         // each taken in before the next comes (else all at once: a refused one
                             // is read on only Door::kLinger, the bound must be met sooner)
    } kinds[] = {
        {"waiting for its request line", "P", Door::kMostWaiting, &demo::DoorHeld::waiting, "", true},
        {"refused and read on", "GET /rest/score/queryScore HTTP/1.1\r\n", Door::kMostLingering,
         &demo::DoorHeld::lingering, "HTTP/1.1 403 Forbidden", false},
        {"with the key, not yet whole", keyed, Door::kMostKeyed, &demo::DoorHeld::keyed, "HTTP/1.1 503 Service Unavailable",
         true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const size_t pushedBefore = service.doorCounts().pushedOut;
        std::vector<int> fds;
        for (size_t i = 0; i < k.bound + kPast; ++i) {
            fds.push_back(connectTo(portOf(service)));
            ASSERT_EQ(sendSome(fds.back(), k.sent), k.sent.size());
            if (!k.inTurn) continue;
            if (i >= k.bound && *k.status) {
                ASSERT_EQ(statusLine(fds.back(), 60), k.status) << i;
            } else {
                ASSERT_TRUE(within([&] {
                    const auto counts = service.doorCounts();
                    return counts.now.*k.held + counts.pushedOut - pushedBefore == i + 1;
                })) << i;
            }
            EXPECT_LE(service.doorCounts().most.*k.held, k.bound);
        }
        if (!k.inTurn) {
            for (size_t i = 0; i < fds.size(); ++i) EXPECT_EQ(statusLine(fds[i], 60), k.status) << i;
        }
        EXPECT_EQ(service.doorCounts().most.*k.held, k.bound);
        if (!*k.status) {
            EXPECT_EQ(service.doorCounts().pushedOut - pushedBefore, kPast);
            for (size_t i = 0; i < fds.size(); ++i) EXPECT_EQ(endedByService(fds[i]), i < kPast) << i;
        }
        if (k.held != &demo::DoorHeld::keyed) {
            EXPECT_EQ(programAsks(DemoService::kScorePath), "1000");
        }
        for (int fd : fds) ::close(fd);
        ASSERT_TRUE(within([&] { return service.doorCounts().now.descriptors() == 0; }));
    }
}

// A connection made before a crowd of others and whose request comes only after them is answered:
// the program's client connects first and writes its request a moment later, and however many
// keyless connections come in that moment, none of them pushes it out.
TEST_F(DemoDoorTest, AConnectionWhoseRequestComesAfterACrowdIsAnswered) {
    const int port = portOf(service);
    const int early = connectTo(port);
    std::vector<int> crowd;
    const std::string partial = "POST /rest/sc";  // a request line that never ends
    for (size_t i = 0; i < Door::kMostWaiting + 8; ++i) {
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
    EXPECT_LE(service.doorCounts().most.waiting, Door::kMostWaiting);
    ::close(early);
    for (int fd : crowd) ::close(fd);
}

// With no descriptor left to the process, the door does not try to accept again at once (its
// thread would turn at full speed): it pauses, the connections waiting in the listener's queue
// meanwhile, and takes them in once descriptors are there again. The program's request is then
// answered.
TEST_F(DemoDoorTest, AtTheDescriptorLimitAcceptingPauses) {
    size_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
    const DescriptorLimit few(rlim_t(open) + 16);  // a descriptor's number is below the limit: 16 more at most
    ASSERT_TRUE(few.set);
    constexpr int kConnections = 200;
    const int port = portOf(service);
    const pid_t holder = ::fork();  // its own descriptors: the connections it opens cost the door its own
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        few.restore();
        for (int i = 0; i < kConnections; ++i) {
            // A first byte: a connection that sends nothing is not handed to the door yet.
            [[maybe_unused]] auto sent = ::send(harness::connectLoopback(port), "P", 1, MSG_NOSIGNAL);
        }
        ::pause();
        ::_exit(0);
    }
    const bool paused = within([&] { return service.doorCounts().acceptPauses > 0; });
    const auto from = Steady::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t pauses = service.doorCounts().acceptPauses;
    const double elapsed = secondsSince(from);
    few.restore();
    EXPECT_TRUE(paused);
    // A bound a busy machine only lowers: one try a pause, and the one that found the limit.
    EXPECT_LE(pauses, 2 + size_t(elapsed / Door::kAcceptPause));
    EXPECT_TRUE(within([&] { return service.doorCounts().now.waiting == kConnections; }));
    EXPECT_EQ(programAsks(DemoService::kScorePath), "1000");
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

// A door closed as soon as it opened, again and again, closes every time: each worker hears that
// it closes, wherever it is on its way to wait for a request.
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
    const auto counts = service.doorCounts();
    EXPECT_LE(counts.most.waiting, Door::kMostWaiting);
    EXPECT_LE(counts.most.lingering, Door::kMostLingering);
    EXPECT_LE(counts.most.keyed, Door::kMostKeyed);
    EXPECT_LE(counts.mostDescriptors + 3, Door::kMostDescriptors);
}

}  // namespace
