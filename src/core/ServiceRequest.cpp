#include "core/ServiceRequest.h"

#include <algorithm>

#include "platform/net/HttpClient.h"

void ServiceRequest::cancel() {
    if (cancelled_ || completed_) return;
    cancelled_ = true;
    if (auto task = task_.lock()) task->cancel();
}

void ServiceRequest::attach(std::shared_ptr<pf::HttpTask> task) {
    task_ = task;
    if (cancelled_ && task) task->cancel();
}

bool ServiceRequest::complete() {
    if (cancelled_) return false;
    completed_ = true;
    return true;
}

RequestScope::~RequestScope() { cancelAll(); }

std::shared_ptr<ServiceRequest> RequestScope::add(std::shared_ptr<ServiceRequest> request) {
    if (!request) return request;
    // Forget what has finished, so a long-lived screen does not collect its past requests.
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [](const auto& r) { return !r->isPending(); }),
                    requests_.end());
    requests_.push_back(request);
    return request;
}

void RequestScope::cancelAll() {
    auto pending = std::move(requests_);
    requests_.clear();
    for (auto& request : pending) request->cancel();
}
