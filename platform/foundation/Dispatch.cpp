#include "platform/foundation/Dispatch.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"

namespace pf {
namespace {

// One worker thread serves the background executor: the work it runs is short
// (image compression, re-sorting a list) and ordering keeps tests reproducible.
class Executor {
public:
    Executor() : worker_([this] { loop(); }) {}
    ~Executor() {
        {
            std::lock_guard<std::mutex> lock(m_);
            quit_ = true;
        }
        cv_.notify_all();
        worker_.join();
    }
    void submit(std::function<void()> work) {
        RunLoop::main().beginIO();
        {
            std::lock_guard<std::mutex> lock(m_);
            queue_.push_back(std::move(work));
            ++pending_;
        }
        cv_.notify_all();
    }
    void waitIdle() {
        std::unique_lock<std::mutex> lock(m_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

private:
    void loop() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> lock(m_);
                cv_.wait(lock, [this] { return quit_ || !queue_.empty(); });
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
            RunLoop::main().endIO();
            {
                std::lock_guard<std::mutex> lock(m_);
                --pending_;
            }
            idle_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_, idle_;
    std::deque<std::function<void()>> queue_;
    int pending_ = 0;
    bool quit_ = false;
    std::thread worker_;
};

Executor& executor() {
    static Executor e;
    return e;
}

}  // namespace

void dispatchMain(std::function<void()> work) { RunLoop::main().post(std::move(work)); }

void dispatchAfter(double seconds, std::function<void()> work) {
    Timer::scheduled(
        seconds, false, [work = std::move(work)](Timer&) { work(); }, RunLoopMode::Common);
}

void dispatchBackground(std::function<void()> work) { executor().submit(std::move(work)); }

void waitBackgroundIdle() { executor().waitIdle(); }

}  // namespace pf
