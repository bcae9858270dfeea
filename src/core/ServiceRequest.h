#pragma once
// ServiceRequest: a request in flight, as its caller holds it. cancel() stops the transfer and
// drops the reply: the handler never runs, so nothing is shown and nothing is stored.
//
// RequestScope: the requests made for one screen (or view). A screen keeps a scope; every
// request it makes goes into it; when the screen goes, the scope cancels what is still pending,
// so a screen that is gone receives nothing, shows nothing and changes no stored state. Work that
// must happen whatever becomes of the screen (the start-up reply, the device registration) is
// made outside any scope.
#include <functional>
#include <memory>
#include <vector>

namespace pf {
class HttpTask;
}

class ServiceRequest {
public:
    ServiceRequest() = default;
    ServiceRequest(const ServiceRequest&) = delete;
    ServiceRequest& operator=(const ServiceRequest&) = delete;

    // Stops the transfer (if any) and drops the reply. Nothing happens when it has completed.
    void cancel();
    // Neither completed nor cancelled.
    bool isPending() const { return !cancelled_ && !completed_; }

    // ---- For the service client ----
    // The transfer that carries the request (set once it is sent; uploads compress first).
    void attach(std::shared_ptr<pf::HttpTask> task);
    // Marks the request complete; false when it was cancelled (the reply is then dropped).
    bool complete();

private:
    std::weak_ptr<pf::HttpTask> task_;
    bool cancelled_ = false;
    bool completed_ = false;
};

class RequestScope {
public:
    RequestScope() = default;
    ~RequestScope();
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

    // Keeps the request until it completes; returns it.
    std::shared_ptr<ServiceRequest> add(std::shared_ptr<ServiceRequest> request);
    // Cancels every pending request of the scope.
    void cancelAll();

private:
    std::vector<std::shared_ptr<ServiceRequest>> requests_;
};
