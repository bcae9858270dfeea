#pragma once
// ReplayHttpClient: answers form posts from memory, on the next turn of the main loop, so that a
// screen's work for a user action is all main-thread work: no transfer thread, no waiting.
// A post whose path has no reply fails as a connection error.
#include <functional>
#include <map>
#include <string>

#include "platform/net/HttpClient.h"

namespace bench {

class ReplayHttpClient : public pf::HttpClient {
public:
    using Answer = std::function<std::string(const pf::FormFields& fields)>;
    // Answers posts whose address ends in `path`.
    void answer(const std::string& path, Answer answer) { answers_[path] = std::move(answer); }

    std::shared_ptr<pf::HttpTask> postForm(const std::string& url, const pf::FormFields& fields,
                                           double timeoutSeconds, Completion completion) override;
    std::shared_ptr<pf::HttpTask> postMultipart(const std::string& url, const pf::FormFields& fields,
                                                const std::vector<pf::MultipartPart>& parts, double timeoutSeconds,
                                                Completion completion) override;
    std::shared_ptr<pf::HttpTask> download(const std::string& url, const std::string& destinationPath,
                                           Progress progress, Completion completion,
                                           double timeoutSeconds = 600) override;
    std::shared_ptr<pf::HttpTask> get(const std::string& url, const pf::HttpHeaders& headers, double timeoutSeconds,
                                      Completion completion, Progress progress = {}) override;

private:
    std::shared_ptr<pf::HttpTask> reply(const std::string& url, const pf::FormFields& fields, Completion completion);
    std::map<std::string, Answer> answers_;
};

// The string value of a form field ("" when absent).
std::string fieldOf(const pf::FormFields& fields, const std::string& key);

}  // namespace bench
