#include "bench/ReplayHttpClient.h"

#include <chrono>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"

namespace bench {

ReplayHttpClient::ReplayHttpClient() : worker_([queue = queue_] { work(queue); }) {}

ReplayHttpClient::~ReplayHttpClient() {
    {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->wake.notify_one();
    worker_.join();
}

void ReplayHttpClient::work(std::shared_ptr<Queue> queue) {
    for (;;) {
        Job job;
        std::vector<pf::HttpResponse> done;
        {
            std::unique_lock<std::mutex> lock(queue->mutex);
            // Replies handed back wait for the next job (they wake nothing).
            queue->wake.wait(lock, [&] { return queue->stopping || (!queue->jobs.empty() && !queue->holding); });
            if (queue->stopping && queue->jobs.empty()) return;
            done.swap(queue->done);
            job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
        }
        pf::HttpResponse response;
        response.status = 200;
        response.body = job.answer(job.fields);
        if (!job.task->abortRequested()) {
            try {
                response.prepared = job.prepare(response);
            } catch (...) {
                response.prepared = nullptr;
            }
        }
        // The task and the functions go back to the main loop and are released there; the reply
        // comes back here once its completion has run.
        std::weak_ptr<Queue> weak = queue;
        pf::RunLoop::main().post([weak, task = std::move(job.task), answer = std::move(job.answer),
                                  prepare = std::move(job.prepare), response = std::move(response)]() mutable {
            task->complete(response);
            if (auto q = weak.lock()) {
                std::lock_guard<std::mutex> lock(q->mutex);
                if (!q->stopping) q->done.push_back(std::move(response));
            }
        });
        // Replies read since the last job are freed once the next one is on its way, as the real
        // client frees them on the turn of its I/O loop that takes the next transfer, after the
        // transfers' own work: freeing delays no reply. A waiter is let go after the freeing.
        pf::HttpResponse::release(done);
        pf::RunLoop::main().endIO();
        {
            std::lock_guard<std::mutex> lock(queue->mutex);
            --queue->unanswered;
        }
        queue->answered.notify_all();
    }
}

std::shared_ptr<pf::HttpTask> ReplayHttpClient::reply(const std::string& url, const pf::FormFields& fields,
                                                      Prepare prepare, Completion completion) {
    auto task = std::make_shared<pf::HttpTask>(std::move(completion));
    task->start(0);
    const Answer* found = nullptr;
    for (const auto& [path, answer] : answers_) {
        if (pf::hasSuffix(url, path)) {
            found = &answer;
            break;
        }
    }
    if (found && prepare) {
        pf::RunLoop::main().beginIO();
        {
            std::lock_guard<std::mutex> lock(queue_->mutex);
            queue_->jobs.push_back(Job{task, *found, fields, std::move(prepare)});
            ++queue_->unanswered;
        }
        queue_->wake.notify_one();
        return task;
    }
    pf::HttpResponse response = pf::HttpResponse::failure(pf::HttpError::Connection, "no reply");
    if (found) {
        response = pf::HttpResponse{};
        response.status = 200;
        response.body = (*found)(fields);
    }
    pf::RunLoop::main().post([task, response = std::move(response)] { task->complete(response); });
    return task;
}

void ReplayHttpClient::hold() {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->holding = true;
}

void ReplayHttpClient::waitUntilAnswered() {
    std::unique_lock<std::mutex> lock(queue_->mutex);
    queue_->holding = false;
    queue_->wake.notify_one();
    queue_->answered.wait(lock, [&] { return queue_->unanswered == 0; });
}

void ReplayHttpClient::releaseRead() {
    std::vector<pf::HttpResponse> read;
    {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        read.swap(queue_->done);
    }
    pf::HttpResponse::release(read);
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

void idleAsBetweenActions() { std::this_thread::sleep_for(std::chrono::milliseconds(25)); }

std::string fieldOf(const pf::FormFields& fields, const std::string& key) {
    for (const auto& [k, v] : fields) {
        if (k == key) return v.toString();
    }
    return {};
}

}  // namespace bench
