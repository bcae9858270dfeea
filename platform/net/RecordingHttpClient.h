#pragma once
// RecordingHttpClient: an HttpClient that sends nothing. It records every call and leaves it
// pending until answered with respond(), or answers at once through a responder. Tests install
// it with HttpClient::setShared. Time-outs and cancellation behave as with the real client, and so
// does preparing a reply: on another thread, waited for, before the completion runs.
#include <functional>
#include <optional>

#include "platform/net/HttpClient.h"

namespace pf {

class RecordingHttpClient : public HttpClient {
public:
    enum class Kind { Form, Multipart, Download, Get };
    struct Call {
        Kind kind = Kind::Form;
        std::string url;
        FormFields fields;
        std::vector<MultipartPart> parts;
        HttpHeaders headers;
        std::string destination;
        double timeout = 0;
        std::shared_ptr<HttpTask> task;
        Prepare prepare;  // the request's prepare function (may be empty)
        // The field as sent (after array expansion the first "key" or "key[]" entry), or nil.
        Value field(const std::string& key) const;
    };
    // Returns the answer for a call, or nullopt to leave it pending.
    using Responder = std::function<std::optional<HttpResponse>(const Call&)>;

    const std::vector<Call>& calls() const { return calls_; }
    const Call* lastCall() const { return calls_.empty() ? nullptr : &calls_.back(); }
    // Completes call `index` (main thread). A download answered with a 2xx reply writes the body to
    // its destination first.
    void respond(size_t index, const HttpResponse& response);
    void respondJson(size_t index, const Value& json, int status = 200);
    // Answers new calls on the next turn of the main loop.
    void setResponder(Responder responder) { responder_ = std::move(responder); }
    void clear() { calls_.clear(); }

    using HttpClient::postForm;
    using HttpClient::postMultipart;
    std::shared_ptr<HttpTask> postForm(const std::string& url, const FormFields& fields, double timeoutSeconds,
                                       Prepare prepare, Completion completion) override;
    std::shared_ptr<HttpTask> postMultipart(const std::string& url, const FormFields& fields,
                                            const std::vector<MultipartPart>& parts, double timeoutSeconds,
                                            Prepare prepare, Completion completion) override;
    std::shared_ptr<HttpTask> download(const std::string& url, const std::string& destinationPath, Progress progress,
                                       Completion completion, double timeoutSeconds = 600) override;
    std::shared_ptr<HttpTask> get(const std::string& url, const HttpHeaders& headers, double timeoutSeconds,
                                  Completion completion, Progress progress = {}) override;

private:
    std::shared_ptr<HttpTask> record(Call call, Completion completion, Progress progress);
    std::vector<Call> calls_;
    Responder responder_;
};

}  // namespace pf
