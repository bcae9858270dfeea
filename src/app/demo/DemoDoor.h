#pragma once
// The demo service's door: its HTTP/1.1 server on 127.0.0.1 (an ephemeral port), one request a
// connection. Every address of the service begins with "/<key>/"; what another process of the
// machine sends without it must never cost the program's own requests anything:
//   - one thread reads every connection as its bytes come (poll), so a slow or idle connection
//     holds no other; a connection that has not sent its whole request kRequestDeadline seconds
//     after it was accepted is closed, however it trickles;
//   - a request whose path does not begin with the key is refused (403) as soon as its request
//     line is read, before its headers and body: nothing more of it is kept;
//   - a body is read only when its length is declared (Content-Length) and within kBodyBudget;
//     a larger one is refused (413) from its declared length, unread;
//   - a whole request is answered by one of kWorkers threads, which write the reply and close.
// The key is compared whole, in constant time, once the request line is read: no part of it is
// told by when a connection is refused.
//
// A connection reaches the door only once its first bytes have come (TCP_DEFER_ACCEPT): one that
// stays silent stays in the system's queue, costing the door nothing, for kSilentDeferral seconds
// (rounded up to the system's retries, 7 s for 5) and is handed over then. The program writes its
// request as soon as it has connected, so its own connection comes with its request line in it
// and is never one of those waiting for it, whatever keyless connections crowd there.
//
// Every kind of connection the door holds has its bound, so that the descriptors it shares with
// the program (its own requests, its files) are never all the door's:
//   - waiting for its request line: kMostWaiting. A connection is read as soon as it is accepted
//     (a request line already there is read on at once), and past the bound the oldest still
//     waiting is read once more and, if its request line has not come, closed;
//   - refused, its refusal sent and what it still sends read and dropped for a moment (so that it
//     reads the refusal rather than a reset): kMostLingering, the oldest closed first;
//   - with the key, from its request line until its reply is written: kMostKeyed; one more is
//     refused (503). Only the program has the key.
// So the door holds at most kMostDescriptors descriptors (with its listener and its wake pipe).
// Accepting pauses for kAcceptPause when no descriptor is left (the connections wait in the
// listener's queue meanwhile), rather than trying again at once.
#include <atomic>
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

    static constexpr double kRequestDeadline = 5;                 // seconds from the connection's start
    static constexpr double kSilentDeferral = 5;                  // seconds a silent connection stays the system's
    static constexpr double kLinger = 1;                          // seconds a refused connection is read on
    static constexpr double kAcceptPause = 0.1;                   // seconds, when no descriptor is left
    static constexpr size_t kHeadBudget = 16 * 1024;              // the request line and headers
    static constexpr size_t kBodyBudget = 16 * 1024 * 1024;       // a declared body
    static constexpr size_t kMostWaiting = 256;                   // connections without a request line
    static constexpr size_t kMostLingering = 64;                  // refused connections read on
    static constexpr size_t kMostKeyed = 64;                      // requests with the key, read or answered
    static constexpr size_t kMostDescriptors = kMostWaiting + kMostLingering + kMostKeyed + 3;
    static constexpr int kWorkers = 4;

    // `refused` answers a request without the key.
    Door(std::string key, Handler handler, DoorReply refused);
    ~Door();
    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    // Listens on 127.0.0.1 and starts the threads; the port, or 0 when none could be bound.
    int open();
    // Stops reading, answers nothing more and closes every connection; joins the threads.
    void close();

    // What the door holds now, the most it held at once, and what it closed for its bounds.
    DoorCounts counts() const;

private:
    struct Connection;
    enum Kind { kWaiting, kKeyed, kLingering, kKinds };
    void readLoop();
    void work();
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

    const std::string key_;
    const Handler handler_;
    const DoorReply refused_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::thread reader_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::pair<int, DoorRequest>> queue_;  // whole requests and their connections
    std::atomic<bool> closing_{false};
    std::vector<std::unique_ptr<Connection>> open_;  // the reading thread's, in the order they came
    mutable std::mutex countsMutex_;
    DoorCounts counts_;
};

}  // namespace demo
