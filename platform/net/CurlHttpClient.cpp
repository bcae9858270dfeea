#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/foundation/Clock.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/net/AddressRule.h"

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
};

namespace {

// Lets the main thread wake a transfer thread that waits in curl_multi_poll.
struct Waker {
    std::mutex mutex;
    CURLM* multi = nullptr;
    void wake() {
        std::lock_guard<std::mutex> lock(mutex);
        if (multi) curl_multi_wakeup(multi);
    }
    void attach(CURLM* m) {
        std::lock_guard<std::mutex> lock(mutex);
        multi = m;
    }
};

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

// Runs one request to `url` to its end on the calling (transfer) thread, without following a
// redirect; `redirect` receives where a 3xx reply points.
HttpResponse performOnce(CurlHttpClient::Request& rq, const std::string& url, const std::shared_ptr<HttpTask>& task,
                         Waker& waker, std::string& redirect) {
    using Kind = CurlHttpClient::Request::Kind;
    HttpResponse response;
    std::string tempPath;
    Sink sink{&response.body, nullptr, rq.maxBodyBytes};
    if (rq.kind == Kind::Download) {
        std::error_code ec;
        auto parent = std::filesystem::path(rq.destination).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        tempPath = rq.destination + ".part";
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        sink.file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
        if (!sink.file) {
            if (fd >= 0) ::close(fd);
            return HttpResponse::failure(HttpError::File, "Cannot write " + tempPath);
        }
    }

    CURL* easy = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    ProgressState progress{task.get(), task, rq.reportsProgress, -1};

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by perform(), hop by hop under the address rule, never by curl.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    if (rq.maxBodyBytes != SIZE_MAX) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(rq.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Qorvane/1.0");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long((rq.timeout + CurlHttpClient::kBackstopSeconds) * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &progress);

    for (const auto& [name, value] : rq.headers) headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    headerList = curl_slist_append(headerList, "Expect:");
    switch (rq.kind) {
        case Kind::Form:
            headerList = curl_slist_append(headerList, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(rq.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, rq.body.data());
            break;
        case Kind::Multipart:
            mime = curl_mime_init(easy);
            for (const auto& [name, value] : rq.textFields) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            for (const auto& p : rq.parts) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, p.name.c_str());
                curl_mime_data(part, reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
                if (!p.filename.empty()) curl_mime_filename(part, p.filename.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
            break;
        case Kind::Download:
        case Kind::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);

    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    waker.attach(multi);
    bool done = false;
    CURLcode result = CURLE_OK;
    int running = 1;
    while (!task->abortRequested()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                done = true;
                result = msg->data.result;
            }
        }
        if (done || running == 0) break;
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    waker.attach(nullptr);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) redirect = location;
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    curl_mime_free(mime);
    curl_slist_free_all(headerList);

    if (!done) {
        result = task->abortRequested() ? CURLE_ABORTED_BY_CALLBACK : CURLE_FAILED_INIT;
        // On the virtual clock a local server may hold this request parked until a virtual time
        // (RunLoop::parkIO) and let go only when it sees the connection close. Give it that moment
        // before this transfer counts as over, so that settling never mistakes the stale park for
        // another transfer's wait.
        if (task->abortRequested() && Clock::isVirtual()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (result == CURLE_OK) {
        response.status = int(status);
    } else if (sink.overflow || result == CURLE_FILESIZE_EXCEEDED) {
        response = HttpResponse::failure(HttpError::TooLarge,
                                         "The reply passed " + std::to_string(rq.maxBodyBytes) + " bytes.");
    } else {
        response.error = errorFor(result);
        response.errorMessage = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        response.status = 0;
    }
    if (sink.file) {
        bool closed = std::fclose(sink.file) == 0;
        std::error_code ec;
        if (response.succeeded() && closed) {
            std::filesystem::rename(tempPath, rq.destination, ec);
            if (ec) response = HttpResponse::failure(HttpError::File, "Cannot write " + rq.destination);
        } else {
            std::filesystem::remove(tempPath, ec);
            if (!closed && response.error == HttpError::None) {
                response = HttpResponse::failure(HttpError::File, "Cannot write " + tempPath);
            }
        }
    }
    return response;
}

bool isRedirect(const HttpResponse& r) {
    return r.error == HttpError::None &&
           (r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 || r.status == 308);
}

// Runs a request to its end. Every address, the first and each redirect's, must pass the address
// rule. Only GETs and downloads follow redirects; a form post or upload hands a 3xx reply back
// as it came, so its fields never go to another address.
HttpResponse perform(CurlHttpClient::Request& rq, const std::shared_ptr<HttpTask>& task, Waker& waker) {
    using Kind = CurlHttpClient::Request::Kind;
    const bool follows = rq.kind == Kind::Get || rq.kind == Kind::Download;
    std::string url = rq.url;
    for (int hop = 0;; ++hop) {
        if (!AddressRule::permits(url)) {
            return HttpResponse::failure(HttpError::Refused, hop == 0 ? "The address is not permitted."
                                                                      : "A redirect leads to an address that is not permitted.");
        }
        std::string next;
        HttpResponse response = performOnce(rq, url, task, waker, next);
        if (!follows || !isRedirect(response) || next.empty()) return response;
        if (hop >= kMaxRedirects) return HttpResponse::failure(HttpError::Connection, "Too many redirects.");
        url = next;
    }
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<HttpTask> CurlHttpClient::run(std::shared_ptr<Request> request, Completion completion,
                                              Progress progress) {
    auto task = std::make_shared<HttpTask>(std::move(completion), std::move(progress));
    auto waker = std::make_shared<Waker>();
    task->setAbortHook([waker] { waker->wake(); });
    task->start(request->timeout);
    RunLoop::main().beginIO();
    // The thread hands its reference to the task back to the main loop, so the completion and
    // whatever it holds are released on the main thread.
    std::thread([task, request = std::move(request), waker]() mutable {
        HttpResponse response = perform(*request, task, *waker);
        RunLoop::main().post([task = std::move(task), response = std::move(response)] { task->complete(response); });
        RunLoop::main().endIO();
    }).detach();
    return task;
}

std::shared_ptr<HttpTask> CurlHttpClient::postForm(const std::string& url, const FormFields& fields,
                                                   double timeoutSeconds, Completion completion) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Form;
    rq->url = url;
    rq->body = formEncode(fields);
    rq->timeout = timeoutSeconds;
    rq->maxBodyBytes = InputLimits::current().replyBytes;
    return run(std::move(rq), std::move(completion), {});
}

std::shared_ptr<HttpTask> CurlHttpClient::postMultipart(const std::string& url, const FormFields& fields,
                                                        const std::vector<MultipartPart>& parts,
                                                        double timeoutSeconds, Completion completion) {
    auto rq = std::make_shared<Request>();
    rq->kind = Request::Kind::Multipart;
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
