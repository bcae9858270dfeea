#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/foundation/Clock.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/net/AddressRule.h"
#include "platform/net/LocalRoutes.h"

namespace pf {

struct CurlHttpClient::Request {
    enum class Kind { Form, Multipart, Download, Get };
    Kind kind = Kind::Get;
    std::string url;
    std::string body;                                              // form posts
    std::vector<std::pair<std::string, std::string>> textFields;  // multipart text parts
    std::vector<MultipartPart> parts;
    HttpHeaders headers;
    std::string destination;  // downloads
    double timeout = 60;
    bool reportsProgress = false;
    size_t maxBodyBytes = SIZE_MAX;  // the reply body's budget
    HttpClient::Prepare prepare;     // run on the I/O thread when a reply arrives
};

namespace {

// Removes a download's partial file (the file it wrote, by its name in the folder it was written
// in; nothing else that stands there).
void removePart(const std::string& part) {
    FileManager::remove(FileManager::Removal::named(FileManager::deletingLastPathComponent(part), FileManager::lastPathComponent(part)));
}

struct Sink {
    std::string* body = nullptr;
    FILE* file = nullptr;
    size_t limit = SIZE_MAX;
    size_t received = 0;
    bool overflow = false;  // the body passed its budget: the transfer was stopped
};

constexpr int kMaxRedirects = 5;

struct ProgressState {
    const HttpTask* task = nullptr;
    std::weak_ptr<HttpTask> weak;
    bool reports = false;
    double last = -1;
};

size_t writeBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * n;
    if (bytes > sink->limit - sink->received) {
        sink->overflow = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    sink->received += bytes;
    if (sink->file) return std::fwrite(data, 1, bytes, sink->file);
    sink->body->append(data, bytes);
    return bytes;
}

size_t writeHeader(char* data, size_t size, size_t n, void* user) {
    auto* headers = static_cast<std::map<std::string, std::string>*>(user);
    std::string_view line(data, size * n);
    if (hasPrefix(line, "HTTP/")) {
        headers->clear();  // a new reply (after a redirect or an interim 100)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        (*headers)[toLower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
    }
    return size * n;
}

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* p = static_cast<ProgressState*>(user);
    if (p->task->abortRequested()) return 1;
    if (p->reports && dltotal > 0) {
        double fraction = double(dlnow) / double(dltotal);
        if (fraction >= p->last + 0.01 || (fraction >= 1 && p->last < 1)) {
            p->last = fraction;
            RunLoop::main().post([weak = p->weak, fraction] {
                if (auto t = weak.lock()) t->reportProgress(fraction);
            });
        }
    }
    return 0;
}

HttpError errorFor(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_TOO_MANY_REDIRECTS: return HttpError::Connection;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::BadUrl;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpError::Tls;
        case CURLE_WRITE_ERROR: return HttpError::File;
        case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
        case CURLE_ABORTED_BY_CALLBACK: return HttpError::Cancelled;
        default: return HttpError::Other;
    }
}

bool isRedirect(const HttpResponse& r) {
    return r.error == HttpError::None &&
           (r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308);
}

// One request on its way: its hops, the hop's curl handle and where the reply goes.
struct Transfer {
    std::shared_ptr<CurlHttpClient::Request> rq;
    std::shared_ptr<HttpTask> task;
    std::string url;  // the current hop's address
    int hop = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    HttpResponse response;
    std::string tempPath;
    Sink sink;
    ProgressState progress;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    bool local = false;  // the hop goes to a local route's socket
    bool socketMade = false;  // the hop's try opened a socket of its own (curl's socket callback)
    // The request's time-out in real time, from its start: no connection refused for a full queue
    // is made again past it.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // The pause before the connection refused last for a full queue is made again (none yet: 0).
    std::chrono::milliseconds connectPause{0};
};

// A connection to a local route's socket refused because its queue is full: the system answers a
// connect that does not wait with EAGAIN, which curl takes for a connection under way and then finds
// never made, reporting no error of the system's (or, as the system may say on its next look at
// the socket, ENOTCONN). Nothing of the request was sent, so it can be made again. Anything else
// is a failure of its own: a socket that is not there, that no one listens on or that cannot be
// reached reports its error, and a socket curl could not even open (no descriptor left) is one
// made without a try at the queue.
bool refusedForAFullQueue(CURL* easy, CURLcode result, bool socketMade) {
    if (result != CURLE_COULDNT_CONNECT || !socketMade) return false;
    long osError = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
    return osError == 0 || osError == EAGAIN || osError == EWOULDBLOCK || osError == ENOTCONN;
}

int noteSocketMade(void* transfer, curl_socket_t, curlsocktype) {
    static_cast<Transfer*>(transfer)->socketMade = true;
    return CURL_SOCKOPT_OK;
}

// The one I/O thread: a libcurl multi handle drives every transfer of the process, so the number
// of threads does not grow with the transfers and connections to a host are kept and reused.
// Only this thread touches the curl handles; the main thread hands it transfers and wakes it.
class CurlEngine {
public:
    static CurlEngine& shared() {
        // Never destroyed: the thread may still be waiting in curl when the process ends.
        static CurlEngine* engine = new CurlEngine();
        return *engine;
    }

    void submit(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            incoming_.push_back(std::move(transfer));
        }
        // The I/O thread either sees the flag while it waits awake, or stopped waiting awake
        // before it was raised and is woken (both sides order their flag before the other's).
        hasIncoming_.store(true);
        if (!awake_.load()) wake();
    }
    void wake() { curl_multi_wakeup(multi_); }
    // A reply whose completion has run, handed back to be released here rather than on the main
    // thread (a large body and its decoded tree take a while to free). Released on the next turn
    // of the I/O loop; no wake-up is needed for that.
    void release(HttpResponse response) {
        std::lock_guard<std::mutex> lock(mutex_);
        released_.push_back(std::move(response));
    }

private:
    CurlEngine() : multi_(curl_multi_init()) {
        // Idle connections kept for reuse (libcurl's default shrinks with the transfers in flight).
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, long(kKeptConnections));
        std::thread([this] { loop(); }).detach();
    }
    static constexpr int kKeptConnections = 256;

    using Clock = std::chrono::steady_clock;
    // A finished transfer whose end is announced a little later (see finish()).
    struct Ending {
        Clock::time_point due;
        std::shared_ptr<HttpTask> task;
        HttpResponse response;
        HttpClient::Prepare prepare;  // released on the main thread, with the task
    };

    void loop() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            std::vector<HttpResponse> released;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                hasIncoming_.store(false);
                fresh.swap(incoming_);
                released.swap(released_);
            }
            for (auto& t : fresh) startHop(std::move(t));
            // Connections to make again whose moment has come (or whose request was given up).
            for (auto it = again_.begin(); it != again_.end();) {
                const auto now = Clock::now();
                if (it->due > now && !it->transfer->task->abortRequested()) {
                    ++it;
                    continue;
                }
                auto transfer = std::move(it->transfer);
                it = again_.erase(it);
                if (now >= transfer->deadline && !transfer->task->abortRequested()) {
                    // The request's time is over: no connection is tried past it.
                    finish(std::move(transfer), HttpResponse::failure(HttpError::Timeout, "The request timed out."), false);
                } else {
                    startHop(std::move(transfer));
                }
            }
            // Cancelled and timed-out transfers stop here.
            for (auto it = active_.begin(); it != active_.end();) {
                if (it->second->task->abortRequested()) {
                    auto transfer = std::move(it->second);
                    it = active_.erase(it);
                    end(std::move(transfer), CURLE_ABORTED_BY_CALLBACK, false);
                } else {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active_.find(msg->easy_handle);
                if (it == active_.end()) continue;
                CURLcode result = msg->data.result;
                auto transfer = std::move(it->second);
                active_.erase(it);
                end(std::move(transfer), result, true);
            }
            const bool answered = announceEndings();
            HttpResponse::release(released);  // after the transfers' own work: freeing delays none of them
            // A completion often sends the next request at once (the next page, a follow-up):
            // with nothing else to watch, wait for it awake a moment rather than asleep in poll,
            // whose wake-up costs as much as a request to a service nearby.
            if (answered && awakeAllowed_ && active_.empty() && endings_.empty() && again_.empty() && waitAwakeForRequest()) {
                continue;
            }
            // One request just sent: a reply from a service nearby comes within the window (the
            // main loop waits for it awake too); watch its socket awake until then. Bounded per
            // request, and only for a lone transfer: a burst of them is watched asleep.
            if (awakeAllowed_ && active_.size() == 1 && endings_.empty() &&
                Clock::now() < lastStart_ + RunLoop::kAwakeWindow) {
                watchAwake();
                continue;
            }
            int waitMs = 1000;
            for (const Clock::time_point* due : {endings_.empty() ? nullptr : &endings_.front().due,
                                                 again_.empty() ? nullptr : &again_.front().due}) {
                if (!due) continue;
                waitMs = std::min(waitMs, int(std::clamp<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now()).count() + 1, 0, 1000)));
            }
            curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
        }
    }

    // Starts the transfer's current hop, or finishes it when its address is not permitted.
    void startHop(std::unique_ptr<Transfer> t) {
        using Kind = CurlHttpClient::Request::Kind;
        auto& rq = *t->rq;
        if (!AddressRule::permits(t->url)) {
            finish(std::move(t), HttpResponse::failure(HttpError::Refused,
                                                       t->hop == 0 ? "The address is not permitted."
                                                                   : "A redirect leads to an address that is not permitted."),
                   false);
            return;
        }
        if (t->task->abortRequested()) {
            finish(std::move(t), HttpResponse::failure(HttpError::Cancelled, "The request was cancelled."), false);
            return;
        }
        t->response = HttpResponse{};
        t->sink = Sink{&t->response.body, nullptr, rq.maxBodyBytes};
        if (rq.kind == Kind::Download) {
            std::error_code ec;
            auto parent = std::filesystem::path(rq.destination).parent_path();
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            t->tempPath = rq.destination + ".part";
            int fd = ::open(t->tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            t->sink.file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
            if (!t->sink.file) {
                if (fd >= 0) ::close(fd);
                std::string path = t->tempPath;
                finish(std::move(t), HttpResponse::failure(HttpError::File, "Cannot write " + path), false);
                return;
            }
        }
        t->progress = ProgressState{t->task.get(), t->task, rq.reportsProgress, -1};
        t->errorBuffer[0] = 0;

        CURL* easy = takeHandle();
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed hop by hop under the address rule (end()), never by curl.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        if (rq.maxBodyBytes != SIZE_MAX) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(rq.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Qorvane/1.0");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long((rq.timeout + CurlHttpClient::kBackstopSeconds) * 1000));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t->sink);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, writeHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t->response.headers);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t->progress);
        // An address served over a local socket goes there (curl keeps its connections apart from
        // those of the network: each is reused only for the same socket).
        const std::string socketPath = LocalRoutes::routeOf(t->url);
        t->local = !socketPath.empty();
        if (t->local) {
            curl_easy_setopt(easy, CURLOPT_UNIX_SOCKET_PATH, socketPath.c_str());
            t->socketMade = false;
            curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, noteSocketMade);
            curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, t.get());
        }

        for (const auto& [name, value] : rq.headers) {
            t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
        }
        t->headerList = curl_slist_append(t->headerList, "Expect:");
        switch (rq.kind) {
            case Kind::Form:
                t->headerList =
                    curl_slist_append(t->headerList, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(rq.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, rq.body.data());
                break;
            case Kind::Multipart:
                t->mime = curl_mime_init(easy);
                for (const auto& [name, value] : rq.textFields) {
                    curl_mimepart* part = curl_mime_addpart(t->mime);
                    curl_mime_name(part, name.c_str());
                    curl_mime_data(part, value.data(), value.size());
                }
                for (const auto& p : rq.parts) {
                    curl_mimepart* part = curl_mime_addpart(t->mime);
                    curl_mime_name(part, p.name.c_str());
                    curl_mime_data(part, reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
                    if (!p.filename.empty()) curl_mime_filename(part, p.filename.c_str());
                    if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
                }
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, t->mime);
                break;
            case Kind::Download:
            case Kind::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
        curl_multi_add_handle(multi_, easy);
        lastStart_ = Clock::now();
        awakeAllowed_ = RunLoop::mayWaitAwake();
        active_.emplace(easy, std::move(t));
    }

    // The hop has ended (completed: curl finished it; otherwise it was stopped): the reply, a
    // failure, or the next hop of a redirect.
    void end(std::unique_ptr<Transfer> t, CURLcode result, bool completed) {
        // A local route's queue was full: the connection is made again after a pause that grows,
        // within the request's time, as long as the request is wanted (its time-out or a cancel
        // stops it). Any other failure to connect ends the request at once.
        const bool again = completed && t->local && refusedForAFullQueue(t->easy, result, t->socketMade);
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string redirect;
        char* location = nullptr;
        if (curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) redirect = location;
        curl_multi_remove_handle(multi_, t->easy);
        keepHandle(t->easy);
        t->easy = nullptr;
        curl_mime_free(t->mime);
        t->mime = nullptr;
        curl_slist_free_all(t->headerList);
        t->headerList = nullptr;
        if (again) {
            if (t->sink.file) {
                std::fclose(t->sink.file);
                t->sink.file = nullptr;
                removePart(t->tempPath);  // made anew by the next try
            }
            t->connectPause = std::clamp(t->connectPause * 2, kFirstConnectPause, kLongestConnectPause);
            // At the deadline at the latest: the request ends there, untried.
            const auto due = std::min(Clock::now() + t->connectPause, t->deadline);
            auto at = std::upper_bound(again_.begin(), again_.end(), due,
                                       [](Clock::time_point d, const Again& a) { return d < a.due; });
            again_.insert(at, Again{due, std::move(t)});
            return;
        }

        auto& rq = *t->rq;
        HttpResponse response = std::move(t->response);
        if (result == CURLE_OK) {
            response.status = int(status);
        } else if (t->sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
            response = HttpResponse::failure(HttpError::TooLarge,
                                             "The reply passed " + std::to_string(rq.maxBodyBytes) + " bytes.");
        } else {
            response.error = errorFor(result);
            response.errorMessage = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
            response.status = 0;
        }
        if (t->sink.file) {
            bool closed = std::fclose(t->sink.file) == 0;
            t->sink.file = nullptr;
            std::error_code ec;
            if (response.succeeded() && closed) {
                std::filesystem::rename(t->tempPath, rq.destination, ec);
                if (ec) response = HttpResponse::failure(HttpError::File, "Cannot write " + rq.destination);
            } else {
                removePart(t->tempPath);
                if (!closed && response.error == HttpError::None) {
                    response = HttpResponse::failure(HttpError::File, "Cannot write " + t->tempPath);
                }
            }
        }
        // Only GETs and downloads follow redirects; a form post or upload hands a 3xx reply back
        // as it came, so its fields never go to another address.
        const bool follows = rq.kind == CurlHttpClient::Request::Kind::Get ||
                             rq.kind == CurlHttpClient::Request::Kind::Download;
        if (completed && follows && isRedirect(response) && !redirect.empty()) {
            if (t->hop >= kMaxRedirects) {
                finish(std::move(t), HttpResponse::failure(HttpError::Connection, "Too many redirects."), false);
                return;
            }
            ++t->hop;
            t->url = redirect;
            startHop(std::move(t));
            return;
        }
        finish(std::move(t), std::move(response), !completed);
    }

    // Hands the result to the main loop. A stopped transfer on the virtual clock is announced a
    // moment later: a local server may hold its request parked until a virtual time
    // (RunLoop::parkIO) and let go only when it sees the connection close, and settling must
    // not mistake that stale park for another transfer's wait.
    // A reply that arrived is first prepared here, unless its request was abandoned meanwhile.
    void finish(std::unique_ptr<Transfer> t, HttpResponse response, bool stopped) {
        auto prepare = std::move(t->rq->prepare);
        if (prepare && !stopped && response.error == HttpError::None && !t->task->abortRequested()) {
            try {
                response.prepared = prepare(response);
            } catch (...) {
                response.prepared = nullptr;  // the completion sees an unprepared reply
            }
        }
        auto due = Clock::now();
        if (stopped && ::pf::Clock::isVirtual()) due += std::chrono::milliseconds(20);
        endings_.push_back(Ending{due, std::move(t->task), std::move(response), std::move(prepare)});
        std::stable_sort(endings_.begin(), endings_.end(), [](const Ending& a, const Ending& b) { return a.due < b.due; });
    }

    // A curl handle for the next hop: one kept from an ended hop, its options reset, or a new one.
    // A handle keeps nothing of its last transfer across a reset but what the multi handle shares
    // anyway (connections, the host cache) and the system's error its last failure met, which a
    // reset leaves and a hop that fails without one would report as its own: a handle that met one
    // is not kept. Cookies are never switched on.
    CURL* takeHandle() {
        if (idleHandles_.empty()) return curl_easy_init();
        CURL* easy = idleHandles_.back();
        idleHandles_.pop_back();
        curl_easy_reset(easy);
        return easy;
    }
    void keepHandle(CURL* easy) {
        long osError = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
        if (osError == 0 && idleHandles_.size() < kIdleHandles) {
            idleHandles_.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }

    // Polls the lone transfer's socket without sleeping until it is ready, a request is
    // submitted, the transfer is cancelled or the window after its start ends.
    void watchAwake() {
        const auto until = lastStart_ + RunLoop::kAwakeWindow;
        awake_.store(true);
        int ready = 0;
        const HttpTask& task = *active_.begin()->second->task;
        while (ready == 0 && !hasIncoming_.load(std::memory_order_relaxed) && !task.abortRequested() &&
               Clock::now() < until) {
            curl_multi_poll(multi_, nullptr, 0, 0, &ready);
        }
        awake_.store(false);
    }

    // Polls for a submitted request for up to kAwakeAfterReply; true when one came.
    bool waitAwakeForRequest() {
        awake_.store(true);
        const auto until = Clock::now() + kAwakeAfterReply;
        while (!hasIncoming_.load(std::memory_order_relaxed) && Clock::now() < until) spinPause();
        awake_.store(false);
        return hasIncoming_.load();
    }

    // Posts the replies whose time has come; true when there was one.
    bool announceEndings() {
        auto now = Clock::now();
        bool any = false;
        while (!endings_.empty() && endings_.front().due <= now) {
            any = true;
            Ending e = std::move(endings_.front());
            endings_.pop_front();
            // The task goes back to the main loop, so the completion and whatever it holds are
            // released on the main thread; the reply itself comes back here once it has been read.
            RunLoop::main().postEndingIO([this, task = std::move(e.task), response = std::move(e.response),
                                          prepare = std::move(e.prepare)]() mutable {
                task->complete(response);
                release(std::move(response));
            });
        }
        return any;
    }

    static constexpr std::chrono::microseconds kAwakeAfterReply{200};
    // The pauses before a connection refused for a full queue is made again: the first, doubled
    // at each refusal up to the longest.
    static constexpr std::chrono::milliseconds kFirstConnectPause{2};
    static constexpr std::chrono::milliseconds kLongestConnectPause{50};
    static constexpr size_t kIdleHandles = 16;

    CURLM* multi_;
    std::atomic<bool> hasIncoming_{false};  // incoming_ has transfers
    std::atomic<bool> awake_{false};        // the I/O thread polls hasIncoming_ instead of sleeping
    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> incoming_;   // guarded by mutex_
    std::vector<HttpResponse> released_;               // guarded by mutex_
    std::map<CURL*, std::unique_ptr<Transfer>> active_;  // I/O thread only
    std::deque<Ending> endings_;                         // I/O thread only
    struct Again {
        Clock::time_point due;
        std::unique_ptr<Transfer> transfer;
    };
    std::deque<Again> again_;                            // I/O thread only, in the order they are due
    std::vector<CURL*> idleHandles_;                     // I/O thread only
    Clock::time_point lastStart_{};                      // I/O thread only
    bool awakeAllowed_ = false;  // RunLoop::mayWaitAwake() when lastStart_ was taken (I/O thread only)
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<HttpTask> CurlHttpClient::run(std::shared_ptr<Request> request, Completion completion,
                                              Progress progress) {
    auto task = std::make_shared<HttpTask>(std::move(completion), std::move(progress));
    auto& engine = CurlEngine::shared();
    task->setAbortHook([&engine] { engine.wake(); });
    task->start(request->timeout);
    RunLoop::main().beginTransfer();
    auto transfer = std::make_unique<Transfer>();
    transfer->url = request->url;
    if (request->timeout > 0) {
        transfer->deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                    std::chrono::duration<double>(request->timeout));
    }
    transfer->rq = std::move(request);
    transfer->task = std::move(task);
    auto handle = transfer->task;
    engine.submit(std::move(transfer));
    return handle;
}

std::shared_ptr<HttpTask> CurlHttpClient::postForm(const std::string& url, const FormFields& fields,
                                                   double timeoutSeconds, Prepare prepare, Completion completion) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Form;
    rq->prepare = std::move(prepare);
    rq->url = url;
    rq->body = formEncode(fields);
    rq->timeout = timeoutSeconds;
    rq->maxBodyBytes = InputLimits::current().replyBytes;
    return run(std::move(rq), std::move(completion), {});
}

std::shared_ptr<HttpTask> CurlHttpClient::postMultipart(const std::string& url, const FormFields& fields,
                                                        const std::vector<MultipartPart>& parts,
                                                        double timeoutSeconds, Prepare prepare,
                                                        Completion completion) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Multipart;
    rq->prepare = std::move(prepare);
    rq->url = url;
    rq->textFields = flattenFields(fields);
    rq->parts = parts;
    rq->timeout = timeoutSeconds;
    rq->maxBodyBytes = InputLimits::current().replyBytes;
    return run(std::move(rq), std::move(completion), {});
}

std::shared_ptr<HttpTask> CurlHttpClient::download(const std::string& url, const std::string& destinationPath,
                                                   Progress progress, Completion completion, double timeoutSeconds) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Download;
    rq->url = url;
    rq->destination = destinationPath;
    rq->timeout = timeoutSeconds;
    rq->maxBodyBytes = InputLimits::current().downloadBytes;
    rq->reportsProgress = bool(progress);
    return run(std::move(rq), std::move(completion), std::move(progress));
}

std::shared_ptr<HttpTask> CurlHttpClient::get(const std::string& url, const HttpHeaders& headers,
                                              double timeoutSeconds, Completion completion, Progress progress) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Get;
    rq->url = url;
    rq->headers = headers;
    rq->timeout = timeoutSeconds;
    rq->maxBodyBytes = InputLimits::current().downloadBytes;
    rq->reportsProgress = bool(progress);
    return run(std::move(rq), std::move(completion), std::move(progress));
}

}  // namespace pf
