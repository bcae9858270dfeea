#pragma once
// FakeService: the platform's REST service, played by a local HTTP server on 127.0.0.1 with
// an ephemeral port. Replies are scripted per path; every request is recorded.
//
// Paths: a request under the base ("/rest/member/login") is known by its path after the base
// ("member/login"); any other request by its absolute path ("/pay/alipay/gopay", "/pic/a.png").
//
// Every path a test lets the application ask for is scripted: a request for a path that no
// reply, sequence, redirect, drop or delay names is a stray. It gets a 404 with a JSON refusal,
// and when the service goes (at the end of the test) the strays are handed to the stray
// reporter, which in the test programs fails the test naming each one (tests/support/gtest).
// A test that must show a path never came asserts requestCount(path) == 0.
//
// Delays wait for pf::Clock time (virtual in tests): the server thread parks its I/O until the
// reply's due time (RunLoop::parkIO(due)), so pump() stops the clock there and settling then
// waits for the reply to arrive. A delayed reply whose client has gone away (time-out, cancel)
// is abandoned at once.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"

namespace harness {

struct RecordedPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::vector<unsigned char> bytes;
};

struct RecordedRequest {
    std::string method;
    std::string path;  // as described above
    // Decoded form fields (URL query, form body and multipart text parts): one string per key,
    // repeated "key[]" entries as an array under "key", in order.
    pf::Value fields;
    std::vector<std::pair<std::string, std::string>> pairs;  // the same, as sent, in order
    std::vector<RecordedPart> parts;                        // multipart file parts, in order
    std::map<std::string, std::string> headers;             // names in lower case
    std::string body;                                       // the raw body of non-multipart requests
    bool signatureValid = false;                            // `sign` matches signatureOf(fields)
    double time = 0;                                        // pf::Clock::now() on arrival
    int remotePort = 0;                                     // the client's port: one per connection

    std::string header(const std::string& name) const;
};

// The fields a request carried without the envelope the service client adds to every request
// ("ai.*", "bi.*", "sign", "sid"), and their names.
pf::Value callerFields(const RecordedRequest& request);
std::set<std::string> ownFields(const RecordedRequest& request);

class FakeService {
public:
    // Https: the service answers over TLS with a self-signed certificate for 127.0.0.1 and
    // localhost, made when it starts, that no client trusts: a client that checks certificates
    // must refuse it before sending anything.
    enum class Scheme { Http, Https };

    // `madeAt` is where the test made the service: a stray is reported there.
    explicit FakeService(Scheme scheme = Scheme::Http, std::source_location madeAt = std::source_location::current());
    // How the service treats connections. By default a connection carries one request and the
    // server library's own number of workers answers.
    struct Connections {
        size_t requestsPerConnection = 1;  // requests one connection may carry before it is closed
        size_t workers = 0;                // connections served at once (0: the library's default)
        // Seconds a kept connection waits for its next request before it is closed (0: the
        // library's default, 5). A waiting connection's worker looks at its socket every 10 ms.
        long idleSeconds = 0;
    };
    FakeService(Scheme scheme, Connections connections,
                std::source_location madeAt = std::source_location::current());
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    int port() const;
    std::string rootUrl() const;  // "http://127.0.0.1:PORT/" ("https://…" for Scheme::Https)
    std::string baseUrl() const;  // "http://127.0.0.1:PORT/rest/"
    // Full address of an absolute path outside the base ("/pic/a.png").
    std::string url(const std::string& absolutePath) const;

    // Scripts. Each replaces what the path had (the delay is kept).
    void reply(const std::string& path, const pf::Value& json);
    void replyRaw(const std::string& path, int status, std::string body,
                  std::string contentType = "application/json;charset=UTF-8");
    // A redirect: the status (301, 302, 303, 307, 308) with a Location header.
    void redirect(const std::string& path, int status, const std::string& location);
    // One reply per request in turn; the last one then answers every further request.
    void replySequence(const std::string& path, const std::vector<pf::Value>& replies);
    // Closes the connection without a reply.
    void drop(const std::string& path);
    // Holds every reply of the path for this many (virtual) seconds; 0 removes the delay.
    void delay(const std::string& path, double virtualSeconds);

    // Member rules the service keeps for a path. A request whose field `key` names a member other
    // than its envelope's `bi.mi` gets kOtherMemberReply (whatever the path's script). Each key
    // named for a path is checked.
    void refuseOtherMember(const std::string& path, const std::string& key);
    // A claim credited once per member: a request repeating the `key` value an earlier request of
    // the same `bi.mi` made gets kClaimedReply.
    void creditOncePerMember(const std::string& path, const std::string& key);
    // Things a member owns, named by id (a post, a comment): a request whose field `key` holds an
    // id of `owners` (id → member) that another member than its envelope's `bi.mi` owns gets
    // kOtherMemberReply. Ids the map does not name pass.
    void refuseUnlessOwner(const std::string& path, const std::string& key, std::map<std::string, std::string> owners);
    static constexpr const char* kOtherMemberReply = R"({"result":{"code":"2002","msg":"会员信息不符"}})";
    static constexpr const char* kClaimedReply = R"({"result":{"code":"2003","msg":"任务已完成"}})";

    // When on, a request whose `sign` does not match gets {"result":{"code":"9999","msg":"sign error"}}.
    void expectSignature(bool on = true);
    // Upper-case hexadecimal MD5 of every string value and every string element of array values,
    // concatenated in case-insensitive key order, leaving out `sign` and `sid`.
    static std::string signatureOf(const pf::Value& fields);

    // Recorded requests; an empty path means all of them.
    std::vector<RecordedRequest> requests(const std::string& path = "") const;
    std::optional<RecordedRequest> lastRequest(const std::string& path = "") const;
    size_t requestCount(const std::string& path = "") const;
    // Blocks (real time) until `count` requests for the path have been recorded.
    bool waitForRequest(const std::string& path, size_t count = 1, double realSeconds = 5) const;
    void clearRequests();

    // Answers each of these paths 404 with a JSON refusal, as a service without them would: the
    // script for a path the application asks for on its own (the security details, the home
    // pane's task state) whose answer the test does not need.
    void notFound(const std::vector<std::string>& paths);

    // The requests for paths no script named, in order (kept through clearRequests()).
    std::vector<RecordedRequest> strays() const;
    // Who hears of strays when a service goes: where the service was made and one text naming
    // each stray request (its method, path and own fields). The test programs fail the running
    // test there; without a reporter the text goes to stderr.
    using StrayReporter = void (*)(const std::source_location& madeAt, const std::string& strays);
    // Returns the reporter it replaces.
    static StrayReporter setStrayReporter(StrayReporter reporter);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace harness
