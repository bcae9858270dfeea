#include "bench/ReplayHttpClient.h"

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"

namespace bench {

ReplayHttpClient::ReplayHttpClient() : worker_([this] { work(); }) {}

ReplayHttpClient::~ReplayHttpClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void ReplayHttpClient::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (!job.task->abortRequested()) {
            try {
                job.response.prepared = job.prepare(job.response);
            } catch (...) {
                job.response.prepared = nullptr;
            }
        }
        // The task and the function go back to the main loop and are released there.
        pf::RunLoop::main().post([job = std::move(job)] { job.task->complete(job.response); });
        pf::RunLoop::main().endIO();
    }
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::reply(const std::string& url, const pf::FormFields& fields,
                                                      Prepare prepare, Completion completion) {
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
    if (prepare && response.error == pf::HttpError::None) {
        pf::RunLoop::main().beginIO();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(Job{task, std::move(response), std::move(prepare)});
        }
        wake_.notify_one();
        return task;
    }
    pf::RunLoop::main().post([task, response = std::move(response)] { task->complete(response); });
    return task;
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::postForm(const std::string& url, const pf::FormFields& fields, double,
                                                         Prepare prepare, Completion completion) {
    return reply(url, fields, std::move(prepare), std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::postMultipart(const std::string& url, const pf::FormFields& fields,
                                                              const std::vector<pf::MultipartPart>&, double,
                                                              Prepare prepare, Completion completion) {
    return reply(url, fields, std::move(prepare), std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::download(const std::string& url, const std::string&, Progress,
                                                         Completion completion, double) {
    return reply(url, {}, {}, std::move(completion));
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::get(const std::string& url, const pf::HttpHeaders&, double,
                                                    Completion completion, Progress) {
    return reply(url, {}, {}, std::move(completion));
}

std::string fieldOf(const pf::FormFields& fields, const std::string& key) {
    for (const auto& [k, v] : fields) {
        if (k == key) return v.toString();
    }
    return {};
}

}  // namespace bench
