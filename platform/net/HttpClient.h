#pragma once
// HttpClient: the application's one way to the network. Form posts, multipart uploads, file
// downloads and plain GETs. Transfers run on other threads; every completion runs exactly once,
// on the main run loop, whether the transfer finished, failed, timed out or was cancelled.
//
// Form encoding (application/x-www-form-urlencoded, UTF-8): fields are sent in the order given,
// as key=value pairs joined by '&'. Keys and values are percent-encoded except for the unreserved
// characters A-Z a-z 0-9 - . _ ~ (a space becomes %20). A string is sent as it is; a number or
// boolean in its text form (Value::toString); the null marker as an empty value; a nil value is
// left out. An array is sent as one "key[]" entry per element, in order (elements that are
// containers are sent as their JSON text); an empty array sends nothing. A dictionary is sent as
// its JSON text. Multipart text fields follow the same rules, one part per entry.
//
// Addresses: every request, and every redirect, must pass AddressRule, or the request fails with
// HttpError::Refused without being sent. Form posts and uploads never follow a redirect: a 3xx
// reply is handed over as it came (so the service client fails it), and the body is never sent
// on. GETs and downloads follow up to five redirects, each hop held to the rule again.
//
// Budgets (InputLimits): a form post or upload reply body may hold `replyBytes`, a GET or
// download body `downloadBytes`; a larger one is stopped while it arrives (HttpError::TooLarge).
//
// Time-outs: a main-loop timer (common modes) armed at Clock::now() + timeout ends the transfer
// with HttpError::Timeout, so a virtual clock reaches it with RunLoop::pump. The transfer also gets
// a real-time limit a little longer than that, as a backstop when the main loop is not running.
//
// Preparing a reply: a form post or upload may carry a `prepare` function. When a reply arrives
// (any status; not for a failure, a time-out or a cancel), it runs once off the main thread,
// before the completion is posted, and its result reaches the completion as
// HttpResponse::prepared. It must touch nothing but the response and what it was made with (no
// process-wide state, no views); the function itself is released on the main thread. A reply whose
// request was cancelled or timed out meanwhile may still be prepared; its result is dropped with it.
// A client with a transfer thread may release a response (body and prepared result) there once
// its completion has returned: a completion keeps nothing of it but copies.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class Timer;

enum class HttpError {
    None,        // a reply arrived (any status)
    Timeout,     // no complete reply within the time-out
    Connection,  // host not found, connection refused, dropped or reset
    Cancelled,   // cancel() was called
    BadUrl,      // not an http(s) address
    Tls,         // the server's certificate or the TLS handshake failed
    File,        // a download could not write its destination
    Refused,     // the address (or a redirect's) breaks the address rule (AddressRule): nothing sent
    TooLarge,    // the reply body passed its budget (InputLimits) while arriving
    Other,
};
const char* httpErrorName(HttpError e);

struct HttpResponse {
    int status = 0;                              // 0 when no reply arrived
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case; last value wins
    HttpError error = HttpError::None;
    std::string errorMessage;
    // What the request's prepare function made of the reply (see above); null otherwise.
    std::shared_ptr<const void> prepared;

    // A reply arrived with a 2xx status.
    bool succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }
    // The body as JSON; nullopt when it is not JSON or nests past InputLimits::jsonDepth. Each
    // text and key keeps at most InputLimits::replyTextBytes (whole characters).
    std::optional<Value> json() const;
    // Header by name, any case; "" when absent.
    std::string header(std::string_view name) const;

    static HttpResponse failure(HttpError e, std::string message);
    // Frees replies whose completion has run (`read` is left empty), on the I/O thread. Nothing
    // is handed back to the system beyond what the allocator gives back by itself: trimming every
    // arena would hand back the main thread's free pages too, to be faulted in again by its next
    // cells and labels (a long list's reply is read element by element, so little of it is left).
    static void release(std::vector<HttpResponse>& read);
};

// Ordered form fields; see the encoding rules above.
using FormFields = std::vector<std::pair<std::string, Value>>;
using HttpHeaders = std::map<std::string, std::string>;

struct MultipartPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::vector<unsigned char> bytes;
};

// One request in flight and its completion. Main-thread API except abortRequested().
class HttpTask : public std::enable_shared_from_this<HttpTask> {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Progress = std::function<void(double fraction)>;

    explicit HttpTask(Completion completion, Progress progress = {});
    ~HttpTask();

    // Stops the transfer; the completion runs on a later turn of the loop with Cancelled.
    // Nothing happens when the task has already completed.
    void cancel();
    bool isFinished() const { return finished_; }

    // --- For implementations ---
    // Counts the task as in flight (network activity indicator) and arms the time-out timer
    // when seconds > 0.
    void start(double timeoutSeconds);
    // Runs the completion unless it already ran; later calls are ignored.
    void complete(const HttpResponse& response);
    // Reports download progress (0...1) while not finished.
    void reportProgress(double fraction);
    // Set by cancel() and by the time-out; transfer threads poll it. Thread-safe.
    bool abortRequested() const { return abort_.load(); }
    // Called on the main thread when an abort is requested (e.g. to wake a waiting transfer).
    void setAbortHook(std::function<void()> hook) { abortHook_ = std::move(hook); }

private:
    void requestAbort();
    void finish();
    Completion completion_;
    Progress progress_;
    std::shared_ptr<Timer> timer_;
    std::function<void()> abortHook_;
    std::atomic<bool> abort_{false};
    bool finished_ = false;
    bool counted_ = false;
    unsigned generation_ = 0;
};

class HttpClient {
public:
    using Completion = HttpTask::Completion;
    using Progress = HttpTask::Progress;
    // Runs off the main thread once a reply has arrived; see "Preparing a reply" above.
    using Prepare = std::function<std::shared_ptr<const void>(const HttpResponse& reply)>;

    virtual ~HttpClient() = default;

    // The process-wide client: a real one (libcurl) unless a test installed another.
    // Reset restores the real client.
    static std::shared_ptr<HttpClient> shared();
    static void setShared(std::shared_ptr<HttpClient> client);

    // POST with form fields; `prepare` (may be empty) as above.
    virtual std::shared_ptr<HttpTask> postForm(const std::string& url, const FormFields& fields,
                                               double timeoutSeconds, Prepare prepare, Completion completion) = 0;
    std::shared_ptr<HttpTask> postForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                                       Completion completion) {
        return postForm(url, fields, timeoutSeconds, Prepare(), std::move(completion));
    }
    // POST multipart/form-data: the fields as text parts, then the parts.
    virtual std::shared_ptr<HttpTask> postMultipart(const std::string& url, const FormFields& fields,
                                                    const std::vector<MultipartPart>& parts,
                                                    double timeoutSeconds, Prepare prepare, Completion completion) = 0;
    std::shared_ptr<HttpTask> postMultipart(const std::string& url, const FormFields& fields,
                                            const std::vector<MultipartPart>& parts, double timeoutSeconds,
                                            Completion completion) {
        return postMultipart(url, fields, parts, timeoutSeconds, Prepare(), std::move(completion));
    }
    // GET into a file: written to a temporary file next to the destination and moved into
    // place only when a 2xx reply arrived completely. Progress (0...1) on the main loop.
    virtual std::shared_ptr<HttpTask> download(const std::string& url, const std::string& destinationPath,
                                               Progress progress, Completion completion,
                                               double timeoutSeconds = 600) = 0;
    // GET with extra request headers; progress (0...1) on the main loop when the reply has a length.
    virtual std::shared_ptr<HttpTask> get(const std::string& url, const HttpHeaders& headers,
                                          double timeoutSeconds, Completion completion, Progress progress = {}) = 0;

    // Requests started and not yet completed, over all clients (main thread). The application's
    // network activity indicator is visible while this is above zero.
    static int activeRequestCount();

    // The encoding rules above, shared by every implementation.
    static std::string formEncode(const FormFields& fields);
    // The (key, text) pairs a form sends, after array expansion ("tags[]" entries).
    static std::vector<std::pair<std::string, std::string>> flattenFields(const FormFields& fields);
    static std::string percentEncode(std::string_view text);
    // Reverses percent-encoding; '+' becomes a space when plusAsSpace (form bodies).
    static std::string percentDecode(std::string_view text, bool plusAsSpace = false);
};

}  // namespace pf
