#pragma once
// The socket calls at one Unix-domain socket, for a test that must count what the code does there
// in a fixed time, or see what it does when the system refuses an accept or a wait a real socket
// seldom refuses. The test program defines the C library's connect, accept4 and poll itself
// (SocketFaults.cpp; the linker takes a program's own definition before the library's), passing
// each straight to the system, unless a SocketFaults lives: then a connect to its socket's path is
// noted (when, and the error it met), and an accept4 at a listener bound to that path, or a poll
// watching that listener, can be refused. Calls from any
// thread of the process that made it are meant (a client's I/O thread, a server's accepting one);
// never those of processes forked from it. One at a time; it waits, as it goes, for the calls
// under way at its socket.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace harness {

class SocketFaults {
public:
    explicit SocketFaults(std::string path);
    ~SocketFaults();
    SocketFaults(const SocketFaults&) = delete;
    SocketFaults& operator=(const SocketFaults&) = delete;

    const std::string path;

    // An accept4 at the listener bound to the path fails with this error (0: it accepts).
    std::atomic<int> acceptError{0};
    // Every accept4 at that listener, refused or not.
    std::atomic<int> accepts{0};
    // A poll watching that listener fails with this error (0: it waits).
    std::atomic<int> pollError{0};
    // Every poll watching that listener, refused or not.
    std::atomic<int> polls{0};
    // The thread of the last accept4 or poll at that listener (the server's accepting thread).
    std::atomic<std::thread::id> listenerThread{};

    struct Connect {
        std::chrono::steady_clock::time_point at;  // when it was asked for
        int error = 0;                             // the error it met (0: made)
    };
    // Every connect to the path so far, in turn.
    std::vector<Connect> connects() const;
    // Those refused because the socket's queue was full (EAGAIN).
    size_t refusedForAFullQueue() const;

    // For the calls themselves (SocketFaults.cpp).
    void noteConnect(std::chrono::steady_clock::time_point at, int error);
    const pid_t owner;

private:
    mutable std::mutex mutex_;
    std::vector<Connect> connects_;
};

}  // namespace harness
