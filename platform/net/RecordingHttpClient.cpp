#include "platform/net/RecordingHttpClient.h"

#include <filesystem>
#include <fstream>
#include <future>

#include "platform/foundation/RunLoop.h"

namespace pf {
namespace {

// A reply as the completion of `prepare`'s request receives it: prepared on another thread
// (waited for), as the real client prepares it on its I/O thread.
HttpResponse preparedReply(const HttpClient::Prepare& prepare, HttpResponse response) {
    if (!prepare || response.error != HttpError::None) return response;
    try {
        response.prepared = std::async(std::launch::async, [&prepare, &response] { return prepare(response); }).get();
    } catch (...) {
        response.prepared = nullptr;
    }
    return response;
}

}  // namespace

Value RecordingHttpClient::Call::field(const std::string& key) const {
    for (const auto& [k, v] : fields) {
        if (k == key) return v;
    }
    return Value();
}

std::shared_ptr<HttpTask> RecordingHttpClient::record(Call call, Completion completion, Progress progress) {
    auto task = std::make_shared<HttpTask>(std::move(completion), std::move(progress));
    task->start(call.timeout);
    call.task = task;
    calls_.push_back(std::move(call));
    if (responder_) {
        if (auto answer = responder_(calls_.back())) {
            std::weak_ptr<HttpTask> weak = task;
            RunLoop::main().post([weak, answer = *answer, prepare = calls_.back().prepare] {
                auto t = weak.lock();
                if (t && !t->isFinished()) t->complete(preparedReply(prepare, answer));
            });
        }
    }
    return task;
}

void RecordingHttpClient::respond(size_t index, const HttpResponse& response) {
    if (index >= calls_.size()) return;
    const Call& call = calls_[index];
    if (call.task->isFinished()) return;
    if (call.kind == Kind::Download && response.succeeded()) {
        std::error_code ec;
        auto parent = std::filesystem::path(call.destination).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        std::ofstream(call.destination, std::ios::binary) << response.body;
    }
    if (response.succeeded()) call.task->reportProgress(1.0);
    call.task->complete(preparedReply(call.prepare, response));
}

void RecordingHttpClient::respondJson(size_t index, const Value& json, int status) {
    HttpResponse r;
    r.status = status;
    r.body = json.toJson();
    r.headers["content-type"] = "application/json";
    respond(index, r);
}

std::shared_ptr<HttpTask> RecordingHttpClient::postForm(const std::string& url, const FormFields& fields,
                                                        double timeoutSeconds, Prepare prepare, Completion completion) {
    Call c;
    c.kind = Kind::Form;
    c.prepare = std::move(prepare);
    c.url = url;
    c.fields = fields;
    c.timeout = timeoutSeconds;
    return record(std::move(c), std::move(completion), {});
}

std::shared_ptr<HttpTask> RecordingHttpClient::postMultipart(const std::string& url, const FormFields& fields,
                                                             const std::vector<MultipartPart>& parts,
                                                             double timeoutSeconds, Prepare prepare,
                                                             Completion completion) {
    Call c;
    c.kind = Kind::Multipart;
    c.prepare = std::move(prepare);
    c.url = url;
    c.fields = fields;
    c.parts = parts;
    c.timeout = timeoutSeconds;
    return record(std::move(c), std::move(completion), {});
}

std::shared_ptr<HttpTask> RecordingHttpClient::download(const std::string& url, const std::string& destinationPath,
                                                        Progress progress, Completion completion,
                                                        double timeoutSeconds) {
    Call c;
    c.kind = Kind::Download;
    c.url = url;
    c.destination = destinationPath;
    c.timeout = timeoutSeconds;
    return record(std::move(c), std::move(completion), std::move(progress));
}

std::shared_ptr<HttpTask> RecordingHttpClient::get(const std::string& url, const HttpHeaders& headers,
                                                   double timeoutSeconds, Completion completion, Progress progress) {
    Call c;
    c.kind = Kind::Get;
    c.url = url;
    c.headers = headers;
    c.timeout = timeoutSeconds;
    return record(std::move(c), std::move(completion), std::move(progress));
}

}  // namespace pf
