#pragma once
// ReplayHttpClient: answers form posts from memory, so that a screen's work for a user action is
// all main-thread work: no transfer, no waiting for the network. A reply without a prepare
// function is posted to the main loop at once (it arrives on the next turn); one with a prepare
// function is made (the answer) and prepared on the client's own worker thread, as the real
// client receives and prepares it on its I/O thread, then posted. The worker counts as I/O in
// flight (RunLoop::beginIO), so a settling pump (pump(0)) waits for it and sees the reply. A post
// whose path has no reply fails as a connection error.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace bench {

class ReplayHttpClient : public pf::HttpClient {
public:
    using Answer = std::function<std::string(const pf::FormFields& fields)>;

    ReplayHttpClient();
    ~ReplayHttpClient() override;

    // Answers posts whose address ends in `path`. The answer of a post with a prepare function
    // runs on the worker: it may read only what does not change while requests are in flight.
    void answer(const std::string& path, Answer answer) { answers_[path] = std::move(answer); }
    // Returns once every post made so far has been answered and prepared on the worker, and its
    // completion posted to the main loop (not yet run). A case that times the main thread waits
    // here with its timing paused: the main thread only sleeps meanwhile, and a thread asleep while
    // another allocates a large reply is charged processor time of its own on some machines.
    // Posts made while holding wait on the worker until waitUntilAnswered, which answers them and
    // holds no more: the worker's work (making, decoding and mapping a reply, releasing the replies
    // already read) then never runs beside the main thread's timed work, so that what a case times
    // is the main thread's work alone. A pump made while a post is held would wait for it.
    void hold();
    void waitUntilAnswered();
    // Frees the replies whose completion has run, at once (the real client frees them on the next
    // turn of its I/O loop, within a second; the replay client when it answers the next post).
    void releaseRead();

    using pf::HttpClient::postForm;
    using pf::HttpClient::postMultipart;
    std::shared_ptr<pf::HttpTask> postForm(const std::string& url, const pf::FormFields& fields,
                                           double timeoutSeconds, Prepare prepare, Completion completion) override;
    std::shared_ptr<pf::HttpTask> postMultipart(const std::string& url, const pf::FormFields& fields,
                                                const std::vector<pf::MultipartPart>& parts, double timeoutSeconds,
                                                Prepare prepare, Completion completion) override;
    std::shared_ptr<pf::HttpTask> download(const std::string& url, const std::string& destinationPath,
                                           Progress progress, Completion completion,
                                           double timeoutSeconds = 600) override;
    std::shared_ptr<pf::HttpTask> get(const std::string& url, const pf::HttpHeaders& headers, double timeoutSeconds,
                                      Completion completion, Progress progress = {}) override;

private:
    struct Job {
        std::shared_ptr<pf::HttpTask> task;
        Answer answer;
        pf::FormFields fields;
        Prepare prepare;
    };
    std::shared_ptr<pf::HttpTask> reply(const std::string& url, const pf::FormFields& fields, Prepare prepare,
                                        Completion completion);

    // What the worker does: jobs, and replies handed back after their completion ran, to be
    // released off the main thread (as the real client releases them on its I/O thread).
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> jobs;
        std::vector<pf::HttpResponse> done;
        size_t unanswered = 0;  // jobs queued or being made
        bool holding = false;
        std::condition_variable answered;
        bool stopping = false;
    };
    static void work(std::shared_ptr<Queue> queue);

    std::map<std::string, Answer> answers_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::thread worker_;
};

// The main thread idle as long as it is at the least between a user's actions, or between a
// request and its reply (about the time of one frame and a half), with the timing paused. A screen
// case idles before each timed step: on a shared or virtual machine a thread's caches are taken by
// others while it waits, so a step timed straight after a short set-up runs warm and one after a
// long wait (a large reply decoded on the worker) runs cold, and a ratio of the two would measure
// the wait. Idled alike, both run as after a user's pause.
void idleAsBetweenActions();

// The string value of a form field ("" when absent).
std::string fieldOf(const pf::FormFields& fields, const std::string& key);

}  // namespace bench
