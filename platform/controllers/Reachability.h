#pragma once
// Reachability: whether the network can be reached. Headless, the answer is a setting
// (reachable over Wi-Fi by default); tests switch it. While the notifier runs, a change
// posts kReachabilityChangedNotification with the shared object as sender.
#include <memory>
#include <string>

namespace pf {

enum class NetworkStatus { NotReachable, ReachableViaWiFi, ReachableViaWWAN };

inline constexpr const char* kReachabilityChangedNotification = "kReachabilityChangedNotification";

class Reachability {
public:
    static const std::shared_ptr<Reachability>& shared();

    bool isReachable() const { return status_ != NetworkStatus::NotReachable; }
    bool isReachableViaWiFi() const { return status_ == NetworkStatus::ReachableViaWiFi; }
    bool isReachableViaWWAN() const { return status_ == NetworkStatus::ReachableViaWWAN; }
    NetworkStatus currentReachabilityStatus() const { return status_; }

    // true → Wi-Fi, false → not reachable.
    void setReachable(bool reachable);
    void setStatus(NetworkStatus status);

    bool startNotifier();
    void stopNotifier();
    bool isNotifying() const { return notifying_; }

    void reset();

private:
    NetworkStatus status_ = NetworkStatus::ReachableViaWiFi;
    bool notifying_ = false;
};

}  // namespace pf
