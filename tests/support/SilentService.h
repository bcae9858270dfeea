#pragma once
// A service on this machine that takes every connection and never answers (the tests of the
// shell's reply wait, and the benchmark suite's figures of it); while it lives its port is taken
// (a start whose demo service is told that port).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace harness {

class SilentService {
public:
    SilentService() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The system takes the connections; nobody reads them.
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 128) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentService() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    // Whether it listens (a machine without a free loopback port: no).
    bool listens() const { return port_ != 0; }
    // The port it listens on (0 when it does not): taken while it lives.
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/rest/"
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/rest/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace harness
