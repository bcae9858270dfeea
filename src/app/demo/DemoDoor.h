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
//   - at most kMostWaiting connections wait for their request line at once (the oldest goes
//     first); a connection whose request line carries the key is read on;
//   - a whole request is answered by one of kWorkers threads, which write the reply and close.
// The key is compared whole, in constant time, once the request line is read: no part of it is
// told by when a connection is refused.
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
    static constexpr size_t kHeadBudget = 16 * 1024;              // the request line and headers
    static constexpr size_t kBodyBudget = 16 * 1024 * 1024;       // a declared body
    static constexpr size_t kMostWaiting = 256;                   // connections without a request line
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

private:
    struct Connection;
    void readLoop();
    void work();
    // Reads what the connection has; false when it is done with (handed over or closed).
    bool readFrom(Connection& c);
    void refuse(Connection& c, const DoorReply& reply);
    void handOver(Connection& c);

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
};

}  // namespace demo
