#pragma once
// Raw connections to the demo service's door, as another process of the machine makes them
// (connectLoopback, sendSome, statusLine), and floods of them:
// Other processes of the machine at the demo service's door, without its key: four flooding
// processes, each opening connections to the door's port as fast as it can, of one kind:
//   0 shut at once; 1 a keyless request line, then shut; 2 kept idle; 3 a keyless request line
//   and kept (the last 1,000 kept, the older shut).
// They run until their Floods is gone (or the process that started them ends), whatever way the
// test leaves.
//
//   const harness::Floods floods(port);
//   ...  // the program's requests
#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

// One flooding process's loop (system calls only: it runs in a forked child).
[[noreturn]] inline void floodWithoutKey(int port, int kind) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::close_range(3, ~0U, 0);  // none of the descriptors of the process it was forked from
    static const char line[] = "GET /rest/score/queryScore HTTP/1.1\r\n";
    int kept[1000];
    size_t next = 0, held = 0;
    for (;;) {
        const int fd = connectLoopback(port);
        if (fd < 0) {
            // Out of descriptors before a thousand were kept: the oldest kept goes, so the flood
            // goes on rather than turning on failed calls.
            if (held > 0) {
                ::close(kept[(next + std::size(kept) - held) % std::size(kept)]);
                --held;
            }
            continue;
        }
        if (kind % 2 == 1) [[maybe_unused]] auto sent = ::send(fd, line, sizeof line - 1, MSG_NOSIGNAL);
        if (kind < 2) {
            ::close(fd);
            continue;
        }
        if (held == std::size(kept)) {
            ::close(kept[next]);
        } else {
            ++held;
        }
        kept[next] = fd;
        next = (next + 1) % std::size(kept);
    }
}

// The four flooding processes, one of each kind (fewer when a fork failed), stopped when it goes.
class Floods {
public:
    explicit Floods(int port) {
        for (int kind = 0; kind < 4; ++kind) {
            const pid_t pid = ::fork();
            if (pid == 0) floodWithoutKey(port, kind);
            if (pid > 0) pids_.push_back(pid);
        }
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
    std::vector<pid_t> pids_;
};

}  // namespace harness
