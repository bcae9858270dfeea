// The embedded demo service's door as another process of the machine meets it: raw connections
// without the service's key (slow, idle, with large bodies) beside the program's own requests.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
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
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// Sends what the socket takes of `text`; the bytes taken.
size_t sendSome(int fd, std::string_view text) {
    size_t taken = 0;
    while (taken < text.size()) {
        const ssize_t n = ::send(fd, text.data() + taken, text.size() - taken, MSG_NOSIGNAL);
        if (n <= 0) break;
        taken += size_t(n);
    }
    return taken;
}

// The first line the service answers on `fd` within `seconds` ("" when none came).
std::string statusLine(int fd, double seconds) {
    std::string got;
    const auto from = Steady::now();
    while (got.find("\r\n") == std::string::npos && secondsSince(from) < seconds) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, size_t(n));
    }
    return got.substr(0, got.find("\r\n"));
}

// Whether the service has ended the connection (what it sent before is read and dropped).
bool endedByService(int fd) {
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(::sysconf(_SC_PAGESIZE));
}

class DemoDoorTest : public ::testing::Test {
protected:
    pf::ScreenDriver driver;  // first: it resets the process and makes the sandbox
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};
    std::string key;

    void SetUp() override {
        ASSERT_FALSE(service.start().empty());
        service.applyTo(AppSettings::shared());
        harness::beginDemoSession(service);
        key = service.baseUrl().substr(("http://127.0.0.1:" + std::to_string(portOf(service)) + "/").size(), 32);
    }

    // The program's own request to `path` of its points base: the reply's code, and the real
    // seconds until it was handled.
    std::pair<std::string, double> programAsks(const std::string& path) {
        auto out = std::make_shared<harness::Outcome>();
        const auto from = Steady::now();
        ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + path, pf::Value::makeDict(),
                                            harness::recordInto(out));
        driver.runUntil([out] { return out->successes + out->failures > 0; }, 60);
        return {out->reply["result"]["code"].asString(), secondsSince(from)};
    }
};

// A request without the key is refused once its request line is there, before any header; a body
// larger than the budget is refused from the length its headers declare, before any of it comes.
// Each answer comes at once, long before the connection's deadline.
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
        const auto from = Steady::now();
        ASSERT_EQ(sendSome(fd, c.sent), c.sent.size());
        EXPECT_EQ(statusLine(fd, 2), c.status);
        EXPECT_LT(secondsSince(from), 1.0);
        ::close(fd);
    }
}

// Slow connections without the key (a byte a second, never a whole request line) and idle ones
// hold none of the program's requests, which are answered at once; each such connection is closed
// at its deadline counted from its start, however its bytes trickle.
TEST_F(DemoDoorTest, SlowAndIdleConnectionsWithoutTheKeyHoldNoneOfTheProgramsRequests) {
    constexpr int kSlow = 24, kIdle = 50;
    const std::string line = "POST /rest/score/queryScore HTTP/1.1\r\n";
    struct Connection {
        int fd;
        Steady::time_point started;
        double endedAfter = -1;
    };
    std::vector<Connection> slow, idle;
    for (int i = 0; i < kSlow; ++i) slow.push_back({connectTo(portOf(service)), Steady::now()});
    for (int i = 0; i < kIdle; ++i) idle.push_back({connectTo(portOf(service)), Steady::now()});
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (size_t tick = 0; !done; ++tick) {
            for (auto* group : {&slow, &idle}) {
                for (auto& c : *group) {
                    if (c.endedAfter >= 0) continue;
                    if (endedByService(c.fd)) {
                        c.endedAfter = secondsSince(c.started);
                    } else if (group == &slow && tick % 20 == 0) {
                        sendSome(c.fd, line.substr((tick / 20) % line.size(), 1));
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (const char* path : {"wallet/getWalletMoney", DemoService::kScorePath}) {
        SCOPED_TRACE(path);
        const auto [code, seconds] = programAsks(path);
        EXPECT_EQ(code, "1000");
        EXPECT_LT(seconds, 1.0);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(Door::kRequestDeadline + 0.5));
    done = true;
    trickle.join();
    for (auto* group : {&slow, &idle}) {
        for (const auto& c : *group) {
            EXPECT_GE(c.endedAfter, Door::kRequestDeadline - 0.1) << (group == &slow ? "slow" : "idle");
            EXPECT_LE(c.endedAfter, Door::kRequestDeadline + 1) << (group == &slow ? "slow" : "idle");
            ::close(c.fd);
        }
    }
}

// A 16 MB body without the key is refused at its request line and never read: the program's
// memory does not grow by it, and the connection ends before the body was taken.
TEST_F(DemoDoorTest, ABodyWithoutTheKeyIsRefusedUnreadAndCostsNoMemory) {
    const size_t before = residentBytes();
    std::atomic<size_t> most{before};
    std::atomic<bool> done{false};
    std::thread watch([&] {
        while (!done) {
            most = std::max(most.load(), residentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    constexpr size_t kBody = 16 * 1024 * 1024;
    const std::string chunk(64 * 1024, 'x');
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int fd = connectTo(portOf(service));
        const std::string head = "POST /rest/member/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                 "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n";
        ASSERT_EQ(sendSome(fd, head), head.size());
        EXPECT_EQ(statusLine(fd, 2), "HTTP/1.1 403 Forbidden");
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
    done = true;
    watch.join();
    EXPECT_LT(most - before, size_t(4) << 20) << "resident " << (before >> 20) << " MB, at most " << (most >> 20) << " MB";
}

}  // namespace
