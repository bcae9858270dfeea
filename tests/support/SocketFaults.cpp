#include "support/SocketFaults.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>

namespace harness {
namespace {

std::atomic<SocketFaults*> gSocketFaults{nullptr};
std::atomic<int> gSocketCallsUnderWay{0};  // calls at the watched socket, the SocketFaults in use

// The SocketFaults living, for a call at its own socket from its own process: held (its going
// waits) until the call is done with it.
class WatchedCall {
public:
    // `address` is the Unix-domain address the call is at (null when it is not at one).
    explicit WatchedCall(const sockaddr_un* address, socklen_t length) {
        if (!address || length <= socklen_t(offsetof(sockaddr_un, sun_path)) || address->sun_family != AF_UNIX) return;
        ++gSocketCallsUnderWay;
        SocketFaults* faults = gSocketFaults.load();
        const size_t most = size_t(length) - offsetof(sockaddr_un, sun_path);
        if (faults && faults->owner == ::getpid() && ::strnlen(address->sun_path, most) == faults->path.size() &&
            faults->path.compare(0, faults->path.size(), address->sun_path, faults->path.size()) == 0) {
            faults_ = faults;
            return;
        }
        --gSocketCallsUnderWay;
    }
    ~WatchedCall() {
        if (faults_) --gSocketCallsUnderWay;
    }
    WatchedCall(const WatchedCall&) = delete;
    WatchedCall& operator=(const WatchedCall&) = delete;
    SocketFaults* faults() const { return faults_; }

private:
    SocketFaults* faults_ = nullptr;
};

}  // namespace

SocketFaults::SocketFaults(std::string watched) : path(std::move(watched)), owner(::getpid()) { gSocketFaults = this; }

SocketFaults::~SocketFaults() {
    gSocketFaults = nullptr;
    while (gSocketCallsUnderWay.load() > 0) std::this_thread::yield();
}

std::vector<SocketFaults::Connect> SocketFaults::connects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return connects_;
}

size_t SocketFaults::refusedForAFullQueue() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t refused = 0;
    for (const auto& c : connects_) refused += c.error == EAGAIN ? 1 : 0;
    return refused;
}

void SocketFaults::noteConnect(std::chrono::steady_clock::time_point at, int error) {
    std::lock_guard<std::mutex> lock(mutex_);
    connects_.push_back({at, error});
}

}  // namespace harness

extern "C" {

int connect(int fd, const sockaddr* address, socklen_t length) {
    const harness::WatchedCall call(reinterpret_cast<const sockaddr_un*>(address), length);
    const auto at = std::chrono::steady_clock::now();
    const int made = int(::syscall(SYS_connect, fd, address, length));
    if (call.faults()) {
        const int error = made == 0 ? 0 : errno;
        call.faults()->noteConnect(at, error);
        errno = error;
    }
    return made;
}

int accept4(int fd, sockaddr* address, socklen_t* length, int flags) {
    sockaddr_un bound{};
    socklen_t boundLength = sizeof bound;
    const bool known = harness::gSocketFaults.load() &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength) == 0;
    const harness::WatchedCall call(known ? &bound : nullptr, boundLength);
    if (call.faults()) {
        ++call.faults()->accepts;
        call.faults()->listenerThread = std::this_thread::get_id();
        if (const int error = call.faults()->acceptError.load(); error != 0) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_accept4, fd, address, length, flags));
}

int poll(pollfd* fds, nfds_t count, int timeout) {
    for (nfds_t i = 0; harness::gSocketFaults.load() && i < count; ++i) {
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        sockaddr_un bound{};
        socklen_t boundLength = sizeof bound;
        if (fds[i].fd < 0 || ::getsockopt(fds[i].fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) != 0 ||
            !listening || ::getsockname(fds[i].fd, reinterpret_cast<sockaddr*>(&bound), &boundLength) != 0) {
            continue;
        }
        const harness::WatchedCall call(&bound, boundLength);
        if (!call.faults()) continue;
        ++call.faults()->polls;
        call.faults()->listenerThread = std::this_thread::get_id();
        if (const int error = call.faults()->pollError.load(); error != 0) {
            errno = error;
            return -1;
        }
    }
    timespec wait{timeout / 1000, long(timeout % 1000) * 1000000};
    return int(::syscall(SYS_ppoll, fds, count, timeout < 0 ? nullptr : &wait, nullptr, 0));
}

}  // extern "C"
