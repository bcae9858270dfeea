// The embedded demo service's door at its port, as another process of the machine meets it: raw
// connections without the service's key (slow, idle, with large bodies, floods of them) beside the
// program's own requests, which come over the door's channel (DemoDoorChannelTest.cpp). What takes
// time is held on what the door itself reports (its counts); the real times and memory are figures
// of the benchmark suite (bench/DoorBench.cpp).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "DemoDoorFixture.h"

namespace doortest {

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
    // The first round that fails ends the test (and the floods with it).
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::string> codes{programAsks(DemoService::kLoginPath, login)};
        for (const char* path : {DemoService::kScorePath, "member/queryMembCommonInfo", "tripmate/searchMate",
                                 DemoService::kWalletPath}) {
            codes.push_back(programAsks(path));
        }
        ASSERT_EQ(codes, std::vector<std::string>(5, "1000")) << "login, points, member info, mates, wallet";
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
            ASSERT_EQ(logInOpenTheWalletAndTopUp(), answered) << "the first round that fails ends the flood";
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
        ASSERT_EQ(logInOpenTheWalletAndTopUp(), answered) << "the first round that fails ends the flood";
    }
    const auto counts = limited.doorCounts();
    EXPECT_EQ(counts.most.waiting, 64u);
    EXPECT_LE(counts.mostDescriptors, 96u);
    EXPECT_EQ(counts.acceptPauses, 0u) << "the process never ran out of descriptors";
}

// Below 64 descriptors the door's share and the program's own starve each other: the service says
// so at its start and does not start; at 64 it starts.
TEST(DemoServiceDescriptors, ALimitTooLowToRunIsSaidAtTheStart) {
    for (const rlim_t soft : {rlim_t(20), rlim_t(63), rlim_t(64)}) {
        SCOPED_TRACE(soft);
        std::string base;
        std::string said;
        {
            const DescriptorLimit low(soft);
            ASSERT_TRUE(low.set);
            DemoService service{std::string(BuildPaths::resourcesDir()) + "/demo"};
            ::testing::internal::CaptureStderr();
            base = service.start();
            said = ::testing::internal::GetCapturedStderr();
        }
        if (soft < 64) {
            EXPECT_EQ(base, "");
            EXPECT_EQ(said, "qorvane: the descriptor limit (ulimit -n) is " + std::to_string(soft) +
                                ", too low for the demo service and the program's requests together; it needs 64 at least\n");
        } else {
            EXPECT_NE(base, "");
            EXPECT_EQ(said, "");
        }
    }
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

}  // namespace doortest
