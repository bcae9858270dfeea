#pragma once
// NetworkInterfaces: the addresses of the device's network interfaces (interface name and
// address), in the order the system lists them. By default the system's own list is read on
// every call; tests put the list they need in its place. A reset goes back to the system's list.
#include <string>
#include <vector>

namespace pf {

struct InterfaceAddress {
    std::string name;     // "en0", "lo0"
    bool ipv4 = true;     // false: IPv6
    std::string address;  // "192.168.1.20", "fe80::1"
    bool operator==(const InterfaceAddress&) const = default;
};

class NetworkInterfaces {
public:
    // Every address of every interface that has one.
    static std::vector<InterfaceAddress> addresses();
    // The list the following calls answer (tests).
    static void setAddresses(std::vector<InterfaceAddress> list);
    // Back to the system's own list.
    static void useSystem();
};

}  // namespace pf
