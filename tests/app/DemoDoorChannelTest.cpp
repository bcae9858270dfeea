// The program's own channel to its embedded demo service: a Unix-domain socket in the member's
// home, which the program's requests and pictures take (the port stays for the browser's pages);
// where it is made and what it leaves, and what processes of the member's own user crowding it
// cost the program's requests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DemoDoorFixture.h"
#include "platform/net/LocalRoutes.h"
#include "platform/ui/Image.h"
#include "platform/vendor/ImageLoader.h"
#include "support/SocketFaults.h"

namespace doortest {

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
// answers on, a file of that name, or a socket another user left there, is left as it is, and the
// program reaches that service by its port.
TEST_F(DemoDoorTest, TheChannelIsInTheHomeWhateverItsPathAndTakesOnlyAStaleSocketsPlace) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("qv-door-home-" + std::to_string(::getpid())) / std::string(120, 'h');
    std::filesystem::create_directories(home);
    const std::string socketFile = (home / "demo-service.sock").string();
    ASSERT_GT(socketFile.size(), 107u) << "longer than a socket address holds";
    // A socket left by a program that ended without removing it.
    const auto leaveSocket = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const int folder = ::open(home.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        const std::string through = "/proc/self/fd/" + std::to_string(folder) + "/demo-service.sock";
        through.copy(where.sun_path, through.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        ::close(fd);
        ::close(folder);
    };
    leaveSocket();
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
    if (::geteuid() == 0) {
        std::filesystem::remove(socketFile);
        leaveSocket();
        ASSERT_EQ(::lchown(socketFile.c_str(), 65534, 65534), 0);
        {
            DemoService beside{std::string(BuildPaths::resourcesDir()) + "/demo"};
            beside.keepStateIn((home / "demo-service.json").string());
            ASSERT_FALSE(beside.start().empty());
            EXPECT_EQ(askAt(beside), "1000");
            EXPECT_EQ(beside.doorCounts().accepted, 1u) << "by its port";
        }
        struct stat st {};
        ASSERT_EQ(::lstat(socketFile.c_str(), &st), 0) << "another user's socket is left";
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_uid, 65534u);
    }
    std::error_code ignored;
    std::filesystem::remove_all(home.parent_path(), ignored);
}

// Processes of the member's own user connect to the program's channel as fast as they can, two and
// then eight, each shutting every connection at once or holding it: they fill the channel's queue
// faster than any one reader empties it, so a connection of the program's is often refused for a
// full queue (EAGAIN): the program's client meets such a refusal at least once (its connects to the
// channel counted). The door closes them all unread, and the program's client makes its
// connection again within its request's time: the member logs in, opens the wallet and tops up,
// every request answered. The first round that fails ends the test, and the flood with it.
TEST_F(DemoDoorTest, ProcessesCrowdingTheChannelHoldNoneOfTheProgramsRequests) {
    const std::string channel = pf::LocalRoutes::routeOf(service.baseUrl());
    ASSERT_FALSE(channel.empty()) << "the program reaches its service over its channel";
    // The program's connects to the channel (the crowd's, in processes of their own, are not seen).
    const harness::SocketFaults connects(channel);
    const std::vector<std::string> answered(4, "1000");
    for (const harness::FloodKind kind : {harness::kShutAtOnce, harness::kIdle}) {
        for (const int processes : {2, 8}) {
            SCOPED_TRACE(std::to_string(processes) + (kind == harness::kIdle ? " processes holding" : " processes shutting"));
            const size_t strangersBefore = service.doorCounts().strangers;
            const harness::Floods crowd(harness::FloodTarget::socket(channel), processes, kind);
            ASSERT_EQ(crowd.size(), size_t(processes));
            ASSERT_TRUE(within([&] { return service.doorCounts().strangers > strangersBefore + 1000; }))
                << "the crowd reaches the channel";
            const size_t channelledBefore = service.doorCounts().channelled;
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE("round " + std::to_string(round));
                ASSERT_EQ(logInOpenTheWalletAndTopUp(), answered);
            }
            EXPECT_EQ(service.doorCounts().channelled - channelledBefore, 12u) << "every request over the channel";
            EXPECT_EQ(service.doorCounts().accepted, 0u) << "none by the port";
        }
    }
    EXPECT_GE(connects.refusedForAFullQueue(), 1u) << "the program's client met a full queue";
}

// A socket at the channel's name that a program listens on without ever taking a connection, its
// queue full: the door's look whether someone listens there does not wait for room (a connect that
// waits would hold the start for ever). The socket is left as it is and the door has no channel.
TEST(DemoDoorChannel, ASocketWhoseListenerNeverAcceptsHoldsNoStart) {
    const PrivateFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "/door.sock";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    file.copy(where.sun_path, file.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // Its queue filled: a connection that does not wait is refused at once.
    std::vector<int> queued;
    for (int i = 0; i < 64; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) {
            queued.push_back(fd);
            continue;
        }
        ::close(fd);
        break;
    }
    ASSERT_LT(queued.size(), 64u) << "the queue is full";
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    Door door("key", [](const demo::DoorRequest&) { return demo::DoorReply{}; }, {});
    auto opened = std::async(std::launch::async, [&] { return door.openChannel(folder.path, "door.sock"); });
    const bool waited = opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready;  // a guard
    EXPECT_FALSE(waited) << "the door waited for room at a listener that never accepts";
    // A door that waits is let go: the listener's queue emptied until it returns.
    while (opened.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 0) > 0) ::close(::accept(listener, nullptr, nullptr));
    }
    EXPECT_EQ(opened.get(), "") << "a socket someone listens on is not taken";
    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "left as it was";
    for (const int fd : queued) ::close(fd);
    ::close(listener);
}

// Whether a door's close, its channel open, returns within `guardSeconds` (a guard against a hang,
// not a measure). The channel's thread waits there with no time-out, and the close shuts the
// channel, which ends that wait. Were the close to hang, a connection to the channel lets the thread
// go, so that the caller ends and says so.
bool aDoorsCloseEndsItsChannelsWait(double guardSeconds) {
    const PrivateFolder folder;
    if (folder.path.empty()) return false;
    Door door("key", [](const demo::DoorRequest&) { return demo::DoorReply{}; }, {});
    const std::string channel = door.openChannel(folder.path, "door.sock");
    if (channel.empty() || door.open() <= 0) return false;
    auto closed = std::async(std::launch::async, [&] { door.close(); });
    const bool inTime = closed.wait_for(std::chrono::duration<double>(guardSeconds)) == std::future_status::ready;
    while (closed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (const int fd = connectLocal(channel); fd >= 0) ::close(fd);
    }
    return inTime;
}

TEST(DemoDoorChannel, TheDoorsCloseEndsTheChannelsWait) {
    EXPECT_TRUE(aDoorsCloseEndsItsChannelsWait(10)) << "close waited at the channel";
}

// Every test here that starts the demo service or a door closes it at its end: were the close to
// wait at the channel, each of them would hang there, one after another. Checked once before any
// test runs; when it fails, it says so within seconds and no test runs.
class DoorsCloseBeforeAnyTest : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(aDoorsCloseEndsItsChannelsWait(10))
            << "a door's close waited at its channel: every test that closes a door would hang";
    }
};
[[maybe_unused]] const auto* const kDoorsCloseBeforeAnyTest = ::testing::AddGlobalTestEnvironment(new DoorsCloseBeforeAnyTest);

// When it closes, the door removes the channel's socket file it made, and only that one: a socket
// that took its place meanwhile (another program's, after the file was removed) is left.
TEST(DemoDoorChannel, AtCloseTheDoorRemovesItsOwnSocketAndNotOneThatReplacedIt) {
    const PrivateFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string file = folder.path + "/door.sock";
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "its own");
        Door door("key", [](const demo::DoorRequest&) { return demo::DoorReply{}; }, {});
        ASSERT_EQ(door.openChannel(folder.path, "door.sock"), file);
        ASSERT_GT(door.open(), 0);
        int other = -1;
        if (replaced) {
            ASSERT_EQ(::unlink(file.c_str()), 0);
            other = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            file.copy(where.sun_path, file.size());
            ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        }
        door.close();
        EXPECT_EQ(std::filesystem::is_socket(file), replaced);
        if (other >= 0) ::close(other);
        std::filesystem::remove(file);
    }
}

// A service that keeps no state makes a private folder for its channel in the system's temporary
// folder ("qorvane-demo-…"), and its stop removes it.
TEST(DemoServiceChannel, AServiceThatKeepsNoStateRemovesTheFolderItMadeForItsChannel) {
    DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};
    ASSERT_FALSE(service.start().empty());
    const std::filesystem::path channel = pf::LocalRoutes::routeOf(service.baseUrl());
    ASSERT_FALSE(channel.empty());
    const std::filesystem::path made = channel.parent_path();
    EXPECT_EQ(made.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(made.filename().string().rfind("qorvane-demo-", 0), 0u) << made;
    EXPECT_TRUE(std::filesystem::is_directory(made));
    service.stop();
    EXPECT_FALSE(std::filesystem::exists(made)) << made;
}

}  // namespace doortest
