#pragma once
// Raw connections to the demo service's door, as another process of the machine makes them
// (connectLoopback, sendSome, statusLine), and floods of them: other processes of the machine at
// the door's port without its key, or processes of the member's own user at the program's channel
// (its Unix-domain socket), each opening connections as fast as it can, of one kind (FloodKind).
// Four processes, one of each kind, or as many as asked of one kind. They run until their Floods
// is gone (or the process that started them ends), whatever way the test leaves.
//
//   const harness::Floods floods(port);                                       // one of each kind
//   const harness::Floods lines(port, 16, harness::kKeylessLines);            // sixteen of one kind
//   const harness::Floods crowd(harness::FloodTarget::socket(path), 8, harness::kIdle);  // the channel
//   ...  // the program's requests
#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// Where connections go: the door's port on 127.0.0.1, or a Unix-domain socket (the channel).
struct FloodTarget {
    sockaddr_storage address{};
    socklen_t length = 0;

    static FloodTarget port(int port) {
        FloodTarget target;
        auto& in = reinterpret_cast<sockaddr_in&>(target.address);
        in.sin_family = AF_INET;
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        in.sin_port = htons(uint16_t(port));
        target.length = sizeof in;
        return target;
    }
    // The socket at `path` (shorter than a socket address holds, 108 bytes).
    static FloodTarget socket(const std::string& path) {
        FloodTarget target;
        auto& un = reinterpret_cast<sockaddr_un&>(target.address);
        un.sun_family = AF_UNIX;
        path.copy(un.sun_path, std::min(path.size(), sizeof un.sun_path - 1));
        target.length = sizeof un;
        return target;
    }
};

// A connection to `target`, begun without waiting for it to be made when `waits` is false (a
// flood that shuts its connections does not wait; at a Unix-domain socket whose queue is full it
// is refused at once); -1 when none could be made or begun.
inline int connectTarget(const FloodTarget& target, bool waits = true) {
    const int fd = ::socket(target.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | (waits ? 0 : SOCK_NONBLOCK), 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0 &&
        (waits || errno != EINPROGRESS)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A connection to 127.0.0.1:port; -1 when none could be made.
inline int connectLoopback(int port) { return connectTarget(FloodTarget::port(port)); }

// Sends what the socket takes of `text`; the bytes taken.
inline size_t sendSome(int fd, std::string_view text) {
    size_t taken = 0;
    while (taken < text.size()) {
        const ssize_t n = ::send(fd, text.data() + taken, text.size() - taken, MSG_NOSIGNAL);
        if (n <= 0) break;
        taken += size_t(n);
    }
    return taken;
}

// The first line the service answers on `fd` within `seconds` ("" when none came, or the
// connection ended first).
inline std::string statusLine(int fd, double seconds) {
    using Steady = std::chrono::steady_clock;
    const auto until = Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
    std::string got;
    while (got.find("\r\n") == std::string::npos && Steady::now() < until) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, size_t(n));
    }
    return got.substr(0, got.find("\r\n"));
}

// What a flooding process does with each connection it opens. A process keeping them keeps the
// last it opened (1,000 unless said), the older shut.
enum FloodKind {
    kShutAtOnce,         // shut at once
    kKeylessLines,       // a keyless request line, then shut
    kIdle,               // kept idle
    kKeylessLinesKept,   // a keyless request line, and kept
    kUnendedLinesKept,   // the start of a request line that never ends ("POST /rest/sc"), and kept
};

// One flooding process's loop (system calls only: it runs in a forked child). It opens its
// connections as fast as the system lets it, under a descriptor limit of its own (the hard limit,
// at most 4,096), as another process of the machine would: one that shuts them never waits for one
// to be made; one that keeps them waits for each.
[[noreturn]] inline void floodWithoutKey(const FloodTarget& target, int kind, size_t keep) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::close_range(3, ~0U, 0);  // none of the descriptors of the process it was forked from
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4096);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    static const char line[] = "GET /rest/score/queryScore HTTP/1.1\r\n";
    static const char unended[] = "POST /rest/sc";
    int kept[4096];
    keep = std::min(keep, std::size(kept));
    size_t next = 0, held = 0;
    for (;;) {
        const bool keeps = kind != kShutAtOnce && kind != kKeylessLines;
        const int fd = connectTarget(target, keeps);
        if (fd < 0) {
            // Out of descriptors before a thousand were kept: the oldest kept goes, so the flood
            // goes on rather than turning on failed calls.
            if (held > 0) {
                ::close(kept[(next + keep - held) % keep]);
                --held;
            }
            continue;
        }
        if (kind == kKeylessLines || kind == kKeylessLinesKept) {
            [[maybe_unused]] auto sent = ::send(fd, line, sizeof line - 1, MSG_NOSIGNAL);
        } else if (kind == kUnendedLinesKept) {
            [[maybe_unused]] auto sent = ::send(fd, unended, sizeof unended - 1, MSG_NOSIGNAL);
        }
        if (!keeps) {
            ::close(fd);
            continue;
        }
        if (held == keep) {
            ::close(kept[next]);
        } else {
            ++held;
        }
        kept[next] = fd;
        next = (next + 1) % keep;
    }
}

// Flooding processes (fewer when a fork failed), stopped when it goes.
class Floods {
public:
    // Four at the port, one of each of the first four kinds.
    explicit Floods(int port) {
        for (const FloodKind kind : {kShutAtOnce, kKeylessLines, kIdle, kKeylessLinesKept}) {
            start(FloodTarget::port(port), kind, 1000);
        }
    }
    // `processes` of one kind, each keeping `keep` connections.
    Floods(int port, int processes, FloodKind kind, size_t keep = 1000)
        : Floods(FloodTarget::port(port), processes, kind, keep) {}
    Floods(const FloodTarget& target, int processes, FloodKind kind, size_t keep = 1000) {
        for (int i = 0; i < processes; ++i) start(target, kind, keep);
    }
    ~Floods() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    Floods(const Floods&) = delete;
    Floods& operator=(const Floods&) = delete;
    size_t size() const { return pids_.size(); }

private:
    void start(const FloodTarget& target, FloodKind kind, size_t keep) {
        const pid_t pid = ::fork();
        if (pid == 0) floodWithoutKey(target, kind, keep);
        if (pid > 0) pids_.push_back(pid);
    }

    std::vector<pid_t> pids_;
};

}  // namespace harness
