// Requests to addresses under a local route go to the route's Unix-domain socket, through the real
// client: never to the network, never over a connection of the network (nor a network request over
// one of the route), and with the client's time-outs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LocalRoutes.h"
#include "support/FakeService.h"
#include "support/SocketFaults.h"

namespace {

// A server on a Unix-domain socket in a folder of its own, on one thread: it reads each request
// (its head; these requests have no body but a short form) and answers "routed", keeping the
// connection for more as HTTP/1.1 does; a silent one answers nothing and holds the request parked,
// as a local server holding a request does (RunLoop::parkIO), until the client closes. One made with
// a full queue takes no connection until serve(): its queue holds one, and a connection that does
// not wait is refused at once (EAGAIN).
class SocketServer {
public:
    explicit SocketServer(bool answers, bool fullQueue = false) : answers_(answers) {
        std::string made = (std::filesystem::temp_directory_path() / "qv-route-XXXXXX").string();
        if (!::mkdtemp(made.data())) return;
        folder_ = made;
        path = folder_ + "/s.sock";
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        path.copy(where.sun_path, std::min(path.size(), sizeof where.sun_path - 1));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
            ::listen(listener_, fullQueue ? 0 : 8) != 0) {
            return;
        }
        if (::pipe(stop_) != 0) return;
        if (!fullQueue) {
            serve();
            return;
        }
        for (int i = 0; i < 8; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
                full = errno == EAGAIN;
                ::close(fd);
                break;
            }
            queued_.push_back(fd);
        }
    }
    // Begins taking connections.
    void serve() {
        thread_ = std::thread([this] { serveLoop(); });
    }
    bool full = false;  // made with a full queue
    ~SocketServer() {
        if (thread_.joinable()) {
            [[maybe_unused]] auto n = ::write(stop_[1], "x", 1);
            thread_.join();
        }
        for (int fd : {listener_, stop_[0], stop_[1]}) {
            if (fd >= 0) ::close(fd);
        }
        for (const int fd : queued_) ::close(fd);
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    std::string path;

    int connections() const { return connections_; }
    int closedByClient() const { return closed_; }
    std::vector<std::string> requestLines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    void serveLoop() {
        struct Open {
            int fd;
            std::string read;
            bool parked = false;
        };
        std::vector<Open> open;
        for (;;) {
            std::vector<pollfd> polled{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (const auto& c : open) polled.push_back({c.fd, POLLIN, 0});
            if (::poll(polled.data(), polled.size(), -1) < 0) continue;
            if (polled[0].revents) break;
            for (size_t i = 0; i < open.size(); ++i) {
                if (!polled[i + 2].revents) continue;
                char buffer[4096];
                const ssize_t n = ::recv(open[i].fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    if (open[i].parked) pf::RunLoop::main().unparkIO();
                    ::close(open[i].fd);
                    open[i].fd = -1;
                    ++closed_;
                    continue;
                }
                open[i].read.append(buffer, size_t(n));
                const size_t end = open[i].read.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    lines_.push_back(open[i].read.substr(0, open[i].read.find("\r\n")));
                }
                open[i].read.clear();  // a short form's body, if any, is read with the head
                if (answers_) {
                    static const char reply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 6\r\n\r\nrouted";
                    [[maybe_unused]] auto sent = ::send(open[i].fd, reply, sizeof reply - 1, MSG_NOSIGNAL);
                } else if (!open[i].parked) {
                    open[i].parked = true;
                    pf::RunLoop::main().parkIO();
                }
            }
            std::erase_if(open, [](const Open& c) { return c.fd < 0; });
            if (polled[1].revents) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    open.push_back({fd, {}});
                    ++connections_;
                }
            }
        }
        for (const auto& c : open) {
            if (c.parked) pf::RunLoop::main().unparkIO();
            ::close(c.fd);
        }
    }

    const bool answers_;
    std::string folder_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::thread thread_;
    std::vector<int> queued_;  // the connections that fill a full queue
    std::atomic<int> connections_{0};
    std::atomic<int> closed_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class LocalRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
    }
    void TearDown() override { pf::resetAll(); }

    // The reply (or failure) a GET or a form post of `url` gets, after `seconds` of the clock.
    pf::HttpResponse get(const std::string& url, double timeout = 60, double seconds = 1) {
        std::vector<pf::HttpResponse> got;
        pf::HttpClient::shared()->get(url, {}, timeout, [&](const pf::HttpResponse& r) { got.push_back(r); });
        pf::RunLoop::main().pump(seconds);
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? pf::HttpResponse{} : got.front();
    }
    pf::HttpResponse post(const std::string& url) {
        std::vector<pf::HttpResponse> got;
        pf::HttpClient::shared()->postForm(url, {{"a", "1"}}, 60, [&](const pf::HttpResponse& r) { got.push_back(r); });
        pf::RunLoop::main().pump(1);
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? pf::HttpResponse{} : got.front();
    }

    harness::FakeService network{harness::FakeService::Scheme::Http, std::source_location::current()};
};

// Under the routed base, on the very host and port where a server of the network listens: the
// requests go to the route's socket (the network's server sees none); the route's connection, kept
// by its server, is never taken for an address outside the route, which goes to the network; once
// the route is removed, or forgotten at a reset, its addresses go to the network again.
TEST_F(LocalRoutesTest, AnAddressUnderTheRouteGoesToItsSocketAndNoOtherDoes) {
    SocketServer routed(true);
    ASSERT_FALSE(routed.path.empty());
    const std::string host = "http://127.0.0.1:" + std::to_string(network.port());
    network.reply("/in/a", pf::Value::makeDict({{"from", "network"}}));
    network.reply("outside", pf::Value::makeDict({{"from", "network"}}));
    pf::LocalRoutes::add(host + "/in/", routed.path);

    const auto first = get(host + "/in/a");
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "routed");
    const auto second = post(host + "/in/b?x=1");
    EXPECT_EQ(second.status, 200);
    EXPECT_EQ(second.body, "routed");
    EXPECT_EQ(routed.requestLines(), (std::vector<std::string>{"GET /in/a HTTP/1.1", "POST /in/b?x=1 HTTP/1.1"}));
    EXPECT_EQ(network.requestCount(), 0u);

    // An address outside the route, while the route's connection is kept open.
    const auto outside = post(network.baseUrl() + "outside");
    EXPECT_EQ(outside.status, 200);
    EXPECT_EQ(network.requestCount("outside"), 1u);
    EXPECT_EQ(routed.requestLines().size(), 2u);

    pf::LocalRoutes::remove(host + "/in/");
    EXPECT_NE(get(host + "/in/a").body, "routed");
    EXPECT_EQ(network.requestCount("/in/a"), 1u);
    pf::LocalRoutes::add(host + "/in/", routed.path);
    EXPECT_EQ(get(host + "/in/a").body, "routed");
    pf::resetAll();
    pf::Clock::useVirtual();
    EXPECT_NE(get(host + "/in/a").body, "routed");
    EXPECT_EQ(network.requestCount("/in/a"), 2u);
    EXPECT_EQ(routed.requestLines().size(), 3u);
}

// A base must end with "/": one without it is not taken, so that "…/in" cannot route "…/inner" nor
// "…/in/a"; every such address goes to the network.
TEST_F(LocalRoutesTest, ABaseWithoutItsFinalSlashIsNotTaken) {
    SocketServer routed(true);
    ASSERT_FALSE(routed.path.empty());
    const std::string host = "http://127.0.0.1:" + std::to_string(network.port());
    network.reply("/inner", pf::Value::makeDict({{"from", "network"}}));
    network.reply("/in/a", pf::Value::makeDict({{"from", "network"}}));
    pf::LocalRoutes::add(host + "/in", routed.path);
    EXPECT_EQ(pf::LocalRoutes::routeOf(host + "/in/a"), "");
    EXPECT_NE(get(host + "/inner").body, "routed");
    EXPECT_NE(get(host + "/in/a").body, "routed");
    EXPECT_EQ(network.requestCount("/inner"), 1u);
    EXPECT_EQ(network.requestCount("/in/a"), 1u);
    EXPECT_EQ(routed.connections(), 0);
}

// A connection refused because the socket's queue is full (EAGAIN: a crowd of other processes
// connecting there) is made again within the request's time: the request is answered once the
// server takes connections again. With no room all along, it ends at its time-out, not as a
// connection that could not be made. A request that failed before on a socket that is not there
// (the system's error of its own) changes nothing of it.
TEST_F(LocalRoutesTest, AConnectionRefusedForAFullQueueIsMadeAgainWithinTheRequestsTime) {
    pf::LocalRoutes::add("http://127.0.0.1:9/gone/", "/nonexistent-qv-route/s.sock");
    EXPECT_EQ(get("http://127.0.0.1:9/gone/x").error, pf::HttpError::Connection);

    SocketServer crowded(true, /*fullQueue=*/true);
    ASSERT_TRUE(crowded.full);
    pf::LocalRoutes::add("http://127.0.0.1:9/crowded/", crowded.path);
    std::vector<pf::HttpResponse> got;
    pf::HttpClient::shared()->get("http://127.0.0.1:9/crowded/a", {}, 60, [&](const pf::HttpResponse& r) { got.push_back(r); });
    // Refused meanwhile, again and again (real time: the client's I/O thread tries on its own; the
    // clock waits for them a short real while at each step, as they never settle).
    const double settleLimit = pf::RunLoop::main().settleLimit;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pf::RunLoop::main().settleLimit = 0.05;
    pf::RunLoop::main().pump(0.1);
    pf::RunLoop::main().settleLimit = settleLimit;
    EXPECT_TRUE(got.empty()) << "still being tried";
    crowded.serve();
    pf::RunLoop::main().pump(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, "routed");

    SocketServer full(true, /*fullQueue=*/true);
    ASSERT_TRUE(full.full);
    pf::LocalRoutes::add("http://127.0.0.1:9/full/", full.path);
    pf::RunLoop::main().settleLimit = 0.05;
    const auto late = get("http://127.0.0.1:9/full/a", 5, 6);
    pf::RunLoop::main().settleLimit = settleLimit;
    EXPECT_EQ(late.error, pf::HttpError::Timeout);
}

// A queue that stays full (a listener that never takes a connection): the client makes the
// connection again after pauses that grow, 2, 4, 8, 16 and 32 ms and then 50 ms each, and none once
// the request's second is over, counted from its start in real time (the client's clock stands
// still here, so its own time-out never comes): the request then ends as timed out, by itself.
TEST_F(LocalRoutesTest, AFullQueueIsTriedAgainAfterGrowingPausesAndNotPastTheRequestsTime) {
    using Steady = std::chrono::steady_clock;
    SocketServer full(true, /*fullQueue=*/true);
    ASSERT_TRUE(full.full);
    const harness::SocketFaults faults(full.path);
    pf::LocalRoutes::add("http://127.0.0.1:9/full/", full.path);
    std::vector<pf::HttpResponse> got;
    Steady::time_point ended{};
    const auto asked = Steady::now();
    pf::HttpClient::shared()->get("http://127.0.0.1:9/full/a", {}, 1, [&](const pf::HttpResponse& r) {
        got.push_back(r);
        ended = Steady::now();
    });
    pf::RunLoop::main().settle();  // real time only (its limit a guard against a request never ended)
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, pf::HttpError::Timeout);
    EXPECT_GE(ended - asked, std::chrono::seconds(1)) << "not given up before its time";
    const auto connects = faults.connects();
    // At most 24 fit in the second (at 0, 2, 6, 14, 30 and 62 ms, then every 50 ms to 962 ms), and
    // ten even on a slow machine; pauses doubling without end would leave room for 9 (the tenth at
    // 1,022 ms).
    EXPECT_LE(connects.size(), 24u);
    EXPECT_GE(connects.size(), 10u);
    const std::vector<int> pauses{2, 4, 8, 16, 32, 50, 50, 50};
    for (size_t i = 0; i < connects.size(); ++i) {
        EXPECT_EQ(connects[i].error, EAGAIN) << "try " << i;
        if (i == 0) continue;
        const int least = pauses[std::min(i - 1, pauses.size() - 1)];
        EXPECT_GE(connects[i].at - connects[i - 1].at, std::chrono::milliseconds(least)) << "before try " << i;
    }
}

// A download refused for a full queue is tried again like any request, each try writing afresh
// beside its destination: given up (at its time-out, or cancelled) it leaves nothing in the folder,
// no temporary file of a try; taken at last, the reply is at the destination alone.
TEST_F(LocalRoutesTest, ADownloadGivenUpOnAFullQueueLeavesNoPartFile) {
    enum class End { TimedOut, Cancelled, Taken };
    const struct {
        const char* what;
        End end;
        pf::HttpError error;
        std::vector<std::string> left;  // in the destination's folder
    } cases[] = {
        {"timed out", End::TimedOut, pf::HttpError::Timeout, {}},
        {"cancelled", End::Cancelled, pf::HttpError::Cancelled, {}},
        {"taken at last", End::Taken, pf::HttpError::None, {"picture.png routed"}},
    };
    const double settleLimit = pf::RunLoop::main().settleLimit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SocketServer full(true, /*fullQueue=*/true);
        ASSERT_TRUE(full.full);
        const harness::SocketFaults faults(full.path);
        pf::LocalRoutes::add("http://127.0.0.1:9/full/", full.path);
        const std::filesystem::path folder = std::filesystem::path(full.path).parent_path() / "downloads";
        std::vector<pf::HttpResponse> got;
        const auto task = pf::HttpClient::shared()->download(
            "http://127.0.0.1:9/full/picture.png", (folder / "picture.png").string(), {},
            [&](const pf::HttpResponse& r) { got.push_back(r); }, c.end == End::TimedOut ? 1 : 60);
        // Refused meanwhile, again and again (real time: the client's I/O thread tries on its own).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a guard, not a measure
        while (faults.refusedForAFullQueue() < 3 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(faults.refusedForAFullQueue(), 3u);
        if (c.end == End::TimedOut) {
            pf::RunLoop::main().settle();  // real time only, as the tries are counted
        } else {
            if (c.end == End::Cancelled) task->cancel();
            if (c.end == End::Taken) full.serve();
            pf::RunLoop::main().settleLimit = 5;  // a guard, not a measure
            pf::RunLoop::main().pump(1);
            pf::RunLoop::main().settleLimit = settleLimit;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].error, c.error);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            left.push_back(entry.path().filename().string() + " " + std::string(std::istreambuf_iterator<char>(in), {}));
        }
        EXPECT_EQ(left, c.left);
    }
}

// A connection refused for anything but a full queue is not tried again: a socket file that is not
// there, one no one listens on, and no descriptor left to open a socket with each end the request
// at once as a connection that could not be made, after one connect (none without a descriptor).
TEST_F(LocalRoutesTest, AConnectionRefusedForAnythingButAFullQueueIsNotTriedAgain) {
    SocketServer gone(true);
    ASSERT_FALSE(gone.path.empty());
    const std::string missing = gone.path + ".gone";
    // A socket bound where no one listens.
    const std::string unheard = gone.path + ".unheard";
    const int bound = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    unheard.copy(where.sun_path, unheard.size());
    ASSERT_EQ(::bind(bound, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    struct Case {
        const char* what;
        std::string path;
        bool descriptorsLeft;
        std::vector<int> errors;  // of each connect
    };
    for (const Case& c : {Case{"not there", missing, true, {ENOENT}}, Case{"no one listens", unheard, true, {ECONNREFUSED}},
                          Case{"no descriptor left", unheard, false, {}}}) {
        SCOPED_TRACE(c.what);
        const harness::SocketFaults faults(c.path);
        pf::LocalRoutes::add("http://127.0.0.1:9/refused/", c.path);
        std::vector<pf::HttpResponse> got;
        {
            // Without a descriptor: the limit lowered to a little above those open, the rest taken.
            rlimit was{};
            ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
            std::vector<int> fillers;
            if (!c.descriptorsLeft) {
                rlimit few = was;
                few.rlim_cur = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}) + 16;
                ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
                for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
            }
            // Short, so that a request tried again until its time ends soon as well.
            pf::HttpClient::shared()->get("http://127.0.0.1:9/refused/a", {}, 1, [&](const pf::HttpResponse& r) { got.push_back(r); });
            pf::RunLoop::main().settle();
            for (const int fd : fillers) ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &was);
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].error, pf::HttpError::Connection);
        std::vector<int> errors;
        for (const auto& connect : faults.connects()) errors.push_back(connect.error);
        EXPECT_EQ(errors, c.errors);
    }
    ::close(bound);
}

// A request over a route that is never answered ends at its time-out on the client's clock, and its
// connection is closed; a route whose socket is not there fails the request as a connection that
// could not be made.
TEST_F(LocalRoutesTest, ARouteHasTheClientsTimeOutsAndFailures) {
    SocketServer silent(false);
    ASSERT_FALSE(silent.path.empty());
    pf::LocalRoutes::add("http://127.0.0.1:9/quiet/", silent.path);
    const auto late = get("http://127.0.0.1:9/quiet/x", 5, 6);
    EXPECT_EQ(late.error, pf::HttpError::Timeout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // a guard, not a measure
    while (silent.closedByClient() < 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(silent.closedByClient(), 1);
    EXPECT_EQ(silent.connections(), 1);

    pf::LocalRoutes::add("http://127.0.0.1:9/gone/", silent.path + ".gone");
    EXPECT_EQ(get("http://127.0.0.1:9/gone/x").error, pf::HttpError::Connection);
}

}  // namespace
