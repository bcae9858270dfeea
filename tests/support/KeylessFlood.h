#pragma once
// Other processes of the machine at the demo service's door, without its key: four flooding
// processes, each opening connections to the door's port as fast as it can, of one kind:
//   0 shut at once; 1 a keyless request line, then shut; 2 kept idle; 3 a keyless request line
//   and kept (the last 1,000 kept, the older shut).
// They run until stopFloods (or the end of the process that started them).
//
//   const auto floods = harness::startFloods(port);
//   ...  // the program's requests
//   harness::stopFloods(floods);
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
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

// One flooding process's loop (system calls only: it runs in a forked child).
[[noreturn]] inline void floodWithoutKey(int port, int kind) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    static const char line[] = "GET /rest/score/queryScore HTTP/1.1\r\n";
    int kept[1000];
    size_t next = 0, held = 0;
    for (;;) {
        const int fd = connectLoopback(port);
        if (fd < 0) continue;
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

// The four flooding processes, one of each kind (fewer when a fork failed).
inline std::vector<pid_t> startFloods(int port) {
    std::vector<pid_t> floods;
    for (int kind = 0; kind < 4; ++kind) {
        const pid_t pid = ::fork();
        if (pid == 0) floodWithoutKey(port, kind);
        if (pid > 0) floods.push_back(pid);
    }
    return floods;
}

inline void stopFloods(const std::vector<pid_t>& floods) {
    for (const pid_t pid : floods) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

}  // namespace harness
