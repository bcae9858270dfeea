#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>

#include "platform/controllers/Application.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/net/CurlHttpClient.h"

namespace pf {
namespace {

struct Shared {
    std::shared_ptr<HttpClient> client;
    int active = 0;
    unsigned generation = 1;  // tasks started before a reset are not counted down after it
};

Shared& state() {
    static Shared* s = [] {
        auto* st = new Shared();
        registerReset([st] {
            st->client.reset();
            st->active = 0;
            ++st->generation;
            Application::shared().networkActivityIndicatorVisible = false;
        });
        return st;
    }();
    return *s;
}

void activityChanged() { Application::shared().networkActivityIndicatorVisible = state().active > 0; }

}  // namespace

const char* httpErrorName(HttpError e) {
    switch (e) {
        case HttpError::None: return "None";
        case HttpError::Timeout: return "Timeout";
        case HttpError::Connection: return "Connection";
        case HttpError::Cancelled: return "Cancelled";
        case HttpError::BadUrl: return "BadUrl";
        case HttpError::Tls: return "Tls";
        case HttpError::File: return "File";
        case HttpError::Refused: return "Refused";
        case HttpError::TooLarge: return "TooLarge";
        case HttpError::Other: return "Other";
    }
    return "Other";
}

// --- HttpResponse ---

std::optional<Value> HttpResponse::json() const {
    InputLimits limits = InputLimits::current();
    return Value::parseJson(body, limits.jsonDepth, limits.replyTextBytes);
}

std::string HttpResponse::header(std::string_view name) const {
    auto it = headers.find(toLower(name));
    return it == headers.end() ? std::string() : it->second;
}

void HttpResponse::release(std::vector<HttpResponse>& read) { read.clear(); }

HttpResponse HttpResponse::failure(HttpError e, std::string message) {
    HttpResponse r;
    r.error = e;
    r.errorMessage = std::move(message);
    return r;
}

// --- HttpTask ---

HttpTask::HttpTask(Completion completion, Progress progress)
    : completion_(std::move(completion)), progress_(std::move(progress)) {}

HttpTask::~HttpTask() {
    if (timer_) timer_->invalidate();
}

void HttpTask::start(double timeoutSeconds) {
    auto& st = state();
    counted_ = true;
    generation_ = st.generation;
    ++st.active;
    activityChanged();
    if (timeoutSeconds > 0) {
        std::weak_ptr<HttpTask> weak = weak_from_this();
        timer_ = Timer::scheduled(
            timeoutSeconds, false,
            [weak](Timer&) {
                auto self = weak.lock();
                if (!self || self->finished_) return;
                self->requestAbort();
                self->complete(HttpResponse::failure(HttpError::Timeout, "The request timed out."));
            },
            RunLoopMode::Common);
    }
}

void HttpTask::requestAbort() {
    abort_ = true;
    if (abortHook_) abortHook_();
}

void HttpTask::finish() {
    finished_ = true;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    abortHook_ = nullptr;
    progress_ = nullptr;
    auto& st = state();
    if (counted_ && generation_ == st.generation && st.active > 0) {
        --st.active;
        activityChanged();
    }
    counted_ = false;
}

void HttpTask::complete(const HttpResponse& response) {
    if (finished_) return;
    auto completion = std::move(completion_);
    completion_ = nullptr;
    finish();
    if (completion) completion(response);
}

void HttpTask::cancel() {
    if (finished_) return;
    requestAbort();
    auto completion = std::move(completion_);
    completion_ = nullptr;
    finish();
    if (completion) {
        RunLoop::main().post([completion = std::move(completion)] {
            completion(HttpResponse::failure(HttpError::Cancelled, "The request was cancelled."));
        });
    }
}

void HttpTask::reportProgress(double fraction) {
    if (!finished_ && progress_) progress_(fraction);
}

// --- HttpClient ---

std::shared_ptr<HttpClient> HttpClient::shared() {
    auto& st = state();
    if (!st.client) st.client = std::make_shared<CurlHttpClient>();
    return st.client;
}

void HttpClient::setShared(std::shared_ptr<HttpClient> client) { state().client = std::move(client); }

int HttpClient::activeRequestCount() { return state().active; }

namespace {

// Percent-encoding as libcurl writes it: the unreserved characters of RFC 3986 kept, every other
// byte as upper-case hex. Appended in place: a form post encodes some forty texts.
void appendFormEscaped(std::string& out, std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        }
    }
}

// The text a form sends for a value that is not nil (see the encoding rules).
std::string formText(const Value& v) { return v.isArray() || v.isDict() ? v.toJson() : v.toString(); }

// Each pair a form sends, as (key, key suffix, value): nil values left out, an array's elements
// one by one under the key with "[]".
template <class Pair>
void forEachFormPair(const FormFields& fields, Pair pair) {
    for (const auto& [key, value] : fields) {
        if (value.isNil()) continue;
        if (value.isArray()) {
            for (const auto& element : value.arr()) {
                if (!element.isNil()) pair(key, "[]", element);
            }
        } else {
            pair(key, "", value);
        }
    }
}

}  // namespace

std::string HttpClient::percentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendFormEscaped(out, text);
    return out;
}

std::string HttpClient::percentDecode(std::string_view text, bool plusAsSpace) {
    if (text.empty()) return {};
    // In a form body a raw '+' is a space (an encoded one is %2B, which libcurl decodes).
    std::string source(text);
    if (plusAsSpace) std::replace(source.begin(), source.end(), '+', ' ');
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, source.data(), int(std::min<size_t>(source.size(), INT_MAX)), &length);
    if (!decoded) return {};
    std::string out(decoded, size_t(length));
    curl_free(decoded);
    return out;
}

std::vector<std::pair<std::string, std::string>> HttpClient::flattenFields(const FormFields& fields) {
    std::vector<std::pair<std::string, std::string>> out;
    forEachFormPair(fields, [&out](const std::string& key, const char* suffix, const Value& value) {
        out.emplace_back(key + suffix, formText(value));
    });
    return out;
}

// The pairs of flattenFields, encoded straight into the body: no copy of a key or a text.
std::string HttpClient::formEncode(const FormFields& fields) {
    std::string out;
    forEachFormPair(fields, [&out](std::string_view key, std::string_view suffix, const Value& value) {
        if (!out.empty()) out += '&';
        appendFormEscaped(out, key);
        appendFormEscaped(out, suffix);
        out += '=';
        if (value.isString()) {
            appendFormEscaped(out, value.asString());
        } else {
            appendFormEscaped(out, formText(value));
        }
    });
    return out;
}

}  // namespace pf
