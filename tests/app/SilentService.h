#pragma once
// A service on this machine that takes every connection and never answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace harness {

class SilentService {
public:
    SilentService() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_GE(fd_, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 128), 0);  // the system takes the connections; nobody reads them
        socklen_t length = sizeof address;
        EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~SilentService() { ::close(fd_); }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;

    // "http://127.0.0.1:PORT/rest/"
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/rest/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace harness
