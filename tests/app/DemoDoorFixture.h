#pragma once
// What the tests of the embedded demo service's door share (DemoDoorPortTest.cpp: the port;
// DemoDoorChannelTest.cpp: the program's channel; DemoDoorClockTest.cpp: the door alone on its
// clock): raw connections as another process makes them, waits guarded against a hang, the
// process's descriptor limit for a while, and DemoDoorTest, a demo service started with the member
// logged in and the program's requests through its own client.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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

namespace doortest {

// The port of the service's base address ("http://127.0.0.1:PORT/KEY/rest/").
inline int portOf(const DemoService& service) {
    const std::string base = service.baseUrl();
    const size_t colon = base.find(':', std::string("http://").size());
    return std::stoi(base.substr(colon + 1));
}

using Steady = std::chrono::steady_clock;
using demo::Door;

inline double secondsSince(Steady::time_point from) { return std::chrono::duration<double>(Steady::now() - from).count(); }

inline int connectTo(int port) {
    const int fd = harness::connectLoopback(port);
    EXPECT_GE(fd, 0);
    return fd;
}

using harness::sendSome;
using harness::statusLine;

// Whether the service has ended the connection (what it sent before is read and dropped), or
// shut its side of it (a refused connection it still reads on).
inline bool endedByService(int fd) {
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
}

// Whether the service has closed the connection, not only shut its side: a byte sent is reset.
inline bool closedByService(int fd) {
    if (::send(fd, "x", 1, MSG_NOSIGNAL) < 0) return true;
    for (;;) {
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// Waits (a guard against a hang, not a measure) until `ready` holds; whether it did.
inline bool within(const std::function<bool()>& ready, double guardSeconds = 60) {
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
inline size_t openDescriptors() {
    size_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
    return open;
}

inline int connectLocal(const std::string& address) {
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

}  // namespace doortest
