// The Debian build of cpp-httplib is a compiled library built with these options; the header
// must see the same ones.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include "support/FakeService.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"

namespace harness {

using pf::Value;

namespace {

struct Reply {
    bool drop = false;
    int status = 200;
    std::string body;
    std::string contentType = "application/json;charset=UTF-8";
    std::vector<std::pair<std::string, std::string>> headers;
};

Reply jsonReply(int status, const Value& json) { return Reply{false, status, json.toJson(), "application/json;charset=UTF-8", {}}; }

Reply notFoundReply() {
    return jsonReply(404, Value::makeDict({{"result", Value::makeDict({{"code", "404"}, {"msg", "not found"}})}}));
}

bool isEnvelopeField(const std::string& key) {
    return pf::hasPrefix(key, "ai.") || pf::hasPrefix(key, "bi.") || key == "sign" || key == "sid";
}

std::string percentDecode(std::string_view s) { return pf::HttpClient::percentDecode(s, /*plusAsSpace=*/true); }

void addField(RecordedRequest& r, const std::string& key, const std::string& value) {
    r.pairs.emplace_back(key, value);
    if (pf::hasSuffix(key, "[]")) {
        std::string base = key.substr(0, key.size() - 2);
        Value& slot = r.fields.dict()[base];
        if (!slot.isArray()) slot = Value::makeArray();
        slot.push(value);
    } else {
        r.fields.set(key, value);
    }
}

void addQuery(RecordedRequest& r, std::string_view text) {
    for (const auto& item : pf::components(text, "&")) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string::npos) {
            addField(r, percentDecode(item), "");
        } else {
            addField(r, percentDecode(item.substr(0, eq)), percentDecode(item.substr(eq + 1)));
        }
    }
}

// A fresh key and a self-signed certificate for 127.0.0.1 and localhost, valid for a day.
bool makeSelfSignedCertificate(X509*& certificate, EVP_PKEY*& key) {
    key = EVP_EC_gen("P-256");
    certificate = X509_new();
    if (!key || !certificate) return false;
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    if (!names) return false;
    X509_add_ext(certificate, names, -1);
    X509_EXTENSION_free(names);
    return X509_sign(certificate, key, EVP_sha256()) > 0;
}

// Set once by the test program's main, before any test runs.
FakeService::StrayReporter strayReporter = nullptr;

int portOf(const sockaddr_storage& a) {
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
    return -1;
}

// The first socket of this process bound to `localPort` whose peer port is `remotePort`, or, with
// `remotePort` -1, that has no peer (a listening socket); -1 when there is none.
int socketOf(int localPort, int remotePort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    int found = -1;
    while (dirent* e = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0') continue;
        sockaddr_storage local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (getsockname(int(fd), reinterpret_cast<sockaddr*>(&local), &ll) != 0 || portOf(local) != localPort) continue;
        const bool hasPeer = getpeername(int(fd), reinterpret_cast<sockaddr*>(&peer), &pl) == 0;
        if (remotePort < 0 ? !hasPeer : hasPeer && portOf(peer) == remotePort) {
            found = int(fd);
            break;
        }
    }
    closedir(dir);
    return found;
}

// The server's socket of a connection, found by its two ports. The server library does not
// hand its sockets to handlers; the fake needs them to drop a connection and to notice a client
// that went away during a delay.
int connectionSocket(int localPort, int remotePort) { return socketOf(localPort, remotePort); }

// The listening socket of a port: bound to it and without a peer.
int listeningSocket(int localPort) { return socketOf(localPort, -1); }

bool peerClosed(int fd) {
    pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
    if (poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
    char c;
    return recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace

struct FakeService::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string scheme = "http";

    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::map<std::string, std::deque<Reply>> scripts;
    std::map<std::string, double> delays;
    bool checkSignature = false;
    std::map<std::string, std::vector<std::string>> memberKeys;  // path → fields naming the member
    std::map<std::string, std::string> claimKeys;               // path → field naming the claim
    // path → the field naming the thing and who owns each id of it
    std::map<std::string, std::pair<std::string, std::map<std::string, std::string>>> ownerKeys;
    std::map<std::string, std::set<std::string>> claimsMade;    // path → "member\nclaim"
    std::vector<RecordedRequest> log;
    std::vector<RecordedRequest> strays;
    std::atomic<bool> stopping{false};
    std::source_location madeAt;

    void handle(const httplib::Request& req, httplib::Response& res, std::string body,
                std::vector<httplib::MultipartFormData> items);
    void wait(double seconds, int fd);
};

Value callerFields(const RecordedRequest& request) {
    Value own = Value::makeDict();
    for (const auto& [key, value] : request.fields.dict()) {
        if (!isEnvelopeField(key)) own.set(key, value);
    }
    return own;
}

std::set<std::string> ownFields(const RecordedRequest& request) {
    const auto keys = callerFields(request).keys();
    return {keys.begin(), keys.end()};
}

std::string RecordedRequest::header(const std::string& name) const {
    auto it = headers.find(pf::toLower(name));
    return it == headers.end() ? std::string() : it->second;
}

void FakeService::Impl::handle(const httplib::Request& req, httplib::Response& res, std::string body,
                               std::vector<httplib::MultipartFormData> items) {
    RecordedRequest r;
    r.method = req.method;
    r.path = pf::hasPrefix(req.path, "/rest/") ? req.path.substr(6) : req.path;
    r.time = pf::Clock::now();
    r.remotePort = req.remote_port;
    r.fields = Value::makeDict();
    for (const auto& [name, value] : req.headers) r.headers[pf::toLower(name)] = value;
    if (auto q = req.target.find('?'); q != std::string::npos) addQuery(r, std::string_view(req.target).substr(q + 1));
    if (pf::contains(pf::toLower(req.get_header_value("Content-Type")), "application/x-www-form-urlencoded")) {
        addQuery(r, body);
    }
    for (auto& item : items) {
        if (item.filename.empty() && item.content_type.empty()) {
            addField(r, item.name, item.content);
        } else {
            r.parts.push_back(RecordedPart{item.name, item.filename, item.content_type,
                                           std::vector<unsigned char>(item.content.begin(), item.content.end())});
        }
    }
    r.body = std::move(body);
    r.signatureValid = r.fields["sign"].asString() == signatureOf(r.fields);

    Reply reply;
    double delaySeconds = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const std::string member = r.fields["bi.mi"].asString();
        auto memberKey = memberKeys.find(r.path);
        auto claimKey = claimKeys.find(r.path);
        auto ownerKey = ownerKeys.find(r.path);
        auto ownedByAnother = [&] {
            if (ownerKey == ownerKeys.end()) return false;
            const auto& owners = ownerKey->second.second;
            auto owner = owners.find(r.fields[ownerKey->second.first].asString());
            return owner != owners.end() && owner->second != member;
        };
        if (checkSignature && !r.signatureValid) {
            reply = jsonReply(200, Value::makeDict({{"result", Value::makeDict({{"code", "9999"}, {"msg", "sign error"}})}}));
        } else if (memberKey != memberKeys.end() &&
                   std::any_of(memberKey->second.begin(), memberKey->second.end(),
                               [&](const std::string& key) { return r.fields[key].asString() != member; })) {
            reply = jsonReply(200, *Value::parseJson(kOtherMemberReply));
        } else if (ownedByAnother()) {
            reply = jsonReply(200, *Value::parseJson(kOtherMemberReply));
        } else if (claimKey != claimKeys.end() &&
                   !claimsMade[r.path].insert(member + "\n" + r.fields[claimKey->second].asString()).second) {
            reply = jsonReply(200, *Value::parseJson(kClaimedReply));
        } else if (auto it = scripts.find(r.path); it != scripts.end() && !it->second.empty()) {
            reply = it->second.front();
            if (it->second.size() > 1) it->second.pop_front();
        } else {
            reply = notFoundReply();
            if (!delays.count(r.path)) strays.push_back(r);
        }
        if (auto d = delays.find(r.path); d != delays.end()) delaySeconds = d->second;
        log.push_back(std::move(r));
    }
    recorded.notify_all();

    int fd = -1;
    if (reply.drop || delaySeconds > 0) fd = connectionSocket(req.local_port, req.remote_port);
    if (delaySeconds > 0) wait(delaySeconds, fd);
    if (reply.drop) {
        if (fd >= 0) shutdown(fd, SHUT_RDWR);
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name.c_str(), value);
    res.set_content(reply.body, reply.contentType.c_str());
}

void FakeService::Impl::wait(double seconds, int fd) {
    // Parked until the due time: pump() stops the clock there, and from then on settling
    // waits for the reply.
    double due = pf::Clock::now() + seconds;
    pf::RunLoop::main().parkIO(due);
    while (!stopping && pf::Clock::now() < due) {
        if (fd >= 0 && peerClosed(fd)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pf::RunLoop::main().unparkIO(due);
}

FakeService::FakeService(Scheme scheme, std::source_location madeAt) : FakeService(scheme, Connections{}, madeAt) {}

FakeService::FakeService(Scheme scheme, Connections connections, std::source_location madeAt)
    : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    impl->madeAt = madeAt;
    if (scheme == Scheme::Https) {
        X509* certificate = nullptr;
        EVP_PKEY* key = nullptr;
        if (makeSelfSignedCertificate(certificate, key)) impl->server = std::make_unique<httplib::SSLServer>(certificate, key);
        X509_free(certificate);  // the server's context holds its own references
        EVP_PKEY_free(key);
        impl->scheme = "https";
    }
    if (!impl->server) impl->server = std::make_unique<httplib::Server>();
    auto& server = *impl->server;
    server.set_keep_alive_max_count(std::max<size_t>(1, connections.requestsPerConnection));
    if (connections.idleSeconds > 0) server.set_keep_alive_timeout(time_t(connections.idleSeconds));
    if (connections.requestsPerConnection > 1) {
        // A kept connection answers without waiting for the client's acknowledgement of the
        // previous reply (the accepted sockets take the listening socket's TCP_NODELAY).
        server.set_socket_options([](int sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        });
    }
    if (connections.workers > 0) {
        server.new_task_queue = [n = connections.workers] { return new httplib::ThreadPool(n); };
    }
    server.set_read_timeout(5, 0);
    server.set_payload_max_length(64 * 1024 * 1024);
    auto withBody = [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        std::vector<httplib::MultipartFormData> items;
        if (req.is_multipart_form_data()) {
            read(
                [&](const httplib::MultipartFormData& item) {
                    items.push_back(item);
                    return true;
                },
                [&](const char* data, size_t n) {
                    items.back().content.append(data, n);
                    return true;
                });
        } else {
            read([&](const char* data, size_t n) {
                body.append(data, n);
                return true;
            });
        }
        impl->handle(req, res, std::move(body), std::move(items));
    };
    auto withoutBody = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res, {}, {}); };
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Get(".*", withoutBody);
    server.Delete(".*", withoutBody);
    impl->port = server.bind_to_any_port("127.0.0.1");
    if (connections.workers > 0) {
        // The server library listens with a backlog of 5: a burst of new connections past it
        // would wait for the client's SYN to be sent again (a second or more). A service made for
        // many connections at once takes as many as the system allows.
        int listening = listeningSocket(impl->port);
        if (listening >= 0) ::listen(listening, SOMAXCONN);
    }
    impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    // stop() only ends a server that has started listening.
    for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeService::~FakeService() {
    impl_->stopping = true;
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->strays.empty()) return;
    std::string text = "the fake service was asked for " + std::to_string(impl_->strays.size()) +
                       " request(s) on paths no script names (each answered 404):";
    for (const auto& r : impl_->strays) text += "\n  " + r.method + " " + r.path + " " + callerFields(r).toJson();
    if (strayReporter) {
        strayReporter(impl_->madeAt, text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

int FakeService::port() const { return impl_->port; }
std::string FakeService::rootUrl() const {
    return impl_->scheme + "://127.0.0.1:" + std::to_string(impl_->port) + "/";
}
std::string FakeService::baseUrl() const { return rootUrl() + "rest/"; }
std::string FakeService::url(const std::string& absolutePath) const {
    return rootUrl() + (pf::hasPrefix(absolutePath, "/") ? absolutePath.substr(1) : absolutePath);
}

void FakeService::reply(const std::string& path, const Value& json) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->scripts[path] = {jsonReply(200, json)};
}

void FakeService::replyRaw(const std::string& path, int status, std::string body, std::string contentType) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->scripts[path] = {Reply{false, status, std::move(body), std::move(contentType), {}}};
}

void FakeService::redirect(const std::string& path, int status, const std::string& location) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Reply moved{false, status, "", "text/plain", {{"Location", location}}};
    impl_->scripts[path] = {moved};
}

void FakeService::replySequence(const std::string& path, const std::vector<Value>& replies) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto& q = impl_->scripts[path];
    q.clear();
    for (const auto& r : replies) q.push_back(jsonReply(200, r));
}

void FakeService::drop(const std::string& path) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Reply dropped;
    dropped.drop = true;
    impl_->scripts[path] = {dropped};
}

void FakeService::delay(const std::string& path, double virtualSeconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (virtualSeconds > 0) {
        impl_->delays[path] = virtualSeconds;
    } else {
        impl_->delays.erase(path);
    }
}

void FakeService::refuseOtherMember(const std::string& path, const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->memberKeys[path].push_back(key);
}

void FakeService::creditOncePerMember(const std::string& path, const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->claimKeys[path] = key;
}

void FakeService::refuseUnlessOwner(const std::string& path, const std::string& key,
                                    std::map<std::string, std::string> owners) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->ownerKeys[path] = {key, std::move(owners)};
}

void FakeService::expectSignature(bool on) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->checkSignature = on;
}

std::string FakeService::signatureOf(const Value& fields) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : fields.dict()) {
        if (key != "sign" && key != "sid") keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::string& a, const std::string& b) { return pf::compareCaseInsensitive(a, b) < 0; });
    std::string text;
    for (const auto& key : keys) {
        const Value& v = fields[key];
        if (v.isString()) {
            text += v.asString();
        } else if (v.isArray()) {
            for (const auto& e : v.arr()) {
                if (e.isString()) text += e.asString();
            }
        }
    }
    return pf::md5Hex(text);
}

std::vector<RecordedRequest> FakeService::requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : impl_->log) {
        if (path.empty() || r.path == path) out.push_back(r);
    }
    return out;
}

std::optional<RecordedRequest> FakeService::lastRequest(const std::string& path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto it = impl_->log.rbegin(); it != impl_->log.rend(); ++it) {
        if (path.empty() || it->path == path) return *it;
    }
    return std::nullopt;
}

size_t FakeService::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return size_t(std::count_if(impl_->log.begin(), impl_->log.end(),
                                [&](const RecordedRequest& r) { return path.empty() || r.path == path; }));
}

bool FakeService::waitForRequest(const std::string& path, size_t count, double realSeconds) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->recorded.wait_for(lock, std::chrono::duration<double>(realSeconds), [&] {
        return size_t(std::count_if(impl_->log.begin(), impl_->log.end(), [&](const RecordedRequest& r) {
                   return path.empty() || r.path == path;
               })) >= count;
    });
}

void FakeService::clearRequests() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->log.clear();
}

void FakeService::notFound(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (const auto& path : paths) impl_->scripts[path] = {notFoundReply()};
}

std::vector<RecordedRequest> FakeService::strays() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->strays;
}

FakeService::StrayReporter FakeService::setStrayReporter(StrayReporter reporter) {
    return std::exchange(strayReporter, reporter);
}

}  // namespace harness
