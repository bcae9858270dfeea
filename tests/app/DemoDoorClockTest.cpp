// The demo service's door alone, on its own clock (TurnClock), which the test moves: the bounds of
// each kind of connection from the network, the deadlines, the linger of a refused connection,
// the pauses at the descriptor limit, and the program's own connections beside them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DemoDoorFixture.h"
#include "support/SocketFaults.h"

namespace doortest {

// The door's clock in a test: it stands still until the test moves it. The door reads it once a
// turn, when its wait ends (and its channel's thread in a pause); the test counts those readings
// (turns), and can hold the door's thread at one of them: the turn then stands still with what its
// wait found not yet handled.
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
    // Until `thread` reads the clock once more (a guard against a hang, not a measure); returns as
    // soon as it has.
    bool awaitReadingBy(std::thread::id thread) {
        std::unique_lock<std::mutex> lock(mutex_);
        const size_t from = readings_;
        return changed_.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return readings_ > from && lastReader_ == thread; });
    }

private:
    Door::Clock::time_point read() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++readings_;
        lastReader_ = std::this_thread::get_id();
        changed_.notify_all();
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
    std::thread::id lastReader_;
};

// Descriptors taken to leave the process few, closed however the test leaves.
struct FillersClosed {
    std::vector<int>& fillers;
    ~FillersClosed() {
        for (const int fd : fillers) ::close(fd);
    }
};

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
        if (door) {
            EXPECT_TRUE(closesWhileItsClockStands()) << "the door's close waited for its clock";
        }
    }

    // Closes the door on a thread of its own, its clock standing still: whether the close returned
    // before any wait of a pause ran its time out once the door was closing (a pause that goes on
    // past the close waits 0.1 s of real time for a clock that does not move: then the clock is
    // moved on until the close has returned, so that the test ends and says so).
    bool closesWhileItsClockStands() {
        std::atomic<bool> closed{false};
        std::thread closing([&] {
            door->close();
            closed = true;
        });
        const bool ended = within([&] { return closed || counts().pausedPastClose > 0; });
        const bool atOnce = closed && counts().pausedPastClose == 0;
        while (!closed) {
            clock.advance(Door::kAcceptPause);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        closing.join();
        return ended && atOnce;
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
    // Counted from here: a connection of another process that reached the port (its number freed by
    // a door of another test) can have made the door pause already.
    const size_t before = counts().acceptPauses;
    {
        const DescriptorLimit few(16);  // below the 27 descriptors it waits on
        ASSERT_TRUE(few.set);
        ASSERT_TRUE(within([&] { return counts().acceptPauses >= before + 1; }));
        ASSERT_TRUE(passTurns(4));
        EXPECT_EQ(counts().acceptPauses, before + 1) << "no wait tried again while its clock stands still";
        clock.advance(0.1);
        ASSERT_TRUE(within([&] { return counts().acceptPauses >= before + 2; })) << "one try when the pause is over";
        ASSERT_TRUE(passTurns(4));
        EXPECT_EQ(counts().acceptPauses, before + 2);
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

// The channel's thread, when its wait at the channel or an accept there fails (no descriptor left,
// or any other error but an empty queue), does not try again at once (it would turn at full speed):
// it pauses kAcceptPause (0.1 s) of the door's clock, however long the clock stands still, and takes
// the connection waiting there once it can. The door's close ends such a pause at once, not at the
// pause's next look at the clock (0.1 s of real time later): no wait of the pause runs its time out
// once the door is closing.
TEST_F(DoorOnItsClock, TheChannelsThreadPausesForItsClockAfterAFailedWaitOrAccept) {
    using Fault = std::atomic<int> harness::SocketFaults::*;
    const struct {
        const char* what;
        Fault error;  // the call made to fail
        Fault tries;  // and its count
        int code;
    } cases[] = {
        {"an accept, no descriptor left", &harness::SocketFaults::acceptError, &harness::SocketFaults::accepts, EMFILE},
        {"an accept, a protocol error", &harness::SocketFaults::acceptError, &harness::SocketFaults::accepts, EPROTO},
        {"the wait, no memory", &harness::SocketFaults::pollError, &harness::SocketFaults::polls, ENOMEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open({.waiting = 4, .lingering = 4, .keyed = 4});
        harness::SocketFaults faults(channel);
        // The failure, met once the channel's thread is woken (its wait began before it was set).
        const auto failing = [&] {
            const size_t pauses = counts().channelPauses;
            faults.*c.error = c.code;
            const int wakes = programConnects();
            EXPECT_TRUE(within([&] { return counts().channelPauses == pauses + 1; }));
            return wakes;
        };
        // Nothing connects to the channel from here on but the program's connections.
        const int own = failing();
        ASSERT_EQ((faults.*c.tries).load(), 1);
        // The channel's thread reads the standing clock every 0.1 s of real time (the reading thread
        // every second): several readings, and no second try.
        for (int pause = 0; pause < 2; ++pause) {
            const size_t readings = clock.readings();
            ASSERT_TRUE(within([&] { return clock.readings() >= readings + 4; }));
            EXPECT_EQ((faults.*c.tries).load(), pause + 1) << "no try while its clock stands still";
            EXPECT_EQ(counts().channelPauses, size_t(pause + 1));
            if (pause == 0) {
                clock.advance(0.1);
                ASSERT_TRUE(within([&] { return faults.*c.tries >= 2; })) << "one try when the pause is over";
            }
        }
        faults.*c.error = 0;
        clock.advance(0.1);
        ASSERT_TRUE(within([&] { return counts().channelled == 1; }));
        ASSERT_EQ(sendSome(own, keyedWhole("/after")), keyedWhole("/after").size());
        EXPECT_EQ(statusLine(own, 60), "HTTP/1.1 200 OK");
        ::close(own);
        // In a pause again: closed just after its look at the clock, the door does not wait for the next.
        const int another = failing();
        ASSERT_EQ(counts().channelPauses, 3u);
        ASSERT_TRUE(clock.awaitReadingBy(faults.listenerThread.load()));
        EXPECT_TRUE(closesWhileItsClockStands()) << "the pause ended at once";
        EXPECT_EQ(counts().pausedPastClose, 0u);
        door.reset();
        ::close(another);
    }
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
    // Still held (the connections passTurns makes, which end at once, come and go beside it).
    EXPECT_TRUE(within([&] { return counts().now.own == 1; }));
    EXPECT_FALSE(endedByService(own));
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

}  // namespace doortest
