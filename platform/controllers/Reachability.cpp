#include "platform/controllers/Reachability.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"

namespace pf {

const std::shared_ptr<Reachability>& Reachability::shared() {
    static auto* r = [] {
        auto* p = new std::shared_ptr<Reachability>(std::make_shared<Reachability>());
        registerReset([p] { (*p)->reset(); });
        return p;
    }();
    return *r;
}

void Reachability::setReachable(bool reachable) {
    setStatus(reachable ? NetworkStatus::ReachableViaWiFi : NetworkStatus::NotReachable);
}

void Reachability::setStatus(NetworkStatus status) {
    if (status == status_) return;
    status_ = status;
    if (notifying_) NotificationCenter::defaultCenter().post(kReachabilityChangedNotification, shared());
}

bool Reachability::startNotifier() {
    notifying_ = true;
    return true;
}

void Reachability::stopNotifier() { notifying_ = false; }

void Reachability::reset() {
    status_ = NetworkStatus::ReachableViaWiFi;
    notifying_ = false;
}

}  // namespace pf
