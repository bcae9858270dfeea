#include "bench/ReplayHttpClient.h"

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"

namespace bench {

std::shared_ptr<pf::HttpTask> ReplayHttpClient::reply(const std::string& url, const pf::FormFields& fields,
                                                      Completion completion) {
    auto task = std::make_shared<pf::HttpTask>(std::move(completion));
    task->start(0);
    pf::HttpResponse response = pf::HttpResponse::failure(pf::HttpError::Connection, "no reply");
    for (const auto& [path, answer] : answers_) {
        if (pf::hasSuffix(url, path)) {
            response = pf::HttpResponse{};
            response.status = 200;
            response.body = answer(fields);
            break;
        }
    }
    pf::RunLoop::main().post([task, response = std::move(response)] { task->complete(response); });
    return task;
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::postForm(const std::string& url, const pf::FormFields& fields, double,
                                                         Completion completion) {
    return reply(url, fields, std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::postMultipart(const std::string& url, const pf::FormFields& fields,
                                                              const std::vector<pf::MultipartPart>&, double,
                                                              Completion completion) {
    return reply(url, fields, std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::download(const std::string& url, const std::string&, Progress,
                                                         Completion completion, double) {
    return reply(url, {}, std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::get(const std::string& url, const pf::HttpHeaders&, double,
                                                    Completion completion, Progress) {
    return reply(url, {}, std::move(completion));
}

std::string fieldOf(const pf::FormFields& fields, const std::string& key) {
    for (const auto& [k, v] : fields) {
        if (k == key) return v.toString();
    }
    return {};
}

}  // namespace bench
