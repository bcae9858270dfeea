#pragma once
// Raw connections to the demo service's door, as another process of the machine makes them
// (connectLoopback, sendSome, statusLine), and floods of them: other processes of the machine at
// the door's port without its key, each opening connections as fast as it can, of one kind
// (FloodKind). Four processes, one of each kind, or as many as asked of one kind. They run until
// their Floods is gone (or the process that started them ends), whatever way the test leaves.
//
//   const harness::Floods floods(port);                               // one of each kind
//   const harness::Floods lines(port, 16, harness::kKeylessLines);    // sixteen of one kind
//   ...  // the program's requests
#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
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

// A connection to 127.0.0.1:port; -1 when none could be made.
inline int connectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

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

// A connection to 127.0.0.1:port begun without waiting for it to be made (a flood does not wait);
// -1 when none could be begun.
inline int beginLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One flooding process's loop (system calls only: it runs in a forked child). It opens its
// connections as fast as the system lets it, under a descriptor limit of its own (the hard limit,
// at most 4,096), as another process of the machine would: one that shuts them never waits for one
// to be made; one that keeps them waits for each.
[[noreturn]] inline void floodWithoutKey(int port, int kind, size_t keep) {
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
        const int fd = keeps ? connectLoopback(port) : beginLoopback(port);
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
    // Four, one of each of the first four kinds.
    explicit Floods(int port) {
        for (const FloodKind kind : {kShutAtOnce, kKeylessLines, kIdle, kKeylessLinesKept}) start(port, kind, 1000);
    }
    // `processes` of one kind, each keeping `keep` connections.
    Floods(int port, int processes, FloodKind kind, size_t keep = 1000) {
        for (int i = 0; i < processes; ++i) start(port, kind, keep);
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
    void start(int port, FloodKind kind, size_t keep) {
        const pid_t pid = ::fork();
        if (pid == 0) floodWithoutKey(port, kind, keep);
        if (pid > 0) pids_.push_back(pid);
    }

    std::vector<pid_t> pids_;
};

}  // namespace harness
