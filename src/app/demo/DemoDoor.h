#pragma once
// The demo service's door: its HTTP/1.1 server, one request a connection, with two ways in:
//   - the program's own channel (openChannel()): a Unix-domain socket in a folder of the member's
//     alone (the program's home, 0700), which the program's HTTP client reaches through
//     pf::LocalRoutes. Other users cannot reach it; a thread of its own takes every connection
//     waiting there as it comes, without a bound a turn, and closes unread any from a process but
//     this one (its peer's credentials). No crowd at the other way in touches the channel; the
//     member's own processes can crowd the channel's queue, and a connection of the program's
//     refused for a full queue is made again by its client, after pauses growing to 50 ms,
//     within the request's time;
//   - a listener on 127.0.0.1 (an ephemeral port), for what the system's browser opens (the
//     payment pages) and for any other process of the machine that found the port.
// Every address of the service begins with "/<key>/", on either way in; what another process
// sends without it must never cost the program's requests anything:
//   - one thread reads every connection as its bytes come (poll), so a slow or idle connection
//     holds no other; a connection from the network that has not sent its whole request
//     kRequestDeadline seconds after it was accepted is closed, however it trickles;
//   - a request whose path does not begin with the key is refused (403) as soon as its request
//     line is read, before its headers and body: nothing more of it is kept;
//   - a body is read only when its length is declared (Content-Length) and within kBodyBudget;
//     a larger one is refused (413) from its declared length, unread;
//   - a whole request is answered by one of kWorkers threads, which write the reply and close.
// The key is compared whole, in constant time, once the request line is read: no part of it is
// told by when a connection is refused.
//
// A connection from the network reaches the door only once its first bytes have come
// (TCP_DEFER_ACCEPT): one that stays silent stays in the system's queue, costing the door nothing,
// for kSilentDeferral seconds (rounded up to the system's retries, 7 s for 5) and is handed over
// then.
//
// Every kind of connection from the network has its bound (counts().bounds, sized from the
// process's descriptor limit by boundsFor), so that the descriptors the door shares with the
// program (its own requests, two each over the channel: the client's end and the door's; its
// files) are never all the door's:
//   - waiting for its request line: `waiting`. A connection is read as soon as it is accepted
//     (a request line already there is read on at once); at the bound, before one more is
//     accepted, the oldest still waiting is read once more and, if its request line has not come,
//     closed;
//   - refused, its refusal sent and what it still sends read and dropped for kLinger seconds (so
//     that it reads the refusal rather than a reset): `lingering`, the oldest closed first;
//   - with the key, from its request line until its reply is written: `keyed`; one more is
//     refused (503).
// So the door holds at most bounds.descriptors() descriptors but the program's connections (with
// its own: listeners, wake pipe, the channel's folder), and takes at most kAcceptBatch connections
// from the listener in one turn before it reads the open ones again. The program's own connections are the
// program's share: their number is that of its requests under way, none has a deadline (a request
// the program gives up on is closed by its client), and none is pushed out or refused for a bound.
// With no descriptor left to the process, or when its wait (poll) fails, the door pauses for
// kAcceptPause of its clock (the connections waiting in the listener's queue meanwhile), rather
// than trying again at once; so does the channel's thread after any failure of its own wait or of
// an accept at the channel (an empty queue apart). The channel's thread waits at the channel with
// no time-out: close() shuts the channel, which ends that wait.
//
// The reading thread reads the door's clock once a turn, when its wait ends, and the channel's
// thread only in a pause (at least every kAcceptPause of real time); every time the door keeps (a
// deadline, the end of a pause) is of that clock, which a test may give it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/demo/DemoDoorCounts.h"
#include "app/demo/DemoReplies.h"

namespace demo {

// A request as the door hands it over, below the key.
struct DoorRequest {
    std::string method;                        // "GET", "POST"
    std::string path;                          // percent escapes decoded: "/rest/score/queryScore"
    Fields query;                              // the query's parameters, decoded
    std::string contentType;
    std::string body;
};

// The form fields of a request: an url-encoded body, or the parts of a multipart one (a part that
// is a file is counted in kFileCountField, its content left out).
Fields requestFields(const DoorRequest& request);

struct DoorReply {
    int status = 200;
    std::string contentType = "application/json;charset=UTF-8";
    std::string body;
};

class Door {
public:
    using Handler = std::function<DoorReply(const DoorRequest&)>;
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    static constexpr double kRequestDeadline = 5;                 // seconds from the connection's start
    static constexpr double kSilentDeferral = 5;                  // seconds a silent connection stays the system's
    static constexpr double kLinger = 1;                          // seconds a refused connection is read on
    static constexpr double kAcceptPause = 0.1;                   // seconds, when no descriptor is left (or a wait failed)
    static constexpr size_t kHeadBudget = 16 * 1024;              // the request line and headers
    static constexpr size_t kBodyBudget = 16 * 1024 * 1024;       // a declared body
    // The bounds at a descriptor limit of 1,024 or more: the most the door ever holds.
    static constexpr size_t kMostWaiting = 256;                   // connections without a request line
    static constexpr size_t kMostLingering = 64;                  // refused connections read on
    static constexpr size_t kMostKeyed = 64;                      // requests with the key, read or answered
    static constexpr size_t kMostDescriptors = kMostWaiting + kMostLingering + kMostKeyed + DoorBounds::kOwnDescriptors;
    static constexpr int kAcceptBatch = 64;                       // connections accepted in one turn
    static constexpr int kWorkers = 4;

    // The bounds at the descriptor limit `limit`: the connections of others take three eighths of
    // it at most (384 at the common 1,024, and never more), two thirds of them waiting for their
    // request line, a sixth lingering and a sixth with the key (one of each at least). The rest of
    // the limit, less the door's listener and wake pipe, is the program's.
    static DoorBounds boundsFor(size_t limit);
    // The bounds at the process's descriptor limit (its soft RLIMIT_NOFILE) now.
    static DoorBounds boundsOfThisProcess();

    // `refused` answers a request without the key. `now` is the door's clock (the steady clock
    // when empty).
    Door(std::string key, Handler handler, DoorReply refused, DoorBounds bounds = boundsOfThisProcess(), Now now = {});
    ~Door();
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    // Listens on 127.0.0.1 (`port`, or an ephemeral port when 0), answering nothing yet: every
    // descriptor the door needs besides its channel is made here. The port, or 0 when none could be
    // bound (errno says why). A door that listens already gives its port.
    int listen(int port = 0);
    // Listens (listen()) and starts the threads; the port, or 0 when none could be bound (errno
    // says why). Once listen() has given a port, open() gives it too.
    int open();
    // Before open(): the program's channel, a Unix-domain socket `name` in `folder` (a folder of
    // the member's alone). The address the program connects to (the socket's path, or, when that
    // is longer than a socket address holds, the same file reached through the folder held open),
    // or "" when there is none: a socket of this user's left there by a program no longer running is
    // replaced, one a running program answers on, or anything else of that name, is left as it is.
    // The socket file is made 0600, whatever the process's umask.
    std::string openChannel(const std::string& folder, const std::string& name);
    // Stops reading, answers nothing more and closes every connection; joins the threads.
    void close();

    // What the door holds now, the most it held at once, and what it closed for its bounds.
    DoorCounts counts() const;

private:
    struct Connection;
    enum Kind { kWaiting, kKeyed, kLingering, kOwn, kKinds };
    void readLoop();
    void work();
    // The channel's thread: takes every connection that waits at the channel as it comes, closes
    // any but the program's own unread and hands those to the reading thread (through the wake
    // pipe).
    void drainChannel();
    // The channel's thread after a failure (of its wait or of an accept): kAcceptPause of the
    // door's clock, or until the door closes.
    void pauseChannel();
    // The reading thread takes in the program's connections handed over.
    void takeChannelled();
    // Before one more connection is accepted at the waiting bound: the oldest still waiting is read
    // once more and closed if its request line has not come.
    void makeRoomToWait();
    // Reads what the connection has; false when it is done with (handed over or closed).
    bool readFrom(Connection& c);
    void refuse(Connection& c, const DoorReply& reply);
    void handOver(Connection& c);
    // Closes the connection (it is swept from the open ones afterwards).
    void shut(Connection& c);
    // Moves a connection from one kind to another (kKinds: none), and the bytes it buffers.
    void count(Kind from, Kind to);
    void countBytes(long change);
    // Forgets the connections closed or handed over.
    void sweep();

    struct Handed {
        int fd = -1;
        DoorRequest request;
        Kind kind = kKeyed;  // as it is counted until it is answered
    };

    const std::string key_;
    const Handler handler_;
    const DoorReply refused_;
    const DoorBounds bounds_;
    const Now now_;
    Clock::time_point turn_{};  // the reading thread's time of this turn
    int listener_ = -1;
    int port_ = 0;  // the listener's, once it listens
    int wake_[2] = {-1, -1};
    int channel_ = -1;           // the channel's listener
    int channelFolder_ = -1;     // its folder, held open when its path is long
    std::string channelFile_;    // the socket's file, removed when the door closes
    unsigned long channelInode_ = 0;
    std::thread reader_;
    std::thread drainer_;               // the channel's
    std::mutex channelledMutex_;
    std::vector<int> channelled_;       // the program's connections, accepted and not yet taken in
    std::mutex channelPauseMutex_;
    std::condition_variable channelPaused_;  // wakes the channel's thread from a pause (close())
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Handed> queue_;  // whole requests and their connections
    std::atomic<bool> closing_{false};
    std::vector<std::unique_ptr<Connection>> open_;  // the reading thread's, in the order they came
    mutable std::mutex countsMutex_;
    DoorCounts counts_;
};

}  // namespace demo
